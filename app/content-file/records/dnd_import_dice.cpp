#include "app/content-file/records/dnd_import_dice.h"

#include "platform/foundation/text.h"

namespace velmora {

using quorin::DnDDamageTypes;

DnDImportDice DnDImportDice::fromDiceRoll(const quorin::VLDiceRoll& roll) {
  DnDImportDice record;
  record.num = roll.dice->num;
  record.type = roll.dice->type;
  record.base = roll.dice->base;
  if (roll.type != DnDDamageTypes::none)
    record.damageType = platform::foundation::capitalized(std::string(roll.type.rawValue()));
  record.proficiency = roll.proficiency;
  record.expertise = roll.expertise;
  record.halfMod = roll.halfMod;
  record.spellAttackBonus = roll.spellAttackBonus;
  record.mods = DnDImportStats::fromStats(roll.mods.value_or(std::vector<quorin::DnDStats>{}))
                    .value_or(DnDImportStats{});
  record.colorIndex = roll.colorIndex;
  record.level = roll.level;
  record.classLevel = roll.classLevel;
  record.slotLevel = roll.slotLevel;
  record.spellLevel = roll.spellLevel;
  return record;
}

std::shared_ptr<quorin::VLDiceRoll> DnDImportDice::toDiceRoll() const {
  const auto damage = DnDDamageTypes::actions{}.getDamageTypeFrom(damageType).value_or(DnDDamageTypes::none);
  return std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(num, type, base), damage,
                                              spellLevel, level, slotLevel, classLevel, proficiency, halfMod,
                                              expertise, spellAttackBonus, colorIndex, mods.toStats());
}

} // namespace velmora
