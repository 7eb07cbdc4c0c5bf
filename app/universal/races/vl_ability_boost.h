#pragma once

// One ability-score bonus that the player chooses when building a character of a race or subrace:
// a number of points, spread freely or given to a number of distinct abilities, optionally limited
// to some abilities.

#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorin {
class VLSEAbilityScore;
}

namespace velmora {

class VLAbilityBoost {
public:
  VLAbilityBoost(std::int64_t points, std::int64_t numberUniqueStats, std::vector<quorin::DnDStats> stats);
  /// The bonus of a distribute-points effect with points (`i1`, not 0); `i2`, or 1, distinct
  /// abilities. Null for any other effect.
  static std::shared_ptr<VLAbilityBoost> fromAbilityScore(const quorin::VLSEAbilityScore& abilityScore);

  std::int64_t points;
  /// 0 spreads the points freely; N gives them to N different abilities.
  std::int64_t numberUniqueStats;
  /// The abilities to choose from; empty (or all six) means any.
  std::vector<quorin::DnDStats> stats;

  /// "+2 to STR, DEX", "Distribute 3 points among any stat", ...; "ERR - No bonus!" without points.
  std::string readableText() const;
  /// At least one point, and enough abilities to choose from for the distinct ones asked.
  bool isValid() const;

private:
  bool isLimited() const;
};

} // namespace velmora
