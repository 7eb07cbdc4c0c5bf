#include "framework/ui/gradiant_view.h"

#include "framework/kit/gradient_operations.h"
#include "platform/foundation/log.h"

namespace quorin {

GradiantView::GradiantView(platform::graphics::Rect frame, platform::graphics::Color color1,
                           platform::graphics::Color color2)
    : View(frame), color1(color1), color2(color2) {}

void GradiantView::set(platform::graphics::Color first, platform::graphics::Color second) {
  color1 = first;
  color2 = second;
}

void GradiantView::layoutSubviews() {
  // The base layout still runs, so that views placed inside keep their constraints.
  View::layoutSubviews();
  if (!color1 || !color2) {
    platform::foundation::log("layoutSubviews() error");
    return;
  }
  removeGradientLayers(*this);
  addGradient(*this, *color1, *color2);
}

} // namespace quorin
