#pragma once

// A capsule that, once switched on with `useCachedColor`, draws a gradient from `color1` at its
// right edge to `color2` at its left, made again on every layout pass at the current size.

#include <optional>

#include "platform/graphics/color.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

class QuorinRoundGradientView : public platform::ui::View {
public:
  using View::View;
  void layoutSubviews() override;

  std::optional<platform::graphics::Color> color1 = platform::graphics::Color::fromRgb255(241, 90, 37);
  std::optional<platform::graphics::Color> color2 = platform::graphics::Color::fromRgb255(182, 36, 13);
  bool useCachedColor = false;
};

} // namespace VELMORA_KIT_NAMESPACE
