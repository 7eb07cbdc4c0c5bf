#pragma once

// Building dice in the dice picker as the user does: each wheel turned to the row that shows the
// wanted count, die, modifier and damage kind by taps on its rows.

#include "app/ui/dice_picker/quorin_dice_picker_alert.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velmora::testing {

/// What the user picks; `damage` ("Cold") only in the pickers with a damage wheel.
struct PickedDice {
  std::int64_t count = 0;
  std::string die; // "d6"
  std::int64_t modifier = 0;
  std::string damage = "None";
};

/// Turns the picker's wheels to `dice`; `settle` lets a wheel come to rest after each tap. False
/// when a wheel offers no such row or cannot be turned to it.
bool tapDiceInto(QuorinDicePickerAlert& picker, const PickedDice& dice, const std::function<void()>& settle);

} // namespace velmora::testing
