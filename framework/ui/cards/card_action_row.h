#pragma once

// The pill-shaped row of six action buttons that both card forms show at their foot: button N has
// the tag N − 1, the position of its action in the row's list.

#include <array>
#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/view.h"

namespace quorin {

struct CardActionRow {
  platform::ui::View* container = nullptr;
  platform::ui::StackView* stack = nullptr;
  std::array<platform::ui::Button*, 6> buttons{};
};

/// Side of a square action button, and the height of its row.
inline constexpr double kCardActionSide = 36;
inline constexpr double kCardActionRowHeight = 48;

/// Builds a row in `parent`, centred horizontally; each button's touch-up-inside calls `pressed`.
/// The caller ties the row's bottom.
CardActionRow makeCardActionRow(platform::ui::View& parent,
                                std::function<void(platform::ui::Button&)> pressed);

} // namespace quorin
