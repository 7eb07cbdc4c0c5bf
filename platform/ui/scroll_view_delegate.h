#pragma once

// What a scroll view tells its delegate. Every method has an empty default, so a delegate
// overrides only what it needs. The scroll view observes its delegate and never owns it.

#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"

namespace platform::ui {

class ScrollViewDelegate {
public:
  virtual ~ScrollViewDelegate() = default;

  /// After every change of the content offset, by the user or by code.
  virtual void scrollViewDidScroll(ScrollView& /*scrollView*/) {}
  virtual void scrollViewWillBeginDragging(ScrollView& /*scrollView*/) {}
  /// The finger lifted with `velocity` (content points per second); `targetContentOffset` is where
  /// the content would come to rest and may be changed (for snapping).
  virtual void scrollViewWillEndDragging(ScrollView& /*scrollView*/, graphics::Point /*velocity*/,
                                         graphics::Point& /*targetContentOffset*/) {}
  virtual void scrollViewDidEndDragging(ScrollView& /*scrollView*/, bool /*willDecelerate*/) {}
  /// The content came to rest after a drag.
  virtual void scrollViewDidEndDecelerating(ScrollView& /*scrollView*/) {}
  /// An animated change of the offset made by code ended.
  virtual void scrollViewDidEndScrollingAnimation(ScrollView& /*scrollView*/) {}
  /// The view that zooming scales; none (the default) turns zooming off.
  virtual View* viewForZooming(ScrollView& /*scrollView*/) { return nullptr; }
  virtual void scrollViewDidZoom(ScrollView& /*scrollView*/) {}
  virtual void scrollViewDidEndZooming(ScrollView& /*scrollView*/, View* /*view*/, double /*scale*/) {}
};

} // namespace platform::ui
