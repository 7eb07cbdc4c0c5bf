#pragma once

// The formula setters that the effect classes share. They take the fields to change, since the
// classes outside VLSEFormula name their formula fields differently, and behave the same
// everywhere: invalid input leaves the fields as they were.

#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin::formula {

/// Charges and equations: a negative base changes nothing; a multiplier replaces the old one only
/// when given and not 0.
void setBaseKeepingMultiplier(std::optional<std::int64_t>& base, std::optional<double>& baseMultiplier,
                              std::int64_t newBase, std::optional<double> newMultiplier);
/// Hit points, spell bonuses, attacks: a negative base changes nothing; otherwise both are replaced
/// (an absent multiplier included).
void setBaseAndMultiplier(std::optional<std::int64_t>& base, std::optional<double>& baseMultiplier,
                          std::int64_t newBase, std::optional<double> newMultiplier);
/// A character-level, class-level or proficiency term: the flag, and the multiplier only while the
/// flag is on.
void setTerm(bool& flag, std::optional<double>& multiplier, bool isOn, std::optional<double> newMultiplier);
/// A negative minimum is ignored.
void setMinimumIfNotNegative(std::optional<std::int64_t>& minimum, std::int64_t newMinimum);
/// Both lists are replaced only when they have the same count.
void setModifiers(std::vector<DnDStats>& stats, std::vector<double>& multipliers,
                  const std::vector<DnDStats>& newStats, const std::vector<double>& newMultipliers);
/// Saving throws, skills, concentration and death saving throws: exactly six multipliers are a
/// table by ability (strength to charisma) from which each modifier takes its own, whatever the
/// number of modifiers (`any` has no place in the table and takes 0, so it adds nothing); otherwise
/// both lists are replaced when they have the same count; otherwise the console line
/// "set(modifiers:) error" and no change.
void setModifiersByAbility(std::vector<DnDStats>& stats, std::vector<double>& multipliers,
                           const std::vector<DnDStats>& newStats, const std::vector<double>& newMultipliers);

} // namespace quorin::formula
