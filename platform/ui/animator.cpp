#include "platform/ui/animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "platform/services/main_queue.h"
#include "platform/ui/frames_cut_into.h"
#include "platform/ui/test_clock_room.h"
#include "platform/ui/view.h"

namespace platform::ui {

using graphics::Color;
using graphics::Point;
using graphics::Rect;

struct Animator::Group {
  Completion completion;
  int remaining = 0;
  bool finished = true;
};

namespace {

// A frame whose timer woke the window's thread is stepped within some microseconds of its due, and
// a reading put off to the end of the frame's turn is taken as soon. One later was found in a turn
// under way (a gesture's), whose short slice may be spent: asking the kernel for the program's time
// there would hand the processor away before that turn's frame is drawn.
constexpr std::chrono::microseconds kFreshTurn{100};

struct BezierCurve {
  double x1, y1, x2, y2;
};
// Control points of the timing curves, indexed by AnimationCurve.
constexpr std::array<BezierCurve, 4> kCurves{{
    {0, 0, 1, 1},       // linear
    {0.42, 0, 1, 1},    // easeIn
    {0, 0, 0.58, 1},    // easeOut
    {0.42, 0, 0.58, 1}, // easeInOut
}};

double bezier(double a, double b, double s) {
  // One coordinate of a cubic Bézier from (0, 0) to (1, 1) with control values a and b.
  const double inverse = 1 - s;
  return 3 * inverse * inverse * s * a + 3 * inverse * s * s * b + s * s * s;
}

double eased(AnimationCurve curve, double t) {
  const BezierCurve& c = kCurves[static_cast<std::size_t>(curve)];
  // x grows monotonically with s, so bisection finds the s whose x is t.
  double low = 0, high = 1, s = t;
  for (int i = 0; i < 50; ++i) {
    s = (low + high) / 2;
    (bezier(c.x1, c.x2, s) < t ? low : high) = s;
  }
  return bezier(c.y1, c.y2, s);
}

// A damped spring from 0 to 1 whose slowest part has decayed to 0.1 % at `duration`.
double sprung(const Spring& spring, double duration, double t) {
  const double zeta = std::max(spring.damping, 0.01);
  // The decay rate per unit of natural frequency: zeta when it bounces, else the slower root.
  const double decay = zeta <= 1 ? zeta : zeta - std::sqrt(zeta * zeta - 1);
  const double omega = std::log(1000.0) / (decay * duration);
  const double v0 = spring.initialVelocity;
  if (zeta < 1) {
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * omega * t) *
                   (std::cos(damped * t) + (zeta * omega - v0) / damped * std::sin(damped * t));
  }
  if (zeta == 1) return 1 - std::exp(-omega * t) * (1 + (omega - v0) * t);
  const double root = std::sqrt(zeta * zeta - 1);
  const double r1 = -omega * (zeta - root);
  const double r2 = -omega * (zeta + root);
  const double a = (-v0 - r2) / (r1 - r2);
  return 1 - (a * std::exp(r1 * t) + (1 - a) * std::exp(r2 * t));
}

QTransform mixTransforms(const QTransform& from, const QTransform& to, double p) {
  struct Parts {
    double sx, sy, angle, dx, dy;
  };
  auto parts = [](const QTransform& m) {
    const double sx = std::hypot(m.m11(), m.m12());
    const double sy = sx == 0 ? 0 : (m.m11() * m.m22() - m.m12() * m.m21()) / sx;
    return Parts{sx, sy, std::atan2(m.m12(), m.m11()), m.dx(), m.dy()};
  };
  const Parts a = parts(from), b = parts(to);
  QTransform result = QTransform::fromScale(mix(a.sx, b.sx, p), mix(a.sy, b.sy, p));
  result *= QTransform().rotateRadians(mix(a.angle, b.angle, p));
  result *= QTransform::fromTranslate(mix(a.dx, b.dx, p), mix(a.dy, b.dy, p));
  return result;
}

AnimatedValue interpolate(const AnimatedValue& from, const AnimatedValue& to, double p) {
  if (const auto* a = std::get_if<Point>(&from)) {
    const Point b = std::get<Point>(to);
    return Point{mix(a->x, b.x, p), mix(a->y, b.y, p)};
  }
  if (const auto* a = std::get_if<Rect>(&from)) {
    const Rect b = std::get<Rect>(to);
    return Rect(mix(a->minX(), b.minX(), p), mix(a->minY(), b.minY(), p), mix(a->width(), b.width(), p),
                mix(a->height(), b.height(), p));
  }
  if (const auto* a = std::get_if<double>(&from)) return mix(*a, std::get<double>(to), p);
  if (const auto* a = std::get_if<std::optional<Color>>(&from)) {
    const auto& b = std::get<std::optional<Color>>(to);
    // No colour blends as the other colour made clear.
    const Color start = a->value_or(b.value_or(Color()).withAlpha(0));
    const Color end = b.value_or(start.withAlpha(0));
    return std::optional<Color>(Color(mix(start.red(), end.red(), p), mix(start.green(), end.green(), p),
                                      mix(start.blue(), end.blue(), p), mix(start.alpha(), end.alpha(), p)));
  }
  return mixTransforms(std::get<QTransform>(from), std::get<QTransform>(to), p);
}

// What work finds before the next frame while a test clock steps the animations.
double testClockRoom = std::numeric_limits<double>::infinity();
bool testClockCutInto = false;
bool testClockInPlace = false;

} // namespace

void setTestClockRoomBeforeNextFrame(double seconds) {
  testClockRoom = seconds;
}

void setTestClockFramesCutInto(bool cutInto) {
  testClockCutInto = cutInto;
}

// The room is what the frames come sooner than a refresh by, none where refreshes are told.
bool framesAreCutInto() {
  if (testClockInPlace) return testClockCutInto;
  const Animator& animator = Animator::shared();
  const FramePacing::Clock::duration room = animator.refreshInterval() - animator.frameInterval();
  return room >
         std::min<FramePacing::Clock::duration>(FramePacing::kUntoldRoom, animator.refreshInterval() / 4);
}

TestClock::TestClock() {
  testClockInPlace = true;
  Animator::shared().setClock(this);
}

TestClock::~TestClock() {
  Animator::shared().setClock(nullptr);
  testClockInPlace = false;
  testClockRoom = std::numeric_limits<double>::infinity();
  testClockCutInto = false;
}

void TestClock::advance(double seconds) {
  now_ += seconds;
  Animator::shared().tick();
}

Animator& Animator::shared() {
  // Never destroyed: its timer must not outlive the application object at exit.
  static Animator* animator = new Animator;
  return *animator;
}

// Idle work goes a small slice a turn, a millisecond or two: begun just before a frame, it would hold
// the frame back.
Animator::Animator() : epoch_(std::chrono::steady_clock::now()) {
  constexpr double kIdleTaskSeconds = 0.002;
  services::MainQueue::main().setIdleGate([this] { return hasRoomBeforeNextFrame(kIdleTaskSeconds); });
}

// A clock in place steps the animations itself (TestClock::advance): the frame timer would only
// step them again to the same time, and repaint for nothing as often as real time allows.
void Animator::setClock(AnimationClock* clock) {
  clock_ = clock;
  if (clock_) {
    timer_.stop();
  } else if (!running_.empty() || !scheduled_.empty()) {
    startFrames();
  }
}

void Animator::startFrames() {
  // A frame under way sets the next one itself, on its grid.
  if (clock_ || inFrame_ || timer_.isActive()) return;
  awaitFrame(pacing_.start(FramePacing::Clock::now()));
}

void Animator::awaitFrame(FramePacing::Clock::time_point due) {
  if (refreshSignal_ == nullptr) return timer_.startAt(due);
  timer_.startAt(due + kUnansweredRefreshes * pacing_.refresh());
  refreshSignal_->askForRefresh();
}

void Animator::drawFrame() {
  const FramePacing::Clock::time_point woken = FramePacing::Clock::now();
  const ProgramProcessorTime::Turn turn = woken - pacing_.due() <= kFreshTurn
                                              ? ProgramProcessorTime::Turn::begun
                                              : ProgramProcessorTime::Turn::underWay;
  pacing_.woke(woken, programTime_.withoutCost(woken, turn), programTime_.threadTime());
  ++framesWoken_;
  if (const FramePacing::Clock::time_point stepped =
          pacing_.steppedAt(woken, endingAt_ > 0 ? std::nullopt : nextEnd());
      stepped != woken)
    steppedAt_ = secondsAt(stepped);
  inFrame_ = true;
  tick();
  inFrame_ = false;
  undrawnSince_ = FrameTimer::Clock::now();
  if (clock_ || (running_.empty() && scheduled_.empty())) return;
  const FramePacing::Clock::time_point now = FramePacing::Clock::now();
  FramePacing::Clock::time_point due = pacing_.next(now);
  // The frame that ends an animation paints afresh what it ends, longer than the frames before.
  if (const FramePacing::Clock::time_point onGrid = due; endsAnAnimationBy(secondsAt(onGrid))) {
    due = pacing_.bringLastFrameForward(now);
    if (due != onGrid) endingAt_ = secondsAt(onGrid);
  }
  awaitFrame(due);
}

double Animator::secondsAt(FramePacing::Clock::time_point time) const {
  return std::chrono::duration<double>(time - epoch_).count();
}

std::optional<FramePacing::Clock::time_point> Animator::nextEnd() const {
  std::optional<double> first;
  for (const Animation& animation : running_) {
    if (!animation.view || animation.options.repeat) continue;
    const double end = animation.start + animation.length();
    first = std::min(first.value_or(end), end);
  }
  if (!first) return std::nullopt;
  return epoch_ +
         std::chrono::duration_cast<FramePacing::Clock::duration>(std::chrono::duration<double>(*first));
}

bool Animator::endsAnAnimationBy(double time) const {
  return std::any_of(running_.begin(), running_.end(), [time](const Animation& animation) {
    const double length = animation.length();
    return animation.view && !animation.options.repeat && time - animation.start >= length;
  });
}

void Animator::setRefreshSignal(RefreshSignal* signal) {
  if (signal == refreshSignal_) return;
  refreshSignal_ = signal;
  pacing_.setRefreshesTold(signal != nullptr);
  // Frames running wait for the new road from now on.
  if (!timer_.isActive()) return;
  timer_.stop();
  startFrames();
}

void Animator::refreshed() {
  // An answer after the frames ended steps nothing.
  if (clock_ || inFrame_ || !timer_.isActive() || refreshSignal_ == nullptr) return;
  drawFrame();
}

double Animator::now() const {
  if (clock_) return clock_->now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

bool Animator::hasRoomBeforeNextFrame(double seconds) const {
  if (clock_) return seconds <= testClockRoom;
  if (!timer_.isActive()) return true;
  const auto work =
      std::chrono::duration_cast<FrameTimer::Clock::duration>(std::chrono::duration<double>(seconds));
  return FrameTimer::Clock::now() + work <= pacing_.due();
}

bool Animator::hasUndrawnFrame() const {
  return undrawnSince_ && FrameTimer::Clock::now() - *undrawnSince_ < kUndrawnFrameWait;
}

// How late the frame's picture is done, and what of its time the program did not run, tells the
// pacing what room the frames need.
void Animator::frameDrawn() {
  if (undrawnSince_ && !clock_) tellDrawn(FramePacing::Clock::now());
  undrawnSince_.reset();
}

// Where the window's thread was held off the processor while it drew, or slept since the frame woke,
// the program's time is asked for once the frame's turn is done: asked for now, the answer would hand
// the processor away before the frame ends. Not in a later turn either (a gesture's, begun meanwhile),
// which the answer would hold back as well: the frame then tells nothing of what others took. A frame
// woken meanwhile tells nothing of this one.
void Animator::tellDrawn(FramePacing::Clock::time_point drawn) {
  if (const std::optional<FramePacing::Clock::duration> ran =
          programTime_.withoutCost(drawn, ProgramProcessorTime::Turn::underWay))
    return pacing_.drawn(drawn, ran);
  QTimer::singleShot(0, [this, drawn, frame = framesWoken_] {
    if (frame != framesWoken_) return;
    const FramePacing::Clock::time_point now = FramePacing::Clock::now();
    pacing_.drawn(drawn, now - drawn <= kFreshTurn ? programTime_.readFor(drawn, now) : std::nullopt);
  });
}

void Animator::willChange(View& view, AnimatedProperty property) {
  if (!recording_) return;
  const bool recorded = std::any_of(recording_->begin(), recording_->end(), [&](const Recording& r) {
    return r.view == &view && r.property == property;
  });
  if (!recorded) recording_->push_back({&view, property, view.animatedValue(property, true)});
}

void Animator::animate(double duration, double delay, AnimationOptions options,
                       const std::function<void()>& animations, Completion completion,
                       std::optional<Spring> spring) {
  auto outer = std::exchange(recording_, std::vector<Recording>{});
  if (animations) animations();
  const std::vector<Recording> changes = std::move(*recording_);
  recording_ = std::move(outer);

  auto group = std::make_shared<Group>(Group{std::move(completion)});
  const double time = now();
  const double start = time + std::max(delay, 0.0) - (options.fromFirstStep ? kFrameSeconds : 0);
  for (const Recording& change : changes) {
    if (!change.view || duration <= 0) continue;
    const AnimatedValue to = change.view->animatedValue(change.property, false);
    if (to == change.from) continue;
    // A new animation of the same property takes over from the running one.
    for (auto it = running_.begin(); it != running_.end();) {
      if (it->view != change.view || it->property != change.property) {
        ++it;
        continue;
      }
      Animation replaced = std::move(*it);
      it = running_.erase(it);
      finish(replaced, false);
    }
    running_.push_back(
        {change.view, change.property, change.from, to, start, duration, options, spring, group});
    ++group->remaining;
    change.view->setPresentation(change.property, shownAt(running_.back(), time));
  }
  if (group->remaining == 0) {
    QTimer::singleShot(0, [group] {
      if (group->completion) group->completion(true);
    });
    return;
  }
  startFrames();
}

void Animator::removeAllAnimations(View& view) {
  for (auto it = running_.begin(); it != running_.end();) {
    if (it->view != &view) {
      ++it;
      continue;
    }
    Animation removed = std::move(*it);
    it = running_.erase(it);
    view.setPresentation(removed.property, std::nullopt);
    finish(removed, false);
  }
}

bool Animator::isAnimating(const View& view) const {
  return std::any_of(running_.begin(), running_.end(), [&](const Animation& a) { return a.view == &view; });
}

bool Animator::animatesToAnEnd(const View& view) const {
  return std::any_of(running_.begin(), running_.end(),
                     [&](const Animation& a) { return a.view == &view && !a.options.repeat; });
}

// Ends one animation of a group; the group's completion runs when its last animation ended,
// at the next turn of the event loop when it was cut short.
void Animator::finish(Animation& animation, bool finished) {
  Group& group = *animation.group;
  if (!finished) group.finished = false;
  if (--group.remaining > 0) return;
  if (!group.completion) return;
  if (group.finished) {
    group.completion(true);
    return;
  }
  QTimer::singleShot(0, [group = animation.group] { group->completion(false); });
}

double Animator::progress(const Animation& animation, double elapsed) {
  const double cycles = elapsed / animation.duration;
  const double whole = std::floor(cycles);
  double t = cycles - whole;
  if (animation.options.autoreverse && static_cast<long long>(whole) % 2 == 1) t = 1 - t;
  if (animation.spring) return sprung(*animation.spring, animation.duration, t * animation.duration);
  return eased(animation.options.curve, t);
}

// Before its start, the old value itself: a colour blended from none is not the same as none.
AnimatedValue Animator::shownAt(const Animation& animation, double time) {
  const double elapsed = time - animation.start;
  if (elapsed <= 0) return animation.from;
  const double length = animation.length();
  if (!animation.options.repeat && elapsed >= length) return animation.to;
  return interpolate(animation.from, animation.to, progress(animation, elapsed));
}

void Animator::tick() {
  const double time = std::exchange(steppedAt_, std::nullopt).value_or(now());
  // A frame brought forward ends what its place on the grid would have ended.
  const double ending = std::max(time, std::exchange(endingAt_, 0.0));
  std::vector<Animation> current = std::exchange(running_, {});
  std::vector<Animation> ended;
  std::vector<Animation> kept;
  for (Animation& animation : current) {
    if (!animation.view) {
      ended.push_back(std::move(animation));
      continue;
    }
    const double elapsed = time - animation.start;
    const double length = animation.length();
    if (!animation.options.repeat && ending - animation.start >= length) {
      animation.view->setPresentation(animation.property, std::nullopt);
      ended.push_back(std::move(animation));
      continue;
    }
    const double p = elapsed <= 0 ? 0 : progress(animation, elapsed);
    animation.view->setPresentation(animation.property, interpolate(animation.from, animation.to, p));
    kept.push_back(std::move(animation));
  }
  // Animations started meanwhile (none can be, but keep the order if one is) come after these.
  kept.insert(kept.end(), std::make_move_iterator(running_.begin()), std::make_move_iterator(running_.end()));
  running_ = std::move(kept);
  for (Animation& animation : ended)
    finish(animation, animation.view != nullptr);
  runDueCallbacks(time);
  tellFrameWatchers();
  if (running_.empty() && scheduled_.empty()) timer_.stop();
}

std::uint64_t Animator::schedule(double delay, std::function<void()> callback) {
  scheduled_.push_back({++lastScheduled_, now() + std::max(delay, 0.0), std::move(callback)});
  startFrames();
  return lastScheduled_;
}

void Animator::cancelScheduled(std::uint64_t id) {
  std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
}

std::uint64_t Animator::watchFrames(std::function<void()> watcher) {
  frameWatchers_.push_back({++lastFrameWatcher_, std::move(watcher)});
  return lastFrameWatcher_;
}

void Animator::unwatchFrames(std::uint64_t id) {
  std::erase_if(frameWatchers_, [id](const FrameWatcher& w) { return w.id == id; });
}

void Animator::tellFrameWatchers() {
  // A watcher may watch or unwatch others.
  std::vector<std::uint64_t> ids;
  for (const FrameWatcher& watcher : frameWatchers_)
    ids.push_back(watcher.id);
  for (const std::uint64_t id : ids)
    if (const auto found = std::ranges::find(frameWatchers_, id, &FrameWatcher::id);
        found != frameWatchers_.end()) {
      const std::function<void()> watcher = found->watcher;
      watcher();
    }
}

void Animator::runDueCallbacks(double time) {
  // Earliest first; a callback may schedule or cancel others.
  while (true) {
    auto due = std::min_element(scheduled_.begin(), scheduled_.end(),
                                [](const Scheduled& a, const Scheduled& b) { return a.time < b.time; });
    if (due == scheduled_.end() || due->time > time) return;
    const std::function<void()> callback = std::move(due->callback);
    scheduled_.erase(due);
    callback();
  }
}

} // namespace platform::ui
