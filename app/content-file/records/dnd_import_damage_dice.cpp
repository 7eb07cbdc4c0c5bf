/*
 * Compares damage rolls by value, looking through the shared pointers to the dice themselves.
 */
#include "app/content-file/records/dnd_import_damage_dice.h"

namespace velmora {

namespace {

bool sameDice(const std::shared_ptr<quorin::VLDice>& left, const std::shared_ptr<quorin::VLDice>& right) {
  // Two missing dice are equal and one missing is not; below this both pointers can be followed.
  if (!left || !right) return !left && !right;
  return left->num == right->num && left->type == right->type && left->base == right->base;
}

} // namespace

bool operator==(const DnDImportDamageDice& left, const DnDImportDamageDice& right) {
  return sameDice(left.dice, right.dice) && left.damageType == right.damageType &&
         left.standardDamage == right.standardDamage;
}

} // namespace velmora
