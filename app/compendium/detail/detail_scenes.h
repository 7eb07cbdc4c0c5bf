#pragma once

// The scene of the creation detail screen, declared once with the class it makes.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CustomCreatorDetailVC;

namespace scene {
inline constexpr platform::ui::SceneId<CustomCreatorDetailVC> creatorDetail{"creatorDetailVC"};
} // namespace scene

} // namespace velmora
