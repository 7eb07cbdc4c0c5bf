/*
 * Checks that paragraphs broken on worker threads get exactly the line heights and widths that one
 * thread gives them, and that a text splits at the right bytes. A generated text goes through
 * textParagraphs, then through brokenHere for the expected lines and breakOnWorkers for the lines
 * under test. breakOnWorkers is called directly, so the size threshold in breaksOnWorkers plays no
 * part. It uses shapingWorkers() unchecked, so an application object must exist before these tests
 * run.
 */
#include "platform/ui/attributed_paragraphs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/font_library.h"

namespace platform::ui {
namespace {

using foundation::AttributedString;
using foundation::TextAttributes;

// Only red varies in the colour, which is enough to make two runs differ where everything else
// about them agrees.
TextAttributes runAttributes(std::optional<double> size, bool bold, bool italic, double red) {
  TextAttributes attributes;
  attributes.pointSize = size;
  attributes.bold = bold;
  attributes.italic = italic;
  attributes.foregroundColor = foundation::TextColor{red, 0.2, 0.3, 1};
  return attributes;
}

// Headings and bodies in several faces and sizes, runs that change only their colour mid-word,
// aligned paragraphs, empty ones, Windows line breaks, and characters the text's font lacks (drawn
// with a fallback font).
AttributedString mixedText(int paragraphs) {
  AttributedString text;
  for (int index = 0; index < paragraphs; ++index) {
    // Sizes cycle through 18, 23, 28 and 33 points: index 6 gives 18 + 2 * 5 = 28.
    TextAttributes heading = runAttributes(18 + index % 4 * 5, true, false, 0.7);
    if (index % 3 == 1) heading.alignment = foundation::ParagraphAlignment::center;
    text.append("Ågile Ki Étude " + std::to_string(index) + "\n", heading);
    TextAttributes body = runAttributes(std::nullopt, false, index % 2 == 1, 0.1);
    if (index % 3 == 2) body.alignment = foundation::ParagraphAlignment::justified;
    text.append("Flurry of Blows: after the Attack action, two unarmed strikes as a bonus action; ", body);
    text.append("Pati", runAttributes(std::nullopt, false, false, 0.9));
    // The three symbols take 3, 3 and 4 bytes in UTF-8 but 1, 1 and 2 UTF-16 units, so the run
    // after them gets a wrong start if bytes are taken for layout positions.
    text.append("ent Defence, a Step of the Wind (\u6b65 \u2192 \U0001F300) and fi", body);
    text.append("ve feet of Slow Fall.\r\n", runAttributes(13, false, false, 0.4));
    // The text before it already ended its line, so this break alone makes a paragraph of zero
    // length.
    if (index % 4 == 0) text.append("\n");
  }
  return text;
}

// What breaking each paragraph on this thread, one after the other, gives.
std::vector<ParagraphLines> brokenHere(const AttributedString& text,
                                       const std::vector<TextParagraph>& paragraphs,
                                       const ParagraphStyle& style, double width) {
  std::vector<ParagraphLines> lines;
  // The layout is a temporary that lives until breakParagraph returns; the lines kept hold plain
  // numbers and nothing of it.
  for (const TextParagraph& paragraph : paragraphs)
    lines.push_back(
        breakParagraph(*paragraphLayout(text, paragraph, style, style.base.qFont()), width, 0, 0));
  return lines;
}

TEST(AttributedParagraphsTest, WorkersBreakEveryParagraphAsOneThreadDoes) {
  FontLibrary::registerBundledFonts();
  const AttributedString text = mixedText(14);
  const std::vector<TextParagraph> paragraphs = textParagraphs(text.string());
  // 14 headings, 14 bodies and 4 empty paragraphs (indexes 0, 4, 8 and 12) make 32, enough to give
  // several to each share.
  ASSERT_GT(paragraphs.size(), 30u);
  struct Case {
    const char* base;
    Qt::Alignment alignment;
    bool wrap;
  };
  for (const Case& c :
       {Case{"Montserrat-Regular", Qt::AlignLeft, true}, Case{"Montserrat-Light", Qt::AlignRight, true},
        Case{"LiberationSans", Qt::AlignHCenter, true}, Case{"Montserrat-SemiBold", Qt::AlignLeft, false}}) {
    const ParagraphStyle style{FontLibrary::font(c.base, 15), c.alignment, c.wrap};
    // From one line per paragraph at 1e7 down to a width narrower than a character, where wrapping
    // has to break inside words.
    for (const double width : {1e7, 568.0, 233.5, 41.0, 1.0}) {
      SCOPED_TRACE(std::string(c.base) + " at " + std::to_string(width));
      const std::vector<ParagraphLines> expected = brokenHere(text, paragraphs, style, width);
      // All on workers, and the first share on this thread meanwhile, in order.
      std::vector<std::size_t> brokenHereInOrder;
      // Runs on the calling thread alone, so the list it fills needs no lock.
      const BreakParagraphHere here = [&](std::size_t index) {
        brokenHereInOrder.push_back(index);
        return breakParagraph(*paragraphLayout(text, paragraphs[index], style, style.base.qFont()), width, 0,
                              0);
      };
      // The empty function records nothing, so the order checked below comes from the second pass
      // only.
      for (const BreakParagraphHere& firstShare : {BreakParagraphHere(), here}) {
        const std::vector<ParagraphLines> lines = breakOnWorkers(text, paragraphs, style, width, firstShare);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t index = 0; index < lines.size(); ++index) {
          // Compared without tolerance: a worker's copy of the font must shape to the very same
          // numbers.
          EXPECT_EQ(lines[index].heights, expected[index].heights) << "paragraph " << index;
          EXPECT_EQ(lines[index].width, expected[index].width) << "paragraph " << index;
        }
      }
      // This thread broke the first paragraphs, each once and in order, and left the rest to the
      // workers. How long its share is follows the number of workers, so the machine's cores.
      ASSERT_FALSE(brokenHereInOrder.empty());
      // Holds with a single worker too, since the text is then still cut into two shares.
      EXPECT_LT(brokenHereInOrder.size(), paragraphs.size());
      for (std::size_t index = 0; index < brokenHereInOrder.size(); ++index)
        EXPECT_EQ(brokenHereInOrder[index], index);
    }
  }
}

TEST(AttributedParagraphsTest, ParagraphsEndAtLineBreaksAndAFinalBreakStartsNone) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> paragraphs;
  };
  // In "one\r\ntwo" the break is found at byte 4, the end steps back over "\r" to 3, and the next
  // paragraph starts at 5.
  for (const Case& c : std::vector<Case>{{"", {}},
                                         {"one", {{0, 3}}},
                                         {"one\n", {{0, 3}}},
                                         {"one\r\ntwo", {{0, 3}, {5, 8}}},
                                         {"\n\nx", {{0, 0}, {1, 1}, {2, 3}}},
                                         {"\r\n", {{0, 0}}}}) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (const TextParagraph& paragraph : textParagraphs(c.text))
      found.emplace_back(paragraph.start, paragraph.end);
    EXPECT_EQ(found, c.paragraphs) << c.text;
  }
}

} // namespace
} // namespace platform::ui
