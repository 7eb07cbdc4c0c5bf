#pragma once

// The scenes of the character web's screens, declared once with the classes they make.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CharacterWebVC;

namespace scene {
inline constexpr platform::ui::SceneId<CharacterWebVC> characterWeb{"characterWebVC"};
} // namespace scene

} // namespace velmora
