/*
 * Converts a dice roll to its flat content-file record and back, folding the separate dice object
 * into the record's num, type and base.
 */
#include "app/content-file/records/dnd_import_dice.h"

#include "platform/foundation/text.h"

namespace velmora {

using quorin::DnDDamageTypes;
using quorin::VLDice;
using quorin::VLDiceRoll;

DnDImportDice DnDImportDice::fromDiceRoll(const VLDiceRoll& diceRoll) {
  // The roll must have dice, since the pointer is followed without a test.
  const VLDice& dice = *diceRoll.dice;
  return DnDImportDice{
      .num = dice.num,
      .type = dice.type,
      .base = dice.base,
      .damageType = platform::foundation::capitalized(diceRoll.type.rawValue()),
      .proficiency = diceRoll.proficiency,
      .expertise = diceRoll.expertise,
      .halfMod = diceRoll.halfMod,
      .spellAttackBonus = diceRoll.spellAttackBonus,
      .mods = DnDImportStats::fromStats(diceRoll.mods).value_or(DnDImportStats{}),
      .colorIndex = diceRoll.colorIndex,
      .level = diceRoll.level,
      .classLevel = diceRoll.classLevel,
      .slotLevel = diceRoll.slotLevel,
      .spellLevel = diceRoll.spellLevel,
  };
}

std::shared_ptr<VLDiceRoll> DnDImportDice::toDiceRoll() const {
  // Absent text and unknown text both end up as none.
  const auto damage = DnDDamageTypes::actions{}.getDamageTypeFrom(damageType).value_or(DnDDamageTypes::none);
  // The constructor takes its values by position, in another order than the record declares them:
  // spellLevel comes first, then level, slotLevel and classLevel.
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(num, type, base), damage, spellLevel, level,
                                      slotLevel, classLevel, proficiency, halfMod, expertise,
                                      spellAttackBonus, colorIndex, mods.toStats());
}

} // namespace velmora
