#pragma once

// Where the full-window alerts built in code (the character web's and the campaign delete's) go:
// over the view of the key window's root screen, sized to the window.

#include "platform/graphics/geometry.h"
#include "platform/ui/view.h"

namespace velmora {

/// The view of the key window's root screen; none without a window.
platform::ui::View* overlayHost();
/// The key window's bounds; empty without a window.
platform::graphics::Rect windowBounds();

} // namespace velmora
