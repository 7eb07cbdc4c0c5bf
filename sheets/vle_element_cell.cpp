/*
 * Stretches the hosted view over the cell and lets it choose a self-sizing row's height, falling
 * back to the plain table cell without a view or a preference.
 */
#include "sheets/vle_element_cell.h"

namespace vle {

void VLEElementCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  if (VLEElementView* view = elementView()) {
    // The frame comes first, as the layout works from the view's bounds.
    view->setFrame(contentView()->bounds());
    view->layoutIfNeeded();
  }
}

platform::graphics::Size VLEElementCell::sizeThatFits(platform::graphics::Size size) const {
  const VLEElementView* view = elementView();
  if (view == nullptr) return TableViewCell::sizeThatFits(size);
  const double height = view->fittingHeight(size.width);
  if (height <= 0) return TableViewCell::sizeThatFits(size);
  return {size.width, height};
}

} // namespace vle
