/*
 * Turns one term of an expression into text or into a rolled result. Plain numbers and typed dice
 * without faces return early and draw nothing; other terms are cut to the dice bounds, then drawn
 * die by die.
 */
#include "app/services/calculator/vlc_roll.h"

#include "app/universal/roll_tables/dice_bounds.h"
#include "framework/support/saturating_math.h"

#include <algorithm>

namespace velmora {

std::int64_t VLCRoll::faces() const {
  // An unset die stores -1, which becomes 0 faces here.
  if (dice == VLCDice::dx) return std::max<std::int64_t>(base, 0);
  return fixedFaces(dice);
}

bool VLCRoll::exceedsBounds() const {
  // A plain number has no dice to bound, so its size is not limited here.
  return dice != VLCDice::base && exceedsDiceBounds(num, faces());
}

std::string VLCRoll::text() const {
  if (dice == VLCDice::base) return std::to_string(base);
  const std::string count = std::to_string(num) + "d";
  if (isUnsetDx()) return count;
  return count + std::to_string(faces());
}

VLCResult VLCRoll::roll(platform::foundation::RandomSource& source) const {
  if (dice == VLCDice::base) return {base, std::to_string(base), base};
  if (isUnsetDx()) return {0, "0", std::nullopt};
  // The cuts limit the loop and the length of the breakdown even when the caller has not asked
  // exceedsBounds first.
  const std::int64_t count = std::clamp<std::int64_t>(num, 0, kMostDice);
  const std::int64_t sides = std::min(faces(), kMostFaces);
  VLCResult result{0, "", quorin::saturatingMultiply(count, sides)};
  // A roll of no dice totals 0; its breakdown is that 0.
  if (count == 0 || sides < 1) {
    result.readable = "0";
    return result;
  }
  for (std::int64_t die = 0; die < count; ++die) {
    const std::int64_t draw = source.uniformInRange(1, sides);
    result.value += draw;
    if (die > 0) result.readable += " + ";
    result.readable += std::to_string(draw);
  }
  // Parentheses keep a sum together inside a longer breakdown, as in (3 + 5) x 2; a single die
  // needs none.
  if (count > 1) result.readable = "(" + result.readable + ")";
  return result;
}

} // namespace velmora
