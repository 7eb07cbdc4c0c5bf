/*
 * Turns stored effects into the nested records of a content file, reading the store and writing
 * plain values. effectsRecord walks kLists, whose rows name the record list to fill, the getter
 * that supplies the stored effects and the extras to add. effectRecords puts the effects in order,
 * and effectRecord copies the generic slots before adding nested records for the bits that are
 * set. Granted features and the options of a group lead back into customFeatureRecord, so one
 * FeatureExportPath is handed down by reference through the whole descent. The smaller functions
 * at the end reuse the same steps for a single group, for ability scores and for references.
 */
#include "app/content-file/records/exported_effects.h"

#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/effect_record_slots.h"
#include "app/content-file/records/monster_record.h"
#include "app/content-file/records/record_fields.h"
#include "app/store/live_entity.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/stored_effects/stat_selections.h"
#include "app/universal/stored_effects/stored_effect_slots.h"
#include "app/universal/stored_effects/stored_table_rows.h"
#include "framework/models/vl_row.h"
#include "platform/store/attribute_type.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace velmora {

namespace {

namespace record_slots = effect_record_slots;
namespace types = platform::store::attribute_types;
using Effects = DnDImportEffects;
using StoredEffects = std::vector<CustomPNSpecialEffectObject*>;

/// What a list adds to the generic slots of each of its records.
enum Extra : unsigned {
  // Each extra is a bit of its own, so a row joins them with | and effectRecord tests them with &:
  // kStats | kDice is 1 + 32 = 33.
  kStats = 1U << 0U,
  kSecondaryStats = 1U << 1U,
  kSkills = 1U << 2U,
  kSpells = 1U << 3U,
  kSelectionGroup = 1U << 4U,
  kDice = 1U << 5U,
  kRaces = 1U << 6U,
  kEquipment = 1U << 7U,
  kLanguages = 1U << 8U,
  kFreeFeature = 1U << 9U,
};

// Both pointers are bound in effectsRecord, the first to the record being filled and the second to
// the stored effects, so one loop can serve lists that share nothing but their element types.
struct ListRow {
  std::optional<std::vector<DnDImportEffectsObject>> Effects::*list;
  StoredEffects (CustomPEffects::*stored)() const;
  // A sum of Extra bits; 0, as for speed and resistances, means the generic slots alone.
  unsigned extras;
};

// Spell attack and save bonuses, concentration and death saving throws keep dice in the store; they
// travel with them so that nothing the user made is lost on the way.
constexpr ListRow kLists[] = {
    {&Effects::abilityScores, &CustomPEffects::abilityScores, kStats},
    {&Effects::armorClasses, &CustomPEffects::armorClasses, kStats},
    {&Effects::skills, &CustomPEffects::skills, kSkills | kSecondaryStats},
    {&Effects::spells, &CustomPEffects::spells, kSpells},
    {&Effects::charges, &CustomPEffects::charges, kStats},
    {&Effects::speed, &CustomPEffects::speed, 0},
    {&Effects::savingThrows, &CustomPEffects::savingThrows, kStats | kSecondaryStats},
    {&Effects::selections, &CustomPEffects::selections, kSelectionGroup},
    {&Effects::equations, &CustomPEffects::equations, kStats | kDice},
    {&Effects::prerequisites, &CustomPEffects::prerequisites, kRaces},
    {&Effects::weaponProficiencies, &CustomPEffects::weaponProficiencies, kEquipment},
    {&Effects::armorProficiencies, &CustomPEffects::armorProficiencies, kEquipment},
    {&Effects::hitpoints, &CustomPEffects::hitpoints, kStats},
    {&Effects::toolProficiencies, &CustomPEffects::toolProficiencies, kEquipment},
    {&Effects::initiatives, &CustomPEffects::initiatives, kStats},
    {&Effects::passiveInsights, &CustomPEffects::passiveInsights, kStats},
    {&Effects::passiveInvestigations, &CustomPEffects::passiveInvestigations, kStats},
    {&Effects::passivePerceptions, &CustomPEffects::passivePerceptions, kStats},
    {&Effects::spellAttackBonuses, &CustomPEffects::spellAttackBonuses, kStats | kDice},
    {&Effects::spellSaveDCBonuses, &CustomPEffects::spellSaveDCs, kStats | kDice},
    {&Effects::resistances, &CustomPEffects::resistances, 0},
    {&Effects::toHitBonuses, &CustomPEffects::toHit, kEquipment | kDice | kStats},
    {&Effects::damageBonuses, &CustomPEffects::damage, kEquipment | kDice | kStats},
    {&Effects::languages, &CustomPEffects::languages, kLanguages},
    {&Effects::freeFeatures, &CustomPEffects::freeFeatures, kFreeFeature},
    {&Effects::concentrations, &CustomPEffects::concentrations, kSecondaryStats | kDice},
    {&Effects::deathSavingThrows, &CustomPEffects::deathSavingThrows, kSecondaryStats | kDice},
};

/// Stored sets answer in no promised order; the order they were stored in is fixed.
template <class Stored>
std::vector<Stored*> inStoredOrder(std::vector<Stored*> members) {
  // Null members have to go before the sort, because the comparison dereferences both sides. The
  // vector is taken by value, so the caller's own order is left alone.
  std::erase(members, nullptr);
  // The primary key stands for the order of storing: keys 7, 3 and 5 come out as 3, 5 and 7.
  std::sort(members.begin(), members.end(),
            [](const Stored* lhs, const Stored* rhs) { return lhs->primaryKey() < rhs->primaryKey(); });
  return members;
}

// Read turns a stored column into a Value and Keep decides whether it is worth writing. A value
// that Keep turns down leaves the record's member untouched, which in a new record means absent.
template <class Value, std::size_t Count, class Read, class Keep>
void copySlots(DnDImportEffectsObject& record, const CustomPNSpecialEffectObject& stored,
               const std::array<record_slots::SlotField<Value>, Count>& slots, Read read, Keep keep) {
  for (const auto& slot : slots) {
    auto value = read(stored.columnValue(record_slots::column(slot.key)));
    if (keep(value)) record.*slot.field = std::move(value);
  }
}

// Type and level are copied without a filter, so level 0 is written as well. The numbered slots
// follow, with a rule for each value kind about what counts as empty.
void copyGenericSlots(DnDImportEffectsObject& record, const CustomPNSpecialEffectObject& stored) {
  record.type = stored.type();
  record.level = stored.level();
  // Zero counts as empty, so a stored 0 does not reach the file while -1 does.
  copySlots(
      record, stored, record_slots::kWholes,
      [](const auto& value) { return std::int64_t{types::Int16::read(value)}; },
      [](std::int64_t value) { return value != 0; });
  // The comparison also drops negative zero, which equals 0.0.
  copySlots(
      record, stored, record_slots::kDecimals, [](const auto& value) { return types::Double::read(value); },
      [](double value) { return value != 0.0; });
  // A flag is written when true and otherwise left absent, so a reader of the record has to take a
  // missing flag as false.
  copySlots(
      record, stored, record_slots::kFlags, [](const auto& value) { return types::Bool::read(value); },
      [](bool value) { return value; });
  // Texts pass no filter: a stored empty text stays an empty text, distinct from a slot that was
  // not set, which stays absent.
  for (const auto& slot : record_slots::kTexts)
    record.*slot.field = types::String::read(stored.columnValue(record_slots::column(slot.key)));
}

// Absence is judged by the selection and not by the pointer: when no stat is selected there is no
// record, and any numbers read along with it are dropped.
std::optional<DnDImportNewStatsObject> statsRecord(const VLCDStatObject* stored) {
  StatSelections selections = getStatSelectionsFrom(stored, true, true);
  if (selections.stats.empty()) return std::nullopt;
  // The result of fromStats is dereferenced unchecked, so the test for an empty list has to stay
  // ahead of this line.
  return DnDImportNewStatsObject{*DnDImportStats::fromStats(selections.stats), std::move(selections.ints),
                                 std::move(selections.doubles)};
}

// Unlike statsRecord, a stored object without any chosen skill still gives a record, built from an
// empty list; a null pointer alone gives none.
std::optional<DnDImportNewSkillsObject> skillsRecord(const VLCDSkillObject* stored) {
  if (stored == nullptr) return std::nullopt;
  const auto skills = getSkillSelectionsFrom(stored, false, false).skills;
  return DnDImportNewSkillsObject{
      DnDImportSkills::fromSkills(skills.value_or(std::vector<quorin::DnDSkills>{})), std::nullopt,
      std::nullopt};
}

std::optional<DnDImportNewSpellLevelsObject> spellLevelsRecord(const VLCDSpellLevelObject* stored) {
  if (stored == nullptr) return std::nullopt;
  // The position in this table is the spell level, so the order b0 to b9 must not change.
  std::optional<bool> DnDImportSpellLevels::*const kLevelFlags[] = {
      &DnDImportSpellLevels::b0, &DnDImportSpellLevels::b1, &DnDImportSpellLevels::b2,
      &DnDImportSpellLevels::b3, &DnDImportSpellLevels::b4, &DnDImportSpellLevels::b5,
      &DnDImportSpellLevels::b6, &DnDImportSpellLevels::b7, &DnDImportSpellLevels::b8,
      &DnDImportSpellLevels::b9};
  DnDImportNewSpellLevelsObject record;
  // The slot's level indexes the table without a check, which requires spellLevels() to stay
  // within 0 to 9. The flag is assigned either way, so a level that is not chosen is written as
  // false and not left out.
  for (const auto& slot : effect_slots::spellLevels())
    record.levels.*kLevelFlags[slot.level] =
        types::Bool::read(stored->columnValue(static_cast<std::size_t>(slot.flag)));
  // One zero for each level flag, ten in all; the length follows the table.
  record.integers = std::vector<std::int64_t>(std::size(kLevelFlags), 0);
  return record;
}

// Sorting happens here because connectorRecords keeps whatever order it is given.
std::vector<DnDImportEffectsConnector> references(const std::vector<VLCDConnector*>& stored) {
  return connectorRecords(inStoredOrder(stored));
}

// A deleted feature counts as absent. The container is a wrapper made for the call, since
// customFeatureRecord takes one; the path goes along so that a feature already being exported
// further up can be cut.
std::optional<DnDImportCustomFeature> exportedEffectsFeatureRecordOf(CustomPFeature* stored,
                                                                     FeatureExportPath& path) {
  if (stored == nullptr || stored->isDeleted()) return std::nullopt;
  UVLFeatureContainer container;
  container.isCustom = true;
  container.customFeature = stored;
  return customFeatureRecord(container, path);
}

// An option can carry a feature whose effects hold further groups, so this function may be entered
// again below itself; the path is what ends such a descent.
DnDImportSelectionItem selectionItemRecord(const CustomPSelectionItem& stored, FeatureExportPath& path) {
  DnDImportSelectionItem record;
  record.name = stored.name().value_or("");
  record.content = stored.content();
  record.type = stored.type();
  // Written when true and otherwise left absent, so the record does not hold an explicit false.
  if (stored.isCustom()) record.isCustom = true;
  record.customFeatures = exportedEffectsFeatureRecordOf(stored.customFeature(), path);
  // The home-made content an option names travels with it where the file has a key for it, so that
  // a device without that content can still import it.
  if (CustomPEldritchInvocation* invocation = liveEntity(stored.customInvocation()))
    record.customEldritchInvocations = eldritchInvocationRecord(*invocation);
  if (CustomPMonster* monster = liveEntity(stored.customMonster()))
    record.customMonster = monsterRecord(*monster);
  if (const CustomPLanguage* language = liveEntity(stored.customLanguage()))
    record.customLanguage = customLanguageRecord(*language);
  return record;
}

/// A group carried by a selection effect, with its options in stored order; none without a name,
/// a kind or options.
std::shared_ptr<DnDImportSelectionGroup>
exportedEffectsSelectionGroupRecord(const CustomPSelectionGroup* stored, FeatureExportPath& path) {
  if (stored == nullptr || stored->isDeleted()) return nullptr;
  const auto name = presentText(stored->name());
  const auto type = presentText(stored->type());
  // Null members are already gone here, so a group holding nothing else counts as having no
  // options and gives no record.
  const auto items = inStoredOrder(stored->items());
  if (!name || !type || items.empty()) return nullptr;
  auto record = std::make_shared<DnDImportSelectionGroup>();
  record->name = *name;
  record->type = type;
  record->additionalInformation = stored->additionalInformation();
  record->source = DnDImportSource::fromStored(stored->source());
  for (const CustomPSelectionItem* item : items)
    record->items.push_back(selectionItemRecord(*item, path));
  record->tags = presentText(stored->tags());
  return record;
}

// An extra whose bit is not set stays absent even if the stored effect has a value for it. A
// weapon proficiency, for example, has kEquipment alone: its equipment is exported, but dice
// stored with it would not be.
DnDImportEffectsObject effectRecord(const CustomPNSpecialEffectObject& stored, unsigned extras,
                                    FeatureExportPath& path) {
  DnDImportEffectsObject record;
  copyGenericSlots(record, stored);
  if (extras & kStats) record.stats = statsRecord(stored.stats());
  if (extras & kSecondaryStats) record.secondaryStats = statsRecord(stored.secondaryStats());
  if (extras & kSkills) record.skills = skillsRecord(stored.skills());
  // Spells, casters and levels share one bit and are exported together.
  if (extras & kSpells) {
    record.spells = references(stored.spells());
    record.casters = references(stored.casterClasses());
    record.spellLevels = spellLevelsRecord(stored.spellLevels());
  }
  if (extras & kDice) record.dice = diceRecords(inStoredOrder(stored.dice()));
  if (extras & kRaces) {
    record.races = references(stored.races());
    record.subraces = references(stored.subraces());
  }
  if (extras & kEquipment) record.equipment = references(stored.equipment());
  if (extras & kLanguages) record.languages = references(stored.languages());
  if (extras & kSelectionGroup)
    record.selectionGroup = exportedEffectsSelectionGroupRecord(stored.selectionGroup(), path);
  // When the feature is missing, deleted or cut, the effect is still exported with its slots and
  // without freeCustomFeature, so the length of the list does not change.
  if (extras & kFreeFeature)
    if (auto feature = exportedEffectsFeatureRecordOf(stored.freeFeature(), path))
      record.freeCustomFeature = std::make_shared<DnDImportCustomFeature>(std::move(*feature));
  return record;
}

std::vector<DnDImportEffectsObject> effectRecords(const StoredEffects& stored, unsigned extras,
                                                  FeatureExportPath& path) {
  std::vector<DnDImportEffectsObject> records;
  // One path serves all effects in turn. Whatever a nested export adds to it must be taken off
  // again before the next effect, or the second of two equal grants side by side would be cut.
  for (const CustomPNSpecialEffectObject* effect : inStoredOrder(stored))
    records.push_back(effectRecord(*effect, extras, path));
  return records;
}

DnDImportTableRow tableRowRecord(const quorin::VLRow& row, std::int64_t order) {
  DnDImportTableRow record;
  record.isHeader = row.isHeader;
  record.order = order;
  // Counts the cells written and not the positions in the row: for the entries A, null, B the
  // cells are numbered A 0 and B 1.
  std::int64_t cell = 0;
  for (const auto& entry : row.entries)
    if (entry) record.entries.push_back({cell++, entry->value(), entry->size().rawValue()});
  return record;
}

std::vector<DnDImportTableEffect> tableRecords(const std::vector<CDMSInformationTable*>& stored) {
  std::vector<DnDImportTableEffect> records;
  for (const CDMSInformationTable* table : inStoredOrder(stored)) {
    std::vector<DnDImportTableRow> rows;
    // The row number is the count of rows gathered so far, read before the new one is added: 0, 1,
    // 2 and so on, starting again for each table.
    for (const quorin::VLRow& row : getEntryRows(table))
      rows.push_back(tableRowRecord(row, static_cast<std::int64_t>(rows.size())));
    records.push_back(
        {table->name().value_or(""), table->tableDescription().value_or(""), {std::move(rows)}});
  }
  return records;
}

// Makes an empty list absent, so the file does not tell a kind without effects from one that was
// not recorded.
template <class Value>
std::optional<std::vector<Value>> unlessEmpty(std::vector<Value> values) {
  if (values.empty()) return std::nullopt;
  return values;
}

} // namespace

std::optional<DnDImportEffects> effectsRecord(const CustomPEffects* stored, FeatureExportPath& path) {
  if (stored == nullptr) return std::nullopt;
  DnDImportEffects record;
  record.toggeable = stored->toggleable();
  record.textbox = stored->hasCustomContent();
  record.textboxInitialValue = stored->content().value_or("");
  // A duration of 0 means none and is left out; the fields above are written even when false or
  // empty.
  if (stored->duration() != 0) record.duration = stored->duration();
  // A further kind of effect needs a row in kLists and no code here.
  for (const ListRow& list : kLists)
    record.*list.list = unlessEmpty(effectRecords((stored->*list.stored)(), list.extras, path));
  // Tables are stored as another type than the effects, so they cannot be a row of kLists.
  record.tables = unlessEmpty(tableRecords(stored->tables()));
  return record;
}

std::optional<DnDImportSelectionGroup> customSelectionGroupRecord(const CustomPSelectionGroup& group) {
  // The path starts empty, because no feature surrounds a group that is exported by itself; it
  // still cuts cycles among the features its options carry.
  FeatureExportPath path;
  const auto record = exportedEffectsSelectionGroupRecord(&group, path);
  if (!record) return std::nullopt;
  return *record;
}

std::vector<DnDImportEffectsObject>
abilityScoreEffectRecords(const std::vector<CustomPNSpecialEffectObject*>& stored) {
  // Needed for the call alone: with kStats as the sole extra, effectRecord reaches neither a
  // feature nor a group, so nothing uses the path.
  FeatureExportPath noFeatures;
  return effectRecords(stored, kStats, noFeatures);
}

// Null pointers are skipped and the rest keep their order. Callers that pass a stored set have to
// sort it first, as references() does.
std::vector<DnDImportEffectsConnector> connectorRecords(const std::vector<VLCDConnector*>& stored) {
  std::vector<DnDImportEffectsConnector> records;
  for (const VLCDConnector* connector : stored)
    if (connector != nullptr)
      records.push_back(
          {connector->name().value_or(""), connector->type().value_or(""), connector->isCustom()});
  return records;
}

std::vector<DnDImportEffectsConnector> spellConnectors(const std::vector<UVLSpell>& spells) {
  std::vector<DnDImportEffectsConnector> records;
  records.reserve(spells.size());
  // No spell is skipped, so reference n belongs to spells[n] even when its name could not be
  // found.
  for (const UVLSpell& spell : spells)
    records.push_back({spell.name(), "spell", spell.isCustom});
  return records;
}

} // namespace velmora
