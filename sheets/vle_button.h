#pragma once

// The library's rounded button: a capsule (or a chosen radius) with the shared shadow, used for
// the action buttons of sheets and sheet alerts.

#include <optional>

#include "platform/ui/button.h"

namespace vle {

class VLEButton : public platform::ui::Button {
public:
  explicit VLEButton(platform::graphics::Rect frame = {}) : Button(frame) {}

  /// With a radius given, `userCornerRadius` replaces the capsule's half height.
  bool isCustomRadius = false;
  std::optional<double> userCornerRadius;

  void layoutSubviews() override;
};

} // namespace vle
