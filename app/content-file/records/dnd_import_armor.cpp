/*
 * Moves armor between the store and its record. On the way out, armor lacking a name or type gives
 * no record and other gaps are filled with defaults. On the way in, the cost is converted first,
 * the dexterity index is narrowed to the known kinds, and mastermind receives the collected values
 * and decides the rest.
 */
#include "app/content-file/records/dnd_import_armor.h"

#include "app/content-file/records/record_fields.h"
#include "app/store/velmora_model.h"
#include "app/writers/equipment_writers.h"

namespace velmora {

namespace {

// The dexterity kinds the armor class knows; any other index counts as none.
constexpr std::int64_t noDexterityBonus = 0;
// The upper end of the accepted range; kind 1 lies between the two constants and needs no name of
// its own.
constexpr std::int64_t cappedDexterityBonus = 2;

// A missing index gives 0, 1 stays 1 and 7 becomes 0. The test runs on the full 64 bits, so a huge
// index cannot shrink into the valid range first.
std::int64_t dexterityKind(std::optional<std::int64_t> index) {
  const std::int64_t kind = index.value_or(noDexterityBonus);
  return kind >= noDexterityBonus && kind <= cappedDexterityBonus ? kind : noDexterityBonus;
}

} // namespace

std::optional<DnDImportArmor> armorRecord(const CustomPArmor& armor) {
  const auto name = presentText(armor.name());
  const auto type = presentText(armor.type());
  if (!name || !type) return std::nullopt;
  DnDImportArmor record;
  record.ac = armor.ac();
  record.costType = armor.costType().value_or("");
  record.costValue = static_cast<double>(armor.costValue());
  record.stealthDisadvantage = armor.hasStealthDisadvantage();
  record.strengthRequirement = armor.hasStrengthRequirement();
  record.name = *name;
  record.properties = armor.properties().value_or("");
  record.strengthRequirementValue = armor.strengthRequirement();
  record.type = *type;
  record.weight = armor.weight();
  record.rarity = presentText(armor.rarity()).value_or("common");
  record.dexBonusTypeIndex = armor.dexBonusTypeIndex();
  // The presence of the key carries the flag: a flagged bonus of 0 is exported as 0, and a number
  // stored without the flag is left out.
  if (armor.hasBonusAC()) record.bonusAC = armor.bonusAC();
  record.source = DnDImportSource::fromStored(armor.source());
  // Fixed for each exported armor; writeArmor does not read this field.
  record.isStandard = false;
  record.tags = presentText(armor.tags());
  return record;
}

platform::foundation::Expected<CustomPArmor*> writeArmor(const DnDImportArmor& record,
                                                         CustomPArmor* previous) {
  // Converted before any value is collected, so a refused cost returns its error without the
  // writer being called.
  auto cost = wholeCost("costValue", record.costValue);
  if (!cost) return std::move(cost).error();
  // Must live until mastermind returns, since the values hold only the raw pointer. Without a
  // source that pointer is null.
  const auto source = record.source ? record.source->toSource() : nullptr;
  ArmorValues values;
  values.name = record.name;
  values.armorType = record.type;
  values.armorClass = record.ac;
  values.costCurrency = record.costType;
  values.cost = *cost;
  values.propertiesText = record.properties;
  values.weight = record.weight;
  values.rarity = record.rarity;
  // The reverse of the export: a bonusAC of 0 gives true and 0, a missing one false and 0.
  values.hasBonusArmorClass = record.bonusAC.has_value();
  values.bonusArmorClass = record.bonusAC.value_or(0);
  values.dexterityBonusKind = dexterityKind(record.dexBonusTypeIndex);
  values.hasStrengthRequirement = record.strengthRequirement;
  values.strengthRequirement = record.strengthRequirementValue;
  values.hasStealthDisadvantage = record.stealthDisadvantage;
  values.source = source.get();
  values.tagNames = tagNamesOf(record.tags);
  return mastermind(previous, values);
}

} // namespace velmora
