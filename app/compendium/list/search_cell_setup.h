#pragma once

// How the compendium list fills its rows: one content object, or one folder with its count; and the
// shadows the first rows of a search cast, made ahead.

#include "app/universal/forward.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace quorin {
class QuorinSearchCell;
}

namespace velmora {

/// On the turns in which the event loop is idle, one a turn: a spare search row at `rowSize`
/// dressed as each of a few of `objects` (one of each kind and source near their start) and drawn
/// offscreen without its texts and icon, so that the rows' shadows, which the first letter typed
/// into a list would otherwise blur on its own frame, are made, as long as `wanted` says yes; then,
/// a slice of about a millisecond a turn, the glyphs the rows' fonts and `searchFieldFont` (where
/// the letters typed show) can show at `devicePixelRatio` (printable ASCII, then the characters
/// `charactersBeyondAscii` gives in UTF-8), which that frame would otherwise rasterise; then
/// `afterwards`. The characters beyond ASCII are asked for, and `afterwards` run, only once the
/// function given back has been called (the texts they come from read), so the rows may be drawn
/// while the texts are still read; while `charactersBeyondAscii` gives none (they are still being
/// made), the turns wait for that function to be called again. Nothing while the rows of an earlier
/// call are still drawing and wanted; a gesture meanwhile waits for one row or slice at most.
std::function<void()> drawSearchRowsAhead(const UVLObjectList& objects, platform::graphics::Size rowSize,
                                          const platform::graphics::Font& searchFieldFont,
                                          double devicePixelRatio,
                                          std::function<std::optional<std::string>()> charactersBeyondAscii,
                                          std::function<bool()> wanted, std::function<void()> afterwards);
/// The text colour of a badge on `bubble`: white when its contrast with white is above 1.5, else
/// black.
platform::graphics::Color badgeTextColor(const platform::graphics::Color& bubble);

/// Name, subtitle, badge in the object's colour, and the source type's icon on the action button
/// (hidden without a source type); no count.
void setUp(quorin::QuorinSearchCell& cell, UVLObject& object);
/// As `setUp` but for the action button, left as it is: the row drawn ahead takes a row's texts so,
/// while the source icons wait for their first drawing (drawn earlier, their letters come out a few
/// levels apart).
void setUpTexts(quorin::QuorinSearchCell& cell, UVLObject& object);
/// The folder's name and count text beside `emoji` on its colour; nothing in it reacts to touches
/// and neither the count nor the action button shows.
void setUpFolder(quorin::QuorinSearchCell& cell, const std::string& name, const std::string& emoji,
                 const platform::graphics::Color& color, const std::string& countText);

} // namespace velmora
