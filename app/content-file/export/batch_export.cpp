#include "app/content-file/export/batch_export.h"

#include "app/content-file/compendium_groups.h"
#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/dm_tile_records.h"
#include "app/content-file/records/exported_effects.h"
#include "app/content-file/records/magic_item_record.h"
#include "app/content-file/records/monster_record.h"
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>

namespace velmora {
namespace {

/// How one kind of object becomes a record of the batch.
struct BatchKind {
  UVLType::Case type;
  /// The stored home-made entity behind the object; null for built-in content or none.
  const void* (*entity)(const UVLObject& object);
  /// Appends the object's record; false when none can be made.
  bool (*append)(const UVLObject& object, DnDImportBatch& batch);
};

/// The payload's stored entity when the payload is home-made and the entity still stored.
template <class Payload, class Entity>
Entity* storedOf(const Payload& payload, Entity* Payload::*entity) {
  return payload.isCustom ? liveEntity(payload.*entity) : nullptr;
}

template <class Payload, class Entity>
Entity* storedOf(const UVLObject::Payload<Payload>& payload, Entity* Payload::*entity) {
  return payload ? storedOf(*payload, entity) : nullptr;
}

template <class Payload, class Entity>
Entity* storedOf(const std::shared_ptr<Payload>& payload, Entity* Payload::*entity) {
  return payload ? storedOf(*payload, entity) : nullptr;
}

CustomPClass* storedClass(const UVLObject& object) {
  return object.uvlClass ? object.uvlClass->liveCustomClass() : nullptr;
}

CustomPSubclass* storedSubclass(const UVLObject& object) {
  return object.subclass ? object.subclass->liveCustomSubclass() : nullptr;
}

CustomPRace* storedRace(const UVLObject& o) {
  return storedOf(o.race, &UVLRace::customRace);
}
CustomPSubrace* storedSubrace(const UVLObject& o) {
  return storedOf(o.subrace, &UVLSubrace::customSubrace);
}
CustomPBackground* storedBackground(const UVLObject& o) {
  return storedOf(o.background, &UVLBackground::customBackground);
}
CustomPWeapon* storedWeapon(const UVLObject& o) {
  return storedOf(o.weapon, &UVLWeapon::customWeapon);
}
CustomPArmor* storedArmor(const UVLObject& o) {
  return storedOf(o.armor, &UVLArmor::customArmor);
}
CustomPItem* storedItem(const UVLObject& o) {
  return storedOf(o.item, &UVLItem::customItem);
}
CustomPSpell* storedSpell(const UVLObject& o) {
  return storedOf(o.spell, &UVLSpell::customSpell);
}
CustomPFeature* storedFeature(const UVLObject& o) {
  return storedOf(o.feature, &UVLFeatureContainer::customFeature);
}
CustomPSelectionGroup* storedSelectionGroup(const UVLObject& o) {
  return storedOf(o.selectionGroup, &UVLSelectionGroup::customSelectionGroup);
}
CustomPEldritchInvocation* storedInvocation(const UVLObject& o) {
  return storedOf(o.invocation, &UVLEldritchInvocation::customInvocation);
}
CustomPLanguage* storedLanguage(const UVLObject& o) {
  return storedOf(o.language, &UVLLanguage::customLanguage);
}
CustomPMagicItem* storedMagicItem(const UVLObject& o) {
  return storedOf(o.magicItem, &UVLMagicItem::customMagicItem);
}
CustomPMonster* storedMonster(const UVLObject& o) {
  return storedOf(o.monster, &UVLMonster::customMonster);
}
CustomPDeity* storedDeity(const UVLObject& o) {
  return storedOf(o.deity, &UVLDeity::customDeity);
}
CDMSGlossaryDropdown* storedGlossary(const UVLObject& o) {
  return storedOf(o.dmScreen, &UVLDMScreenOption::customGlossaryDropdown);
}
CDMSRollTable* storedRollTable(const UVLObject& o) {
  return storedOf(o.dmScreen, &UVLDMScreenOption::customRollTable);
}
CDMSInformationTable* storedInformationTable(const UVLObject& o) {
  return storedOf(o.dmScreen, &UVLDMScreenOption::customInformationTable);
}
CDMSScrollableImage* storedScrollableImage(const UVLObject& o) {
  return storedOf(o.dmScreen, &UVLDMScreenOption::customScrollableImage);
}
CDMSSimpleText* storedSimpleText(const UVLObject& o) {
  return storedOf(o.dmScreen, &UVLDMScreenOption::customSimpleText);
}
CDMSCompendiumGroup* storedCompendiumGroup(const UVLObject& o) {
  return storedOf(o.dmScreen, &UVLDMScreenOption::customCompendiumGroup);
}

template <class Record>
std::optional<Record> asOptional(std::optional<Record> record) {
  return record;
}

template <class Record>
std::optional<Record> asOptional(Record record) {
  return std::optional<Record>(std::move(record));
}

template <class Record>
bool appendTo(std::vector<Record>& list, std::optional<Record> record) {
  if (!record) return false;
  list.push_back(std::move(*record));
  return true;
}

template <class Record>
bool appendTo(std::optional<std::vector<Record>>& list, std::optional<Record> record) {
  if (!record) return false;
  if (!list) list.emplace();
  list->push_back(std::move(*record));
  return true;
}

/// The group's items come from a set: written by name, then kind, so that the same group always
/// gives the same file.
std::optional<DnDImportCompendiumGroupDMTile> compendiumGroupRecord(CDMSCompendiumGroup& group) {
  auto items = exportItems(group);
  const auto name = group.name();
  if (items.empty() || !name || name->empty()) return std::nullopt;
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return std::tie(a.name, a.type, a.isCustom) < std::tie(b.name, b.type, b.isCustom);
  });
  return DnDImportCompendiumGroupDMTile{.name = *name,
                                        .additionalInfo = group.additionalInformatino(),
                                        .icon = group.iconIndex(),
                                        .color = group.colorIndex(),
                                        .items = std::move(items)};
}

std::optional<DnDImportCustomClass> classRecord(CustomPClass& stored) {
  return DnDImportCustomClass::fromStored(stored, DnDImportCustomClass::Parts::complete);
}

std::optional<DnDImportCustomFeature> featureRecordOf(const UVLObject& object) {
  return customFeatureRecord(*object.feature);
}

/// One row of the table: the kind, where its stored entity is, how its record is built from the
/// entity (or, for features, from the object's container) and the batch list it goes to.
template <auto stored, auto build, auto list>
constexpr BatchKind batchKind(UVLType::Case type) {
  return {type, [](const UVLObject& o) -> const void* { return stored(o); },
          [](const UVLObject& o, DnDImportBatch& batch) {
            if constexpr (std::is_invocable_v<decltype(build), const UVLObject&>)
              return appendTo(batch.*list, asOptional(build(o)));
            else
              return appendTo(batch.*list, asOptional(build(*stored(o))));
          }};
}

using B = DnDImportBatch;

// Every kind that has a record of its own; a PDF location has none.
constexpr auto kBatchKinds = std::to_array<BatchKind>({
    batchKind<storedClass, classRecord, &B::classes>(UVLType::classObject),
    batchKind<storedRace, raceRecord, &B::races>(UVLType::race),
    batchKind<storedBackground, backgroundRecord, &B::backgrounds>(UVLType::background),
    batchKind<storedWeapon, weaponRecord, &B::weapons>(UVLType::weapon),
    batchKind<storedArmor, armorRecord, &B::armor>(UVLType::armor),
    batchKind<storedItem, itemRecord, &B::items>(UVLType::item),
    batchKind<storedSpell, DnDImportCustomSpell::fromStored, &B::spells>(UVLType::spell),
    batchKind<storedFeature, featureRecordOf, &B::feats>(UVLType::feature),
    batchKind<storedSubclass, DnDImportCustomSubclass::fromStored, &B::subclasses>(UVLType::subclass),
    batchKind<storedSubrace, subraceRecord, &B::subraces>(UVLType::subrace),
    batchKind<storedSelectionGroup, customSelectionGroupRecord, &B::selectionGroup>(UVLType::selectionGroup),
    batchKind<storedMagicItem, magicItemRecord, &B::magicItems>(UVLType::magicItem),
    batchKind<storedInvocation, eldritchInvocationRecord, &B::invocations>(UVLType::eldritchInvocation),
    batchKind<storedMonster, monsterRecord, &B::monsters>(UVLType::monster),
    batchKind<storedLanguage, customLanguageRecord, &B::languages>(UVLType::language),
    batchKind<storedDeity, deityRecord, &B::deities>(UVLType::deity),
    batchKind<storedGlossary, glossaryDropdownRecord, &B::glossaryDropdowns>(UVLType::dropdownGlossary),
    batchKind<storedRollTable, rollTableRecord, &B::rollTables>(UVLType::rollTable),
    batchKind<storedInformationTable, informationTableRecord, &B::informationTables>(
        UVLType::informationTable),
    batchKind<storedScrollableImage, scrollableImageRecord, &B::scrollableImages>(UVLType::scrollableImage),
    batchKind<storedSimpleText, simpleTextRecord, &B::simpleTexts>(UVLType::simpleText),
    batchKind<storedCompendiumGroup, compendiumGroupRecord, &B::compendiumGroups>(UVLType::compendiumGroup),
});

const BatchKind* batchKindOf(UVLType type) {
  const auto found = std::find_if(kBatchKinds.begin(), kBatchKinds.end(),
                                  [&](const BatchKind& kind) { return kind.type == type.value(); });
  return found == kBatchKinds.end() ? nullptr : &*found;
}

/// Only these kinds of dependency are carried along; a compendium group carries what it lists.
bool isCarriedDependency(UVLType type) {
  return type == UVLType::spell || type == UVLType::eldritchInvocation || type == UVLType::feature;
}

std::string quotedList(const UVLObjectList& objects) {
  std::string text = "[";
  for (const auto& object : objects)
    text += (text.size() > 1 ? ", \"" : "\"") + object->name() + "\"";
  return text + "]";
}

} // namespace

class ExportBatchGathering::Builder {
public:
  Builder() {
    batch_.languages.emplace();
    batch_.invocations.emplace();
  }

  /// True when the object's record was added now.
  bool add(const UVLObject& object) {
    const BatchKind* kind = batchKindOf(object.type);
    if (!kind) return false;
    const void* entity = kind->entity(object);
    if (!entity || written_.contains(entity)) return false;
    if (!kind->append(object, batch_)) return false;
    written_.insert(entity);
    return true;
  }

  void addDependencies(const UVLObject& object) {
    if (object.type == UVLType::compendiumGroup) return addGroupContent(object);
    if (object.type == UVLType::selectionGroup) addOfferedEquipmentAndDeities(object);
    const auto dependencies = object.dependencies();
    if (!dependencies || dependencies->empty()) return;
    platform::foundation::log(object.name() + " Export Objects : " + quotedList(*dependencies));
    for (const auto& dependency : *dependencies)
      if (dependency && isCarriedDependency(dependency->type)) add(*dependency);
  }

  DnDImportBatch take() { return std::move(batch_); }
  std::size_t count() const { return batch_.totalCount(); }

  /// True while the object is a stored group whose items cannot be found yet: every piece of
  /// content is gathered first, a step at a time.
  bool awaitsContentFor(const UVLObject& object) const {
    return !allObjects_ && object.type == UVLType::compendiumGroup &&
           storedCompendiumGroup(object) != nullptr;
  }
  /// Gathers the next part of every piece of content the groups' items are found among.
  void gatherContentStep() {
    if (!content_) content_.emplace();
    if (content_->step()) {
      allObjects_ = content_->take();
      content_.reset();
    }
  }

private:
  /// A group travels with the home-made content it lists, each piece with what it needs in turn; a
  /// group it lists brings its own. Built-in items travel by name in the group's record alone.
  void addGroupContent(const UVLObject& object) {
    CDMSCompendiumGroup* group = storedCompendiumGroup(object);
    if (group == nullptr) return;
    if (!allObjects_) allObjects_ = allObjects();
    const auto items = findCompendiumGroupItems(storedCompendiumGroupItems(group->items()), *allObjects_);
    for (const UVLObjectPtr& item : items.found)
      if (item && add(*item)) addDependencies(*item);
  }

  /// The home-made items and deities a group offers are no dependencies of it, yet an option
  /// naming one resolves only where it exists: they travel with the group.
  void addOfferedEquipmentAndDeities(const UVLObject& object) {
    if (!storedSelectionGroup(object)) return;
    const std::optional<SelectionGroupContent> content = object.selectionGroup->customItemContent();
    if (!content) return;
    for (CustomPItem* item : content->items)
      add(*objectWith<&UVLObject::item>(UVLType::item, UVLItem{true, std::nullopt, item}));
    for (CustomPDeity* deity : content->deities)
      add(*objectWith<&UVLObject::deity>(UVLType::deity, UVLDeity{true, std::nullopt, deity}));
  }

  DnDImportBatch batch_;
  std::set<const void*> written_;
  /// Gathered once, when the first group needs its items found.
  std::optional<AllObjectsGathering> content_;
  std::optional<UVLObjectList> allObjects_;
};

DnDImportBatch makeExportBatch(const UVLObjectList& objects) {
  ExportBatchGathering gathering(objects);
  // No budget: every object, and each part of the content that groups are found among, now.
  while (!gathering.addFor(std::chrono::steady_clock::duration::max()))
    continue;
  return gathering.take();
}

ExportBatchGathering::ExportBatchGathering(UVLObjectList objects)
    : objects_(std::move(objects)), builder_(std::make_unique<Builder>()) {}

ExportBatchGathering::~ExportBatchGathering() = default;
ExportBatchGathering::ExportBatchGathering(ExportBatchGathering&&) noexcept = default;
ExportBatchGathering& ExportBatchGathering::operator=(ExportBatchGathering&&) noexcept = default;

bool ExportBatchGathering::addFor(std::chrono::steady_clock::duration budget) {
  const auto start = std::chrono::steady_clock::now();
  while (next_ < objects_.size()) {
    const UVLObjectPtr& object = objects_[next_];
    if (object && builder_->awaitsContentFor(*object)) {
      // A step can be long on a large store: each ends the share, so that no two meet in a turn.
      builder_->gatherContentStep();
      break;
    }
    ++next_;
    if (object && builder_->add(*object)) builder_->addDependencies(*object);
    if (std::chrono::steady_clock::now() - start >= budget) break;
  }
  return next_ == objects_.size();
}

DnDImportBatch ExportBatchGathering::take() {
  platform::foundation::log("Created Batch : batch count (" + std::to_string(builder_->count()) +
                            "), original count (" + std::to_string(objects_.size()) + ")");
  return builder_->take();
}

} // namespace velmora
