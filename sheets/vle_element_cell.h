#pragma once

// Base of the table cells that host one element view. The sheet dequeues the cell registered for
// the element's kind, lets the cell make the sheet the view's delegate, stores the element's
// coordinates in the view and sets the cell up with the element's content. Cells never reset on
// reuse: keys the new content lacks keep the previous element's state.

#include "platform/ui/table_view_cell.h"
#include "sheets/vle_content.h"
#include "sheets/vle_element.h"
#include "sheets/vle_element_view.h"

namespace vle {

class VLESheet;

class VLEElementCell : public platform::ui::TableViewCell {
public:
  using TableViewCell::TableViewCell;

  /// The hosted element view; null only once it is gone.
  virtual VLEElementView* elementView() const = 0;
  /// Makes `sheet` the delegate of the element view (kinds whose views report).
  virtual void attach(VLESheet& /*sheet*/) {}
  /// Fills the element view from the content; `element` carries the count of counted kinds.
  virtual void setUp(const VLEElement& element, const VLEContent& content) = 0;

  /// The element view fills the content view.
  void layoutSubviews() override;
  /// Rows without a height take the element view's fitting height.
  platform::graphics::Size sizeThatFits(platform::graphics::Size size) const override;
};

} // namespace vle
