#pragma once

// A button drawn as a soft-rounded panel (radius 8) with the shared shadow: the value buttons and
// panels of several element views.

#include "platform/ui/button.h"

namespace vle {

class VLESoftRoundButton : public platform::ui::Button {
public:
  explicit VLESoftRoundButton(platform::graphics::Rect frame = {}) : Button(frame) {}

  void layoutSubviews() override;
};

} // namespace vle
