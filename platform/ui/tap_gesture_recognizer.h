#pragma once

// A discrete gesture: `numberOfTapsRequired` taps in a row, each a touch that goes down and up
// without moving more than 10 points, the next starting within 0.35 s of the last ending.

#include <cstdint>

#include "platform/ui/gesture_recognizer.h"

namespace platform::ui {

class TapGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;
  ~TapGestureRecognizer() override;

  std::int64_t numberOfTapsRequired() const { return tapsRequired_; }
  void setNumberOfTapsRequired(std::int64_t taps) { tapsRequired_ = taps; }

protected:
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void reset() override;

private:
  void cancelWait();

  std::int64_t tapsRequired_ = 1;
  std::int64_t taps_ = 0;
  graphics::Point start_;
  std::uint64_t wait_ = 0; // the scheduled failure while waiting for the next tap
};

} // namespace platform::ui
