/*
 * Derives display texts, damage types and a die icon from a weapon's list of rolls. Methods that
 * read the first roll rule out an empty list beforehand; the roll and dice pointers must not be
 * null.
 */
#include "framework/models/vl_weapon.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

namespace quorin {

std::string VLWeapon::readableDamage() const {
  if (damage.empty()) return "No damage";
  if (damage.size() == 1) return damage.front()->readable();
  return "Has " + std::to_string(damage.size()) + " rolls";
}

std::vector<DnDDamageTypes> VLWeapon::damageTypes() const {
  std::vector<DnDDamageTypes> types;
  types.reserve(damage.size());
  for (const auto& roll : damage)
    types.push_back(roll->type);
  return types;
}

std::string VLWeapon::attackDamageReadable() const {
  if (damage.empty()) return {};
  if (damage.size() > 1) return std::to_string(damage.size()) + " roll(s)";
  const VLDiceRoll& roll = *damage.front();
  std::string text = std::to_string(roll.dice->num) + " d" + std::to_string(roll.dice->type) + " " +
                     platform::foundation::capitalized(roll.type.rawValue());
  // The presence test must come first, as it guards the dereference. A base of 0 adds nothing.
  if (roll.dice->base && *roll.dice->base != 0) text += " " + signedText(*roll.dice->base);
  return text;
}

platform::graphics::Image VLWeapon::diceIcon() const {
  if (damage.empty()) return {};
  // Only the first roll counts: a die type of 8 looks up "d8".
  const auto icon = ZiVUzeri::actions().getIconFrom("d" + std::to_string(damage.front()->dice->type));
  return icon ? icon->icon() : platform::graphics::Image();
}

} // namespace quorin
