#pragma once

// An option of a selection group given only as text (a dragon ancestry, a colour).

#include <string>

namespace quorin {

/// A plain value; both fields can be changed.
struct VLSimpleSelectionGroupItem {
  /// Shown in lists.
  std::string name;
  /// Empty for every built-in item.
  std::string content;
};

} // namespace quorin
