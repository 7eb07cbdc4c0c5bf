#pragma once

// A table row that hosts the add face (`VLAddCellView`); the program's lists end with it.

#include <string>

#include "framework/ui/vl_add_cell_view.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace quorin {

class VLAddCell : public platform::ui::TableViewCell {
public:
  explicit VLAddCell(std::string reuseIdentifier = {});

  /// The nib "VLAddCell" of this library's bundle.
  static platform::ui::Nib nib();

  /// Outlet of the nib; the cell owns the view (Qt parenting).
  VLAddCellView* view = nullptr;

  /// Rows of this kind show no selection.
  void awakeFromNib() override;
};

} // namespace quorin
