#pragma once

// A continuous gesture: a touch held for `minimumPressDuration` without moving more than
// `allowableMovement` begins it; moving then reports changed, lifting the finger ends it.

#include <cstdint>

#include "platform/ui/gesture_recognizer.h"

namespace platform::ui {

class LongPressGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;
  ~LongPressGestureRecognizer() override;

  double minimumPressDuration() const { return minimumPressDuration_; }
  void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
  double allowableMovement() const { return allowableMovement_; }
  void setAllowableMovement(double points) { allowableMovement_ = points; }

protected:
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled() override;
  void reset() override;

private:
  void cancelWait();

  double minimumPressDuration_ = 0.5;
  double allowableMovement_ = 10;
  graphics::Point start_;
  std::uint64_t wait_ = 0;
};

} // namespace platform::ui
