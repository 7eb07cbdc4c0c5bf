#pragma once

// The bounds of every roll the program makes: at most `VLDice::kMostDiceRolled` dice of at most
// `VLDice::kMostFaces` faces, so that no typed or imported value can freeze the program.

#include "framework/models/vl_dice.h"

#include <cstdint>
#include <string>

namespace velmora {

inline constexpr std::int64_t kMostDice = quorin::VLDice::kMostDiceRolled;
inline constexpr std::int64_t kMostFaces = quorin::VLDice::kMostFaces;

inline bool exceedsDiceBounds(std::int64_t count, std::int64_t faces) {
  return count > kMostDice || faces > kMostFaces;
}

/// What the user is told when a roll is cut to the bounds or refused.
inline std::string diceBoundsMessage() {
  return "At most " + std::to_string(kMostDice) + " dice of at most " + std::to_string(kMostFaces) +
         " faces are rolled at once.";
}

} // namespace velmora
