#pragma once

// The bar over the keyboard of the sheet's text inputs: clear, paste and done, tinted with the
// app's colour. Both editable elements share it, what a paste reads and how it goes in.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/text_input_delegate.h"

namespace vle {

struct VLEEditingToolbarActions {
  std::function<void()> clear;
  std::function<void()> paste;
  std::function<void()> done;
};

/// A flexible space, "🗑" (clear), "📋" (paste) and a done-style "Done"; the caller owns the bar.
platform::ui::InputAccessoryBar* makeEditingToolbar(VLEEditingToolbarActions actions);

/// The bar whose items call `element`'s toolbarClearPressed, toolbarPastePressed and
/// toolbarDonePressed. The element's own text input holds the bar, so it never outlives `element`.
template <class Element>
platform::ui::InputAccessoryBar* makeEditingToolbarFor(Element& element) {
  return makeEditingToolbar({[&element] { element.toolbarClearPressed(); },
                             [&element] { element.toolbarPastePressed(); },
                             [&element] { element.toolbarDonePressed(); }});
}

/// The general pasteboard's text; none when it holds none or only blanks and tabs (a line break
/// counts as text).
std::optional<std::string> pastableText();

/// Inserts the pastable text at the cursor of `input` (replacing the selection), made over by
/// `shape` when one is given; false, with nothing changed, when there is nothing to paste.
bool pasteInto(platform::ui::TextInput& input, std::string (*shape)(const std::string&) = nullptr);

} // namespace vle
