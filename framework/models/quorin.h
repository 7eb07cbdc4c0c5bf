#pragma once

// The library's utility namespace. Its operations come in groups, each defined in a source file of
// its own (quorin_damage_text.cpp: damage texts to dice-picker positions and configured rolls).

#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quorin {

class Quorin {
public:
  struct actions {
    /// The dice-picker positions [count, die, damage type, modifier] of a damage text of three or
    /// four words such as "2 d6 Fire +3" ([2, 3, 0, 53]). Unrecognised words keep their defaults
    /// [0, 0, 0, 50]; any other number of words gives the defaults.
    std::vector<std::int64_t> getDamageTypeIndices(std::string_view damageTypeString) const;
    /// The configured roll those positions select. A blank text gives an empty dice expression
    /// (base 0) of type `none`.
    std::shared_ptr<VLDiceRoll> getDiceRollFrom(std::string_view damageTypeString) const;
  };
};

} // namespace quorin
