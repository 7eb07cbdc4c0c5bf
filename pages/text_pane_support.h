#pragma once

// What the text field, text box and number field panes share: the toolbar's moves, the paste
// rule, the editing banner through the page, the trimmed end of editing, the field colours, and
// where the page placed the pane and how a control follows the keyboard.

#include <functional>
#include <optional>
#include <string>

#include "pages/kit/kit_colors.h"
#include "platform/foundation/text.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/view.h"

namespace vlo {

class VLOPane;

enum class PaneMove : std::uint8_t { left, right };

/// Logs "move left" or "move right", then asks the pane's page, if any, to move the form.
void movePane(VLOPane& pane, PaneMove move);

/// Tells the pane's page, if any, that editing began or ended (the page shows or hides its banner).
void reportEditing(VLOPane& pane, bool began);

/// Trims white space and line breaks from both ends of the text of `input`, writes the trimmed
/// text back, tells the pane's page that editing ended and returns the text.
template <class TextInput>
std::string finishEditing(VLOPane& pane, TextInput& input) {
  std::string text = platform::foundation::trimmingWhitespaceAndNewlines(input.text());
  input.setText(text);
  reportEditing(pane, false);
  return text;
}

/// The pasteboard's text when it is not blank (spaces and tabs only); none otherwise.
std::optional<std::string> pastableText();

/// Logs "toolbarPastePressed", then inserts the pastable text, if any, at the cursor of `input`.
void pasteInto(platform::ui::TextInput& input);

/// The field colours of the appearance of the moment: the dark panel behind white text and
/// cursor, or `lightBackground` behind black ones.
/// Made for text fields and text views.
template <class TextInput>
void colorPaneInput(TextInput& input, platform::graphics::Color lightBackground = kLightPanelColor);

/// The frame of the area the page placed the pane in, in the page's coordinates; none while the
/// pane is not on a page.
std::optional<platform::graphics::Rect> pageAreaFrame(const VLOPane& pane);

/// The main screen's height in points.
double screenHeight();

/// Runs `changes` animated as the panes follow the keyboard: 0.2 seconds after 0.1 seconds.
void animateKeyboardMove(const std::function<void()>& changes);

/// Lets `control` leave its layout constraints (or return to them), then animates it as the panes
/// follow the keyboard to its frame as `change` makes it over.
void moveWithKeyboard(platform::ui::View& control, bool leaveConstraints,
                      const std::function<void(platform::graphics::Rect&)>& change);

} // namespace vlo
