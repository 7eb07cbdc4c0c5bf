#pragma once

// A label in the bold sans-serif face that the program's badges draw their letters in, drawn as a
// screen draws its labels (from the glyph cache) at `x`: it leaves its position within a pixel on
// the face, where Qt then draws that thread's scaled text in the face.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace platform::graphics::testing {

inline void drawBoldLabelAt(int pixelSize, double x) {
  QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QFont font;
  font.setFamilies({QStringLiteral("sans-serif")});
  font.setWeight(QFont::Bold);
  font.setPixelSize(pixelSize);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(QPointF(x, 24), QStringLiteral("k"));
}

} // namespace platform::graphics::testing
