/*
 * Pairs each button an alert can report with a fixed text name, so that callers can compare names
 * instead of enum numbers, as `simpleDecision` does with "doubleTextRight".
 */
#pragma once

// The bottom-button layouts of an alert and the buttons they report. The app compares the raw
// values of `QuorinAlertButton`, so they never change.

#include <cstdint>
#include <string_view>

#include "alert/raw_value_table.h"

namespace quorin_alert {

enum class QuorinAlertButtonStyle : std::uint8_t {
  singleText,
  doubleText,
  singleIcon,
  singleTextRightIcon,
  threeIcon,
  doubleIcon,
  fourIcon,
  none,
  doubleTextRightIcon,
};

enum class QuorinAlertButton : std::uint8_t {
  singleText,
  singleTextRightIconText,
  singleTextRightIconIcon,
  doubleTextRightIconLeftText,
  doubleTextRightIconRightText,
  doubleTextRightIconIcon,
  threeIconsLeft,
  threeIconsCenter,
  threeIconsRight,
  singleIcon,
  doubleIconLeft,
  doubleIconRight,
  doubleTextLeft,
  doubleTextRight,
  fourIconOne,
  fourIconTwo,
  fourIconThree,
  fourIconFour,
};

// Strings are matched to enumerators by position alone: `doubleTextRight` has value 13 and takes
// the fourteenth string. A new button needs its string at the same position and a larger table
// size; reordering just one of the two lists would silently give buttons each other's names.
inline constexpr RawValueTable<QuorinAlertButton, 18> kQuorinAlertButtonRawValues{
    {"singleText", "singleTextRightIconText", "singleTextRightIconIcon", "doubleTextRightIconLeftText",
     "doubleTextRightIconRightText", "doubleTextRightIconIcon", "threeIconsLeft", "threeIconsCenter",
     "threeIconsRight", "singleIcon", "doubleIconLeft", "doubleIconRight", "doubleTextLeft",
     "doubleTextRight", "fourIconOne", "fourIconTwo", "fourIconThree", "fourIconFour"}};

constexpr std::string_view rawValue(QuorinAlertButton button) {
  return kQuorinAlertButtonRawValues.rawValue(button);
}

} // namespace quorin_alert
