#pragma once

// A platform's own word of when its screen refreshes, for the animations' frames: asked, it answers
// once, at the screen's next refresh, by calling `Animator::refreshed()`. Main thread.

namespace platform::ui {

class RefreshSignal {
public:
  virtual ~RefreshSignal() = default;
  /// Answers at the next refresh; asked again before that, it answers once.
  virtual void askForRefresh() = 0;
};

} // namespace platform::ui
