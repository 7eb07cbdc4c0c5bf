#pragma once

// The kinds of pane a page can hold, one per pane class, in this order. The raw value is the
// case name.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/foundation/raw_value_table.h"

namespace vlo {

enum class VLOPaneType : std::uint8_t {
  picker,
  dropdown,
  imageButton,
  stats,
  numberfield,
  textfield,
  multiclass,
  list,
  wrappingList,
  review,
  textbox,
  colorPicker,
  iconPicker,
  card,
};

inline constexpr platform::foundation::RawValueTable<VLOPaneType, 14> kVLOPaneTypeRawValues{
    {"picker", "dropdown", "imageButton", "stats", "numberfield", "textfield", "multiclass", "list",
     "wrappingList", "review", "textbox", "colorPicker", "iconPicker", "card"}};

constexpr std::string_view rawValue(VLOPaneType type) {
  return kVLOPaneTypeRawValues.rawValue(type);
}

/// True for the text field, number field and text box panes, which hold their page as editing
/// delegate and take the keyboard when the form moves to their page.
constexpr bool isEditingPane(VLOPaneType type) {
  return type == VLOPaneType::textfield || type == VLOPaneType::numberfield || type == VLOPaneType::textbox;
}

} // namespace vlo
