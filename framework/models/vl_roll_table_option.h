#pragma once

// One option of a roll table: its text, the die rolled on the table and the rolls that pick it.

#include "framework/models/dnd_dice.h"

#include <cstdint>
#include <string>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLRollTableOption {
public:
  /// A half-open range of rolls: `lowerBound` included, `upperBound` excluded.
  struct Outcomes {
    std::int64_t lowerBound;
    std::int64_t upperBound;

    bool contains(std::int64_t roll) const { return roll >= lowerBound && roll < upperBound; }
  };

  VLRollTableOption(std::string name, DnDDice dice, Outcomes outcomes);

  const std::string& name() const { return name_; }
  DnDDice dice() const { return dice_; }
  const Outcomes& outcomes() const { return outcomes_; }

private:
  std::string name_;
  DnDDice dice_;
  Outcomes outcomes_;
};

} // namespace quorin
