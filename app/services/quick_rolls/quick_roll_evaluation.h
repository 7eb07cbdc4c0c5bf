#pragma once

// Rolling a quick roll: each roll group on its own, as an attack (a d20 with advantage,
// disadvantage and a critical threshold), a check (a d20 with natural 1 and 20 marked) or a plain
// sum, with the breakdown text the result card shows; then both groups together, where a critical
// attack doubles the dice of the other group.

#include "app/services/quick_rolls/vl_quick_roll_object.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The animation a roll asks for: skulls on a natural 1, confetti on a critical or a natural 20.
enum class QuickRollCelebration : std::uint8_t { none, skulls, confetti };

/// How long a roll's animation runs, in seconds.
inline constexpr double kQuickRollCelebrationSeconds = 3;

struct VLQuickRollGroupResult {
  /// The kept total.
  std::int64_t total = 0;
  /// The total of the discarded d20 under advantage or disadvantage.
  std::optional<std::int64_t> otherTotal;
  std::string breakdown;
  /// Rolling again can give another outcome: a d20 was rolled or the group holds dice.
  bool rerollable = false;
  /// An attack whose kept d20 reached the critical threshold.
  bool isCritical = false;
  QuickRollCelebration celebration = QuickRollCelebration::none;
};

/// The numbers and labels of a group's summable components, each list in component order.
struct QuickRollGroupValues {
  std::vector<std::int64_t> numbers;
  std::vector<std::string> labels;
};

/// The numbers and labels of the switched-on summable components of `group`; a component without
/// a number or a label is left out of that list with a console line naming its kind.
QuickRollGroupValues groupValues(const QuickRollObjects& objects, std::int64_t group, bool isCritical,
                                 platform::foundation::RandomSource& source);

/// One group rolled; none when it has no switched-on component. `isCritical` doubles the dice of a
/// plain sum; an attack and a check ignore it.
std::optional<VLQuickRollGroupResult> evaluate(const QuickRollObjects& objects, std::int64_t group,
                                               bool isCritical, platform::foundation::RandomSource& source);

/// What the result card shows after a roll.
struct QuickRollOutcome {
  enum class Display : std::uint8_t {
    /// `roll1` alone.
    single,
    /// One group rolled twice: the kept total `roll1` beside the dimmed `roll2`.
    rolledTwice,
    /// Both groups: totals with headers and, under advantage or disadvantage, footers.
    twoGroups,
  };
  Display display = Display::single;
  std::int64_t roll1 = 0;
  std::int64_t roll2 = 0;
  std::optional<std::string> header1;
  std::optional<std::int64_t> footer1;
  std::optional<std::string> header2;
  std::optional<std::int64_t> footer2;
  std::string results;
  bool canReroll = false;
  /// The animations the evaluations asked for, in the order they asked; the last one shows.
  std::vector<QuickRollCelebration> celebrations;
};

/// Both groups rolled; none (with the console line "no results") when no group has a switched-on
/// component.
std::optional<QuickRollOutcome> evaluateQuickRoll(
    const QuickRollObjects& objects,
    platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard());

} // namespace velmora
