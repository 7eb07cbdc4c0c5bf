#pragma once

// The scenes of the compendium screens, declared once with the classes they make; the segues that
// lead to them are in app/ui/dnd_segue.def.

#include "app/ui/dnd_segue.h"
#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CustomCreatorTableVC;

namespace scene {
inline constexpr platform::ui::SceneId<CustomCreatorTableVC> creator{"creatorVC"};
} // namespace scene

} // namespace velmora
