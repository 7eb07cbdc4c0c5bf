#pragma once

// Property animations of views. Changes that `animations` makes to a view's center, bounds
// (and so its frame), alpha, background colour or transform take effect at once in the view's
// own values, while what is shown moves there over time: the view's presentation. The animator
// steps every running animation from one clock; tests replace the clock with a `TestClock` and
// step it by hand.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <QTransform>

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/frame_pacing.h"
#include "platform/ui/frame_timer.h"
#include "platform/ui/program_processor_time.h"
#include "platform/ui/refresh_signal.h"

namespace platform::ui {

enum class AnimationCurve : std::uint8_t { linear, easeIn, easeOut, easeInOut };

struct AnimationOptions {
  AnimationCurve curve = AnimationCurve::easeInOut;
  /// Runs again and again until removed; the completion then reports not finished.
  bool repeat = false;
  /// Runs forward, then backward; then shows the new values (or repeats).
  bool autoreverse = false;
  /// Begins a frame in: the next frame drawn shows the first step rather than the old values, so
  /// an entrance that a gesture begins shows in the frame that answers the gesture.
  bool fromFirstStep = false;
};

/// A spring instead of a curve: damping ratio (1 settles without overshoot, less bounces) and the
/// initial velocity in distances per second (1 covers the whole change in one second).
struct Spring {
  double damping = 1;
  double initialVelocity = 0;
};

/// The value `progress` of the way from `from` to `to` (0 gives `from`, 1 gives `to`).
inline double mix(double from, double to, double progress) {
  return from + (to - from) * progress;
}

/// Where the animator reads the time, in seconds.
class AnimationClock {
public:
  virtual ~AnimationClock() = default;
  virtual double now() const = 0;
};

/// A clock that stands still until a test advances it; advancing steps the animations.
class TestClock : public AnimationClock {
public:
  /// Makes itself the animator's clock for its lifetime.
  TestClock();
  ~TestClock() override;
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;
  double now() const override { return now_; }
  /// Moves time forward and steps every animation to it.
  void advance(double seconds);

private:
  double now_ = 0;
};

enum class AnimatedProperty : std::uint8_t { center, bounds, alpha, backgroundColor, transform };
using AnimatedValue =
    std::variant<graphics::Point, graphics::Rect, double, std::optional<graphics::Color>, QTransform>;

class Animator {
public:
  using Completion = std::function<void(bool finished)>;
  /// One refresh of the screen, in seconds.
  static constexpr double kFrameSeconds = 1.0 / 60;

  static Animator& shared();

  /// Records the changes `animations` makes and animates them. `completion` runs once all of
  /// them have ended (finished true) or any was removed (false); with nothing to animate it runs
  /// at the next turn of the event loop.
  void animate(double duration, double delay, AnimationOptions options,
               const std::function<void()>& animations, Completion completion,
               std::optional<Spring> spring = std::nullopt);
  /// Stops the view's animations: it shows its own values, and their completions report false
  /// at the next turn of the event loop.
  void removeAllAnimations(View& view);
  bool isAnimating(const View& view) const;
  /// Whether one of the view's animations will end: one that repeats runs until it is removed.
  bool animatesToAnEnd(const View& view) const;

  /// Runs `callback` once `delay` seconds of the animator's clock have passed (so a test clock
  /// controls it too); gives an id for `cancelScheduled`.
  std::uint64_t schedule(double delay, std::function<void()> callback);
  void cancelScheduled(std::uint64_t id);
  /// Runs `watcher` at the end of every frame the animations step, without asking for frames: what
  /// goes along with whatever moves costs nothing while all stands still. Gives an id for `unwatchFrames`.
  std::uint64_t watchFrames(std::function<void()> watcher);
  void unwatchFrames(std::uint64_t id);
  /// Whether frames are stepped: an animation runs or a callback waits for its time.
  bool stepsFrames() const { return !running_.empty() || !scheduled_.empty(); }

  /// Called by a view before it changes an animatable property.
  void willChange(View& view, AnimatedProperty property);
  /// Whether an animation block is recording the changes made now.
  bool isRecording() const { return recording_.has_value(); }
  /// The current time of the animator's clock.
  double now() const;
  /// Whether work of `seconds` begun now ends before the next frame on the real clock is due: true
  /// while no frame is set, or a test clock steps the animations.
  bool hasRoomBeforeNextFrame(double seconds) const;
  /// Whether the frame last stepped on the real clock is still to be drawn: work begun now would
  /// come between the step and its picture. A frame no window draws counts for as long as its
  /// drawing would take at most.
  bool hasUndrawnFrame() const;
  /// Called by a window once it has drawn what changed: the frame stepped is drawn.
  void frameDrawn();
  /// Times the frames by a screen refreshing `hertz` times a second, that of the key window (60 Hz
  /// until a window tells, and where its platform reports none).
  void setRefreshRate(double hertz) { pacing_.setRefreshRate(hertz); }
  /// Steps the frames at the refreshes `signal` tells, that of the key window where its platform
  /// tells them; none (nullptr) times them by the animator's own timer. The signal outlives its use.
  void setRefreshSignal(RefreshSignal* signal);
  RefreshSignal* refreshSignal() const { return refreshSignal_; }
  /// The refresh the signal was asked for came: the frame due is stepped now.
  void refreshed();
  /// One refresh of the key window's screen.
  FramePacing::Clock::duration refreshInterval() const { return pacing_.refresh(); }
  /// The time between two frames on the real clock.
  FramePacing::Clock::duration frameInterval() const { return pacing_.interval(); }

private:
  friend class TestClock;
  struct Group;
  struct Animation {
    QPointer<View> view;
    AnimatedProperty property;
    AnimatedValue from;
    AnimatedValue to;
    double start;
    double duration;
    AnimationOptions options;
    std::optional<Spring> spring;
    std::shared_ptr<Group> group;
    /// How long it runs, there and back where it reverses.
    double length() const { return duration * (options.autoreverse ? 2 : 1); }
  };
  struct Recording {
    QPointer<View> view;
    AnimatedProperty property;
    AnimatedValue from;
  };

  Animator();
  void setClock(AnimationClock* clock);
  /// Starts the frames on the real clock unless they run already or a clock steps the animations.
  void startFrames();
  /// Waits for the frame due: for the refresh signal where there is one, with the timer at a few
  /// refreshes should it not answer (a window no longer shown); else for the timer at the frame's time.
  void awaitFrame(FramePacing::Clock::time_point due);
  /// A frame of the real clock, then the next one set.
  void drawFrame();
  /// Tells the pacing that the frame stepped last was drawn at `drawn`.
  void tellDrawn(FramePacing::Clock::time_point drawn);
  void tick();
  /// Whether a running animation that ends reaches its end by `time`, in the animator's seconds.
  bool endsAnAnimationBy(double time) const;
  /// When the first running animation that ends reaches its end, on the real clock.
  std::optional<FramePacing::Clock::time_point> nextEnd() const;
  double secondsAt(FramePacing::Clock::time_point time) const;
  void finish(Animation& animation, bool finished);
  static double progress(const Animation& animation, double elapsed);
  static AnimatedValue shownAt(const Animation& animation, double time);

  struct Scheduled {
    std::uint64_t id;
    double time;
    std::function<void()> callback;
  };
  void runDueCallbacks(double time);
  void tellFrameWatchers();

  std::vector<Animation> running_;
  std::vector<Scheduled> scheduled_;
  std::uint64_t lastScheduled_ = 0;
  struct FrameWatcher {
    std::uint64_t id;
    std::function<void()> watcher;
  };
  std::vector<FrameWatcher> frameWatchers_;
  std::uint64_t lastFrameWatcher_ = 0;
  std::optional<std::vector<Recording>> recording_;
  AnimationClock* clock_ = nullptr;
  std::chrono::steady_clock::time_point epoch_;
  FrameTimer timer_{[this] { drawFrame(); }};
  FramePacing pacing_;
  /// What the program ran, as the pacing is told it; and how many frames woke on the real clock.
  ProgramProcessorTime programTime_;
  std::uint64_t framesWoken_ = 0;
  /// When the frame brought forward for the animations that end in it was due on the grid: those
  /// end in it all the same.
  double endingAt_ = 0;
  /// The time the frame under way is stepped at, where not its wake (FramePacing::steppedAt).
  std::optional<double> steppedAt_;
  RefreshSignal* refreshSignal_ = nullptr;
  bool inFrame_ = false;
  /// Since the last frame stepped on the real clock, until a window draws it.
  std::optional<FrameTimer::Clock::time_point> undrawnSince_;
  static constexpr std::chrono::milliseconds kUndrawnFrameWait{8};
  /// How many refreshes the frames wait for a refresh signal that does not answer before they step
  /// on their own.
  static constexpr int kUnansweredRefreshes = 4;
};

} // namespace platform::ui
