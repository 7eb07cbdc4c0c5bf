#pragma once

// Sizes of the parts of the DM screens' encounter-table alert, from the main screen, the device's
// orientation and whether the device is a tablet.

#include "platform/graphics/geometry.h"
#include "platform/ui/interface_orientation.h"

#include <cstdint>
#include <string_view>

namespace velmora {

enum class ContentCardKind : std::uint8_t { rollButton, headerBand };

/// Any orientation but landscape left or right counts as portrait; a device is a tablet when its
/// model is exactly "iPad".
platform::graphics::Size contentCardSize(ContentCardKind kind, platform::graphics::Size screen,
                                         platform::ui::DeviceOrientation orientation, std::string_view model);
/// The same for the current device and orientation.
platform::graphics::Size contentCardSize(ContentCardKind kind);

} // namespace velmora
