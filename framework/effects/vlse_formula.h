#pragma once

// The formula that eight effect classes share (see VLSEModifier): a base, multiples of the
// character level and the class level, a minimum, chosen ability modifiers with their multipliers,
// and rounding up. The classes keep what differs: a base multiplier, the proficiency term (`b5`,
// `d5` or `b6`, `d6`), dice and the way the base is set.

#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin {

class VLSEFormula {
public:
  /// The base.
  std::optional<std::int64_t> i1;
  /// Character level, and its multiplier while on.
  bool b2 = false;
  std::optional<double> d2;
  /// Class level, and its multiplier while on.
  bool b3 = false;
  std::optional<double> d3;
  /// The minimum.
  std::optional<std::int64_t> i4;
  /// Multiplied terms round up instead of down.
  bool b7 = false;
  /// The ability modifiers added, with one multiplier each.
  std::vector<DnDStats> stats;
  std::vector<double> m1Arr;

  void setShouldRoundUp(bool shouldRoundUp);
  void setClassLevel(bool classLevel, std::optional<double> multiplier);
  void setCharacterLevel(bool characterLevel, std::optional<double> multiplier);
  /// A negative minimum is ignored.
  void setMinimum(std::int64_t minimum);
  /// Ignored unless both lists have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);

protected:
  VLSEFormula() = default;
  ~VLSEFormula() = default;
};

} // namespace quorin
