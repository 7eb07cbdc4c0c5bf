#pragma once

// The cell of custom elements: it hosts a view that the sheet's delegate supplies, pinned to its
// four edges.

#include <memory>

#include "platform/ui/table_view_cell.h"

namespace vle {

class NVLESheetElementCell : public platform::ui::TableViewCell {
public:
  explicit NVLESheetElementCell(std::string reuseIdentifier = {});

  /// Removes every earlier subview of the content view and adds `view` over its whole area; the
  /// cell owns it from then on.
  void host(std::unique_ptr<platform::ui::View> view);
  /// The hosted view; null when none.
  platform::ui::View* hostedView() const;

  void layoutSubviews() override;
  platform::graphics::Size sizeThatFits(platform::graphics::Size size) const override;
};

} // namespace vle
