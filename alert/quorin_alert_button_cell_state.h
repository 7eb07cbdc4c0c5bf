#pragma once

// The state of one row of an alert's button list.

#include <cstdint>
#include <optional>
#include <string_view>

#include "alert/raw_value_table.h"

namespace quorin_alert {

enum class QuorinAlertButtonCellState : std::uint8_t {
  /// Chosen; drawn filled with the row colour.
  selected,
  /// Cannot be chosen; drawn grey and outlined.
  disabled,
  /// Fixed; drawn like a chosen row, taps change nothing.
  constant,
  /// Not chosen; drawn outlined.
  deselected,
};

inline constexpr RawValueTable<QuorinAlertButtonCellState, 4> kQuorinAlertButtonCellStateRawValues{
    {"selected", "disabled", "constant", "deselected"}};

constexpr std::string_view rawValue(QuorinAlertButtonCellState state) {
  return kQuorinAlertButtonCellStateRawValues.rawValue(state);
}

} // namespace quorin_alert
