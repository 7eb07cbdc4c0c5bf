#pragma once

// A continuous gesture of two touches: moving them apart or together by more than 5 points
// begins it; `scale` is the distance between them over the distance when they went down (or when
// `setScale` last set it); lifting a finger ends it. A pointer drives it too (a trackpad's pinch,
// Ctrl with the mouse wheel): the touch dispatcher hands it the scale, with no hysteresis.

#include "platform/ui/gesture_recognizer.h"

namespace platform::ui {

class PinchGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;

  double scale() const { return scale_; }
  /// Makes the current scale read as `scale` (usually 1, to take increments).
  void setScale(double scale);
  /// Scale per second, from the last two moves.
  double velocity() const { return velocity_; }

  /// One step of a pinch by a pointer at `windowLocation`: `scale` is the total since it began.
  void pointerPinched(TouchPhase phase, double scale, graphics::Point windowLocation, double timestamp);

protected:
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void reset() override;

private:
  double spread() const;
  void changeScale(double scale, double time);

  double startSpread_ = 0;
  double baseScale_ = 1;
  double scale_ = 1;
  double velocity_ = 0;
  double lastTime_ = 0;
};

} // namespace platform::ui
