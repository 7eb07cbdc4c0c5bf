#include "app/ui/views/circular_label.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <QFontMetricsF>

#include "platform/foundation/text.h"

namespace velmora {

namespace {

constexpr double kCircularLabelInset = 5;

// Measuring is most of the drawing's cost, one character at a time: the metrics of the font last
// measured are kept (a web draws many names in one font).
const QFontMetricsF& metricsOf(const QFont& font) {
  static QFont measured;
  static std::optional<QFontMetricsF> metrics;
  if (!metrics || measured != font) {
    measured = font;
    metrics.emplace(font);
  }
  return *metrics;
}

QSizeF textSize(const std::string& text, const platform::graphics::Font& font) {
  const QFontMetricsF& metrics = metricsOf(font.qFont());
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

} // namespace

double CircularLabel::arcRadius() const {
  const double textHeight = text().empty() ? 0 : textSize(text(), font()).height();
  const auto size = bounds().size;
  return std::min(size.width, size.height) / 2 - textHeight + kCircularLabelInset;
}

void CircularLabel::draw(QPainter& painter, const platform::graphics::Rect& /*rect*/) {
  drawTextOnArc(&painter);
}

void CircularLabel::drawTextOnArc(QPainter* context) {
  if (context == nullptr) return;
  const std::vector<std::string> characters = platform::foundation::characters(text());
  if (characters.empty()) return;
  context->save();
  context->translate(bounds().center().toQt());
  const double radius = arcRadius();
  if (radius <= 0) return;
  std::vector<double> arcs;
  double total = 0;
  for (const std::string& character : characters) {
    // The angle of a chord as long as the character is wide; a character wider than the circle
    // takes half of it.
    arcs.push_back(2 * std::asin(std::min(1.0, textSize(character, font()).width() / (2 * radius))));
    total += arcs.back();
  }
  const double direction = clockwise ? -1 : 1;
  const double turn = clockwise ? -std::numbers::pi / 2 : std::numbers::pi / 2;
  double theta = angle - direction * total / 2;
  for (std::size_t index = 0; index < characters.size(); ++index) {
    theta += direction * arcs[index] / 2;
    drawCharacter(characters[index], *context, radius, theta, theta + turn);
    theta += direction * arcs[index] / 2;
  }
  context->restore();
}

void CircularLabel::drawCharacter(const std::string& character, QPainter& context, double radius,
                                  double angle, double rotation) {
  context.save();
  context.translate(radius * std::cos(angle), -radius * std::sin(angle));
  context.rotate(-rotation * 180 / std::numbers::pi);
  const QSizeF size = textSize(character, font());
  context.translate(-size.width() / 2, -size.height() / 2);
  context.setFont(font().qFont());
  context.setPen(textColor().toQColor());
  context.drawText(QRectF(QPointF(0, 0), size), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(character));
  context.restore();
}

} // namespace velmora
