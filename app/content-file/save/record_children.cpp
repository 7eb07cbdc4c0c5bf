#include "app/content-file/save/record_children.h"

#include "app/content-file/records/carried_effect_content.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/imported_effect_record_view.h"
#include "app/content-file/save/home_made_kinds.h"
#include "app/content-file/save/record_save.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/writers/feature_writer.h"
#include "framework/support/text_helpers.h"

#include <algorithm>
#include <utility>

namespace velmora {

// Built from the built-in lists alone: the list of every feature would read and convert every
// stored one too, the thousands a record just wrote included.
std::vector<std::string> builtInFeatureNames() {
  std::vector<std::string> names;
  for (const quorin::DnDFeatures feature : quorin::DnDFeatures::allCases())
    if (const auto container = convert(feature)) names.push_back(container->name());
  for (const UVLFeat& feat : UVLFeat::builtInFeats())
    names.push_back(
        UVLFeatureContainer(quorin::DnDFeatureType::feat, false, nullptr, std::nullopt, feat.feat).name());
  return names;
}

namespace {

/// Whether the batch has stored no home-made `Entity` of the name (a failed read counts as stored).
template <class Entity>
bool notStored(BatchSave& batch, const std::string& name) {
  const auto stored = batch.storedNamed<Entity>(name);
  return stored && *stored == nullptr;
}

/// Whether one of the connectors names a home-made `Entity` the batch has not stored (yet).
template <class Entity>
bool namesOneNotStored(BatchSave& batch, const std::vector<ConnectorName>& connectors) {
  return std::ranges::any_of(connectors, [&batch](const ConnectorName& connector) {
    return connector.isCustom && connector.name && notStored<Entity>(batch, *connector.name);
  });
}

/// A list of references an effect list's records make, and whether one of them names content the
/// batch has not stored yet.
struct LaterReference {
  std::optional<std::vector<DnDImportEffectsObject>> DnDImportEffects::*effects;
  ConnectorList connectors;
  bool (*namesOneNotStored)(BatchSave&, const std::vector<ConnectorName>&);
};

/// The references that may name content a batch saves after its features: home-made classes,
/// races, subraces and magic items, and spells that only a later record carries (a subclass's or a
/// class's own list).
constexpr LaterReference kLaterReferences[] = {
    {&DnDImportEffects::spells, ConnectorList::casterClasses, namesOneNotStored<CustomPClass>},
    {&DnDImportEffects::spells, ConnectorList::spells, namesOneNotStored<CustomPSpell>},
    {&DnDImportEffects::prerequisites, ConnectorList::races, namesOneNotStored<CustomPRace>},
    {&DnDImportEffects::prerequisites, ConnectorList::subraces, namesOneNotStored<CustomPSubrace>},
    {&DnDImportEffects::weaponProficiencies, ConnectorList::equipment, namesEquipmentNotStored},
    {&DnDImportEffects::armorProficiencies, ConnectorList::equipment, namesEquipmentNotStored},
    {&DnDImportEffects::toolProficiencies, ConnectorList::equipment, namesEquipmentNotStored},
    {&DnDImportEffects::toHitBonuses, ConnectorList::equipment, namesEquipmentNotStored},
    {&DnDImportEffects::damageBonuses, ConnectorList::equipment, namesEquipmentNotStored},
};

/// Whether one of the effects' references names content the batch has not stored yet.
bool namesContentStoredLater(BatchSave& batch, const DnDImportEffects& effects) {
  using Records = std::vector<DnDImportEffectsObject>;
  for (const LaterReference& reference : kLaterReferences)
    for (const DnDImportEffectsObject& record : (effects.*reference.effects).value_or(Records{}))
      if (reference.namesOneNotStored(batch,
                                      ImportedEffectRecordView(record).connectors(reference.connectors)))
        return true;
  return false;
}

/// Inside a batch, a feature whose effects name content not stored yet is written again once the
/// batch has written everything, when its effects find it; a later write of the same feature that
/// names none takes that back.
void writeAgainAtTheBatchsEnd(const DnDImportCustomFeature& record, CustomPFeature& feature,
                              const CarriedEffects& decided) {
  BatchSave* batch = BatchSave::open();
  if (batch == nullptr) return;
  if (!record.newEffects || !namesContentStoredLater(*batch, *record.newEffects))
    return batch->linkAtEnd(&feature, nullptr);
  batch->linkAtEnd(&feature, [record, &feature, decided]() -> platform::foundation::Status {
    auto written = inOneSave<CustomPFeature>([&] { return writeFeature(record, &feature, decided); });
    if (!written) return std::move(written).error();
    return {};
  });
}

} // namespace

// Weapons, armor and items are looked up in the batch's indexes; only a name none of them has is
// looked for among all equipment, which magic items are found in.
bool namesEquipmentNotStored(BatchSave& batch, const std::vector<ConnectorName>& connectors) {
  return std::ranges::any_of(connectors, [&batch](const ConnectorName& connector) {
    if (!connector.isCustom || !connector.name) return false;
    const std::string& name = *connector.name;
    return notStored<CustomPWeapon>(batch, name) && notStored<CustomPArmor>(batch, name) &&
           notStored<CustomPItem>(batch, name) && getEquipmentFrom(std::vector{name}).empty();
  });
}

// The feature is written first with the effects that need nothing stored, which checks it whole;
// only then is the carried content written by its kinds' rules (over a stored namesake, as every
// record of the save is) and the feature written again with the effects naming it, all in its
// save. A refused feature leaves nothing of what it carries; carried content the store refuses is
// left out with its effect.
platform::foundation::Expected<CustomPFeature*>
writeFeatureWithCarried(const DnDImportCustomFeature& record, CustomPFeature* previous,
                        const CarriedGroupResolutions& groups) {
  CarriedEffects decided = record.newEffects ? resolveCarriedEffects(*record.newEffects) : CarriedEffects{};
  const std::vector<PendingCarriedEffect> pending = std::move(decided.pending);
  decided.pending.clear();
  auto written = writeFeature(record, previous, decided);
  if (!written) return written;
  const CarriedContentWriters writers{
      .group = [&groups](const DnDImportSelectionGroup& group, CustomPSelectionGroup* namesake)
          -> platform::foundation::Expected<CustomPSelectionGroup*> {
        const auto resolved =
            std::ranges::find_if(groups, [&](const auto& entry) { return entry.first.get() == &group; });
        if (resolved != groups.end()) return writeCarriedSelectionGroup(group, resolved->second);
        // Not looked up (a feature carried where no carrier resolves its groups): the stored group
        // of its name stands for it.
        if (!namesake)
          noteLeftOutChild("the selection group " + quorin::nameInMessage(group.name) + " was left out");
        return namesake;
      },
      .feature = [](const DnDImportCustomFeature& feature,
                    CustomPFeature*) -> platform::foundation::Expected<CustomPFeature*> {
        return writeCarried(featureKind(), feature);
      }};
  for (const PendingCarriedEffect& effect : pending)
    if (auto applied = applyDecision(effect, ImportDecision::overwrite, writers, decided); !applied)
      noteLeftOutChild("the content " + quorin::nameInMessage(effect.name) +
                       " could not be saved and was left out (" + applied.error().message + ")");
  if (!pending.empty()) written = writeFeature(record, *written, decided);
  if (written) writeAgainAtTheBatchsEnd(record, **written, decided);
  if (!written || !record.variants) return written;
  return replaceVariants(**written, importedFeatures(record.variants));
}

platform::foundation::Expected<CustomPFeature*> writeOptionFeature(const DnDImportCustomFeature& record,
                                                                   CustomPFeature* previous) {
  const CarriedEffects decided =
      record.newEffects ? resolveCarriedEffects(*record.newEffects) : CarriedEffects{};
  auto written = writeFeature(record, previous, decided);
  if (written) writeAgainAtTheBatchsEnd(record, **written, decided);
  return written;
}

namespace {

const CarriedGroupResolutions* gNestedGroups = nullptr;

} // namespace

void addCarriedGroups(const std::optional<std::vector<DnDImportFeat>>& features,
                      std::vector<std::shared_ptr<DnDImportSelectionGroup>>& groups) {
  for (const DnDImportFeat& entry : features.value_or(std::vector<DnDImportFeat>{})) {
    const DnDImportCustomFeature* feature = entry.homeMadeFeature();
    if (feature == nullptr) continue;
    if (feature->newEffects && feature->newEffects->selections)
      for (const DnDImportEffectsObject& effect : *feature->newEffects->selections)
        if (effect.selectionGroup) groups.push_back(effect.selectionGroup);
    addCarriedGroups(feature->variants, groups);
  }
}

NestedCarriedGroups::NestedCarriedGroups(const CarriedGroupResolutions& groups) : previous_(gNestedGroups) {
  gNestedGroups = &groups;
}

NestedCarriedGroups::~NestedCarriedGroups() {
  gNestedGroups = previous_;
}

platform::foundation::Expected<CustomPFeature*> writeFeatureWithVariants(const DnDImportCustomFeature& record,
                                                                         CustomPFeature* previous) {
  return writeFeatureWithCarried(record, previous,
                                 gNestedGroups ? *gNestedGroups : CarriedGroupResolutions{});
}

std::shared_ptr<UVLFeatureContainer>
importedFeature(const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>& kind,
                const DnDImportFeat& entry) {
  const DnDImportCustomFeature* homeMade = entry.homeMadeFeature();
  if (homeMade == nullptr) return builtInFeature(entry);
  std::optional<std::string> builtIn;
  if (CustomPFeature* written = writeCarried(kind, *homeMade, &builtIn)) return convert(written);
  return builtIn ? builtInFeature(DnDImportFeat{false, homeMade->name, nullptr}) : nullptr;
}

UVLFeatureContainerList importedFeatures(const std::optional<std::vector<DnDImportFeat>>& entries) {
  UVLFeatureContainerList features;
  if (!entries || entries->empty()) return features;
  const auto kind = featureKindForOneList();
  for (const DnDImportFeat& entry : *entries)
    if (auto feature = importedFeature(*kind, entry)) features.push_back(std::move(feature));
  return features;
}

std::shared_ptr<const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>> featureKindForOneList() {
  return kindForOneList(featureKind());
}

std::optional<UVLSpell> importedSpell(const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>& kind,
                                      const DnDImportSpell& spell) {
  if (!spell.carriesCustomSpell()) return spell.builtInSpell();
  std::optional<std::string> builtIn;
  if (CustomPSpell* written = writeCarried(kind, *spell.customSpell, &builtIn))
    return UVLSpell{true, std::nullopt, written};
  if (builtIn) return DnDImportSpell{false, *builtIn, nullptr, {}, {}}.builtInSpell();
  return std::nullopt;
}

std::vector<UVLSpell> importedSpells(const std::vector<DnDImportSpell>& spells) {
  const auto kind = spellKindForOneList();
  std::vector<UVLSpell> granted;
  for (const DnDImportSpell& spell : spells)
    if (auto imported = importedSpell(*kind, spell)) granted.push_back(*imported);
  return granted;
}

std::shared_ptr<const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>> spellKindForOneList() {
  return kindForOneList(spellKind());
}

} // namespace velmora
