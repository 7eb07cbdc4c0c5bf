/*
 * Turns effect models into new records on the view context, in the column layout the linked effect
 * readers expect. Each effect converter first checks everything that could refuse the model, then
 * calls newEffectRecord, then fills columns from the slot tables and links connectors; keeping
 * that order is what ensures that a refusal leaves no record behind. Weapon, tool and armor
 * proficiencies share one base step, and so do to-hit and damage. Effect records stay pending
 * until someone saves the context, while the table converter builds a tree of rows and cells and
 * saves it itself.
 */
#include "app/universal/stored_effects/linked_effect_writers.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_numbers.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/stored_effects/connectors.h"
#include "app/universal/stored_effects/effect_slot.h"
#include "app/universal/stored_effects/stored_effect_parts.h"
#include "app/universal/stored_effects/stored_effect_slots.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

using quorin::DnDSpecialEffectType;
namespace types = platform::store::attribute_types;

namespace {

// The key's number is used directly as the column index, so EffectKey must stay in step with the
// record's columns. Only true is ever written: a flag that is not chosen is simply left as the new
// record has it.
void setFlag(CustomPNSpecialEffectObject& record, EffectKey key) {
  platform::foundation::checkSucceeded(
      record.setColumnValue(static_cast<std::size_t>(key), types::Bool::write(true)),
      "a clamped value or link of a new effect record");
}

void setText(CustomPNSpecialEffectObject& record, EffectKey key, std::string text) {
  platform::foundation::checkSucceeded(
      record.setColumnValue(static_cast<std::size_t>(key), types::String::write(std::move(text))),
      "a clamped value or link of a new effect record");
}

// Adds one connector for each piece, without looking for duplicates. The connectors come back as a
// set, so the order of `equipment` is not kept; the readers sort by name instead.
void addEquipment(CustomPNSpecialEffectObject& record, const std::vector<UVLEquipment>& equipment) {
  for (const UVLEquipment& piece : equipment)
    platform::foundation::checkSucceeded(record.addToEquipment(makeConnector(piece)),
                                         "a clamped value or link of a new effect record");
}

// Shared start of the three proficiency converters. No kind is stored, so whoever reads the record
// must already know which of the three readers to call. Both checks come before newEffectRecord,
// and a null result must be passed on before any flag is set.
CustomPNSpecialEffectObject* proficiencyRecord(const VLSEEquipmentProficiency& proficiency) {
  if (!proficiency.isValid().first || !fitsInt16({proficiency.level})) return nullptr;
  auto* record = newEffectRecord(proficiency.level, std::nullopt);
  addEquipment(*record, proficiency.equipment);
  return record;
}

// A group matches only if both its complexity and its range are equal. Order and repeats in
// `chosen` make no difference, as callers walk the fixed slots and ask about each group once.
bool isWeaponGroupChosen(const quorin::VLWeaponCombination& group,
                         const std::vector<quorin::VLWeaponCombination>& chosen) {
  return std::find(chosen.begin(), chosen.end(), group) != chosen.end();
}

// Both attack kinds share this layout. The kind and the replace flag come from the caller rather
// than from the model, so a model's own `type` has no influence on what is stored. `level`, `i1`
// and `i4` are checked for 16 bits before the record is made.
CustomPNSpecialEffectObject* attackRecord(const VLSEAttack& attack, const char* type, bool replacesDamage) {
  if (!attack.isValid().first || !fitsInt16({attack.level, attack.i1, attack.i4})) return nullptr;
  auto* record = newEffectRecord(attack.level, std::string(type));
  storeFormulaStats(*record, attack);
  platform::foundation::checkSucceeded(record->setB1(replacesDamage),
                                       "a clamped value or link of a new effect record");
  // The explicit type makes the attack go in as a VLSEFormula, which is what the formula slots
  // describe; the slots that belong to attacks alone follow in the next call.
  writeSlots<quorin::VLSEFormula>(*record, attack, effect_slots::formula());
  writeSlots(*record, attack, effect_slots::attack());
  storeDice(*record, attack.dice);
  addEquipment(*record, attack.equipment);
  // Attacks mark a weapon group with the text "1", where proficiencies use a boolean column. The
  // reader accepts exactly "1", so ranged firearms end up as "1" in `s5` and any other text there
  // would lose the group.
  for (const auto& slot : effect_slots::weaponGroups())
    if (isWeaponGroupChosen(slot.group, attack.weaponCombinations)) setText(*record, slot.attackText, "1");
  return record;
}

// Puts ", " between the raw values and nothing at either end; no schools give an empty text. The
// reader splits at the commas and trims the spaces, and the schools keep their order.
std::string schoolsText(const std::vector<quorin::DnDSpellSchools>& schools) {
  std::string text;
  for (const auto school : schools) {
    if (!text.empty()) text += ", ";
    text += school.rawValue();
  }
  return text;
}

// Makes a new level record with one flag for each listed level: {0, 3} sets the cantrip flag and
// the flag for level three. A number without a slot, such as 12, sets nothing. An empty list still
// gives a record, which the reader requires for a choice by parameters.
VLCDSpellLevelObject* storedSpellLevels(const std::vector<std::int64_t>& levels) {
  auto* stored = CoreDataStack::persistentContainer().viewContext().insert<VLCDSpellLevelObject>();
  for (const auto& slot : effect_slots::spellLevels())
    if (std::find(levels.begin(), levels.end(), slot.level) != levels.end())
      platform::foundation::checkSucceeded(
          stored->setColumnValue(static_cast<std::size_t>(slot.flag), types::Bool::write(true)),
          "a clamped value or link of a new effect record");
  return stored;
}

// The kinds listed here must be ones that makePrerequisiteEffect also reads. classSubclass is not
// among them, so such a prerequisite is refused even when it names classes.
bool isStoredPrerequisite(DnDSpecialEffectType kind) {
  static constexpr DnDSpecialEffectType::Case kKinds[] = {
      DnDSpecialEffectType::unarmored, DnDSpecialEffectType::unarmoredBesidesShield,
      DnDSpecialEffectType::unarmed, DnDSpecialEffectType::raceSubrace, DnDSpecialEffectType::level};
  return std::find(std::begin(kKinds), std::end(kKinds), kind.value()) != std::end(kKinds);
}

// Orders start at 0 and go up to 32767, so 32768 items can be numbered. Adding a std::size_t makes
// the sum the same unsigned type as the sizes it is compared with.
constexpr std::size_t kMostOrdered = std::numeric_limits<std::int16_t>::max() + std::size_t{1};

// Looks at the rows and at the cells of each row before anything is inserted. Null cells count
// too, because they use up a position.
bool fitsOrders(const quorin::VLSETable& table) {
  if (table.rows.size() > kMostOrdered) return false;
  return std::all_of(table.rows.begin(), table.rows.end(),
                     [](const quorin::VLRow& row) { return row.entries.size() <= kMostOrdered; });
}

} // namespace

CustomPNSpecialEffectObject*
storedEffectWeaponProficiency(const VLSEEquipmentProficiency& weaponProficiency) {
  // The null check has to come before the flags are set, as a refused model has no record to set
  // them on.
  auto* record = proficiencyRecord(weaponProficiency);
  if (record == nullptr) return nullptr;
  for (const auto& slot : effect_slots::weaponGroups())
    if (isWeaponGroupChosen(slot.group, weaponProficiency.weaponCombinations))
      setFlag(*record, slot.proficiencyFlag);
  return record;
}

// Tools have no groups, so any weapon groups or armor types in the model are not stored.
CustomPNSpecialEffectObject* storedEffectToolProficiency(const VLSEEquipmentProficiency& toolProficiency) {
  return proficiencyRecord(toolProficiency);
}

CustomPNSpecialEffectObject* storedEffectArmorProficiency(const VLSEEquipmentProficiency& armorProficiency) {
  auto* record = proficiencyRecord(armorProficiency);
  if (record == nullptr) return nullptr;
  const auto& chosen = armorProficiency.armorTypeFlags;
  // Walks the slots rather than the model's list, so repeated armor types set the same flag just
  // once.
  for (const auto& slot : effect_slots::armorTypes())
    if (std::find(chosen.begin(), chosen.end(), slot.armorType) != chosen.end()) setFlag(*record, slot.flag);
  return record;
}

// Passes false whatever the model's `doesReplaceDamage` says; only damage carries that choice into
// `b1`.
CustomPNSpecialEffectObject* storedEffectToHit(const VLSEAttack& toHit) {
  return attackRecord(toHit, "toHit", false);
}

CustomPNSpecialEffectObject* storedEffectDamage(const VLSEAttack& damage) {
  return attackRecord(damage, "damage", damage.doesReplaceDamage);
}

// The order of the languages is lost in the connector set, and makeLanguageEffect returns them by
// name.
CustomPNSpecialEffectObject* storedEffect(const VLSELanguage& language) {
  if (language.languages.empty() || !fitsInt16({language.level})) return nullptr;
  auto* record = newEffectRecord(language.level, std::nullopt);
  for (const UVLLanguage& granted : language.languages)
    platform::foundation::checkSucceeded(record->addToLanguages(makeConnector(granted)),
                                         "a clamped value or link of a new effect record");
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const VLSEPrerequisite& prerequisite) {
  const DnDSpecialEffectType kind = prerequisite.type;
  // An absent level passes the size check and is stored as 0, which reads back as absent. A level
  // of 40000 is above 32767 and refuses the model.
  if (!isStoredPrerequisite(kind) || !fitsInt16({prerequisite.level})) return nullptr;
  const bool isRace = kind == DnDSpecialEffectType::raceSubrace;
  // Has to run before newEffectRecord; otherwise a race prerequisite that names nobody would leave
  // a record behind.
  if (isRace && prerequisite.races.empty() && prerequisite.subraces.empty()) return nullptr;
  auto* record = newEffectRecord(prerequisite.level, std::string(kind.rawValue()));
  // A missing required level is stored as 0, and the reader raises it to 1.
  if (kind == DnDSpecialEffectType::level)
    platform::foundation::checkSucceeded(
        record->setI1(storedInt16(prerequisite.prerequisiteLevel.value_or(0))),
        "a clamped value or link of a new effect record");
  if (!isRace) return record;
  const auto [races, subraces] = makeRaceAndSubraceConnectors(prerequisite.races, prerequisite.subraces);
  for (VLCDConnector* connector : races)
    platform::foundation::checkSucceeded(record->addToRaces(connector),
                                         "a clamped value or link of a new effect record");
  for (VLCDConnector* connector : subraces)
    platform::foundation::checkSucceeded(record->addToSubraces(connector),
                                         "a clamped value or link of a new effect record");
  return record;
}

// `isCustom` decides which half of the model is stored, and it goes into `b1` so that the choice
// is kept with the record. There is no check for empty lists: only numbers beyond 16 bits refuse
// the model.
CustomPNSpecialEffectObject* storedEffect(const VLSESpells& spells) {
  if (!fitsInt16({spells.level, spells.i1, spells.i2})) return nullptr;
  std::optional<std::string> type;
  if (spells.type) type = std::string(spells.type->rawValue());
  auto* record = newEffectRecord(spells.level, std::move(type));
  writeSlots(*record, spells, effect_slots::spells());
  writeSlots(*record, spells, effect_slots::spellsAlwaysPrepared());
  platform::foundation::checkSucceeded(record->setB1(spells.isCustom),
                                       "a clamped value or link of a new effect record");
  // A fixed list ends here, so its schools, casters and levels are never written, even if the
  // model has some.
  if (spells.isCustom) {
    for (const UVLSpell& spell : spells.customSpells)
      platform::foundation::checkSucceeded(record->addToSpells(makeConnector(spell)),
                                           "a clamped value or link of a new effect record");
    return record;
  }
  platform::foundation::checkSucceeded(record->setS1(schoolsText(spells.schools)),
                                       "a clamped value or link of a new effect record");
  // Null casters are skipped because makeConnector needs an object to name.
  for (const auto& caster : spells.casters)
    if (caster)
      platform::foundation::checkSucceeded(record->addToCasterClasses(makeConnector(*caster)),
                                           "a clamped value or link of a new effect record");
  // Linked even when no level is chosen, since makeSpellsEffect gives null for a choice by
  // parameters that has no level record.
  platform::foundation::checkSucceeded(record->setSpellLevels(storedSpellLevels(spells.levels)),
                                       "a clamped value or link of a new effect record");
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const VLSESelectionGroup& selection) {
  if (!fitsInt16({selection.level, selection.i1})) return nullptr;
  auto* record = newEffectRecord(selection.level, std::string(selection.type.rawValue()));
  platform::foundation::checkSucceeded(record->setI1(storedInt16(selection.i1.value_or(0))),
                                       "a clamped value or link of a new effect record");
  // These two kinds offer part of a group and so always need that group. Their `b1` is not stored,
  // and the early return below cannot skip the group link for them.
  const bool isSubset = selection.type == quorin::DnDFeatureGroupType::custom ||
                        selection.type == quorin::DnDFeatureGroupType::simple;
  if (!isSubset) {
    platform::foundation::checkSucceeded(record->setB1(selection.b1),
                                         "a clamped value or link of a new effect record");
    if (selection.b1) return record;
  }
  // All three conditions must hold before the stored group is linked. If one fails, the record is
  // still returned, without a group.
  if (selection.group && selection.group->isCustom && selection.group->customSelectionGroup != nullptr)
    platform::foundation::checkSucceeded(record->setSelectionGroup(selection.group->customSelectionGroup),
                                         "a clamped value or link of a new effect record");
  return record;
}

// The name goes into `s1` and the home-made flag into `b1`, for built-in and home-made features
// alike. The direct link is added only when a home-made feature has its stored object.
CustomPNSpecialEffectObject* storedEffect(const VLSEFeatures& freeFeature) {
  if (!freeFeature.feature || !fitsInt16({freeFeature.level, freeFeature.i2})) return nullptr;
  auto* record = newEffectRecord(freeFeature.level, std::nullopt);
  platform::foundation::checkSucceeded(record->setS1(freeFeature.feature->name()),
                                       "a clamped value or link of a new effect record");
  writeSlots(*record, freeFeature, effect_slots::freeFeature());
  platform::foundation::checkSucceeded(record->setB1(freeFeature.feature->isCustom),
                                       "a clamped value or link of a new effect record");
  if (freeFeature.feature->isCustom && freeFeature.feature->customFeature != nullptr)
    platform::foundation::checkSucceeded(record->setFreeFeature(freeFeature.feature->customFeature),
                                         "a clamped value or link of a new effect record");
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const VLSEFeatSelection& featSelection) {
  if (!fitsInt16({featSelection.level, featSelection.i1})) return nullptr;
  auto* record = newEffectRecord(featSelection.level, std::nullopt);
  platform::foundation::checkSucceeded(record->setI1(storedInt16(featSelection.i1.value_or(0))),
                                       "a clamped value or link of a new effect record");
  platform::foundation::checkSucceeded(record->setB1(featSelection.isAny),
                                       "a clamped value or link of a new effect record");
  // When any feat will do, the listed feats are left out, so a leftover selection in the model
  // does not reach the store.
  if (!featSelection.isAny)
    for (const UVLFeat& feat : featSelection.feats)
      platform::foundation::checkSucceeded(
          record->addToFeats(makeConnector("feat", feat.name(), feat.isCustom)),
          "a clamped value or link of a new effect record");
  return record;
}

// Rows and cells are numbered by their position in the model, since the relationships themselves
// give no order to rely on. The size check comes first, so a table that is too large inserts
// nothing.
CDMSInformationTable* storedTable(const quorin::VLSETable& table) {
  if (!fitsOrders(table)) return nullptr;
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* stored = context.insert<CDMSInformationTable>();
  platform::foundation::checkSucceeded(stored->setName(table.name),
                                       "a clamped value or link of a new effect record");
  platform::foundation::checkSucceeded(stored->setTableDescription(table.additionalInfo),
                                       "a clamped value or link of a new effect record");
  for (std::size_t rowIndex = 0; rowIndex < table.rows.size(); ++rowIndex) {
    const quorin::VLRow& row = table.rows[rowIndex];
    auto* storedRow = context.insert<CDMSTableRow>();
    platform::foundation::checkSucceeded(storedRow->setOrder(static_cast<std::int64_t>(rowIndex)),
                                         "a clamped value or link of a new effect record");
    platform::foundation::checkSucceeded(storedRow->setIsHeader(row.isHeader),
                                         "a clamped value or link of a new effect record");
    for (std::size_t entryIndex = 0; entryIndex < row.entries.size(); ++entryIndex) {
      const auto& entry = row.entries[entryIndex];
      // A null cell is left out but its number is not reused: cells A, null, B are stored with
      // orders 0 and 2, so B keeps its column.
      if (!entry) continue;
      auto* storedEntry = context.insert<CDMSTableRowEntry>();
      platform::foundation::checkSucceeded(storedEntry->setContent(entry->value()),
                                           "a clamped value or link of a new effect record");
      platform::foundation::checkSucceeded(storedEntry->setOrder(static_cast<std::int64_t>(entryIndex)),
                                           "a clamped value or link of a new effect record");
      platform::foundation::checkSucceeded(storedEntry->setSize(entry->size().rawValue()),
                                           "a clamped value or link of a new effect record");
      platform::foundation::checkSucceeded(storedEntry->setRow(storedRow),
                                           "a clamped value or link of a new effect record");
    }
    platform::foundation::checkSucceeded(storedRow->setTable(stored),
                                         "a clamped value or link of a new effect record");
  }
  // Saves the whole view context, so effect records still pending there are saved together with
  // the table.
  CoreDataStack::saveContext();
  return stored;
}

} // namespace velmora
