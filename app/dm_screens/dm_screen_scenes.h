#pragma once

// The DM screen's scene, declared once with the class it makes.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class DMScreenMainCollectionVC;

namespace scene {
inline constexpr platform::ui::SceneId<DMScreenMainCollectionVC> dmScreen{"dmScreenVC"};
} // namespace scene

} // namespace velmora
