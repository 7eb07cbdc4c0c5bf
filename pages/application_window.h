#pragma once

#include "platform/graphics/geometry.h"

namespace vlo {

/// The size of the application delegate's window, which every page is as wide as; without an
/// application, the key window's; zero when there is no such window.
platform::graphics::Size applicationWindowSize();

} // namespace vlo
