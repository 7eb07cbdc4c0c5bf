#pragma once

// The ring that marks the control the keyboard's focus is on: a rounded line in the control's tint
// around it, drawn in front of everything in its window, so that no cell or list clips it. It takes
// no touches.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <vector>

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
  // The ring's pixels on the device, in strips along its edges and at its corners: a list scrolling
  // under a ring round it repaints the ring over the whole list, and the strips blend only the few
  // pixels there that the line covers, where stroking the line again would cost a tenth of the scroll.
  struct Strip {
    QPoint at; // in device pixels from the ring's first whole pixel
    QImage pixels;
  };
  struct Picture {
    QSize size;     // in device pixels
    QPointF offset; // where the ring starts within its first whole device pixel
    double scale = 0;
    graphics::Color tint;
    std::vector<Strip> strips;
  };

  void paintStrips(QPainter& painter, const graphics::Rect& rect);
  void makeStrips(const graphics::Rect& rect);

  graphics::Color tint_;
  Picture picture_;
};

} // namespace platform::ui
