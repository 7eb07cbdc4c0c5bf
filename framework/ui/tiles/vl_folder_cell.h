#pragma once

// A self-sizing table row that hosts one filter block (a titled tag list); its height is what the
// block's wrapped tag rows need at the row's width.

#include <string>

#include "framework/ui/vl_filter_block_view.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace quorin {

class VLFolderCell : public platform::ui::TableViewCell {
public:
  explicit VLFolderCell(std::string reuseIdentifier = {});

  /// The nib "VLFolderCell" of this library's bundle: the cell with its block.
  static platform::ui::Nib nib();

  /// Outlet of the nib; the cell's content view owns the block (Qt parenting).
  VLFilterBlockView* card = nullptr;
};

} // namespace quorin
