#pragma once

// A table row that hosts one tag list, pinned to the content view's margins. The list's height
// depends on the row's width, so a self-sizing table measures the row at the width it gets.

#include <string>

#include "framework/ui/zav_button_list.h"
#include "platform/ui/table_view_cell.h"

namespace quorin {

class ZAVButtonListCell : public platform::ui::TableViewCell {
public:
  explicit ZAVButtonListCell(std::string reuseIdentifier = {});

  /// Owned by the content view (Qt parenting).
  ZAVButtonList& list;
};

} // namespace quorin
