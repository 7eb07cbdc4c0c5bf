#pragma once

// A continuous gesture: touches that move more than 10 points begin a pan; every move reports
// changed, lifting the last finger ends it. The translation is measured from where the touches
// went down, or from where `setTranslation` last set it.

#include "platform/ui/gesture_recognizer.h"

namespace platform::ui {

class PanGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;

  /// How far the touches moved, in `view`'s coordinate scale (null: window).
  graphics::Point translationIn(const View* view) const;
  /// Makes the current translation read as `translation` (usually zero, to take increments).
  void setTranslation(graphics::Point translation, const View* view);
  /// Points per second in `view`'s coordinate scale, from the last two moves.
  graphics::Point velocityIn(const View* view) const;

protected:
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;

private:
  graphics::Point current() const { return locationIn(nullptr); }

  graphics::Point start_;
  graphics::Point velocity_;
  graphics::Point lastPoint_;
  double lastTime_ = 0;
};

} // namespace platform::ui
