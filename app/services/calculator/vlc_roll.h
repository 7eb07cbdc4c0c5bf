#pragma once

// One term of a calculator expression: dice, a typed die or a plain number.

#include "app/services/calculator/vlc_dice.h"
#include "app/services/calculator/vlc_result.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <string>

namespace velmora {

struct VLCRoll {
  /// The number of dice; -1 for a plain number.
  std::int64_t num = -1;
  VLCDice dice = VLCDice::base;
  /// A plain number's value, a typed die's faces (-1 while not typed); -1 for fixed dice.
  std::int64_t base = -1;

  static VLCRoll number(std::int64_t value) { return {-1, VLCDice::base, value}; }
  static VLCRoll die(VLCDice dice, std::int64_t count = 1) { return {count, dice, -1}; }
  /// A typed die without faces yet.
  static VLCRoll unsetDx(std::int64_t count = 1) { return {count, VLCDice::dx, -1}; }

  bool isUnsetDx() const { return dice == VLCDice::dx && base == -1; }
  /// The faces rolled: fixed, typed, or 0 for a plain number or an unset typed die.
  std::int64_t faces() const;
  /// True for dice beyond the program's bounds of count and faces.
  bool exceedsBounds() const;

  /// "2d6", "1d", "1d7", "12".
  std::string text() const;
  /// New draws on every call. Dice beyond the bounds roll at the bounds.
  VLCResult
  roll(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

  friend bool operator==(const VLCRoll&, const VLCRoll&) = default;
};

} // namespace velmora
