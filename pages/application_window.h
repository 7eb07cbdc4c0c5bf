#pragma once

#include "platform/graphics/geometry.h"

namespace vlo {

/// The size of the application delegate's window, which every page is as wide as; zero when
/// there is no application or its delegate has no window.
platform::graphics::Size applicationWindowSize();

} // namespace vlo
