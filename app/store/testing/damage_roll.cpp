/*
 * Builds a dice roll for tests, with a new dice and a new roll on each call, so that no two
 * results share an object.
 */
#include "app/store/testing/damage_roll.h"

#include "framework/models/vl_dice.h"

namespace velmora::testing {

std::shared_ptr<quorin::VLDiceRoll> damageRoll(std::int64_t num, std::int64_t type,
                                               quorin::DnDDamageTypes::Case damageType,
                                               std::optional<std::int64_t> base,
                                               std::optional<std::int64_t> standardDamage) {
  // The base goes to the dice, the standard damage to the roll.
  return std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(num, type, base), damageType,
                                              standardDamage);
}

} // namespace velmora::testing
