#pragma once

// The ring that marks the control the keyboard's focus is on: a rounded line in the control's tint
// around it, drawn in front of everything in its window, so that no cell or list clips it. It takes
// no touches.

#include "platform/graphics/color.h"
#include "platform/ui/view.h"

namespace platform::ui {

class FocusRing : public View {
public:
  FocusRing();

  /// Around `area` (window coordinates) of `window`, in `tint`, in front of everything there.
  void surround(View& window, graphics::Rect area, graphics::Color tint);
  graphics::Color tint() const { return tint_; }

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  graphics::Color tint_;
};

} // namespace platform::ui
