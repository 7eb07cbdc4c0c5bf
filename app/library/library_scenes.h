#pragma once

// The scenes of the library's screens, declared once with the classes they make.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class MapCoverVC;

namespace scene {
inline constexpr platform::ui::SceneId<MapCoverVC> mapCover{"mapCoverVC"};
} // namespace scene

} // namespace velmora
