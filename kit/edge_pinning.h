#pragma once

// Edge pinning for layouts built in code: a view held to its container's edges by constraints.

#include "platform/graphics/geometry.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

/// Ties `view`'s four edges to `container`'s, inset by `insets`.
void pinEdges(platform::ui::View& view, platform::ui::View& container,
              platform::graphics::EdgeInsets insets = {});

} // namespace VELMORA_KIT_NAMESPACE
