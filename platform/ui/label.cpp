#include "platform/ui/label.h"

#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kDefaultFontSize = 17;
constexpr double kUnbounded = 1e7;

struct TextLines {
  std::vector<QString> lines;
  double width = 0;
  double lineHeight = 0;
};

Qt::Alignment qtAlignment(TextAlignment alignment) {
  switch (alignment) {
  case TextAlignment::left:
  case TextAlignment::natural:
  case TextAlignment::justified:
    return Qt::AlignLeft;
  case TextAlignment::center:
    return Qt::AlignHCenter;
  case TextAlignment::right:
    return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

// Breaks `text` into lines no wider than `width` (hard breaks kept); with `maxLines` above 0 the
// lines stop there and the last one shown ends in an ellipsis when text was left over.
TextLines breakLines(const QString& text, const QFont& font, double width, std::int64_t maxLines, bool wrap) {
  TextLines result;
  const QFontMetricsF metrics(font);
  result.lineHeight = metrics.lineSpacing();
  if (text.isEmpty()) return result;
  const QStringList paragraphs = QString(text).replace("\r\n", "\n").split(QChar('\n'));
  bool truncated = false;
  for (const QString& paragraph : paragraphs) {
    if (maxLines > 0 && std::ssize(result.lines) >= maxLines) {
      truncated = true;
      break;
    }
    if (!wrap) {
      result.lines.push_back(paragraph);
      continue;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      if (maxLines > 0 && std::ssize(result.lines) >= maxLines) {
        truncated = true;
        break;
      }
      line.setLineWidth(width);
      result.lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    if (truncated) break;
  }
  if (truncated && !result.lines.empty())
    result.lines.back() = result.lines.back().trimmed() + QString(QChar(0x2026));
  for (QString& line : result.lines) {
    if (metrics.horizontalAdvance(line) > width) line = metrics.elidedText(line, Qt::ElideRight, width);
    result.width = std::max(result.width, metrics.horizontalAdvance(line.trimmed()));
  }
  return result;
}

} // namespace

Label::Label(Rect frame) : View(frame), font_(graphics::Font::system(kDefaultFontSize)) {
  setUserInteractionEnabled(false);
}

void Label::textChanged() {
  invalidateIntrinsicContentSize();
  update();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  textChanged();
}

void Label::setFont(graphics::Font font) {
  font_ = std::move(font);
  textChanged();
}

void Label::setTextColor(graphics::Color color) {
  textColor_ = color;
  update();
}

void Label::setTextAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  update();
}

void Label::setNumberOfLines(std::int64_t lines) {
  numberOfLines_ = std::max<std::int64_t>(0, lines);
  textChanged();
}

Size Label::measured(double width) const {
  const bool wrap = numberOfLines_ != 1;
  const TextLines lines = breakLines(QString::fromStdString(text_), font_.qFont(), wrap ? width : kUnbounded,
                                     numberOfLines_, wrap);
  if (lines.lines.empty()) return {0, 0};
  return {std::ceil(lines.width), std::ceil(lines.lineHeight * static_cast<double>(lines.lines.size()))};
}

Size Label::intrinsicContentSize() const {
  const double width = bounds().width() > 0 && numberOfLines_ != 1 ? bounds().width() : kUnbounded;
  return measured(width);
}

Size Label::sizeThatFits(Size size) const {
  return measured(size.width > 0 ? size.width : kUnbounded);
}

void Label::draw(QPainter& painter, const Rect& rect) {
  drawText(painter, rect);
}

void Label::drawText(QPainter& painter, const Rect& rect) {
  if (text_.empty() || rect.width() <= 0) return;
  const bool wrap = numberOfLines_ != 1;
  TextLines lines =
      breakLines(QString::fromStdString(text_), font_.qFont(), rect.width(), numberOfLines_, wrap);
  // Only whole lines that fit the height are shown; the last shown one takes the ellipsis.
  const auto fitting = static_cast<std::size_t>(
      std::max(1.0, std::floor((rect.height() + 0.5) / std::max(lines.lineHeight, 1.0))));
  if (lines.lines.size() > fitting) {
    lines.lines.resize(fitting);
    const QFontMetricsF metrics(font_.qFont());
    lines.lines.back() =
        metrics.elidedText(lines.lines.back() + QString(QChar(0x2026)), Qt::ElideRight, rect.width());
  }
  const double height = lines.lineHeight * static_cast<double>(lines.lines.size());
  double y = rect.minY() + (rect.height() - height) / 2;
  painter.setFont(font_.qFont());
  painter.setPen(textColor_.toQColor());
  for (const QString& line : lines.lines) {
    painter.drawText(QRectF(rect.minX(), y, rect.width(), lines.lineHeight),
                     static_cast<int>(qtAlignment(alignment_) | Qt::AlignVCenter), line.trimmed());
    y += lines.lineHeight;
  }
}

} // namespace platform::ui
