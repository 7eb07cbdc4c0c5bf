#pragma once

// The bar over the keyboard of the sheet's text inputs: clear, paste and done, tinted with the
// app's colour. Both editable elements share it, and share what a paste reads.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/input_accessory_bar.h"

namespace vle {

struct VLEEditingToolbarActions {
  std::function<void()> clear;
  std::function<void()> paste;
  std::function<void()> done;
};

/// A flexible space, "🗑" (clear), "📋" (paste) and a done-style "Done"; the caller owns the bar.
platform::ui::InputAccessoryBar* makeEditingToolbar(VLEEditingToolbarActions actions);

/// The general pasteboard's text; none when it holds none or only blanks and tabs (a line break
/// counts as text).
std::optional<std::string> pastableText();

} // namespace vle
