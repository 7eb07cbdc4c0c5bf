#pragma once

#include "platform/ui/forward.h"

namespace velmora {

/// Adds the visibility settings scene and its way back to the settings.
void addScreenVisibilityScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
