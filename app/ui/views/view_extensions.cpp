/*
 * Applies single changes of position, size, alpha and layout to a view, leaving out values that
 * are not given.
 */
#include "app/ui/views/view_extensions.h"

namespace velmora {

using platform::graphics::Rect;
using platform::ui::View;

void applyAlpha(View& view, double alpha) {
  view.setAlpha(alpha);
}

void applyCenter(View& view, platform::graphics::Point center) {
  view.setCenter(center);
}

void applyCenter(View& view, std::optional<double> x, std::optional<double> y) {
  if (x) view.setCenter({*x, view.center().y});
  // Reads the centre again after the x step, so a new x is kept when both are given.
  if (y) view.setCenter({view.center().x, *y});
}

void applyFrame(View& view, std::optional<double> x, std::optional<double> y, std::optional<double> height,
                std::optional<double> width, std::optional<double> alpha) {
  // Reads the frame afresh for each value and writes it back whole, so each step builds on the one
  // before; a missing value causes no setFrame call.
  const auto change = [&view](const std::optional<double>& value, auto apply) {
    if (!value) return;
    Rect frame = view.frame();
    apply(frame, *value);
    view.setFrame(frame);
  };
  change(x, [](Rect& frame, double value) { frame.origin.x = value; });
  change(y, [](Rect& frame, double value) { frame.origin.y = value; });
  change(height, [](Rect& frame, double value) { frame.size.height = value; });
  change(width, [](Rect& frame, double value) { frame.size.width = value; });
  if (alpha) view.setAlpha(*alpha);
}

void applyLayout(View& view) {
  view.layoutIfNeeded();
}

void sizeToFit(View& view, const std::function<void()>& then) {
  view.sizeToFit();
  // Calling an empty std::function throws, so an empty `then` is skipped.
  if (then) then();
}

} // namespace velmora
