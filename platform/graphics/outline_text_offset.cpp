#include "platform/graphics/outline_text_offset.h"

#include <QRawFont>

namespace platform::graphics {

QPainterPath outlineTextShape(const QFont& font) {
  // The font's own size: a size made here would set the offset back. An "@" has points enough at
  // every position within a pixel that an offset shows in one of them at any size.
  const QRawFont face = QRawFont::fromFont(font);
  if (!face.isValid()) return {};
  const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("@"));
  return glyphs.isEmpty() ? QPainterPath() : face.pathForGlyph(glyphs.front());
}

} // namespace platform::graphics
