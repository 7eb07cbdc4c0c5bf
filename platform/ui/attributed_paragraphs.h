#pragma once

// The paragraphs of an attributed text as a label lays them out, one QTextLayout each, and the
// breaking of a long text's paragraphs on worker threads. Shaping (finding each character's glyph
// and its place) is most of a long text's cost, and each paragraph shapes on its own, so the
// workers shape the paragraphs side by side while the calling thread waits for their lines'
// heights: the text measures exactly, and the thread that draws shapes only the paragraphs that
// show. A worker lays out with fonts of its own (Qt keeps a font cache and font engines per
// thread) and frees its layouts before it finishes: nothing it shaped is drawn or kept.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QTextLayout>

#include "platform/foundation/attributed_string.h"
#include "platform/graphics/font.h"

namespace platform::ui {

/// A paragraph of a text: the bytes [start, end) of its string, without the line break.
struct TextParagraph {
  std::size_t start = 0;
  std::size_t end = 0;
};

/// The paragraphs of `text`, split at its line breaks ("\n" or "\r\n"); a final line break starts
/// none.
std::vector<TextParagraph> textParagraphs(const std::string& text);

/// How a label lays out the paragraphs of an attributed text: its runs' formats over `base`, and
/// `alignment` where a paragraph's own attributes give none.
struct ParagraphStyle {
  graphics::Font base;
  Qt::Alignment alignment;
  bool wrap = true;
};

/// `paragraph` of `text` in `layoutFont` (`style.base`'s font, or a copy of it that shares nothing
/// with another thread), with its runs' formats; not yet broken into lines.
std::unique_ptr<QTextLayout> paragraphLayout(const foundation::AttributedString& text,
                                             TextParagraph paragraph, const ParagraphStyle& style,
                                             const QFont& layoutFont);

/// The lines of a paragraph broken at a width.
struct ParagraphLines {
  std::vector<double> heights; // each line's, top to bottom
  double width = 0;            // the widest line's natural width
};

/// Breaks `layout` into lines of `width` stacked from `top`, at most `mostLines` of them (0: all).
ParagraphLines breakParagraph(QTextLayout& layout, double width, double top, std::size_t mostLines);

/// Whether a text of `bytes` in `paragraphs` is worth breaking on workers (a short one shapes faster
/// than it is handed over), and whether workers are there (not before the application object, nor
/// after it).
bool breaksOnWorkers(std::size_t bytes, std::size_t paragraphs);
/// The smallest text broken on workers, in bytes; tests move it to compare both ways.
std::size_t smallestTextOnWorkers();
void setSmallestTextOnWorkers(std::size_t bytes);

/// Breaks the paragraph of that index on the calling thread, the paragraphs before it broken.
using BreakParagraphHere = std::function<ParagraphLines(std::size_t paragraph)>;

/// Every paragraph of `text` broken into lines of `width`, with no limit on lines, shaped on worker
/// threads; returns when all are done. With `firstShareHere`, the calling thread breaks the first
/// paragraphs through it meanwhile, a share as long as a worker's, in order.
std::vector<ParagraphLines> breakOnWorkers(const foundation::AttributedString& text,
                                           const std::vector<TextParagraph>& paragraphs,
                                           const ParagraphStyle& style, double width,
                                           const BreakParagraphHere& firstShareHere = {});

} // namespace platform::ui
