/*
 * Scrolls by moving the origin of the view's own bounds, so the content offset and that origin are
 * one value. Drags, wheel turns, zooming and animation steps all pass through moveOffset(), which
 * places the bars and tells the delegate. A lifted drag picks a target in endDrag() and glides
 * there by frame steps scheduled on the shared Animator. The members dragging_, decelerating_ and
 * animation_ say what is moving the content; they have to be set before moveOffset() runs, because
 * they decide whether the bars appear.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include <QWheelEvent>

#include "platform/ui/animator.h"
#include "platform/ui/pan_gesture_recognizer.h"
#include "platform/ui/pinch_gesture_recognizer.h"
#include "platform/ui/scroll_indicator.h"

namespace platform::ui {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kScrollFrameSeconds = 1.0 / 60;
constexpr double kScrollAnimationSeconds = 0.3;
// How far a flick carries: the distance is the lift-off velocity times this many seconds.
constexpr double kDecelerationSeconds = 0.35;
// Upper limit for the glide after a flick; endDrag() reaches it at 825 points, since 825 / 1500 +
// 0.25 = 0.8.
constexpr double kMaximumDecelerationSeconds = 0.8;
// A drag past the ends moves the content this fraction of the finger's distance.
constexpr double kRubberBandResistance = 0.5;
// Faster than this (points per second) a lifted drag turns the page even when short.
constexpr double kPageFlickVelocity = 300;
// Points the finger must travel before Pan judges the direction; a move of exactly this length is
// still undecided.
constexpr double kPanHysteresis = 10;
// A wheel's notch in the window system's units (eighths of a degree).
constexpr int kNotchAngle = 120;

// Cubic curve from 0 to 1 that starts fast and settles slowly: at half the time, 0.5, it has
// covered 0.875 of the way.
double easeOut(double t) {
  const double rest = 1 - t;
  return 1 - rest * rest * rest;
}

} // namespace

/// The scroll view's pan: fails when the finger moves mostly along an axis the view cannot scroll,
/// so that a sideways swipe reaches recognizers of the content (a row's swipe actions) instead; and
/// when the content rests at its top and the finger pulls down while a drag of something around
/// the view (a sheet that follows the finger down) is there to take it.
class ScrollView::Pan : public PanGestureRecognizer {
public:
  explicit Pan(ScrollView& owner) : owner_(owner) {}

protected:
  void touchesMoved(const std::vector<Touch>& touches) override {
    // Refusal is possible only before the pan has begun; after that the drag goes on whichever way
    // the finger turns.
    if (state() == State::possible && refuses()) return setState(State::failed);
    PanGestureRecognizer::touchesMoved(touches);
  }

private:
  bool refuses() const {
    const bool zoomable = owner_.delegate_ && owner_.delegate_->viewForZooming(owner_);
    if (numberOfTouches() > 1 && zoomable) return true; // two fingers on zoomable content pinch
    const Point moved = translationIn(nullptr);
    if (std::hypot(moved.x, moved.y) <= kPanHysteresis) return false;
    // An exact diagonal counts as vertical.
    const bool sideways = std::abs(moved.x) > std::abs(moved.y);
    if (sideways) return !owner_.canScrollHorizontally();
    return !owner_.canScrollVertically() || (moved.y > 0 && atTop() && dragAround());
  }

  // Also true when the content is pulled past its top. With a top inset of 20 the top lies at -20,
  // not 0.
  bool atTop() const { return owner_.contentOffset().y <= owner_.minimumContentOffset().y; }

  // A pan of this view or one around it that is not a scroll view's own (a sheet whose view is
  // the list has its drag on the list itself).
  bool dragAround() const {
    for (const View* view = &owner_; view; view = view->superview())
      for (const auto& recognizer : view->gestureRecognizers())
        if (recognizer->isEnabled() && dynamic_cast<const PanGestureRecognizer*>(recognizer.get()) &&
            !dynamic_cast<const Pan*>(recognizer.get()))
          return true;
    return false;
  }

  // Not owned: the view has to outlive its recognizer's last use.
  ScrollView& owner_;
};

// Both recognizers are kept in members as well as added to the view, so that setScrollEnabled()
// can switch them later.
ScrollView::ScrollView(Rect frame) : View(frame) {
  pan_ = std::make_shared<Pan>(*this);
  pan_->setAction([this](GestureRecognizer&) { panned(); });
  addGestureRecognizer(pan_);
  pinch_ = std::make_shared<PinchGestureRecognizer>([this](GestureRecognizer&) { pinched(); });
  addGestureRecognizer(pinch_);
}

// The scheduled callbacks hold a plain pointer to this view, so they are cancelled before it goes;
// otherwise the Animator would call into a destroyed object.
ScrollView::~ScrollView() {
  stopOffsetAnimation();
  Animator::shared().cancelScheduled(indicatorFade_);
}

void ScrollView::flashScrollIndicators() {
  // A size given since the last layout pass may change the content (a table's width follows its
  // own): the bars show the content as it will be laid out.
  layoutIfNeeded();
  showIndicators();
}

// Gives a bar only while it shows. Index 0 is the horizontal bar and 1 the vertical one; the
// QPointer turns null by itself if the bar is deleted.
const View* ScrollView::scrollIndicator(bool vertical) const {
  const View* indicator = indicators_[vertical ? 1 : 0];
  return indicator && indicator->superview() == this && !indicator->isHidden() ? indicator : nullptr;
}

void ScrollView::showIndicators() {
  const Point low = minimumContentOffset();
  const Point high = maximumContentOffset();
  // Bouncing does not count here: content that fits can still be dragged when it always bounces,
  // but gets no bar.
  const bool scrolls[2] = {high.x > low.x, high.y > low.y};
  for (int axis = 0; axis < 2; ++axis) {
    QPointer<View>& indicator = indicators_[axis];
    if (!showsIndicator_[axis] || !scrolls[axis]) {
      if (indicator) indicator->setHidden(true);
      continue;
    }
    if (!indicator || indicator->superview() != this) indicator = ScrollIndicator::addTo(*this);
    indicator->setHidden(false);
    // Content added after the bar would otherwise cover it.
    bringSubviewToFront(indicator);
  }
  // Has to follow the unhiding, since placeIndicators() skips hidden bars.
  placeIndicators();
  // Each call starts the countdown afresh, so the bars go only after a full kShowSeconds without
  // movement. If a finger rests on the content when time is up, the callback renews it.
  Animator::shared().cancelScheduled(indicatorFade_);
  indicatorFade_ = Animator::shared().schedule(ScrollIndicator::kShowSeconds, [this] {
    if (dragging_ || decelerating_ || animation_) return showIndicators(); // still moving
    hideIndicators();
  });
}

void ScrollView::hideIndicators() {
  for (const QPointer<View>& indicator : indicators_)
    if (indicator && indicator->superview() == this) indicator->setHidden(true);
}

// The bars are subviews and would scroll away with the content, so each frame adds the visible
// origin to the place along the track. This has to be repeated whenever the offset changes.
void ScrollView::placeIndicators() {
  const Rect visible = bounds();
  const Point low = minimumContentOffset();
  const Point high = maximumContentOffset();
  auto fraction = [](double offset, double lowest, double highest) {
    return highest > lowest ? (offset - lowest) / (highest - lowest) : 0;
  };
  constexpr double kThickness = ScrollIndicator::kThickness;
  constexpr double kMargin = ScrollIndicator::kMargin;
  if (scrollIndicator(false)) {
    const auto [x, width] =
        ScrollIndicator::along(visible.width(), contentSize_.width, fraction(visible.minX(), low.x, high.x));
    indicators_[0]->setFrame({visible.minX() + x, visible.maxY() - kMargin - kThickness, width, kThickness});
  }
  if (scrollIndicator(true)) {
    // For 400 visible points of 1000, scrolled to 300 of 600, the track is 393 long, the bar
    // 157.2, and it starts 119.9 below the visible top, at y = 419.9.
    const auto [y, height] = ScrollIndicator::along(visible.height(), contentSize_.height,
                                                    fraction(visible.minY(), low.y, high.y));
    indicators_[1]->setFrame({visible.maxX() - kMargin - kThickness, visible.minY() + y, kThickness, height});
  }
}

// Only stores the size: neither the offset nor the bars move until the next scroll or layout step
// asks for them.
void ScrollView::setContentSize(Size size) {
  contentSize_ = size;
}

void ScrollView::setContentInset(graphics::EdgeInsets inset) {
  contentInset_ = inset;
}

// Insets widen the range at the start: a top inset of 20 gives -20, which leaves 20 empty points
// above the content.
Point ScrollView::minimumContentOffset() const {
  return {-contentInset_.left, -contentInset_.top};
}

// Never below the minimum, which std::clamp in clamped() relies on. In a view 400 high, content of
// 1000 with a bottom inset of 20 gives 620; content of 100 without insets gives 0, not -300.
Point ScrollView::maximumContentOffset() const {
  const Point minimum = minimumContentOffset();
  const Size size = bounds().size;
  return {std::max(minimum.x, contentSize_.width + contentInset_.right - size.width),
          std::max(minimum.y, contentSize_.height + contentInset_.bottom - size.height)};
}

bool ScrollView::canScrollHorizontally() const {
  return alwaysBounceHorizontal_ || maximumContentOffset().x > minimumContentOffset().x;
}

bool ScrollView::canScrollVertically() const {
  return alwaysBounceVertical_ || maximumContentOffset().y > minimumContentOffset().y;
}

Point ScrollView::clamped(Point offset) const {
  const Point low = minimumContentOffset();
  const Point high = maximumContentOffset();
  return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

// Splits the offset into the part in range and the excess, and halves the excess on each axis: 100
// points past the end show as 50. Without bouncing the content stops at the end.
Point ScrollView::rubberBanded(Point offset) const {
  const Point inside = clamped(offset);
  if (!bounces_) return inside;
  return {inside.x + (offset.x - inside.x) * kRubberBandResistance,
          inside.y + (offset.y - inside.y) * kRubberBandResistance};
}

// Jumps at once and ends a running animation without its completion call. The offset is not
// clamped, so callers that need the range clamp first.
void ScrollView::setContentOffset(Point offset) {
  stopOffsetAnimation();
  decelerating_ = false;
  moveOffset(offset);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  if (!animated) return setContentOffset(offset);
  // Already there: nothing is animated and the delegate gets no end call.
  if (offset == contentOffset()) return;
  decelerating_ = false; // a flick still running ends here: its animation is replaced
  animateOffset(offset, kScrollAnimationSeconds, [this] {
    if (delegate_) delegate_->scrollViewDidEndScrollingAnimation(*this);
  });
}

// An unchanged offset returns early, so the delegate hears of real moves only. The bars appear for
// drags, glides and animations; a plain jump just moves bars that already show.
void ScrollView::moveOffset(Point offset) {
  if (offset == contentOffset()) return;
  setBounds({offset, bounds().size});
  if (dragging_ || decelerating_ || animation_) showIndicators();
  placeIndicators();
  didChangeContentOffset();
  if (delegate_) delegate_->scrollViewDidScroll(*this);
}

// Starts from wherever the content is now and replaces a running animation, whose completion is
// dropped. The first step comes one frame later.
void ScrollView::animateOffset(Point target, double duration, std::function<void()> done) {
  stopOffsetAnimation();
  animation_ = OffsetAnimation{contentOffset(), target, Animator::shared().now(), duration, std::move(done)};
  animation_->tick = Animator::shared().schedule(kScrollFrameSeconds, [this] { stepOffsetAnimation(); });
}

void ScrollView::stepOffsetAnimation() {
  if (!animation_) return;
  // Progress follows the clock, not a count of frames, so a late step jumps ahead and the
  // animation still ends on time. The duration must be above zero.
  const double t = (Animator::shared().now() - animation_->start) / animation_->duration;
  if (t >= 1) {
    const Point to = animation_->to;
    // The completion is taken out and the animation cleared before anything is called, so that a
    // delegate or the completion can start a new animation without having it wiped here.
    std::function<void()> done = std::move(animation_->done);
    animation_.reset();
    moveOffset(to);
    if (done) done();
    return;
  }
  const double p = easeOut(std::max(t, 0.0));
  moveOffset({mix(animation_->from.x, animation_->to.x, p), mix(animation_->from.y, animation_->to.y, p)});
  // moveOffset() calls the delegate, which may have stopped the animation, so it is checked again
  // before the next step.
  if (animation_)
    animation_->tick = Animator::shared().schedule(kScrollFrameSeconds, [this] { stepOffsetAnimation(); });
}

// Drops the completion uncalled and leaves decelerating_ as it is; setContentOffset() and a new
// drag clear that themselves.
void ScrollView::stopOffsetAnimation() {
  if (!animation_) return;
  Animator::shared().cancelScheduled(animation_->tick);
  animation_.reset();
}

// Wheel events do not go through the recognizers, so wheelEvent() checks the stored flag itself.
void ScrollView::setScrollEnabled(bool enabled) {
  scrollEnabled_ = enabled;
  pan_->setEnabled(enabled);
  pinch_->setEnabled(enabled);
}

void ScrollView::panned() {
  switch (pan_->state()) {
  case GestureRecognizer::State::began:
    stopOffsetAnimation();
    decelerating_ = false;
    dragging_ = true;
    dragStart_ = contentOffset();
    // Measures from here on; otherwise the distance covered before the pan was recognized would
    // make the content jump.
    pan_->setTranslation({0, 0}, this);
    if (delegate_) delegate_->scrollViewWillBeginDragging(*this);
    return;
  case GestureRecognizer::State::changed: {
    const Point moved = pan_->translationIn(this);
    // Counts from the start of the drag, not from the current offset, which may already be
    // rubber-banded and would be damped again with each move.
    Point offset = dragStart_;
    if (canScrollHorizontally()) offset.x -= moved.x;
    if (canScrollVertically()) offset.y -= moved.y;
    moveOffset(rubberBanded(offset));
    return;
  }
  case GestureRecognizer::State::ended:
  case GestureRecognizer::State::cancelled:
    endDrag();
    return;
  case GestureRecognizer::State::possible:
  case GestureRecognizer::State::failed:
    return;
  }
}

// Slow drags settle on the nearest page and fast ones turn one. With pages of 300 and an offset of
// 340, a slow release gives 300, speed 400 gives 600 and -400 gives 300. Using floor + 1 and ceil
// - 1 makes a flick turn even when the offset lies exactly on a page.
Point ScrollView::pagedTarget(Point offset, Point velocity) const {
  const Size page = bounds().size;
  auto pageAlong = [](double at, double speed, double length) {
    if (length <= 0) return at;
    const double position = at / length;
    double index = std::round(position);
    if (speed > kPageFlickVelocity) index = std::floor(position) + 1;
    if (speed < -kPageFlickVelocity) index = std::ceil(position) - 1;
    return index * length;
  };
  return clamped({pageAlong(offset.x, velocity.x, page.width), pageAlong(offset.y, velocity.y, page.height)});
}

void ScrollView::endDrag() {
  const Point current = contentOffset();
  const Point finger = pan_->velocityIn(this);
  // Content moves against the finger, hence the minus; an axis that cannot scroll gets no speed.
  // At 1000 points per second the unpaged target lies 350 points on.
  const Point velocity{canScrollHorizontally() ? -finger.x : 0, canScrollVertically() ? -finger.y : 0};
  Point target = pagingEnabled_ ? pagedTarget(current, velocity)
                                : clamped({current.x + velocity.x * kDecelerationSeconds,
                                           current.y + velocity.y * kDecelerationSeconds});
  if (delegate_) delegate_->scrollViewWillEndDragging(*this, velocity, target);
  // The delegate has had the target in hand, so it is brought into range again.
  target = clamped(target);
  dragging_ = false;
  // Also true for content let go past an end: its clamped target differs, so the same glide brings
  // it back.
  const bool willDecelerate = target != current;
  if (delegate_) delegate_->scrollViewDidEndDragging(*this, willDecelerate);
  if (!willDecelerate) return;
  decelerating_ = true;
  const double distance = std::hypot(target.x - current.x, target.y - current.y);
  // Longer ways take longer: 600 points take 600 / 1500 + 0.25 = 0.65 seconds. A page turn has a
  // fixed time.
  const double duration = pagingEnabled_ ? kScrollAnimationSeconds
                                         : std::clamp(distance / 1500 + 0.25, kScrollAnimationSeconds,
                                                      kMaximumDecelerationSeconds);
  animateOffset(target, duration, [this] {
    decelerating_ = false;
    if (delegate_) delegate_->scrollViewDidEndDecelerating(*this);
  });
}

void ScrollView::setMinimumZoomScale(double scale) {
  minimumZoomScale_ = scale;
}

void ScrollView::setMaximumZoomScale(double scale) {
  maximumZoomScale_ = scale;
}

// Neither limits the scale nor moves the offset; the callers do both. The content size becomes the
// scaled frame, so the scroll range follows the zoom.
void ScrollView::applyZoom(double scale) {
  View* view = delegate_ ? delegate_->viewForZooming(*this) : nullptr;
  if (!view) return;
  zoomScale_ = scale;
  view->layer().setTransform(QTransform::fromScale(scale, scale));
  // Keep the scaled view's top-left corner at the content origin.
  const Rect frame = view->frame();
  view->setCenter(view->center() - frame.origin);
  contentSize_ = frame.size;
  if (delegate_) delegate_->scrollViewDidZoom(*this);
}

void ScrollView::setZoomScale(double scale, bool animated) {
  if (!delegate_ || !delegate_->viewForZooming(*this)) return;
  const double limited = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
  if (!animated) {
    applyZoom(limited);
  } else {
    View::animate(kScrollAnimationSeconds, [this, limited] { applyZoom(limited); });
  }
  // A smaller scale shortens the content, which can leave the offset past the new end.
  moveOffset(clamped(contentOffset()));
}

void ScrollView::pinched() {
  View* view = delegate_ ? delegate_->viewForZooming(*this) : nullptr;
  if (!view) return;
  switch (pinch_->state()) {
  case GestureRecognizer::State::began:
    stopOffsetAnimation();
    zooming_ = true;
    pinchStartScale_ = zoomScale_;
    return;
  case GestureRecognizer::State::changed: {
    const double scale = std::clamp(pinchStartScale_ * pinch_->scale(), minimumZoomScale_,
                                    std::max(minimumZoomScale_, maximumZoomScale_));
    // Keep the content under the fingers where it is.
    const Point focus = pinch_->locationIn(this);
    const Point offset = contentOffset();
    // The ratio is against the last step's scale, so it is taken before applyZoom() overwrites
    // zoomScale_. With the focus at 300, the offset at 200 and a ratio of 1.5, the new offset is
    // 450 - 100 = 350: the focus stays 100 points into the view.
    const double ratio = scale / zoomScale_;
    applyZoom(scale);
    moveOffset({focus.x * ratio - (focus.x - offset.x), focus.y * ratio - (focus.y - offset.y)});
    return;
  }
  case GestureRecognizer::State::ended:
  case GestureRecognizer::State::cancelled:
    zooming_ = false;
    // Offsets are left unclamped during the pinch so the focus can hold still; they are brought
    // into range here.
    moveOffset(clamped(contentOffset()));
    if (delegate_) delegate_->scrollViewDidEndZooming(*this, view, zoomScale_);
    return;
  case GestureRecognizer::State::possible:
  case GestureRecognizer::State::failed:
    return;
  }
}

void ScrollView::scrollRectToVisible(Rect rect, bool animated) {
  const Rect visible = bounds();
  // Moves as little as needed: with 0 to 400 visible, a span from 500 to 560 gives 160 and one
  // from 100 to 150 stays put. A span longer than the view shows its start.
  auto along = [](double offset, double length, double low, double high) {
    if (low < offset || high - low > length) return low;
    if (high > offset + length) return high - length;
    return offset;
  };
  const Point target = clamped({along(visible.minX(), visible.width(), rect.minX(), rect.maxX()),
                                along(visible.minY(), visible.height(), rect.minY(), rect.maxY())});
  setContentOffset(target, animated);
}

void ScrollView::wheelEvent(QWheelEvent* event) {
  if (!scrollEnabled_) return event->ignore();
  if (pagingEnabled_ && event->pixelDelta().isNull()) return turnPagesByNotches(event);
  // Pixel deltas are used as they are; otherwise one full notch of 120 moves wheelStep points.
  const QPointF delta = !event->pixelDelta().isNull() ? QPointF(event->pixelDelta())
                                                      : QPointF(event->angleDelta()) / 120.0 * wheelStep;
  const Point current = contentOffset();
  Point target = clamped({current.x - delta.x(), current.y - delta.y()});
  if (pagingEnabled_) {
    // A trackpad's stream of small moves: one page in its direction per turn.
    const Point direction{target.x - current.x, target.y - current.y};
    // One point of movement becomes a speed of 600, over the flick threshold of 300, so
    // pagedTarget() turns a page.
    target =
        pagedTarget(current, {direction.x * kPageFlickVelocity * 2, direction.y * kPageFlickVelocity * 2});
  }
  if (target == current) return event->ignore(); // at the end: let an outer scroll view have it
  event->accept();
  if (pagingEnabled_) {
    // While a turn runs, further moves are accepted but dropped, so one swipe does not race
    // through several pages.
    if (!animation_) setContentOffset(target, true);
    return;
  }
  setContentOffset(target);
}

void ScrollView::turnPagesByNotches(QWheelEvent* event) {
  // Each notch goes on from the page the content is heading to, so notches that come while a turn
  // still runs all count; a fine wheel's parts of a notch add up until they make one.
  const Point heading = targetContentOffset();
  const QPoint angle = event->angleDelta();
  // Gives the speed for one page turn, or 0 once an axis has used up its notches. A positive angle
  // goes back, hence the minus.
  auto flick = [](int forward, int turned) {
    if (turned >= std::abs(forward)) return 0.0;
    return forward > 0 ? -2 * kPageFlickVelocity : 2 * kPageFlickVelocity;
  };
  if (pagedTarget(heading, {flick(angle.x(), 0), flick(angle.y(), 0)}) == heading) {
    // Drops the partial notch, so that it does not count towards a later turn.
    wheelAngle_ = QPoint();
    return event->ignore(); // at the end: let an outer scroll view have it
  }
  event->accept();
  wheelAngle_ += angle;
  // Integer division rounds towards zero: -150 gives one notch back and leaves -30 for the next
  // event.
  const QPoint notches(wheelAngle_.x() / kNotchAngle, wheelAngle_.y() / kNotchAngle);
  wheelAngle_ -= notches * kNotchAngle;
  Point target = heading;
  // Runs for the axis with more notches. Each turn starts from the last one's target, so three
  // notches from the first page reach the fourth in one animation, if there are that many.
  for (int turned = 0; turned < std::max(std::abs(notches.x()), std::abs(notches.y())); ++turned)
    target = pagedTarget(target, {flick(notches.x(), turned), flick(notches.y(), turned)});
  setContentOffset(target, true);
}

} // namespace platform::ui
