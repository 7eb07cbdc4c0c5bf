#pragma once

// The calculator's scene, declared once with the class it makes. The home screen, the campaign
// menu, a session and a DM screen open it by the segues of app/ui/dnd_segue.def.

#include "app/ui/dnd_segue.h"
#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CalculatorVC;

namespace scene {
inline constexpr platform::ui::SceneId<CalculatorVC> calculator{"calculatorVC"};
} // namespace scene

} // namespace velmora
