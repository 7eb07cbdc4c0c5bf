/*
 * Maps level numbers and experience totals to level cases and back, all from one compile-time
 * table. A case's position serves as the table index and equals the level number minus one. Lookup
 * by number therefore indexes directly, while lookup by experience walks the thresholds upwards;
 * the percentage combines both.
 */
#include "framework/data/classes/dnd_levels.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorin {

namespace {

struct LevelRow {
  std::string_view rawValue;
  std::int64_t expThreshold;
};

constexpr auto kLevelRows = std::to_array<LevelRow>({
#define DND_LEVELS_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/classes/dnd_levels.def"
});
static_assert(kLevelRows.size() == 20, "twenty levels");

// The rise must be strict: the experience lookup stops at the first larger threshold, and the
// percentage divides by the gap between neighbours.
constexpr bool thresholdsRise() {
  for (std::size_t index = 1; index < kLevelRows.size(); ++index) {
    if (kLevelRows[index].expThreshold <= kLevelRows[index - 1].expThreshold) return false;
  }
  return true;
}
static_assert(thresholdsRise(), "each level covers the range up to the next threshold");

constexpr double kPercent = 100.0;

} // namespace

const DnDLevels::Index& DnDLevels::caseIndex() {
  static const Index index(kLevelRows);
  return index;
}

std::int64_t DnDLevels::value() const {
  return static_cast<std::int64_t>(caseValue()) + 1;
}

std::int64_t DnDLevels::expThreshold() const {
  return kLevelRows[static_cast<std::size_t>(caseValue())].expThreshold;
}

std::optional<DnDLevels> DnDLevels::actions::getLevelFrom(std::int64_t value) const {
  // Tested before the cast, since 0 would become a huge unsigned index.
  if (value < 1 || value > static_cast<std::int64_t>(kLevelRows.size())) return std::nullopt;
  return allCases()[static_cast<std::size_t>(value - 1)];
}

std::optional<DnDLevels> DnDLevels::actions::getLevelFromExperience(std::int64_t experience) const {
  if (experience < 0) return std::nullopt;
  std::optional<DnDLevels> reached;
  for (DnDLevels level : allCases()) {
    // For 899, level two (300) is kept and level three (900) ends the walk.
    if (level.expThreshold() > experience) break;
    reached = level;
  }
  return reached;
}

std::int64_t DnDLevels::actions::getNextLevelExpFrom(DnDLevels currentLevel) const {
  const std::optional<DnDLevels> next = getLevelFrom(currentLevel.value() + 1);
  // For twenty the lookup of 21 gives none, so its own threshold stands in.
  return next.value_or(currentLevel).expThreshold();
}

std::int64_t DnDLevels::actions::getPercentToNextLevelFrom(std::int64_t experience,
                                                           std::int64_t currentLevel) const {
  const std::optional<DnDLevels> reached = getLevelFromExperience(experience);
  if (!reached) return 0;
  // Leaving here at twenty avoids dividing by a zero gap.
  if (*reached == twenty || reached->value() != currentLevel) return 100;
  const double base = static_cast<double>(reached->expThreshold());
  const double next = static_cast<double>(getNextLevelExpFrom(*reached));
  // The cast drops the fraction: 450 gives 150 / 600, so 25.
  return static_cast<std::int64_t>((static_cast<double>(experience) - base) / (next - base) * kPercent);
}

std::string DnDLevels::actions::readableFrom(const std::vector<DnDLevels>& levels) const {
  std::string text;
  for (DnDLevels level : levels) {
    if (!text.empty()) text += ", ";
    text += std::to_string(level.value());
  }
  return text;
}

} // namespace quorin
