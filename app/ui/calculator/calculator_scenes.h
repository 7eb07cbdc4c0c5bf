#pragma once

// The calculator's scene and the segues that lead to it, declared once with the classes they make
// and receive. The home screen, the campaign menu, a session and a DM screen open it.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CalculatorVC;

namespace scene {
inline constexpr platform::ui::SceneId<CalculatorVC> calculator{"calculatorVC"};
} // namespace scene

namespace segue {
inline constexpr platform::ui::SegueId<CalculatorVC> toCalculatorFromMain{"toCalculatorFromMain"};
inline constexpr platform::ui::SegueId<CalculatorVC> toCalculatorFromCampaign{"toCalculatorFromCampaign"};
inline constexpr platform::ui::SegueId<CalculatorVC> toCalculatorFromSession{"toCalculatorFromSession"};
inline constexpr platform::ui::SegueId<CalculatorVC> toCalculatorFromScreen{"toCalculatorFromScreen"};
} // namespace segue

} // namespace velmora
