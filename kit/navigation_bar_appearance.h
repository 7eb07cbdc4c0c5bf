#pragma once

// The navigation-bar colouring that every library applies to its host's bar alike. Built into each
// library inside that library's namespace.

#include <optional>

#include "platform/graphics/color.h"
#include "platform/ui/forward.h"

namespace VELMORA_KIT_NAMESPACE {

/// Colours `bar`: translucent, one appearance as its standard, scroll-edge and compact appearance,
/// transparent for the clear colour, else opaque in `backgroundColor` with the shadow in the same
/// colour; title and large title in `titleColor`, white when none is given.
void setAppearance(platform::ui::NavigationBar& bar, const platform::graphics::Color& backgroundColor,
                   std::optional<platform::graphics::Color> titleColor);

} // namespace VELMORA_KIT_NAMESPACE
