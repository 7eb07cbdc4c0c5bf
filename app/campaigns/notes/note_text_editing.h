#pragma once

// What both note editors (the session notes screen and the journal's note card) do to the text
// they edit: search highlights drawn over the text and never stored, and the restyling of pasted
// text. Searching matches the typed text literally, ignoring letter case. A paste restyles only
// the pasted text, so the note's own styling around it stays as the user made it.

#include "platform/foundation/attributed_string.h"
#include "platform/graphics/color.h"
#include "platform/ui/text_input_delegate.h"

#include <string>

namespace platform::ui {
class TextView;
} // namespace platform::ui

namespace velmora::note_text {

/// The text size a paste leaves its runs at.
inline constexpr double kPastedTextSize = 15;

/// White in dark appearance, black otherwise.
platform::graphics::Color appearanceTextColor();
/// Yellow; in dark appearance yellow with 50 taken from each component, (205, 205, 0).
platform::graphics::Color highlightColor();

/// Highlights every match of `searchText` in the text view; an empty one only clears them.
void highlightMatches(platform::ui::TextView& textView, const std::string& searchText);
/// Clears the highlights and takes any background colour out of the text itself; returns the text
/// as it then stands, so that a save reads a long note once.
platform::foundation::AttributedString removeSearchHighlight(platform::ui::TextView& textView);
/// Gives the runs inside `pasted` (UTF-16 units) the pasted styling, no background and the
/// appearance's text colour; the rest of the text, the cursor and the selection stay.
void restylePastedRange(platform::ui::TextView& textView, platform::ui::TextRange pasted);

/// A run's styling after a paste: 15-point Montserrat, bold or italic when the run is drawn bold or
/// italic (by its face's name or its flags), light otherwise.
platform::foundation::TextAttributes pastedAttributes(platform::foundation::TextAttributes attributes);

/// The UTF-8 byte offset of the UTF-16 unit `unit` of `text` (its end when past it).
std::size_t byteOffsetOfUnit(std::string_view text, std::int64_t unit);

} // namespace velmora::note_text
