#pragma once

// The scene of the DM screens' visibility settings, opened from the settings screen.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class ScreenVisibilitySettingsVC;

namespace scene {
inline constexpr platform::ui::SceneId<ScreenVisibilitySettingsVC> screenVisibilityOptions{
    "screenVisibilityOptionsVC"};
} // namespace scene

} // namespace velmora
