/*
 * Carries a home-made weapon between the store and its file record. weaponRecord reads the stored
 * fields and fills gaps in the required texts, while writeWeapon gathers a record into a
 * WeaponValues and passes it to mastermind.
 */
#include "app/content-file/records/dnd_import_weapon.h"

#include "app/content-file/records/record_fields.h"
#include "app/store/stored_ability_flags.h"
#include "app/store/velmora_model.h"
#include "app/writers/equipment_writers.h"

namespace velmora {

std::optional<DnDImportWeapon> weaponRecord(const CustomPWeapon& weapon) {
  const auto name = presentText(weapon.name());
  if (!name) return std::nullopt;
  DnDImportWeapon record;
  record.complexity = weapon.complexity().value_or("");
  record.costType = weapon.costType().value_or("");
  record.costValue = static_cast<double>(weapon.costValue());
  record.name = *name;
  record.properties = weapon.properties().value_or("");
  record.range = weapon.range().value_or("");
  record.weight = weapon.weight();
  // A weapon without a rarity is written as "common", whereas the other missing texts become "".
  record.rarity = presentText(weapon.rarity()).value_or("common");
  if (const auto* stored = weapon.weaponProperties())
    record.standardProperties = DnDImportStandardWeaponProperties::fromStored(*stored);
  record.diceDamage = diceRecords(weapon.damageDice());
  record.source = DnDImportSource::fromStored(weapon.source());
  record.toHitSkills = DnDImportStats::fromStats(statIndexes(weapon.toHitAbilities()));
  record.isStandard = false;
  record.tags = presentText(weapon.tags());
  return record;
}

platform::foundation::Expected<CustomPWeapon*> writeWeapon(const DnDImportWeapon& record,
                                                           CustomPWeapon* previous) {
  // The cost is settled before the weapon writer is called, so a refusal leaves the store and
  // `previous` as they were.
  auto cost = wholeCost("costValue", record.costValue);
  if (!cost) return std::move(cost).error();
  // Has to outlive the call to mastermind, because values takes only the raw pointer. Without a
  // source in the record that pointer is null.
  const auto source = record.source ? record.source->toSource() : nullptr;
  WeaponValues values;
  values.name = record.name;
  values.complexity = record.complexity;
  values.range = record.range;
  values.costCurrency = record.costType;
  values.cost = *cost;
  values.propertiesText = record.properties;
  values.weight = record.weight;
  values.rarity = record.rarity;
  values.damageDice = diceRolls(record.diceDamage);
  // Without toHitSkills in the record, toHitAbilities keeps the default of WeaponValues.
  if (record.toHitSkills) values.toHitAbilities = record.toHitSkills->toStats();
  if (record.standardProperties)
    values.standardProperties = record.standardProperties->toStandardProperties();
  values.source = source.get();
  values.tagNames = tagNamesOf(record.tags);
  return mastermind(previous, values);
}

} // namespace velmora
