#pragma once

// The thin bar that shows which part of scrolling content is in view: its look, where it lies
// along an axis, and how long it stays after the content stops moving. Scroll views and text views
// share it, so both look and behave alike.

namespace platform::ui {

class View;

struct ScrollIndicator {
  static constexpr double kThickness = 3;
  static constexpr double kMargin = 2;
  static constexpr double kMinimumLength = 36;
  static constexpr double kShowSeconds = 0.6;

  /// A new bar, hidden, that ignores touches; `parent` owns it (Qt parenting).
  static View* addTo(View& parent);

  struct Span {
    double start;
    double length;
  };
  /// The bar along an axis `visibleLength` points long that shows `contentLength` points of content
  /// scrolled to `fraction` (0 at the start, 1 at the end); `start` counts from the visible start.
  static Span along(double visibleLength, double contentLength, double fraction);
};

} // namespace platform::ui
