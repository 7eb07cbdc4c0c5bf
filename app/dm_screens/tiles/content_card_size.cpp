/*
 * Computes the sizes of the encounter-table alert's roll button and header band. The longer
 * overload works purely from its arguments, which lets tests pass in any screen; the short one
 * fills them in from the current device.
 */
#include "app/dm_screens/tiles/content_card_size.h"

#include "platform/foundation/assert.h"
#include "platform/ui/application.h"
#include "platform/ui/device.h"

#include <algorithm>

namespace velmora {

namespace ui = platform::ui;
using platform::graphics::Size;

namespace {

bool isLandscape(ui::DeviceOrientation orientation) {
  return orientation == ui::DeviceOrientation::landscapeLeft ||
         orientation == ui::DeviceOrientation::landscapeRight;
}

// On an 800 by 1200 screen portrait gives 768 by 100. On a 1200 by 800 one, a landscape tablet
// gets 600 by 80.
Size rollButtonSize(Size screen, bool landscape, bool tablet) {
  const double w = screen.width;
  const double h = screen.height;
  if (!landscape) return {w - 32, w / 8};
  if (!tablet) return {h - 32, h / 8};
  return {w / 2, h / 10};
}

} // namespace

Size contentCardSize(ContentCardKind kind, Size screen, ui::DeviceOrientation orientation,
                     std::string_view model) {
  switch (kind) {
  case ContentCardKind::rollButton:
    return rollButtonSize(screen, isLandscape(orientation), model == "iPad");
  case ContentCardKind::headerBand:
    return {screen.width, std::max(screen.width, screen.height) / 8 + 40};
  }
  platform::foundation::unreachable("unknown content card kind");
}

Size contentCardSize(ContentCardKind kind) {
  const ui::Device& device = ui::Device::current();
  const ui::Application* application = ui::Application::shared();
  // Without a shared application the orientation is unknown, which is sized as portrait.
  const auto orientation = application ? application->deviceOrientation() : ui::DeviceOrientation::unknown;
  return contentCardSize(kind, device.screenBounds().size, orientation, device.model());
}

} // namespace velmora
