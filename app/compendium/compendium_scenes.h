#pragma once

// The scenes of the compendium screens and the segues that lead to them, declared once with the
// classes they make.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CustomCreatorTableVC;

namespace scene {
inline constexpr platform::ui::SceneId<CustomCreatorTableVC> creator{"creatorVC"};
} // namespace scene

namespace segue {
inline constexpr platform::ui::SegueId<CustomCreatorTableVC> toCreatorFromMain{"toCreatorFromMain"};
} // namespace segue

} // namespace velmora
