#include "platform/ui/attributed_paragraphs.h"

#include <algorithm>
#include <array>
#include <latch>
#include <optional>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QThread>

#include "platform/foundation/worker_threads.h"
#include "platform/ui/text_format.h"

namespace platform::ui {

using foundation::AttributedString;
using foundation::ParagraphAlignment;

namespace {

// Four workers shape Monk's description (7,600 characters) in about a quarter of the time; more
// only add threads that each load the fonts again.
constexpr int kMostShapingWorkers = 4;
// About a millisecond of shaping: below it, handing the text over costs more than it saves.
constexpr std::size_t kSmallestTextOnWorkers = 2000;

std::size_t smallestShapedOnWorkers = kSmallestTextOnWorkers;

Qt::Alignment paragraphQtAlignment(ParagraphAlignment alignment) {
  constexpr std::array<Qt::AlignmentFlag, 4> kFlags{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                                    Qt::AlignJustify};
  return kFlags[static_cast<std::size_t>(alignment)];
}

int utf16Length(const std::string& text, std::size_t from, std::size_t to) {
  return static_cast<int>(QString::fromUtf8(text.data() + from, static_cast<qsizetype>(to - from)).size());
}

// The formats of the runs that fall inside the paragraph at bytes [start, end) of `text`.
QList<QTextLayout::FormatRange> paragraphFormats(const AttributedString& text, const graphics::Font& base,
                                                 std::size_t start, std::size_t end) {
  QList<QTextLayout::FormatRange> formats;
  for (const foundation::AttributeRun& run : text.runs()) {
    const std::size_t from = std::max(run.location, start);
    const std::size_t to = std::min(run.location + run.length, end);
    if (from >= to) continue;
    QTextLayout::FormatRange range;
    range.start = utf16Length(text.string(), start, from);
    range.length = utf16Length(text.string(), from, to);
    range.format = charFormat(base, run.attributes);
    formats.push_back(range);
  }
  return formats;
}

// `font` with a QFont private part of its own. Copies of a QFont share one, in which each thread
// that lays out with it sets a font engine of its own thread: a worker's copies of this one are
// read and written by that worker alone. Made on the thread that owns `font`.
graphics::Font fontOfItsOwn(const graphics::Font& font) {
  // A size set anew gives the copy its own part; the size set back makes it equal to `font`.
  return font.withSize(font.pointSize() + 1).withSize(font.pointSize());
}

// Kept while the application object lives, so that the next long text finds the fonts its threads
// loaded: their font caches must go before Qt's font database does, and the threads must have
// ended (joined) before the process does.
foundation::WorkerThreads* shapingWorkers() {
  static foundation::WorkerThreads* workers = nullptr;
  if (workers == nullptr && QCoreApplication::instance() != nullptr) {
    workers = new foundation::WorkerThreads(
        static_cast<std::size_t>(std::clamp(QThread::idealThreadCount() - 1, 1, kMostShapingWorkers)));
    qAddPostRoutine([] { delete std::exchange(workers, nullptr); });
  }
  return workers;
}

// The paragraphs split into `parts` runs of neighbours of about equal length.
std::vector<std::pair<std::size_t, std::size_t>> shapingShares(const std::vector<TextParagraph>& paragraphs,
                                                               std::size_t parts) {
  std::size_t total = 0;
  for (const TextParagraph& paragraph : paragraphs)
    total += paragraph.end - paragraph.start + 1;
  std::vector<std::pair<std::size_t, std::size_t>> shares;
  std::size_t first = 0;
  std::size_t done = 0;
  for (std::size_t index = 0; index < paragraphs.size(); ++index) {
    done += paragraphs[index].end - paragraphs[index].start + 1;
    const bool lastPart = shares.size() + 1 == parts;
    if (!lastPart && done * parts >= total * (shares.size() + 1)) {
      shares.emplace_back(first, index + 1);
      first = index + 1;
    }
  }
  if (first < paragraphs.size()) shares.emplace_back(first, paragraphs.size());
  return shares;
}

} // namespace

std::vector<TextParagraph> textParagraphs(const std::string& text) {
  std::vector<TextParagraph> paragraphs;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    const std::size_t next = end + 1;
    if (end > start && text[end - 1] == '\r') --end;
    paragraphs.push_back({start, end});
    start = next;
  }
  return paragraphs;
}

std::unique_ptr<QTextLayout> paragraphLayout(const AttributedString& text, TextParagraph paragraph,
                                             const ParagraphStyle& style, const QFont& layoutFont) {
  const auto [start, end] = paragraph;
  auto layout = std::make_unique<QTextLayout>(
      QString::fromUtf8(text.string().data() + start, static_cast<qsizetype>(end - start)), layoutFont);
  layout->setFormats(paragraphFormats(text, style.base, start, end));
  const auto alignment = end > start ? text.attributes(start).alignment : std::nullopt;
  QTextOption option(alignment ? paragraphQtAlignment(*alignment) : style.alignment);
  option.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  return layout;
}

ParagraphLines breakParagraph(QTextLayout& layout, double width, double top, std::size_t mostLines) {
  ParagraphLines lines;
  double y = top;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition({0, y});
    y += line.height();
    lines.heights.push_back(line.height());
    lines.width = std::max(lines.width, line.naturalTextWidth());
    if (mostLines > 0 && lines.heights.size() >= mostLines) break;
  }
  layout.endLayout();
  return lines;
}

std::size_t smallestTextOnWorkers() {
  return smallestShapedOnWorkers;
}

void setSmallestTextOnWorkers(std::size_t bytes) {
  smallestShapedOnWorkers = bytes;
}

bool breaksOnWorkers(std::size_t bytes, std::size_t paragraphs) {
  return bytes >= smallestShapedOnWorkers && paragraphs > 1 && shapingWorkers() != nullptr;
}

std::vector<ParagraphLines> breakOnWorkers(const AttributedString& text,
                                           const std::vector<TextParagraph>& paragraphs,
                                           const ParagraphStyle& style, double width,
                                           const BreakParagraphHere& firstShareHere) {
  std::vector<ParagraphLines> lines(paragraphs.size());
  foundation::WorkerThreads* workers = shapingWorkers();
  const std::size_t here = firstShareHere ? 1 : 0;
  const auto shares = shapingShares(paragraphs, workers->count() + here);
  // This thread waits here, so `text` and `lines` outlive every worker's use of them; each worker
  // writes only its own paragraphs' lines.
  std::latch done(static_cast<std::ptrdiff_t>(shares.size() - std::min(here, shares.size())));
  for (std::size_t share = here; share < shares.size(); ++share) {
    ParagraphStyle own{fontOfItsOwn(style.base), style.alignment, style.wrap};
    workers->run([&, first = shares[share].first, last = shares[share].second, own = std::move(own)] {
      for (std::size_t index = first; index < last; ++index) {
        const std::unique_ptr<QTextLayout> layout =
            paragraphLayout(text, paragraphs[index], own, own.base.qFont());
        lines[index] = breakParagraph(*layout, width, 0, 0);
      }
      done.count_down();
    });
  }
  if (here > 0 && !shares.empty())
    for (std::size_t index = shares.front().first; index < shares.front().second; ++index)
      lines[index] = firstShareHere(index);
  done.wait();
  return lines;
}

} // namespace platform::ui
