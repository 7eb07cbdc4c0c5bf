#pragma once

// The initiative tracker's scene and the segue that leads to it, declared once with the classes
// they make. A session's screen opens it (and an encounter's "Run").

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class InitiativeContainerVC;

namespace scene {
inline constexpr platform::ui::SceneId<InitiativeContainerVC> initiativeContainer{"initiativeContainerVC"};
} // namespace scene

} // namespace velmora
