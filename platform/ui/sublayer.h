#pragma once

// A layer drawn inside a view's layer, over the view's background and under its content: a
// gradient or a shape. A sublayer sits in at most one layer at a time; the layer shares its
// ownership with whoever else holds it.

#include <QPainter>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"

namespace platform::ui {

class Sublayer {
public:
  Sublayer() = default;
  virtual ~Sublayer() = default;
  Sublayer(const Sublayer&) = delete;
  Sublayer& operator=(const Sublayer&) = delete;

  /// Where it is drawn, in its view's bounds coordinates.
  graphics::Rect frame() const { return frame_; }
  void setFrame(graphics::Rect frame);
  /// The layer this one is a sublayer of; null once removed.
  Layer* superlayer() const { return superlayer_; }
  void removeFromSuperlayer();

  /// Paints the sublayer in its view's bounds coordinates.
  virtual void paint(QPainter& painter) const = 0;

protected:
  /// Repaints the view that shows it.
  void changed();

private:
  friend class Layer;
  graphics::Rect frame_;
  Layer* superlayer_ = nullptr;
};

} // namespace platform::ui
