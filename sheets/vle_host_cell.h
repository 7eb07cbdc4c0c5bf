#pragma once

// A table cell that hosts one element view of type ElementView, filling its content view, with
// no selection style and a clear background.

#include <string>

#include <QPointer>

#include "platform/graphics/color.h"
#include "sheets/vle_element_cell.h"

namespace vle {

template <class ElementView>
class VLEHostCell : public VLEElementCell {
public:
  explicit VLEHostCell(std::string reuseIdentifier = {}) : VLEElementCell(std::move(reuseIdentifier)) {
    child = &contentView()->template add<ElementView>();
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(platform::graphics::Color::clear());
  }

  QPointer<ElementView> child;

  VLEElementView* elementView() const override { return child.data(); }
};

} // namespace vle
