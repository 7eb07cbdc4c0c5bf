/*
 * Turns the working values into the level and multiplier list that a built effect carries, and
 * restores a stored level.
 */
#include "app/creators/special_effects/special_effect_values.h"

#include <cstddef>

namespace velmora {

std::optional<std::int64_t> SpecialEffectValues::effectLevel() const {
  if (isLevelled()) return level;
  return std::nullopt;
}

std::vector<double> SpecialEffectValues::modifierMultipliers() const {
  std::vector<double> picked;
  picked.reserve(modifierStats.size());
  for (const quorin::DnDStats ability : modifierStats) {
    const std::int64_t index = ability.index();
    const bool inTable = index >= 0 && static_cast<std::size_t>(index) < multipliers.size();
    // An ability outside the table still gets an entry, 1.0, so the result stays as long as
    // `modifierStats`.
    picked.push_back(inTable ? multipliers[static_cast<std::size_t>(index)] : 1.0);
  }
  return picked;
}

void SpecialEffectValues::restoreLevel(std::optional<std::int64_t> stored) {
  level = stored.value_or(baseLevel.value_or(1));
}

} // namespace velmora
