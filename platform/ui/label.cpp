#include "platform/ui/label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "platform/foundation/assert.h"
#include "platform/ui/accessible_view.h"
#include "platform/ui/attributed_paragraphs.h"
#include "platform/ui/glyph_shift.h"
#include "platform/ui/line_break_cache.h"
#include "platform/ui/long_word_cut.h"
#include "platform/ui/shaped_line_cache.h"
#include "platform/ui/text_picture.h"
#include "platform/ui/widget_clip.h"

namespace platform::ui {

using foundation::AttributedString;
using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kHugging = 251;
constexpr double kDefaultFontSize = 17;
constexpr double kUnbounded = 1e7;
constexpr double kTextShadowOffset = 1;

using TextLines = LineBreakCache::Lines;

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
  foundation::unreachable("unknown text alignment");
}

QString withoutTrailingSpace(const QString& line) {
  qsizetype end = line.size();
  while (end > 0 && line.at(end - 1).isSpace())
    --end;
  return line.left(end);
}

// `line` ending in an ellipsis, shortened from the right until it fits `width`.
QString withEllipsis(const QString& line, const QFontMetricsF& metrics, double width) {
  return metrics.elidedText(withoutTrailingSpace(line) + QString(QChar(0x2026)), Qt::ElideRight, width);
}

// Whether `line` measures in the layout that draws it as the font's metrics measure it: not when
// it holds a control character, a line or paragraph separator, a soft hyphen or an object, which
// the two may treat apart; and a long line is measured without keeping its layout.
bool measuresAsDrawn(const QString& line) {
  if (line.size() > LineBreakCache::longestText) return false;
  return std::none_of(line.cbegin(), line.cend(), [](QChar character) {
    const char16_t code = character.unicode();
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0xad || code == 0x2028 ||
           code == 0x2029 || code == 0xfffc;
  });
}

// The width of `line` as shown, without its trailing space: taken from the layout that draws it,
// which is kept, so the line is shaped once for measuring and drawing.
double shownWidth(const QString& line, const QFontMetricsF& metrics, const QFont& font) {
  const QString shown = withoutTrailingSpace(line);
  if (shown.isEmpty()) return 0;
  if (!measuresAsDrawn(shown)) return metrics.horizontalAdvance(shown);
  return ShapedLineCache::shared().line(shown, font)->lineAt(0).horizontalAdvance();
}

// Whether wrapping `paragraph` at `width` leaves it whole on one line, told from the layout that
// draws it. Qt looks at how far a glyph reaches past its advance only once the advance so far plus
// the font's farthest reach is over the width, and keeps the line when the advance plus the reach
// of its last glyph (the natural width) fits; widths compare in 64ths of a pixel. A paragraph with
// trailing space is left to the wrapping: the space shapes with the glyphs before it.
bool fitsOnOneLine(const QString& paragraph, const QFontMetricsF& metrics, const QFont& font, double width) {
  if (paragraph.isEmpty() || paragraph.back().isSpace() || !measuresAsDrawn(paragraph)) return false;
  const QTextLine line = ShapedLineCache::shared().line(paragraph, font)->lineAt(0);
  const double compared = std::floor(width * 64) / 64;
  const double reach = std::ceil(std::max(0.0, -metrics.minRightBearing()) * 64) / 64;
  return line.horizontalAdvance() + reach <= compared && line.naturalTextWidth() <= compared;
}

// Adds the lines Qt wraps `paragraph` into at `width` to `lines`, `maxLines` as `breakLines`
// counts them; false when the paragraph had more lines than that leaves room for.
bool wrapParagraph(const QString& paragraph, const QFont& font, double width, std::int64_t maxLines,
                   std::vector<QString>& lines) {
  const std::optional<CutText> cut = withLongWordsCut(paragraph, LongCharacters::shortened);
  QTextLayout layout(cut ? cut->text : paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    const qsizetype start = line.textStart();
    lines.push_back(
        cut ? cut->cuts.removedFrom(QStringView(cut->text).sliced(start, line.textLength()), start)
            : paragraph.mid(start, line.textLength()));
    // No line is made past the last one shown: the layout would put the whole rest of the text
    // into it when it ends.
    if (maxLines > 0 && std::ssize(lines) >= maxLines) {
      layout.endLayout();
      return start + line.textLength() >= layout.text().size();
    }
  }
  layout.endLayout();
  return true;
}

// Where a part of `paragraph` of about `length` code units ends so that it wraps as the whole
// paragraph does up to its last word: after a whole word, or inside a word long enough to be cut
// after enough of it to be cut as well.
qsizetype partEnd(const QString& paragraph, qsizetype length) {
  qsizetype wordStart = length;
  while (wordStart > 0 && !paragraph.at(wordStart - 1).isSpace())
    --wordStart;
  if (length - wordStart > kLongestWrappedWord) return length;
  const qsizetype cutLength = wordStart + kLongestWrappedWord + 1;
  qsizetype wordEnd = length;
  while (wordEnd < paragraph.size() && wordEnd < cutLength && !paragraph.at(wordEnd).isSpace())
    ++wordEnd;
  return wordEnd == cutLength && cutLength < paragraph.size() ? cutLength : wordEnd;
}

// As `wrapParagraph`, with a line limit, for a paragraph of any length: a long one is wrapped from
// its start only, on parts growing until one holds a line more than there is room for, so a label
// of a few lines never wraps a long text to its end.
bool wrapParagraphStart(const QString& paragraph, const QFont& font, double width, std::int64_t maxLines,
                        std::vector<QString>& lines) {
  constexpr qsizetype kFirstPart = 4096;
  for (qsizetype length = kFirstPart; maxLines > 0 && length < paragraph.size(); length *= 4) {
    const qsizetype end = partEnd(paragraph, length);
    if (end >= paragraph.size()) break;
    std::vector<QString> part = lines;
    if (wrapParagraph(paragraph.first(end), font, width, maxLines + 1, part)) continue;
    part.pop_back();
    lines = std::move(part);
    return false;
  }
  return wrapParagraph(paragraph, font, width, maxLines, lines);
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
      const std::optional<CutText> cut = withLongWordsCut(paragraph, LongCharacters::shortened);
      result.lines.push_back(cut ? cut->cuts.removedFrom(cut->text, 0) : paragraph);
      continue;
    }
    if (fitsOnOneLine(paragraph, metrics, font, width)) {
      result.lines.push_back(paragraph);
      continue;
    }
    if (!wrapParagraphStart(paragraph, font, width, maxLines, result.lines)) {
      truncated = true;
      break;
    }
  }
  if (truncated && !result.lines.empty())
    result.lines.back() = withEllipsis(result.lines.back(), metrics, width);
  for (QString& line : result.lines) {
    // A wrapped line keeps the space it broke at; only what shows must fit, leading spaces
    // included (a title indented with spaces keeps its indent), and the width measured is the
    // width checked, so a label at its own size never cuts its text.
    double shown = shownWidth(line, metrics, font);
    if (shown > width) {
      line = metrics.elidedText(line, Qt::ElideRight, width);
      shown = shownWidth(line, metrics, font);
    }
    result.width = std::max(result.width, shown); // a line that fits is measured once
  }
  return result;
}

// The same, kept for the next label that shows the text alike.
TextLines cachedLines(const QString& text, const QFont& font, double width, std::int64_t maxLines,
                      bool wrap) {
  return LineBreakCache::shared().lines({text, font, width, maxLines, wrap},
                                        [&] { return breakLines(text, font, width, maxLines, wrap); });
}

} // namespace

// The attributed text's paragraphs broken into lines at one width, stacked from y 0: the
// paragraphs [0, shown) hold lines (with `maxLines` above 0, those after the last line hold none).
struct TextBreaking {
  explicit TextBreaking(double width) : width(width) {}

  double width;
  std::vector<double> tops;            // of each shown paragraph's first line
  std::vector<std::size_t> lineCounts; // of each shown paragraph
  double textWidth = 0;
  double height = 0;
  double tallestLine = 0;

  std::size_t shown() const { return tops.size(); }
  double bottom(std::size_t paragraph) const {
    return paragraph + 1 < shown() ? tops[paragraph + 1] : height;
  }
  void add(const ParagraphLines& lines) {
    tops.push_back(height);
    lineCounts.push_back(lines.heights.size());
    for (const double line : lines.heights) {
      height += line;
      tallestLine = std::max(tallestLine, line);
    }
    textWidth = std::max(textWidth, lines.width);
  }
};

// The attributed text's paragraphs, each laid out with its runs' formats the first time it is
// broken here and keeping its glyphs, and the text's breakings at the last few widths measured.
// A long text is broken on workers: a paragraph is then shaped here only when it is drawn.
struct ShapedParagraphs {
  ShapedParagraphs(const AttributedString& text, ParagraphStyle style)
      : paragraphs(textParagraphs(text.string())), style(std::move(style)), layouts(paragraphs.size()),
        layoutWidths(paragraphs.size()) {}

  std::vector<TextParagraph> paragraphs;
  ParagraphStyle style;
  std::vector<std::unique_ptr<QTextLayout>> layouts; // none until broken here
  std::vector<std::optional<double>> layoutWidths;   // the width each layout's lines are broken at
  std::array<std::optional<TextBreaking>, 4> breakings;
  std::size_t nextBreaking = 0; // the oldest, replaced next
  const TextBreaking* current = nullptr;
};

namespace {

QTextLayout& paragraphLayoutAt(ShapedParagraphs& text, const AttributedString& string, std::size_t index) {
  std::unique_ptr<QTextLayout>& layout = text.layouts[index];
  if (!layout) layout = paragraphLayout(string, text.paragraphs[index], text.style, text.style.base.qFont());
  return *layout;
}

// Breaks the paragraphs here into lines at `width`, stacked from y 0; with `maxLines` above 0 the
// lines stop there.
TextBreaking breakParagraphsHere(ShapedParagraphs& text, const AttributedString& string, double width,
                                 std::int64_t maxLines) {
  TextBreaking breaking(width);
  std::size_t lineCount = 0;
  const auto most = static_cast<std::size_t>(std::max<std::int64_t>(0, maxLines));
  for (std::size_t index = 0; index < text.paragraphs.size(); ++index) {
    if (most > 0 && lineCount >= most) break;
    const ParagraphLines lines = breakParagraph(paragraphLayoutAt(text, string, index), width,
                                                breaking.height, most > 0 ? most - lineCount : 0);
    text.layoutWidths[index] = width;
    lineCount += lines.heights.size();
    breaking.add(lines);
  }
  return breaking;
}

// The paragraph's layout with the lines of `breaking`, broken again here when its lines were broken
// at another width (or on a worker).
QTextLayout& brokenParagraph(ShapedParagraphs& text, const AttributedString& string, std::size_t index,
                             const TextBreaking& breaking) {
  QTextLayout& layout = paragraphLayoutAt(text, string, index);
  if (text.layoutWidths[index] != breaking.width) {
    breakParagraph(layout, breaking.width, breaking.tops[index], breaking.lineCounts[index]);
    text.layoutWidths[index] = breaking.width;
  }
  return layout;
}

// What of `rect` (the painter's coordinates) the painter can draw on: within its own clip and the
// clip of the widget it paints (what shows of a label in a scroll view).
QRectF labelReachablePart(const QPainter& painter, const QRectF& rect) {
  QRectF reach = rect;
  if (painter.hasClipping()) reach &= painter.clipBoundingRect();
  if (const QRegion device = WidgetClip::drawable(painter); !device.isEmpty()) {
    bool invertible = false;
    const QTransform toPainter = painter.deviceTransform().inverted(&invertible);
    if (invertible) reach &= toPainter.mapRect(QRectF(device.boundingRect()));
  }
  return reach;
}

// Where a line `lineWidth` wide starts in a rectangle `width` wide, as QPainter::drawText aligns it.
double lineStart(Qt::Alignment alignment, double width, double lineWidth) {
  if (alignment & Qt::AlignRight) return width - lineWidth;
  if (alignment & Qt::AlignHCenter) return (width - lineWidth) / 2;
  return 0;
}

// Placed as QPainter::drawText places one line in its rectangle, vertically centred in the line
// from `y` down.
void drawLine(QPainter& painter, const std::shared_ptr<const QTextLayout>& layout, Qt::Alignment alignment,
              const Rect& rect, double y, double lineHeight) {
  if (layout->lineCount() == 0) return;
  const QTextLine line = layout->lineAt(0);
  const double x = rect.minX() + lineStart(alignment, rect.width(), line.naturalTextWidth());
  const double textHeight = line.y() + line.height();
  layout->draw(&painter, QPointF(x, y + (lineHeight - textHeight) / 2));
}

// A plain label's lines as it draws them, holding its own copy of all they are drawn from: a text
// drawn once is measured again on a later turn, when the label may be gone.
struct LinesDrawing {
  std::vector<QString> lines;
  QFont font;
  QColor color;
  std::optional<QColor> shadow;
  Qt::Alignment alignment;
  Rect rect;
  double top = 0;
  double lineHeight = 0;

  void operator()(QPainter& target) const {
    clearGlyphShiftBeforeOutlines(font);
    if (shadow) drawIn(target, *shadow, kTextShadowOffset);
    drawIn(target, color, 0);
  }

  void drawIn(QPainter& target, const QColor& pen, double offset) const {
    target.setPen(pen);
    double y = top + offset;
    for (const QString& line : lines) {
      drawLine(target, ShapedLineCache::shared().line(line, font), alignment, rect, y, lineHeight);
      y += lineHeight;
    }
  }
};

// From the left of a rectangle `width` wide, where its lines start and end; nothing for no glyphs.
std::pair<double, double> linesSpan(const std::vector<QString>& lines, const QFont& font,
                                    Qt::Alignment alignment, double width) {
  double start = width;
  double end = 0;
  for (const QString& line : lines) {
    const std::shared_ptr<const QTextLayout> layout = ShapedLineCache::shared().line(line, font);
    if (layout->lineCount() == 0) continue;
    const double lineWidth = layout->lineAt(0).naturalTextWidth();
    const double x = lineStart(alignment, width, lineWidth);
    start = std::min(start, x);
    end = std::max(end, x + lineWidth);
  }
  return start <= end ? std::pair(start, end) : std::pair(0.0, 0.0);
}

bool showsWithItsSuperviews(const View& view) {
  for (const View* shown = &view; shown != nullptr; shown = shown->superview())
    if (shown->isHidden()) return false;
  return true;
}

} // namespace

Label::Label(Rect frame) : View(frame), font_(graphics::Font::system(kDefaultFontSize)) {
  setUserInteractionEnabled(false);
  // A shade above the default, so that beside a text field or other plain view in a row it is
  // the other view that stretches, not the label.
  setContentHuggingPriority(kHugging, LayoutAxis::horizontal);
  setContentHuggingPriority(kHugging, LayoutAxis::vertical);
}

Label::~Label() = default;

void Label::forgetMeasuredSizes() {
  measuredSizes_.fill(std::nullopt);
  nextMeasuredSlot_ = 0;
  shownLines_.reset();
  shapedParagraphs_.reset();
}

void Label::textChanged() {
  forgetMeasuredSizes();
  invalidateIntrinsicContentSize();
  update();
}

void Label::setText(std::string text) {
  if (text == text_ && !attributedText_) return;
  text_ = std::move(text);
  attributedText_.reset();
  textChanged();
  announceAccessibleChange(*this, AccessibleChange::name);
}

void Label::setAttributedText(std::optional<foundation::AttributedString> text) {
  text_ = text ? text->string() : std::string();
  attributedText_ = std::move(text);
  textChanged();
  announceAccessibleChange(*this, AccessibleChange::name);
}

void Label::setFont(graphics::Font font) {
  font_ = std::move(font);
  textChanged();
}

void Label::setTextColor(graphics::Color color) {
  textColor_ = color;
  update();
}

void Label::setTextShadowColor(std::optional<graphics::Color> color) {
  textShadowColor_ = color;
  shownLines_.reset(); // its kept picture has or lacks the shadow
  update();
}

void Label::setTextAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  forgetMeasuredSizes(); // attributed text is laid out with it
  update();
}

void Label::setNumberOfLines(std::int64_t lines) {
  numberOfLines_ = std::max<std::int64_t>(0, lines);
  textChanged();
}

// One line ignores the width, so all its sizes share the unbounded entry.
Size Label::measured(double width) const {
  const double key = numberOfLines_ != 1 ? width : kUnbounded;
  for (const std::optional<MeasuredSize>& entry : measuredSizes_)
    if (entry && entry->width == key) return entry->size;
  std::optional<MeasuredSize>& slot = measuredSizes_[nextMeasuredSlot_];
  slot = layOutToMeasure(key);
  nextMeasuredSlot_ = (nextMeasuredSlot_ + 1) % kMeasuredSizes;
  return slot->size;
}

Label::MeasuredSize Label::layOutToMeasure(double width) const {
  ++textMeasurements_;
  const bool wrap = numberOfLines_ != 1;
  if (attributedText_) {
    const TextBreaking& lines = *attributedLines(width).current;
    return {width, {std::ceil(lines.textWidth), std::ceil(lines.height)}, {}};
  }
  TextLines lines = cachedLines(QString::fromStdString(text_), font_.qFont(), width, numberOfLines_, wrap);
  if (lines.lines.empty()) return {width, {0, 0}, {}};
  const Size size{std::ceil(lines.width),
                  std::ceil(lines.lineHeight * static_cast<double>(lines.lines.size()))};
  return {width, size, std::move(lines.lines), lines.lineHeight};
}

const Label::MeasuredSize* Label::measuredLines(double width) const {
  if (attributedText_) return nullptr;
  // One line is measured unbounded: that line shows as it is wherever it fits whole, unless the
  // text has more paragraphs, whose cut end depends on the width.
  const bool oneLine = numberOfLines_ == 1;
  if (oneLine && text_.find('\n') != std::string::npos) return nullptr;
  for (const std::optional<MeasuredSize>& entry : measuredSizes_)
    if (entry && !entry->lines.empty() &&
        (oneLine ? entry->width == kUnbounded && entry->size.width <= width : entry->width == width))
      return &*entry;
  return nullptr;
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

// Lines that do not fit are clipped at the bounds; the text starts at the top when it is taller.
void Label::drawAttributedText(QPainter& painter, const Rect& rect) {
  const TextBreaking& lines = *attributedLines(rect.width()).current;
  const double top = rect.minY() + std::max(0.0, (rect.height() - lines.height) / 2);
  painter.save();
  painter.setClipRect(rect.toQt(), Qt::IntersectClip);
  // Lines below what the painter can draw on are left out: a long text in a scroll view opens at
  // its top and shows a screen of it. Glyphs reach past their line's box, by less than a line.
  // The lines above are drawn (and clipped) as before: Qt fixes how finely a face's glyphs are
  // placed from the first glyph it draws, so every later text keeps its pixels.
  const QRectF reach = labelReachablePart(painter, rect.toQt());
  if (!reach.isEmpty()) {
    const double textTop = std::min(top, rect.minY()) - lines.tallestLine;
    const QRectF drawn(rect.minX(), textTop, rect.width(), reach.bottom() + lines.tallestLine - textTop);
    painter.setPen(textColor_.toQColor());
    for (std::size_t index = 0; index < lines.shown(); ++index) {
      // A paragraph none of whose lines the clip keeps draws nothing, so it is not laid out (a
      // pixel of margin over Qt's own test of each line).
      if (top + lines.bottom(index) < drawn.top() - 1 || top + lines.tops[index] > drawn.bottom() + 1)
        continue;
      brokenParagraph(*shapedParagraphs_, *attributedText_, index, lines)
          .draw(&painter, QPointF(rect.minX(), top), {}, drawn);
    }
  }
  painter.restore();
}

const ShapedParagraphs& Label::attributedLines(double width) const {
  const bool wrap = numberOfLines_ != 1;
  if (!shapedParagraphs_)
    shapedParagraphs_ = std::make_unique<ShapedParagraphs>(
        *attributedText_, ParagraphStyle{font_, qtAlignment(alignment_), wrap});
  ShapedParagraphs& text = *shapedParagraphs_;
  if (text.current != nullptr && text.current->width == width) return text;
  for (const std::optional<TextBreaking>& breaking : text.breakings)
    if (breaking && breaking->width == width) {
      text.current = &*breaking;
      return text;
    }
  // Lines without a limit need no line counted before a paragraph is broken, so the paragraphs can
  // break side by side.
  TextBreaking breaking(width);
  if (numberOfLines_ == 0 && breaksOnWorkers(attributedText_->length(), text.paragraphs.size())) {
    // A label that shows breaks the first paragraphs itself, into the layouts it draws its top
    // from; one that does not show leaves them all to the workers.
    double top = 0;
    const BreakParagraphHere breakHere = [&](std::size_t index) {
      ParagraphLines lines = breakParagraph(paragraphLayoutAt(text, *attributedText_, index), width, top, 0);
      text.layoutWidths[index] = width;
      for (const double line : lines.heights)
        top += line;
      return lines;
    };
    for (const ParagraphLines& paragraph :
         breakOnWorkers(*attributedText_, text.paragraphs, text.style, width,
                        showsWithItsSuperviews(*this) ? breakHere : nullptr))
      breaking.add(paragraph);
  } else {
    breaking = breakParagraphsHere(text, *attributedText_, width, numberOfLines_);
  }
  std::optional<TextBreaking>& slot = text.breakings[text.nextBreaking];
  text.nextBreaking = (text.nextBreaking + 1) % text.breakings.size();
  slot = std::move(breaking);
  text.current = &*slot;
  return text;
}

void Label::drawText(QPainter& painter, const Rect& rect) {
  if (text_.empty() || rect.width() <= 0) return;
  if (attributedText_) {
    drawAttributedText(painter, rect);
    return;
  }
  const ShownLines& shown = shownLines(rect.size);
  const std::vector<QString>& lines = shown.lines;
  const QFont& font = font_.qFont();
  const double lineHeight = shown.lineHeight;
  const double height = lineHeight * static_cast<double>(lines.size());
  const double top = rect.minY() + (rect.height() - height) / 2;
  const QColor color = textColor_.toQColor();
  const Qt::Alignment alignment = qtAlignment(alignment_);
  // Made once for the lines, colour and alignment: a scroll step redraws every label as it was.
  if (shown.content.isEmpty() || shown.contentColor != color.rgba64() ||
      shown.contentAlignment != alignment.toInt()) {
    QString content = QString::number(color.rgba64()) + QChar(0) + QString::number(alignment.toInt());
    if (textShadowColor_) content += QChar(0) + QString::number(textShadowColor_->toQColor().rgba64());
    // Grown once: a new row's labels make their key in the letter's frame.
    content.reserve(content.size() + std::accumulate(lines.begin(), lines.end(), qsizetype(0),
                                                     [](qsizetype size, const QString& line) {
                                                       return size + 1 + line.size();
                                                     }));
    for (const QString& line : lines) {
      content += QChar(0);
      content += line;
    }
    shownLines_->content = std::move(content);
    shownLines_->contentColor = color.rgba64();
    shownLines_->contentAlignment = alignment.toInt();
    shownLines_->span = linesSpan(lines, font, alignment, rect.width());
  }
  const QString& content = shown.content;
  // Glyphs reach past their line a little; the picture keeps only the pixels they touch, found
  // within the lines' own width (a title's few words in a row-wide label) rather than the label's.
  const double margin = std::ceil(lineHeight);
  const auto [start, end] = shown.span;
  const double areaTop = std::min(rect.minY(), top);
  const QRectF area =
      QRectF(rect.minX() + start, areaTop, end - start, std::max(rect.maxY(), top + height) - areaTop)
          .adjusted(-margin, -margin, margin, margin);
  const LinesDrawing drawing{
      lines,     font, color, textShadowColor_ ? std::optional(textShadowColor_->toQColor()) : std::nullopt,
      alignment, rect, top,   lineHeight};
  drawTextPicture(
      painter, content, area, font, [&](QPainter& target) { drawing(target); },
      [&]() -> std::function<void(QPainter&)> { return drawing; });
}

// Only whole lines that fit the height are shown; the last shown one takes the ellipsis.
const Label::ShownLines& Label::shownLines(Size size) const {
  if (shownLines_ && shownLines_->size == size) return *shownLines_;
  // The text was mostly broken to measure it already.
  const MeasuredSize* measured = measuredLines(size.width);
  TextLines lines = measured ? TextLines{measured->lines, 0, measured->lineHeight}
                             : cachedLines(QString::fromStdString(text_), font_.qFont(), size.width,
                                           numberOfLines_, numberOfLines_ != 1);
  const auto fitting = static_cast<std::size_t>(
      std::max(1.0, std::floor((size.height + 0.5) / std::max(lines.lineHeight, 1.0))));
  if (lines.lines.size() > fitting) {
    lines.lines.resize(fitting);
    lines.lines.back() = withEllipsis(lines.lines.back(), QFontMetricsF(font_.qFont()), size.width);
  }
  for (QString& line : lines.lines)
    line = withoutTrailingSpace(line);
  shownLines_ = ShownLines{size, std::move(lines.lines), lines.lineHeight, {}, 0, 0, {}};
  return *shownLines_;
}

std::vector<std::string> Label::displayedLines() const {
  if (attributedText_ || text_.empty() || bounds().width() <= 0) return {};
  std::vector<std::string> shown;
  for (const QString& line : shownLines(bounds().size).lines)
    shown.push_back(line.toStdString());
  return shown;
}

} // namespace platform::ui
