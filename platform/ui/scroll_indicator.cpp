#include "platform/ui/scroll_indicator.h"

#include <algorithm>

#include "platform/ui/view.h"

namespace platform::ui {

View* ScrollIndicator::addTo(View& parent) {
  auto* indicator = new View; // owned by `parent` once added
  indicator->setUserInteractionEnabled(false);
  indicator->setBackgroundColor(graphics::Color(0, 0, 0, 0.35));
  indicator->layer().setCornerRadius(kThickness / 2);
  indicator->setHidden(true);
  parent.addSubview(indicator);
  return indicator;
}

ScrollIndicator::Span ScrollIndicator::along(double visibleLength, double contentLength, double fraction) {
  // The bar's length is the visible share of the content, its place the scrolled share of the track.
  const double track = visibleLength - 2 * kMargin - kThickness;
  const double bar =
      std::clamp(track * visibleLength / std::max(contentLength, visibleLength), kMinimumLength, track);
  return {kMargin + std::clamp(fraction, 0.0, 1.0) * (track - bar), bar};
}

} // namespace platform::ui
