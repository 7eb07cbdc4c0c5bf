/*
 * Turns a weapon's damage rolls, to-hit abilities and standard properties into content-file
 * records and then into text, and back again through parse() and restore().
 */
#include "app/creators/weapon/create_weapon_coder_object.h"

#include "app/content-codec/codec.h"
#include "platform/foundation/log.h"

namespace velmora {

CreateWeaponCoderObject CreateWeaponCoderObject::from(const WeaponValues& values) {
  CreateWeaponCoderObject record;
  // Null rolls are skipped, so the restored list can be shorter than the kept one.
  for (const auto& roll : values.damageDice)
    if (roll) record.damage.push_back(DnDImportDice::fromDiceRoll(*roll));
  // Abilities that yield no record are kept as default flags, because the key has to be present
  // for the record to be read back.
  record.toHit = DnDImportStats::fromStats(values.toHitAbilities).value_or(DnDImportStats{});
  record.properties = DnDImportStandardWeaponProperties::fromStandardProperties(values.standardProperties);
  return record;
}

void CreateWeaponCoderObject::restore(WeaponValues& values) const {
  values.damageDice.clear();
  for (const DnDImportDice& dice : damage)
    values.damageDice.push_back(dice.toDiceRoll());
  values.toHitAbilities = toHit.toStats();
  values.standardProperties = properties.toStandardProperties();
}

std::string CreateWeaponCoderObject::restorationText() const {
  return record::encodeFile(*this);
}

std::optional<CreateWeaponCoderObject> CreateWeaponCoderObject::parse(const std::string& text) {
  auto record = record::decodeFile<CreateWeaponCoderObject>(text);
  if (!record) {
    platform::foundation::log("parseCreateWeaponCoderObject : " + record.error().message);
    return std::nullopt;
  }
  return std::move(*record);
}

} // namespace velmora
