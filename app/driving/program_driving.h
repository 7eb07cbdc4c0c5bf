#pragma once

// What the tour and the first evening share to drive the real program offscreen: its home screen
// found in its window, and every alert on the window closed.

#include "platform/ui/forward.h"
#include "platform/ui/testing/virtual_time.h"

namespace velmora {

class MainTableVC;

/// Long enough for an alert to come in or leave (a third of a second each way).
inline constexpr double kSettle = 0.5;

/// The home screen, the first controller of the window's navigation; null when there is none.
MainTableVC* homeOf(platform::ui::Window& window);

/// Closes every alert, list, sheet, viewer and card under `root` and lets them leave.
void closeAlerts(platform::ui::View& root, platform::ui::input::VirtualTime& clock);

} // namespace velmora
