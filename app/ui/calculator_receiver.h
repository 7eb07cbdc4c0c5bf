#pragma once

// What a screen hands to the calculator when it opens it, without knowing the calculator's class
// (features do not include each other), and the segues that lead there from other features.

#include "app/content-file/dnd_location.h"
#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CalculatorReceiver {
public:
  virtual ~CalculatorReceiver() = default;
  /// The place to go back to, with the keypad shown; called before the screen loads.
  virtual void openFrom(DnDLocation conductor) = 0;
};

namespace segue {
inline constexpr platform::ui::SegueId<CalculatorReceiver> toCalculatorFromMain{"toCalculatorFromMain"};
inline constexpr platform::ui::SegueId<CalculatorReceiver> toCalculatorFromCampaign{
    "toCalculatorFromCampaign"};
inline constexpr platform::ui::SegueId<CalculatorReceiver> toCalculatorFromSession{"toCalculatorFromSession"};
inline constexpr platform::ui::SegueId<CalculatorReceiver> toCalculatorFromScreen{"toCalculatorFromScreen"};
} // namespace segue

} // namespace velmora
