#pragma once

// What a screen hands to the calculator when it opens it, without knowing the calculator's class
// (features do not include each other); the segues that lead there are in dnd_segue.def.

#include "app/content-file/dnd_location.h"

namespace velmora {

class CalculatorReceiver {
public:
  virtual ~CalculatorReceiver() = default;
  /// The place to go back to, with the keypad shown; called before the screen loads.
  virtual void openFrom(DnDLocation conductor) = 0;
};

} // namespace velmora
