#pragma once

// A capsule surface with the standard shadow whose background follows light or dark appearance.
// Nothing is observed: a change of appearance shows at the next layout pass.

#include "platform/graphics/color.h"
#include "platform/ui/view.h"

namespace VELMORA_KIT_NAMESPACE {

class QuorinDarkModeView : public platform::ui::View {
public:
  explicit QuorinDarkModeView(platform::graphics::Rect frame = {});
  void layoutSubviews() override;

  platform::graphics::Color standardBackgroundColor = platform::graphics::Color::fromRgb255(241, 242, 246);
  platform::graphics::Color darkModeBackgroundColor =
      platform::graphics::Color::fromRgb255(53, 65, 71).lightened(30);

private:
  void applyBackground();
};

} // namespace VELMORA_KIT_NAMESPACE
