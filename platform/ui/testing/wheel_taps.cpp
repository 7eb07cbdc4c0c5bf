#include "platform/ui/testing/wheel_taps.h"

#include "platform/ui/picker_view.h"
#include "platform/ui/testing/touch_helpers.h"

#include <optional>

namespace platform::ui::input {
namespace {

/// The middle of `row` when the whole middle lies on the wheel; none when the row is out of view.
std::optional<graphics::Point> middleOnWheel(PickerView& wheel, std::int64_t row, std::int64_t component) {
  View* shown = wheel.viewForRow(row, component);
  if (shown == nullptr) return std::nullopt;
  const graphics::Point middle = shown->convertRect(shown->bounds(), &wheel).center();
  if (!wheel.bounds().contains(middle)) return std::nullopt;
  return middle;
}

} // namespace

bool tapWheelTo(PickerView& wheel, std::int64_t component, std::int64_t row,
                const std::function<void()>& settle) {
  for (std::int64_t selected = wheel.selectedRowInComponent(component); selected != row;
       selected = wheel.selectedRowInComponent(component)) {
    // The row in view nearest to the one wanted, looking from it back towards the band.
    const std::int64_t step = row > selected ? -1 : 1;
    std::optional<graphics::Point> at;
    for (std::int64_t candidate = row; candidate != selected && !at; candidate += step)
      at = middleOnWheel(wheel, candidate, component);
    if (!at) return false;
    press(wheel, *at);
    release(wheel, *at);
    settle();
    if (wheel.selectedRowInComponent(component) == selected) return false; // the tap did not turn it
  }
  return true;
}

} // namespace platform::ui::input
