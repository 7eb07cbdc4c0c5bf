#pragma once

// Turning a wheel picker as a user does without a drag: a tap on a row in view brings that row to
// the band, so a far row is reached by tapping, again and again, the row in view nearest to it.

#include "platform/ui/forward.h"

#include <cstdint>
#include <functional>

namespace platform::ui::input {

/// Taps rows of `component` of `wheel` until `row` rests in the band; `settle` lets the wheel come
/// to rest after each tap. False when no row in view brings it nearer or a tap does not turn it.
bool tapWheelTo(PickerView& wheel, std::int64_t component, std::int64_t row,
                const std::function<void()>& settle);

} // namespace platform::ui::input
