#pragma once

// Turns touches on a view into a gesture. A recognizer is attached to one view (which owns it)
// and sees every touch sequence that starts on that view or on one of its subviews. It starts
// `possible`; a continuous gesture goes began → changed… → ended, a discrete one straight to
// ended; one that does not match fails. The action runs at each of began, changed, ended and
// cancelled. Once one recognizer of a touch sequence begins or ends, the others still possible
// fail, and the touched view's own touches are cancelled (unless `cancelsTouchesInView` is off).

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/touch.h"

namespace platform::ui {

class GestureRecognizer {
public:
  enum class State : std::uint8_t { possible, began, changed, ended, cancelled, failed };
  using Action = std::function<void(GestureRecognizer&)>;

  explicit GestureRecognizer(Action action = {}) : action_(std::move(action)) {}
  virtual ~GestureRecognizer() = default;
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  void setAction(Action action) { action_ = std::move(action); }
  State state() const { return state_; }
  /// The view it is attached to; null before that.
  View* view() const { return view_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }

  /// The centre of the current touches (or of the last ones), in `view`'s bounds coordinates;
  /// null means window coordinates.
  graphics::Point locationIn(const View* view) const;
  std::size_t numberOfTouches() const { return touches_.size(); }

  /// Feeds one step of a touch sequence (the touch dispatcher calls this).
  void handle(TouchPhase phase, const std::vector<Touch>& touches);
  /// Back to `possible` after a sequence that ended, failed or was cancelled.
  void resetIfDone();

protected:
  virtual void touchesBegan(const std::vector<Touch>& touches) = 0;
  virtual void touchesMoved(const std::vector<Touch>& touches) = 0;
  virtual void touchesEnded(const std::vector<Touch>& touches) = 0;
  virtual void touchesCancelled();
  /// Forgets the state of the last gesture.
  virtual void reset() {}

  void setState(State state);
  const std::vector<Touch>& touches() const { return touches_; }
  /// Where a gesture without touches (a pointer's) takes place, in window coordinates.
  void setPointerLocation(graphics::Point windowLocation) { lastLocation_ = windowLocation; }
  /// The centre of `touches` in window coordinates.
  static graphics::Point centroid(const std::vector<Touch>& touches);
  static double distance(graphics::Point a, graphics::Point b);
  bool isActive() const { return state_ == State::began || state_ == State::changed; }

private:
  friend class View;
  View* view_ = nullptr;
  Action action_;
  State state_ = State::possible;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  std::vector<Touch> touches_;
  graphics::Point lastLocation_;
};

} // namespace platform::ui
