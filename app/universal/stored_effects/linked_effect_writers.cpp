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

void setFlag(CustomPNSpecialEffectObject& record, EffectKey key) {
  (void)record.setColumnValue(static_cast<std::size_t>(key), types::Bool::write(true));
}

void setText(CustomPNSpecialEffectObject& record, EffectKey key, std::string text) {
  (void)record.setColumnValue(static_cast<std::size_t>(key), types::String::write(std::move(text)));
}

void addEquipment(CustomPNSpecialEffectObject& record, const std::vector<UVLEquipment>& equipment) {
  for (const UVLEquipment& piece : equipment)
    (void)record.addToEquipment(makeConnector(piece));
}

CustomPNSpecialEffectObject* proficiencyRecord(const VLSEEquipmentProficiency& proficiency) {
  if (!proficiency.isValid().first || !fitsInt16({proficiency.level})) return nullptr;
  auto* record = newEffectRecord(proficiency.level, std::nullopt);
  addEquipment(*record, proficiency.equipment);
  return record;
}

bool isWeaponGroupChosen(const quorin::VLWeaponCombination& group,
                         const std::vector<quorin::VLWeaponCombination>& chosen) {
  return std::find(chosen.begin(), chosen.end(), group) != chosen.end();
}

CustomPNSpecialEffectObject* attackRecord(const VLSEAttack& attack, const char* type, bool replacesDamage) {
  if (!attack.isValid().first || !fitsInt16({attack.level, attack.i1, attack.i4})) return nullptr;
  auto* record = newEffectRecord(attack.level, std::string(type));
  storeFormulaStats(*record, attack);
  (void)record->setB1(replacesDamage);
  writeSlots<quorin::VLSEFormula>(*record, attack, effect_slots::formula());
  writeSlots(*record, attack, effect_slots::attack());
  storeDice(*record, attack.dice);
  addEquipment(*record, attack.equipment);
  for (const auto& slot : effect_slots::weaponGroups())
    if (isWeaponGroupChosen(slot.group, attack.weaponCombinations)) setText(*record, slot.attackText, "1");
  return record;
}

std::string schoolsText(const std::vector<quorin::DnDSpellSchools>& schools) {
  std::string text;
  for (const auto school : schools) {
    if (!text.empty()) text += ", ";
    text += school.rawValue();
  }
  return text;
}

VLCDSpellLevelObject* storedSpellLevels(const std::vector<std::int64_t>& levels) {
  auto* stored = CoreDataStack::persistentContainer().viewContext().insert<VLCDSpellLevelObject>();
  for (const auto& slot : effect_slots::spellLevels())
    if (std::find(levels.begin(), levels.end(), slot.level) != levels.end())
      (void)stored->setColumnValue(static_cast<std::size_t>(slot.flag), types::Bool::write(true));
  return stored;
}

bool isStoredPrerequisite(DnDSpecialEffectType kind) {
  static constexpr DnDSpecialEffectType::Case kKinds[] = {
      DnDSpecialEffectType::unarmored, DnDSpecialEffectType::unarmoredBesidesShield,
      DnDSpecialEffectType::unarmed, DnDSpecialEffectType::raceSubrace, DnDSpecialEffectType::level};
  return std::find(std::begin(kKinds), std::end(kKinds), kind.value()) != std::end(kKinds);
}

constexpr std::size_t kMostOrdered = std::numeric_limits<std::int16_t>::max() + std::size_t{1};

bool fitsOrders(const quorin::VLSETable& table) {
  if (table.rows.size() > kMostOrdered) return false;
  return std::all_of(table.rows.begin(), table.rows.end(),
                     [](const quorin::VLRow& row) { return row.entries.size() <= kMostOrdered; });
}

} // namespace

CustomPNSpecialEffectObject*
storedEffectWeaponProficiency(const VLSEEquipmentProficiency& weaponProficiency) {
  auto* record = proficiencyRecord(weaponProficiency);
  if (record == nullptr) return nullptr;
  for (const auto& slot : effect_slots::weaponGroups())
    if (isWeaponGroupChosen(slot.group, weaponProficiency.weaponCombinations))
      setFlag(*record, slot.proficiencyFlag);
  return record;
}

CustomPNSpecialEffectObject* storedEffectToolProficiency(const VLSEEquipmentProficiency& toolProficiency) {
  return proficiencyRecord(toolProficiency);
}

CustomPNSpecialEffectObject* storedEffectArmorProficiency(const VLSEEquipmentProficiency& armorProficiency) {
  auto* record = proficiencyRecord(armorProficiency);
  if (record == nullptr) return nullptr;
  const auto& chosen = armorProficiency.armorTypeFlags;
  for (const auto& slot : effect_slots::armorTypes())
    if (std::find(chosen.begin(), chosen.end(), slot.armorType) != chosen.end()) setFlag(*record, slot.flag);
  return record;
}

CustomPNSpecialEffectObject* storedEffectToHit(const VLSEAttack& toHit) {
  return attackRecord(toHit, "toHit", false);
}

CustomPNSpecialEffectObject* storedEffectDamage(const VLSEAttack& damage) {
  return attackRecord(damage, "damage", damage.doesReplaceDamage);
}

CustomPNSpecialEffectObject* storedEffect(const VLSELanguage& language) {
  if (language.languages.empty() || !fitsInt16({language.level})) return nullptr;
  auto* record = newEffectRecord(language.level, std::nullopt);
  for (const UVLLanguage& granted : language.languages)
    (void)record->addToLanguages(makeConnector(granted));
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const VLSEPrerequisite& prerequisite) {
  const DnDSpecialEffectType kind = prerequisite.type;
  if (!isStoredPrerequisite(kind) || !fitsInt16({prerequisite.level})) return nullptr;
  const bool isRace = kind == DnDSpecialEffectType::raceSubrace;
  if (isRace && prerequisite.races.empty() && prerequisite.subraces.empty()) return nullptr;
  auto* record = newEffectRecord(prerequisite.level, std::string(kind.rawValue()));
  if (kind == DnDSpecialEffectType::level)
    (void)record->setI1(storedInt16(prerequisite.prerequisiteLevel.value_or(0)));
  if (!isRace) return record;
  const auto [races, subraces] = makeRaceAndSubraceConnectors(prerequisite.races, prerequisite.subraces);
  for (VLCDConnector* connector : races)
    (void)record->addToRaces(connector);
  for (VLCDConnector* connector : subraces)
    (void)record->addToSubraces(connector);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const VLSESpells& spells) {
  if (!fitsInt16({spells.level, spells.i1, spells.i2})) return nullptr;
  std::optional<std::string> type;
  if (spells.type) type = std::string(spells.type->rawValue());
  auto* record = newEffectRecord(spells.level, std::move(type));
  writeSlots(*record, spells, effect_slots::spells());
  writeSlots(*record, spells, effect_slots::spellsAlwaysPrepared());
  (void)record->setB1(spells.isCustom);
  if (spells.isCustom) {
    for (const UVLSpell& spell : spells.customSpells)
      (void)record->addToSpells(makeConnector(spell));
    return record;
  }
  (void)record->setS1(schoolsText(spells.schools));
  for (const auto& caster : spells.casters)
    if (caster) (void)record->addToCasterClasses(makeConnector(*caster));
  (void)record->setSpellLevels(storedSpellLevels(spells.levels));
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const VLSESelectionGroup& selection) {
  if (!fitsInt16({selection.level, selection.i1})) return nullptr;
  auto* record = newEffectRecord(selection.level, std::string(selection.type.rawValue()));
  (void)record->setI1(storedInt16(selection.i1.value_or(0)));
  const bool isSubset = selection.type == quorin::DnDFeatureGroupType::custom ||
                        selection.type == quorin::DnDFeatureGroupType::simple;
  if (!isSubset) {
    (void)record->setB1(selection.b1);
    if (selection.b1) return record;
  }
  if (selection.group && selection.group->isCustom && selection.group->customSelectionGroup != nullptr)
    (void)record->setSelectionGroup(selection.group->customSelectionGroup);
  return record;
}

CustomPNSpecialEffectObject* storedEffect(const VLSEFeatures& freeFeature) {
  if (!freeFeature.feature || !fitsInt16({freeFeature.level, freeFeature.i2})) return nullptr;
  auto* record = newEffectRecord(freeFeature.level, std::nullopt);
  (void)record->setS1(freeFeature.feature->name());
  writeSlots(*record, freeFeature, effect_slots::freeFeature());
  (void)record->setB1(freeFeature.feature->isCustom);
  if (freeFeature.feature->isCustom && freeFeature.feature->customFeature != nullptr)
    (void)record->setFreeFeature(freeFeature.feature->customFeature);
  return record;
}

CDMSInformationTable* storedTable(const quorin::VLSETable& table) {
  if (!fitsOrders(table)) return nullptr;
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* stored = context.insert<CDMSInformationTable>();
  (void)stored->setName(table.name);
  (void)stored->setTableDescription(table.additionalInfo);
  for (std::size_t rowIndex = 0; rowIndex < table.rows.size(); ++rowIndex) {
    const quorin::VLRow& row = table.rows[rowIndex];
    auto* storedRow = context.insert<CDMSTableRow>();
    (void)storedRow->setOrder(static_cast<std::int64_t>(rowIndex));
    (void)storedRow->setIsHeader(row.isHeader);
    for (std::size_t entryIndex = 0; entryIndex < row.entries.size(); ++entryIndex) {
      const auto& entry = row.entries[entryIndex];
      if (!entry) continue;
      auto* storedEntry = context.insert<CDMSTableRowEntry>();
      (void)storedEntry->setContent(entry->value());
      (void)storedEntry->setOrder(static_cast<std::int64_t>(entryIndex));
      (void)storedEntry->setSize(entry->size().rawValue());
      (void)storedEntry->setRow(storedRow);
    }
    (void)storedRow->setTable(stored);
  }
  CoreDataStack::saveContext();
  return stored;
}

} // namespace velmora
