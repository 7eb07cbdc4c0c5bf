#pragma once

// A view that shows a part of larger content. The content offset is the origin of the view's
// bounds, so subviews keep content coordinates and move on screen as the offset changes (Qt clips
// them to the view). The content may rest anywhere between the smallest offset (-left, -top inset)
// and the largest (content size plus the bottom and right insets, less the view's size); code may
// set any offset, a drag pulls past the ends with resistance when `bounces` and springs back.
//
// Input: a pan drags the content (flicks decelerate, paging snaps to whole pages of the view's
// size), a pinch zooms the delegate's view for zooming (so do a trackpad's pinch and Ctrl with
// the wheel, through the pinch recognizer), and the mouse wheel scrolls. Animated
// changes run on the animator's clock, so a test clock steps them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QPointer>

#include "platform/ui/forward.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/view.h"

class QWheelEvent;

namespace platform::ui {

class ScrollView : public View {
public:
  explicit ScrollView(graphics::Rect frame = {});
  ~ScrollView() override;

  graphics::Size contentSize() const { return contentSize_; }
  void setContentSize(graphics::Size size);
  graphics::Point contentOffset() const { return bounds().origin; }
  /// Moves at once (stopping any scrolling animation) and tells the delegate.
  void setContentOffset(graphics::Point offset);
  /// Animated: the offset moves there over a third of a second with a did-scroll at each step,
  /// then the delegate hears `scrollViewDidEndScrollingAnimation`.
  void setContentOffset(graphics::Point offset, bool animated);
  /// Where the offset comes to rest: the end of a running scrolling animation, else the offset.
  graphics::Point targetContentOffset() const { return animation_ ? animation_->to : contentOffset(); }
  graphics::EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(graphics::EdgeInsets inset);

  /// The range the content rests in.
  graphics::Point minimumContentOffset() const;
  graphics::Point maximumContentOffset() const;

  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  /// Let a drag move (and bounce) along an axis whose content fits in the view.
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
  /// Off: drags, pinches and the wheel leave the content alone; code still moves it.
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled);

  /// Thin bars at the trailing and bottom edges that show where the visible part lies; they show
  /// while the content moves or flashes, and fade shortly after.
  bool showsVerticalScrollIndicator() const { return showsIndicator_[1]; }
  void setShowsVerticalScrollIndicator(bool shows) { showsIndicator_[1] = shows; }
  bool showsHorizontalScrollIndicator() const { return showsIndicator_[0]; }
  void setShowsHorizontalScrollIndicator(bool shows) { showsIndicator_[0] = shows; }
  /// Shows the indicators of the axes that scroll for a moment.
  void flashScrollIndicators();
  /// The indicator bar of an axis while it shows; null otherwise.
  const View* scrollIndicator(bool vertical) const;

  bool isDragging() const { return dragging_; }
  bool isDecelerating() const { return decelerating_; }

  // Zoom: the delegate's view for zooming is scaled about its top-left corner, which stays at the
  // content origin, and the content size follows the scaled size.
  double zoomScale() const { return zoomScale_; }
  void setZoomScale(double scale, bool animated = false);
  double minimumZoomScale() const { return minimumZoomScale_; }
  void setMinimumZoomScale(double scale);
  double maximumZoomScale() const { return maximumZoomScale_; }
  void setMaximumZoomScale(double scale);
  bool isZooming() const { return zooming_; }

  ScrollViewDelegate* delegate() const { return delegate_; }
  /// The delegate is observed, not owned: it must outlive the scroll view or be cleared first.
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  /// Scrolls the least distance that shows `rect` (content coordinates), within the resting range.
  void scrollRectToVisible(graphics::Rect rect, bool animated);

  PanGestureRecognizer& panGestureRecognizer() const { return *pan_; }
  PinchGestureRecognizer& pinchGestureRecognizer() const { return *pinch_; }

  /// Points one wheel notch scrolls.
  static constexpr double wheelStep = 48;

protected:
  /// Called after every change of the content offset, before the delegate hears of it; the
  /// table view places its rows here.
  virtual void didChangeContentOffset() {}
  void wheelEvent(QWheelEvent* event) override;

private:
  class Pan;
  void panned();
  void pinched();
  void endDrag();
  bool canScrollHorizontally() const;
  bool canScrollVertically() const;
  graphics::Point clamped(graphics::Point offset) const;
  graphics::Point rubberBanded(graphics::Point offset) const;
  graphics::Point pagedTarget(graphics::Point offset, graphics::Point velocity) const;
  /// Moves the offset to `target` over `duration` on the animator's clock; `done` runs at the end.
  void animateOffset(graphics::Point target, double duration, std::function<void()> done);
  void stepOffsetAnimation();
  void stopOffsetAnimation();
  void applyZoom(double scale);
  void showIndicators();
  void placeIndicators();
  void hideIndicators();
  void moveOffset(graphics::Point offset);

  struct OffsetAnimation {
    graphics::Point from;
    graphics::Point to;
    double start = 0;
    double duration = 0;
    std::function<void()> done;
    std::uint64_t tick = 0;
  };

  graphics::Size contentSize_;
  graphics::EdgeInsets contentInset_;
  ScrollViewDelegate* delegate_ = nullptr;
  std::shared_ptr<PanGestureRecognizer> pan_;
  std::shared_ptr<PinchGestureRecognizer> pinch_;
  std::optional<OffsetAnimation> animation_;
  // Horizontal, vertical; owned by this view, guarded since code may empty the view's subviews.
  QPointer<View> indicators_[2];
  bool showsIndicator_[2] = {true, true};
  std::uint64_t indicatorFade_ = 0;
  graphics::Point dragStart_;
  double zoomScale_ = 1;
  double minimumZoomScale_ = 1;
  double maximumZoomScale_ = 1;
  double pinchStartScale_ = 1;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  bool alwaysBounceHorizontal_ = false;
  bool pagingEnabled_ = false;
  bool scrollEnabled_ = true;
  bool dragging_ = false;
  bool decelerating_ = false;
  bool zooming_ = false;
};

} // namespace platform::ui
