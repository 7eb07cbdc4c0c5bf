#pragma once

// Qt draws a text as outlines, not from its glyph cache, when the text is scaled (a picture's
// letters) or too large for the cache. Its FreeType engine then loads the outlines with the
// sub-pixel offset that the glyph last rasterised in the same face left on the face, which every
// size of that face on the thread shares: the same outline text comes out a few levels apart after
// another text was drawn. (Making a new size of the face sets the offset back to none.) Work drawn
// ahead whose outline text must come out as it would have later reads the outlines first.

#include <QFont>
#include <QPainterPath>

namespace platform::graphics {

/// The outline of an "@" in `font` as outline text is drawn now on this thread: on a thread that
/// never rasterised the face, as it is with no offset. Reading it changes nothing later drawing
/// sees, once `font` itself was used on this thread (which made its size).
QPainterPath outlineTextShape(const QFont& font);

} // namespace platform::graphics
