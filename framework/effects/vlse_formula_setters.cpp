/*
 * Writes new values into formula fields passed by reference, testing the input before the first
 * write so that a rejected call changes none of them.
 */
#include "framework/effects/vlse_formula_setters.h"

#include "platform/foundation/log.h"

#include <cstddef>
#include <utility>

namespace quorin::formula {

void setBaseKeepingMultiplier(std::optional<std::int64_t>& base, std::optional<double>& baseMultiplier,
                              std::int64_t newBase, std::optional<double> newMultiplier) {
  if (newBase < 0) return;
  base = newBase;
  // A stored multiplier cannot be cleared here: with 2.0 stored, passing none or 0 replaces the
  // base and keeps 2.0.
  if (newMultiplier && *newMultiplier != 0.0) baseMultiplier = newMultiplier;
}

void setBaseAndMultiplier(std::optional<std::int64_t>& base, std::optional<double>& baseMultiplier,
                          std::int64_t newBase, std::optional<double> newMultiplier) {
  if (newBase < 0) return;
  base = newBase;
  baseMultiplier = newMultiplier;
}

void setTerm(bool& flag, std::optional<double>& multiplier, bool isOn, std::optional<double> newMultiplier) {
  flag = isOn;
  multiplier = isOn ? newMultiplier : std::nullopt;
}

void setMinimumIfNotNegative(std::optional<std::int64_t>& minimum, std::int64_t newMinimum) {
  // Zero passes and is stored, which is a different state from having no minimum.
  if (newMinimum < 0) return;
  minimum = newMinimum;
}

void setModifiers(std::vector<DnDStats>& stats, std::vector<double>& multipliers,
                  const std::vector<DnDStats>& newStats, const std::vector<double>& newMultipliers) {
  // Two empty lists match in count, so they clear both fields.
  if (newStats.size() != newMultipliers.size()) return;
  stats = newStats;
  multipliers = newMultipliers;
}

void setModifiersByAbility(std::vector<DnDStats>& stats, std::vector<double>& multipliers,
                           const std::vector<DnDStats>& newStats, const std::vector<double>& newMultipliers) {
  constexpr std::size_t kAbilityCount = 6;
  // This test must come before the count comparison: six modifiers with six multipliers match in
  // count too, yet are read as a table.
  if (newMultipliers.size() == kAbilityCount) {
    // Filled apart from the output, so the table stays intact while it is read even if both
    // arguments are the same list.
    std::vector<double> picked;
    picked.reserve(newStats.size());
    for (DnDStats ability : newStats) {
      const std::int64_t index = ability.index();
      const bool inTable = index >= 0 && static_cast<std::size_t>(index) < kAbilityCount;
      // An ability outside the table gets an entry of 0.0 instead of being skipped, which keeps
      // both lists equally long.
      picked.push_back(inTable ? newMultipliers[static_cast<std::size_t>(index)] : 0.0);
    }
    stats = newStats;
    multipliers = std::move(picked);
    return;
  }
  if (newStats.size() != newMultipliers.size()) {
    platform::foundation::log("set(modifiers:) error");
    return;
  }
  stats = newStats;
  multipliers = newMultipliers;
}

} // namespace quorin::formula
