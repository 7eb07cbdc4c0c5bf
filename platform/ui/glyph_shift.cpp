#include "platform/ui/glyph_shift.h"

#include <QRawFont>

namespace platform::ui {
namespace {

// Qt draws a glyph of more pixels than this as an outline rather than from a kept image.
constexpr double kLargestGlyphImage = 64;

} // namespace

void clearGlyphShiftBeforeOutlines(const QFont& font) {
  // A face sized in pixels is set up at that size: a small one needs no look-up of its face, which
  // costs a search of the font cache for each font not drawn before (a new row's labels).
  if (font.pixelSize() > 0 && font.pixelSize() <= kLargestGlyphImage) return;
  QRawFont face = QRawFont::fromFont(font);
  if (!face.isValid() || face.pixelSize() <= kLargestGlyphImage) return;
  // Setting the face up at another size sets its transform afresh, with no shift.
  face.setPixelSize(face.pixelSize() + 1);
}

} // namespace platform::ui
