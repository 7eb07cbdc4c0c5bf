#include "app/content-file/import/selection_items_resolution.h"

#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/data/spells/dnd_spells.h"
#include "platform/ui/main_queue.h"

#include <memory>
#include <utility>

namespace velmora {

using quorin::DnDFeatureGroupType;
using Kind = DnDFeatureGroupType::Case;
using Entry = std::optional<VLFeatureGroupItem>;
using EntryCompletion = std::function<void(Entry entry)>;

namespace {

void deliver(const EntryCompletion& completion, Entry entry) {
  platform::ui::MainQueue::main().async([completion, entry = std::move(entry)] { completion(entry); });
}

template <class Payload>
Entry itemWith(DnDFeatureGroupType type, std::optional<Payload> payload,
               std::optional<Payload> VLFeatureGroupItem::*field) {
  if (!payload) return std::nullopt;
  VLFeatureGroupItem item{type};
  item.*field = std::move(payload);
  return item;
}

/// What an option names, looked up now among the built-in content.
struct Option {
  DnDFeatureGroupType type;
  const DnDImportSelectionItem& record;
};

Entry builtInFeature(const Option& option) {
  if (const auto feature = quorin::DnDFeatures::actions{}.getFeatureFrom(option.record.name))
    return VLFeatureGroupItem::withFeature(option.type, UVLFeat::makeFeatureContainer(*feature));
  if (const auto feat = quorin::DnDFeats::actions{}.getFeatFrom(option.record.name))
    return VLFeatureGroupItem::withFeature(option.type, convert(UVLFeat{false, *feat, nullptr}));
  return std::nullopt;
}

Entry builtInInvocation(const Option& option) {
  const auto invocation = quorin::DnDEldritchInvocations::actions{}.getInvocationFrom(option.record.name);
  if (!invocation) return std::nullopt;
  return itemWith(option.type, std::optional(UVLEldritchInvocation{false, invocation, nullptr}),
                  &VLFeatureGroupItem::eldritchInvocation);
}

Entry builtInTerrain(const Option& option) {
  return itemWith(option.type, quorin::DnDTerrain::actions{}.getTerrainFrom(option.record.name),
                  &VLFeatureGroupItem::terrain);
}

Entry builtInFavoredEnemy(const Option& option) {
  return itemWith(option.type, quorin::DnDFavoredEnemies::actions{}.getFavoredEnemyFrom(option.record.name),
                  &VLFeatureGroupItem::favoredEnemy);
}

Entry builtInSpell(const Option& option) {
  const auto spell = quorin::DnDSpells::actions{}.getSpellFrom(option.record.name);
  if (!spell) return std::nullopt;
  return itemWith(option.type, std::optional(UVLSpell{false, spell, nullptr}), &VLFeatureGroupItem::spell);
}

Entry builtInLanguage(const Option& option) {
  const auto language = quorin::DnDLanguages::actions{}.getLanguageFrom(option.record.name);
  if (!language) return std::nullopt;
  return itemWith(option.type, std::optional(UVLLanguage{false, language, nullptr}),
                  &VLFeatureGroupItem::language);
}

Entry builtInMonster(const Option& option) {
  const auto monster = quorin::monster(option.record.name);
  if (!monster) return std::nullopt;
  VLFeatureGroupItem item{option.type};
  item.monster = std::make_shared<UVLMonster>(UVLMonster{false, monster, nullptr});
  return item;
}

Entry toolEntry(DnDFeatureGroupType type, std::optional<UVLEquipment> equipment) {
  if (!equipment || equipment->type != quorin::DnDEquipmentType::item) return std::nullopt;
  return itemWith(type, std::move(equipment), &VLFeatureGroupItem::equipment);
}

Entry builtInTool(const Option& option) {
  const auto equipment = quorin::DnDEquipment::actions{}.getEquipmentFrom(option.record.name);
  if (!equipment || equipment->type() != quorin::DnDEquipmentType::item) return std::nullopt;
  UVLEquipment tool;
  tool.type = quorin::DnDEquipmentType::item;
  tool.item = UVLItem{false, equipment, nullptr};
  return toolEntry(option.type, std::move(tool));
}

Entry builtInDeity(const Option& option) {
  const auto deity = quorin::DnDDeity::actions{}.getDeityFrom(option.record.name);
  if (!deity) return std::nullopt;
  return itemWith(option.type, std::optional(UVLDeity{false, deity, nullptr}), &VLFeatureGroupItem::deity);
}

Entry simpleEntry(const Option& option) {
  VLFeatureGroupItem item{option.type};
  item.simple = quorin::VLSimpleSelectionGroupItem(option.record.name, option.record.content.value_or(""));
  return item;
}

// Home-made look-ups: each loads its list now and answers on a later turn.

void importedFeature(const Option& option, const SelectionItemImports& imports, EntryCompletion completion) {
  if (!imports.importFeat) return deliver(completion, std::nullopt);
  const DnDImportCustomFeature& carried = *option.record.customFeatures;
  const DnDImportFeat feat{true, carried.name, std::make_shared<DnDImportCustomFeature>(carried)};
  imports.importFeat(feat, [type = option.type, completion](const UVLObjectPtr& object) {
    deliver(completion, object && object->feature ? VLFeatureGroupItem::withFeature(type, object->feature)
                                                  : std::nullopt);
  });
}

void importedInvocation(const Option& option, const SelectionItemImports& imports,
                        EntryCompletion completion) {
  if (!imports.importEldritchInvocation) return deliver(completion, std::nullopt);
  getCustomEldritchInvocations([type = option.type, carried = *option.record.customEldritchInvocations,
                                import = imports.importEldritchInvocation,
                                completion](std::vector<UVLEldritchInvocation> invocations) {
    import(carried, invocations, [type, completion](const UVLObjectPtr& object) {
      deliver(completion, object ? itemWith(type, object->invocation, &VLFeatureGroupItem::eldritchInvocation)
                                 : std::nullopt);
  });
});
}

void storedSpell(const Option& option, EntryCompletion completion) {
  getSpell(option.record.name, allSpells(true, true),
           [type = option.type, completion](std::optional<UVLSpell> spell) {
             deliver(completion, itemWith(type, std::move(spell), &VLFeatureGroupItem::spell));
           });
}

void storedLanguage(const Option& option, EntryCompletion completion) {
  UVLLanguage::getLanguage(
      option.record.name, [type = option.type, completion](std::optional<UVLLanguage> language) {
        deliver(completion, itemWith(type, std::move(language), &VLFeatureGroupItem::language));
      });
}

void storedMonster(const Option& option, EntryCompletion completion) {
  findMonster(option.record.name, allMonsters(),
              [type = option.type, completion](std::shared_ptr<UVLMonster> monster) {
                if (!monster) return deliver(completion, std::nullopt);
                VLFeatureGroupItem item{type};
                item.monster = std::move(monster);
                deliver(completion, std::move(item));
              });
}

void storedTool(const Option& option, EntryCompletion completion) {
  getEquipment(option.record.name, [type = option.type, completion](std::optional<UVLEquipment> equipment) {
    deliver(completion, toolEntry(type, std::move(equipment)));
  });
}

/// A home-made deity this device does not have keeps its name rather than vanishing from the group.
void storedDeity(const Option& option, EntryCompletion completion) {
  getDeity(option.record.name,
           [type = option.type, name = option.record.name, completion](const UVLObjectPtr& object) {
             VLFeatureGroupItem item{type};
             if (object && object->deity)
               item.deity = object->deity;
             else
               item.simple = quorin::VLSimpleSelectionGroupItem(name);
             deliver(completion, std::move(item));
           });
}

using BuiltInLookup = Entry (*)(const Option&);
using StoredLookup = void (*)(const Option&, EntryCompletion);

/// How options of one kind are looked up: among the built-in content, or, for an option marked
/// home-made, among every built-in and stored item.
struct KindLookup {
  Kind kind;
  BuiltInLookup builtIn;
  StoredLookup stored;
};

constexpr KindLookup lookups[] = {
    {Kind::custom, builtInFeature, nullptr},
    {Kind::feat, builtInFeature, nullptr},
    {Kind::freeFeature, builtInFeature, nullptr},
    {Kind::fightingStyle, builtInFeature, nullptr},
    {Kind::metamagicAugment, builtInFeature, nullptr},
    {Kind::pactBoon, builtInFeature, nullptr},
    {Kind::eldritchInvocation, builtInInvocation, nullptr},
    {Kind::terrain, builtInTerrain, nullptr},
    {Kind::favoredEnemy, builtInFavoredEnemy, nullptr},
    {Kind::spell, builtInSpell, storedSpell},
    {Kind::language, builtInLanguage, storedLanguage},
    {Kind::monster, builtInMonster, storedMonster},
    {Kind::toolProficiency, builtInTool, storedTool},
    {Kind::deity, builtInDeity, storedDeity},
    {Kind::simple, simpleEntry, nullptr},
};

const KindLookup* lookupOf(DnDFeatureGroupType type) {
  for (const KindLookup& lookup : lookups)
    if (lookup.kind == type.value()) return &lookup;
  return nullptr;
}

bool isFeatureLike(DnDFeatureGroupType type) {
  return VLFeatureGroupItem::withFeature(type, nullptr).has_value();
}

struct GroupResolution {
  std::vector<DnDImportSelectionItem> options;
  std::size_t next = 0;
  SelectionItemImports imports;
  SelectionItemsResolution result;
  std::function<void(SelectionItemsResolution)> completion;
};

void resolveNext(const std::shared_ptr<GroupResolution>& state) {
  if (state->next == state->options.size()) {
    platform::ui::MainQueue::main().async([state] { state->completion(std::move(state->result)); });
    return;
  }
  resolve(state->options[state->next], state->imports, [state](Entry entry) {
    if (entry) {
      if (entry->type == Kind::deity && !entry->deity && entry->simple)
        state->result.unresolvedDeities.push_back(entry->simple->name);
      state->result.entries.push_back(std::move(*entry));
    }
    ++state->next;
    resolveNext(state);
  });
}

} // namespace

void resolve(const DnDImportSelectionItem& item, const SelectionItemImports& imports,
             EntryCompletion completion) {
  const auto type = DnDFeatureGroupType::actions{}.getFeatureGroupTypeFrom(item.type);
  const KindLookup* lookup = type ? lookupOf(*type) : nullptr;
  if (!lookup) return deliver(completion, std::nullopt);
  const Option option{*type, item};
  // Carried records decide for features and invocations; the home-made flag for the rest.
  if (isFeatureLike(*type) && item.customFeatures)
    return importedFeature(option, imports, std::move(completion));
  if (*type == Kind::eldritchInvocation && item.customEldritchInvocations)
    return importedInvocation(option, imports, std::move(completion));
  if (lookup->stored && item.isCustom == true) {
    if (item.name.empty()) return deliver(completion, std::nullopt);
    return lookup->stored(option, std::move(completion));
  }
  deliver(completion, lookup->builtIn(option));
}

void resolveItems(const DnDImportSelectionGroup& group, SelectionItemImports imports,
                  std::function<void(SelectionItemsResolution resolution)> completion) {
  auto state = std::make_shared<GroupResolution>();
  state->options = group.items;
  state->imports = std::move(imports);
  state->completion = std::move(completion);
  resolveNext(state);
}

} // namespace velmora
