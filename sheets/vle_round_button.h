#pragma once

// A capsule button that clips its content and casts no shadow; offered to layout builders.

#include "platform/ui/button.h"

namespace vle {

class VLERoundButton : public platform::ui::Button {
public:
  explicit VLERoundButton(platform::graphics::Rect frame = {}) : Button(frame) {}

  void layoutSubviews() override;
};

} // namespace vle
