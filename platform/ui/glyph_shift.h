#pragma once

// Qt keeps on a face the shift within a pixel of the last glyph it rendered in it, at any size, and
// loads the outlines of the glyphs it draws as paths (those over 64 pixels) with that shift still
// on: without clearing it, a large text would move by a fraction of a pixel with whichever text in
// its face was drawn before it.

#include <QFont>

namespace platform::ui {

/// Clears that shift from `font`'s face when Qt draws its glyphs as outlines; nothing otherwise.
void clearGlyphShiftBeforeOutlines(const QFont& font);

} // namespace platform::ui
