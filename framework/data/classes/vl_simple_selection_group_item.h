#pragma once

// An option of a selection group given only as text (a dragon ancestry, a colour). Home-made
// selection groups and content files carry them too; their JSON form is in
// framework/models/vl_simple_selection_group_item_json.h.

#include <string>
#include <utility>

namespace quorin {

/// A plain value; both fields can be changed.
struct VLSimpleSelectionGroupItem {
  VLSimpleSelectionGroupItem() = default;
  /// An item without content unless one is given.
  explicit VLSimpleSelectionGroupItem(std::string name, std::string content = {})
      : name(std::move(name)), content(std::move(content)) {}

  /// Shown in lists.
  std::string name;
  /// Empty for every built-in item.
  std::string content;

  friend bool operator==(const VLSimpleSelectionGroupItem&, const VLSimpleSelectionGroupItem&) = default;
};

} // namespace quorin
