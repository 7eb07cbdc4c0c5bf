#include "platform/graphics/outline_text_offset.h"

#include <thread>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace platform::graphics {
namespace {

QFont boldSans(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("sans-serif")});
  font.setWeight(QFont::Bold);
  font.setPixelSize(pixelSize);
  return font;
}

// A text drawn as any screen's text is: rasterised from the glyph cache, at `x`.
void drawAt(const QFont& font, double x) {
  QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(QPointF(x, 24), QStringLiteral("X"));
}

TEST(OutlineTextShape, IsUnshiftedOnlyWhileTheFacesLastRasterisedGlyphLeftNoOffset) {
  const QFont face = boldSans(100);
  QPainterPath unshifted;
  std::thread([&] { unshifted = outlineTextShape(face); }).join();
  ASSERT_FALSE(unshifted.isEmpty());
  drawAt(face, 0); // the font's own size made here, as drawing in it does
  struct Case {
    double x;      // where the last text was drawn
    int pixelSize; // a size of its own, so that its glyph is rasterised anew
    bool shifted;
  };
  const Case cases[] = {{3.25, 11, true}, {3.5, 12, true}, {3.75, 13, true},
                        {4.0, 14, false}, {3.5, 15, true}, {5, 16, false}};
  for (const Case& drawn : cases) {
    drawAt(boldSans(drawn.pixelSize), drawn.x);
    EXPECT_EQ(outlineTextShape(face) != unshifted, drawn.shifted) << drawn.x;
    EXPECT_EQ(outlineTextShape(face) != unshifted, drawn.shifted) << drawn.x << ", read again";
  }
}

} // namespace
} // namespace platform::graphics
