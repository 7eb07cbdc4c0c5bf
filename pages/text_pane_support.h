#pragma once

// What the text field, text box and number field panes share: the toolbar's moves, the paste
// rule, the editing banner through the page, and where the page placed the pane.

#include <functional>
#include <optional>
#include <string>

#include "platform/graphics/geometry.h"

namespace vlo {

class VLOPane;

enum class PaneMove : std::uint8_t { left, right };

/// Logs "move left" or "move right", then asks the pane's page, if any, to move the form.
void movePane(VLOPane& pane, PaneMove move);

/// Tells the pane's page, if any, that editing began or ended (the page shows or hides its banner).
void reportEditing(VLOPane& pane, bool began);

/// The pasteboard's text when it is not blank (spaces and tabs only); none otherwise.
std::optional<std::string> pastableText();

/// The frame of the area the page placed the pane in, in the page's coordinates; none while the
/// pane is not on a page.
std::optional<platform::graphics::Rect> pageAreaFrame(const VLOPane& pane);

/// The main screen's height in points.
double screenHeight();

/// Runs `changes` animated as the panes follow the keyboard: 0.2 seconds after 0.1 seconds.
void animateKeyboardMove(const std::function<void()>& changes);

} // namespace vlo
