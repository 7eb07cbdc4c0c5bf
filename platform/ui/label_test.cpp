/*
 * Checks a label's measuring, line breaking and drawing against Qt itself: font metrics and text
 * layouts for sizes and lines, a plain painter for pixels. Many tests compare a label that has
 * already measured or painted with one made afresh, since a label keeps measured sizes, broken
 * lines, shaped glyphs and pictures, and anything kept past a change would show as a difference.
 * Those tests depend on order: measure or paint first, then change, then compare. Others show a
 * window of a long text and compare it with a crop of the whole. Helpers at namespace scope build
 * the reference wrapping, the awkward texts and fonts, and the switch that sends text breaking to
 * workers.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "platform/services/main_queue.h"
#include "platform/ui/attributed_paragraphs.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/shaped_line_cache.h"

namespace platform::ui {
namespace {

// Height of one line in the label's present font, not rounded. Callers multiply it by a number of
// lines and round up once afterwards, as the label is expected to do: three lines of 20.4 make
// 61.2 and so 62, where rounding each line first would give 63. Call it again after changing the
// font.
double lineHeight(const Label& label) {
  return QFontMetricsF(label.font().qFont()).lineSpacing();
}

TEST(LabelTest, SingleLineIntrinsicSizeIsTheWholeText) {
  Label label;
  label.setText("Armor Class");
  const QFontMetricsF metrics(label.font().qFont());
  const graphics::Size size = label.intrinsicContentSize();
  // Both dimensions are the font's own measure rounded up to whole points, so the frame is not a
  // fraction narrower than the text it has to hold.
  EXPECT_EQ(size.width, std::ceil(metrics.horizontalAdvance("Armor Class")));
  EXPECT_EQ(size.height, std::ceil(metrics.lineSpacing()));
  // An empty text measures zero in both directions; it does not keep the height of one blank line.
  label.setText("");
  EXPECT_EQ(label.intrinsicContentSize(), (graphics::Size{0, 0}));
}

TEST(LabelTest, AtItsOwnSizeALabelShowsItsWholeTextLeadingSpacesIncluded) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // Leading spaces are part of what is shown, while trailing ones are dropped from the displayed
  // line. The last case therefore expects eight characters from a text of eleven.
  const std::vector<Case> cases{{"  Discord", "  Discord"},
                                {"    Patch Notes", "    Patch Notes"},
                                {"Rate Us", "Rate Us"},
                                {"Trailing   ", "Trailing"}};
  for (const Case& c : cases) {
    Label label;
    label.setFont(graphics::Font::system(17));
    label.setText(c.text);
    const graphics::Size size = label.intrinsicContentSize();
    label.setFrame({0, 0, size.width, size.height});
    EXPECT_EQ(label.displayedLines(), std::vector<std::string>{c.shown}) << c.text;
    const QFontMetricsF metrics(label.font().qFont());
    // A lower bound only: the size is rounded up, and it was measured from the whole text, which
    // for the last case still has its three trailing spaces.
    EXPECT_GE(size.width, metrics.horizontalAdvance(QString::fromStdString(c.shown))) << c.text;
  }
}

TEST(LabelTest, SizeThatFitsWrapsAndHonoursTheLineLimit) {
  Label label;
  label.setText("one two three four five six seven eight nine ten");
  // Taken while the label still has its default limit of one line, so this is the unwrapped width
  // that the widths below are fractions of.
  const double singleWidth = label.intrinsicContentSize().width;
  struct Case {
    std::int64_t lines;
    double expectedLines;
  };
  // At a third of the width the text needs at least three lines.
  for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
    label.setNumberOfLines(c.lines);
    const graphics::Size fitted = label.sizeThatFits({singleWidth / 3, 1000});
    // The height offered, 1000, has no influence on the result: the height follows from the number
    // of lines alone, two lines at limit 2 although the text needs more.
    EXPECT_EQ(fitted.height, std::ceil(lineHeight(label) * c.expectedLines)) << c.lines;
    // A label limited to one line does not wrap, so it reports the full width of its text even
    // when asked about a third of it. Only the wrapping case can be held to the width offered.
    if (c.lines != 1) {
      EXPECT_LE(fitted.width, std::ceil(singleWidth / 3)) << c.lines;
    }
  }
  label.setNumberOfLines(0);
  EXPECT_GE(label.sizeThatFits({singleWidth / 3, 1000}).height, std::ceil(lineHeight(label) * 3));
}

TEST(LabelTest, HardLineBreaksMakeLines) {
  Label label;
  label.setNumberOfLines(0);
  // A carriage return followed by a newline counts as one break, so the text makes three lines and
  // not four. The width of 1000 used below leaves no reason to wrap, which means the breaks alone
  // make the lines.
  label.setText("first\r\nsecond\nthird");
  EXPECT_EQ(label.sizeThatFits({1000, 1000}).height, std::ceil(lineHeight(label) * 3));
}

TEST(LabelTest, SizeToFitKeepsTheOrigin) {
  // Starts at one point by one point, so that keeping the old size could not pass for having
  // fitted it.
  Label label({5, 6, 1, 1});
  label.setText("Hit Points");
  label.sizeToFit();
  EXPECT_EQ(label.frame().origin, (graphics::Point{5, 6}));
  EXPECT_EQ(label.frame().size, label.intrinsicContentSize());
}

TEST(LabelTest, TouchesPassThroughToTheViewBehind) {
  View root({0, 0, 100, 100});
  // The label covers the whole root and lies in front of it, so the root can be the answer only if
  // the label itself declines the touch.
  auto* label = new Label({0, 0, 100, 100});
  label->setText("tap me");
  root.addSubview(label);
  EXPECT_EQ(root.hitTest({50, 50}), &root);
}

TEST(LabelTest, DrawsItsTextInItsColour) {
  Label label({0, 0, 120, 40});
  label.setText("WWWW");
  label.setTextColor(graphics::Color::fromRgb255(255, 0, 0));
  label.setTextAlignment(TextAlignment::center);
  const QImage image = label.renderedImage();
  bool foundRed = false;
  // Edges of glyphs are blended with the transparent background, so the test looks for one clearly
  // red pixel instead of the exact colour. An empty pixel reads as zero red and does not count.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      foundRed = foundRed || (image.pixelColor(x, y).red() > 150 && image.pixelColor(x, y).green() < 80);
  EXPECT_TRUE(foundRed);
}

// Qt draws glyphs of over 64 pixels as outlines: what was drawn before in the same face must not
// move them within a pixel.
TEST(LabelTest, ALargeTextDrawsTheSamePixelsWhateverItsFaceDrewBefore) {
  FontLibrary::registerBundledFonts();
  constexpr double kWidth = 300;
  // Makes a new label for each drawing, so nothing held by an earlier label object is reused. The
  // text is aligned right: its distance from the right edge stays the same when the width grows,
  // which the comparison below relies on.
  const auto large = [](double width) {
    Label label(Rect{{0, 0}, {width, 120}});
    label.setFont(FontLibrary::font("Montserrat-Medium", 80));
    label.setTextAlignment(TextAlignment::right);
    label.setText("d12");
    return label.renderedImage();
  };
  const QImage first = large(kWidth);
  // Small texts in the face at sizes drawn nowhere else: their glyphs are rendered afresh, each at
  // its own place within a pixel.
  int drawn = 0;
  for (const double size : {11.5, 12.75, 13.25, 14.5}) {
    Label small(Rect{{0, 0}, {500, 30}});
    small.setFont(FontLibrary::font("Montserrat-Medium", size));
    small.setText("The quick brown fox jumps over");
    (void)small.renderedImage();
    // Wider by whole pixels each time, so that no kept picture of the text stands in for drawing it.
    const int wider = 10 * ++drawn;
    // Cutting `wider` columns off the left lines the two pictures up again. In the first turn the
    // label is 310 wide and columns 10 to 309 are compared with the 300 of the first picture. A
    // step that was not a whole pixel would move the glyphs within a pixel and spoil the
    // comparison.
    const QImage again = large(kWidth + wider).copy(wider, 0, static_cast<int>(kWidth), first.height());
    EXPECT_EQ(again, first) << "after a text at " << size << " points";
  }
}

TEST(LabelTest, AShadowColourDrawsACopyOfTheTextUnderItAndNoneDrawsNone) {
  Label label({0, 0, 120, 40});
  label.setText("WWWW");
  label.setTextColor(graphics::Color::white());
  // Counts pixels that are both dark and clearly covered. The alpha test is needed because a fully
  // transparent pixel reads as black; white text is too light to count. A shadow at half opacity
  // has an alpha of about 128, well above the limit of 60.
  const auto darkPixels = [&] {
    const QImage image = label.renderedImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        dark += pixel.alpha() > 60 && pixel.lightness() < 60 ? 1 : 0;
      }
    return dark;
  };
  EXPECT_EQ(darkPixels(), 0);
  label.setTextShadowColor(graphics::Color(0, 0, 0, 0.5));
  EXPECT_GT(darkPixels(), 0) << "the kept picture is made again with the shadow";
  // Going back to none after a paint with the shadow checks the other direction: the picture with
  // the shadow must not be shown again.
  label.setTextShadowColor(std::nullopt);
  EXPECT_EQ(darkPixels(), 0);
}

// Boxes a word-and-a-half wider than a first line, so that the line with its trailing space
// is wider than the box while its characters fit.
struct WrapCase {
  const char* text;
  const char* firstLine; // the box is this wide, plus a point
  // Given to the label as it is, so 0 means no limit and the height of the box decides how many
  // lines show.
  std::int64_t numberOfLines;
  int linesTall; // the box's height in lines
  std::size_t expectedLines;
  bool complete; // every character shows, with no ellipsis
};

// Takes the ellipsis off the end of a line, all bytes of its UTF-8 form at once, and returns any
// other line unchanged. Comparing the result with the line therefore tells whether the line was
// cut.
std::string withoutEllipsis(std::string line) {
  const std::string ellipsis = "\u2026";
  if (line.ends_with(ellipsis)) line.resize(line.size() - ellipsis.size());
  return line;
}

TEST(LabelWrapTest, WrappedLinesKeepEveryCharacterAndOnlyTheLastShownMayBeCut) {
  // Both ways of running out of room appear here: a limit of 2 in a box ten lines tall, and no
  // limit in a box one or two lines tall. The second row has the same limit as the third but a
  // text that just fits, so reaching the limit alone must not add an ellipsis.
  const std::vector<WrapCase> cases{
      {"Swing the longsword at the goblin", "Swing the longsword", 0, 10, 2, true},
      {"Swing the longsword at the goblin", "Swing the longsword", 2, 10, 2, true},
      {"Swing the longsword at the goblin and the hobgoblin", "Swing the longsword", 2, 10, 2, false},
      {"Swing the longsword at the goblin and the hobgoblin", "Swing the longsword", 0, 1, 1, false},
      {"Swing the longsword at the goblin and the hobgoblin", "Swing the longsword", 0, 2, 2, false},
      {"Disadvantage on Dexterity saving throws", "Disadvantage on", 0, 10, 3, true},
      {"Antimagic\nfield", "Antimagic", 0, 10, 2, true},
      {"Antimagicfieldantimagicfield", "Antimagicfield", 0, 10, 2, true},
  };
  for (const WrapCase& c : cases) {
    Label label;
    label.setNumberOfLines(c.numberOfLines);
    label.setText(c.text);
    const QFontMetricsF metrics(label.font().qFont());
    // The extra point keeps the expected first line clear of the rounding edge, so it fits with
    // certainty. The behaviour exactly at the edge is tested separately with widths a fraction of
    // a pixel apart.
    const double width = metrics.horizontalAdvance(QString::fromUtf8(c.firstLine)) + 1;
    label.setFrame({0, 0, width, lineHeight(label) * c.linesTall});
    const std::vector<std::string> lines = label.displayedLines();
    ASSERT_EQ(lines.size(), c.expectedLines) << c.text << " in " << c.linesTall;
    // When a single line shows, it is also the last one and may end in an ellipsis, so it need not
    // equal the expected first line.
    if (lines.size() > 1) {
      EXPECT_EQ(lines.front(), c.firstLine) << c.text;
    }
    std::string shown;
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const bool last = index + 1 == lines.size();
      // The ellipsis is included in this measure: a cut line has to give up enough characters to
      // make room for it inside the box.
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(lines[index])), width) << lines[index];
      if (!last) {
        EXPECT_EQ(withoutEllipsis(lines[index]), lines[index]) << c.text << ": " << lines[index];
      }
      shown += withoutEllipsis(lines[index]);
    }
    std::string text = c.text;
    // Spaces at the end of a wrapped line are not shown and a newline only separates lines, so
    // neither can be found again by joining the lines. Both sides are compared without them, which
    // still catches a lost or repeated letter.
    std::erase_if(text, [](char character) { return character == ' ' || character == '\n'; });
    std::erase_if(shown, [](char character) { return character == ' '; });
    if (c.complete) {
      EXPECT_EQ(shown, text) << c.text;
      EXPECT_EQ(withoutEllipsis(lines.back()), lines.back()) << c.text;
    } else {
      // A cut text may lose characters only from its end: what shows, without the ellipsis, must
      // be the beginning of the text.
      EXPECT_TRUE(text.starts_with(shown)) << c.text << " shown as " << shown;
      EXPECT_NE(withoutEllipsis(lines.back()), lines.back()) << c.text;
    }
  }
}

// What a label wraps `text` into at `width` by Qt's own wrapping of each paragraph, every line
// measured by the font's metrics, without trailing space; and the widest line.
struct QtWrapping {
  // One entry for each line of each paragraph, in reading order.
  std::vector<std::string> lines;
  double width = 0;
};

// Builds the reference result. The text is split at newlines, each part is wrapped by a layout of
// its own, and the widest line is remembered over all of them. A carriage return is not treated as
// part of a break here, so texts passed in should separate paragraphs by a newline alone.
QtWrapping wrappedByQt(const QString& text, const QFont& font, double width) {
  QtWrapping wrapping;
  const QFontMetricsF metrics(font);
  QTextOption wrappingOption(Qt::AlignLeft);
  // Breaks between words where possible and inside a word only when the word alone is wider than
  // the line. Without the second part a long unbroken word would stick out of the width.
  wrappingOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split(QChar('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(wrappingOption);
    layout.beginLayout();
    while (true) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(width);
      // Qt counts the space at which it broke as part of the line, so it has to be trimmed before
      // the line is stored and measured. Measuring the trimmed text also keeps that space from
      // making the widest line wider.
      QString shown = paragraph.mid(line.textStart(), line.textLength());
      while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
      wrapping.lines.push_back(shown.toStdString());
      wrapping.width = std::max(wrapping.width, metrics.horizontalAdvance(shown));
    }
    layout.endLayout();
  }
  return wrapping;
}

// The widths where wrapping a paragraph into one line turns on a 64th of a pixel: its advance, its
// natural width (past its last glyph's overhang) and its advance plus the font's farthest overhang.
std::vector<double> edgeWidths(const QString& paragraph, const QFont& font) {
  QTextLayout layout(paragraph, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // Wide enough that the paragraph stays on one line, whose advance and natural width are then
  // those of the whole paragraph.
  line.setLineWidth(1e7);
  layout.endLayout();
  const double advance = line.horizontalAdvance();
  // The smallest right bearing is negative when some glyph reaches past its advance. Turned round
  // and held at zero or above, a bearing of -2.5 gives a reach of 2.5, and a positive bearing
  // gives none.
  const double reach = std::max(0.0, -QFontMetricsF(font).minRightBearing());
  std::vector<double> widths;
  // Four edges with five steps each give twenty widths. Qt lays text out in 64ths of a pixel, so
  // the steps cover one unit to either side and, with the half steps, widths that fall between two
  // units and have to be rounded.
  for (const double edge :
       {advance, line.naturalTextWidth(), advance + reach, std::ceil(line.naturalTextWidth())})
    for (const double step : {-1.0 / 64, -1.0 / 128, 0.0, 1.0 / 128, 1.0 / 64})
      widths.push_back(edge + step);
  return widths;
}

// Texts that shape in unusual ways, in the program's fonts: an italic reaches far past its advance.
const std::vector<std::string> kTrickyTexts{"Staff of Striking",
                                            "Potion of Healing",
                                            "office fluffy fjord ffl",
                                            "AVAVAV Ty To Wa",
                                            "Dragons \xF0\x9F\x90\x89\xF0\x9F\x94\xA5",
                                            "Дракон Огня",
                                            "火の竜 ドラゴン",
                                            "Mixed עברית text",
                                            "e\xCC\x81 combining",
                                            "non\xC2\xA0"
                                            "breaking",
                                            "Fighter\tLevel 3",
                                            "soft\xC2\xAD"
                                            "hyphen word",
                                            "  Leading spaces",
                                            "Trailing space  ",
                                            "Antimagicfieldantimagicfield",
                                            "Ring of\nfree action"};

std::vector<graphics::Font> trickyFonts() {
  // The faces asked for by name below come from the bundled fonts, so these are registered before
  // the list is built.
  FontLibrary::registerBundledFonts();
  return {graphics::Font::system(17), graphics::Font::system(20, graphics::FontWeight::bold),
          FontLibrary::font("Montserrat-Italic", 28), FontLibrary::font("Montserrat-SemiBold", 15)};
}

// A label takes a line's width from the kept layout that draws it, in place of the font's metrics.
TEST(LabelWrapTest, ALineDrawnIsAsWideAsTheFontMeasuresItToTheLastBit) {
  // A single cache serves every font and text of the test, so a line kept for one font has to stay
  // apart from the same characters in another.
  ShapedLineCache cache;
  for (const graphics::Font& font : trickyFonts()) {
    const QFontMetricsF metrics(font.qFont());
    for (const std::string& text : kTrickyTexts) {
      // Only the first paragraph is used, because a kept line is a single line without breaks. The
      // loop below reads the last character without a check for emptiness, so each text in the
      // list needs a character that is not blank before its first newline.
      QString line = QString::fromStdString(text).split(QChar('\n')).front();
      while (line.back().isSpace()) // as drawn
        line.chop(1);
      const double kept = cache.line(line, font.qFont())->lineAt(0).horizontalAdvance();
      const double measured = metrics.horizontalAdvance(line);
      // Compares the bytes of the two numbers, which is stricter than a comparison by value or
      // with a tolerance. A difference in the last bit could tip a rounding up or a test for
      // fitting to the other side, and the line would wrap differently from how it was measured.
      EXPECT_EQ(std::memcmp(&kept, &measured, sizeof kept), 0)
          << text << " in " << font.fontName() << ": " << kept << " against " << measured;
    }
  }
}

TEST(LabelWrapTest, WrapsAndMeasuresAsQtWrapsAndTheFontMeasuresAtEveryEdgeOfFitting) {
  for (const graphics::Font& font : trickyFonts()) {
    for (const std::string& text : kTrickyTexts) {
      const QString paragraph = QString::fromStdString(text).split(QChar('\n')).front();
      // The widths are the edges of the first paragraph, while the whole text is wrapped at them.
      // In a text of two paragraphs the second one breaks wherever that width happens to fall.
      for (const double width : edgeWidths(paragraph, font.qFont())) {
        const QtWrapping expected = wrappedByQt(QString::fromStdString(text), font.qFont(), width);
        // A new label for each width, so that no size measured at a neighbouring width a 128th of
        // a pixel away can answer in its place.
        Label label;
        label.setFont(font);
        label.setNumberOfLines(0);
        label.setText(text);
        const std::string what = text + " in " + font.fontName() + " at " + std::to_string(width);
        // The height of 0 in the request is no limit. The width expected is that of the widest
        // line rounded up, not the width offered.
        EXPECT_EQ(label.sizeThatFits({width, 0}),
                  (graphics::Size{std::ceil(expected.width),
                                  std::ceil(lineHeight(label) * static_cast<double>(expected.lines.size()))}))
            << what;
        // The frame gets the exact fractional width, because rounding it would step off the edge
        // under test. Ten lines of height leave room for the whole wrapped text.
        label.setFrame({0, 0, width, lineHeight(label) * 10});
        EXPECT_EQ(label.displayedLines(), expected.lines) << what;
      }
    }
  }
}

// A word far longer than a line (a name pasted a thousand times) wraps into lines that each fit
// and together keep every character, as a short word that does not fit breaks anywhere; a letter
// under thousands of marks shows with the first of them.
TEST(LabelWrapTest, AWordThousandsOfLinesLongWrapsIntoFullLinesKeepingEveryCharacter) {
  const auto repeated = [](std::string_view piece, int times) {
    std::string text;
    for (int index = 0; index < times; ++index)
      text += piece;
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    std::size_t fewestLines;
    std::string shown; // without blanks
  };
  const std::string letters = "Ember Lance " + std::string(100000, 'x') + " of the North";
  const std::string accented = std::string(20000, 'a') + "\u00e9\u00e9\u00e9" + std::string(20000, 'b');
  const std::string dragons = repeated("\U0001F409", 20000);
  // The line counts are lower bounds taken from the width of forty letters x: 100000 letters at
  // about 40 a line make at least 2500 lines. The pictographs are counted at about 20 a line. In
  // the last case only 31 of the 20000 marks are expected, so the letter and its marks make 32
  // characters.
  const std::vector<Case> cases{
      {"letters", letters, 100000 / 40, "EmberLance" + std::string(100000, 'x') + "oftheNorth"},
      {"letters beyond ASCII", accented, 40000 / 40, accented},
      {"pictographs", dragons, 20000 / 20, dragons},
      {"one letter under thousands of marks", "a" + repeated("\u0301", 20000), 1,
       "a" + repeated("\u0301", 31)},
  };
  // One label goes through all the cases, so each new text also has to replace the lines kept from
  // the one before.
  Label label;
  label.setFont(graphics::Font::system(17));
  label.setNumberOfLines(0);
  const QFontMetricsF metrics(label.font().qFont());
  const double width = metrics.horizontalAdvance(QString(40, QChar('x')));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    label.setText(c.text);
    // The label measures its own height and is then given exactly that, so the lines shown next
    // must be all of them; a height that came out short would cut the last line and fail the
    // comparison.
    const graphics::Size size = label.sizeThatFits({width, 0});
    label.setFrame({0, 0, width, size.height});
    const std::vector<std::string> lines = label.displayedLines();
    EXPECT_GE(lines.size(), c.fewestLines);
    std::string shown;
    for (const std::string& line : lines) {
      // The message shows only the first 80 bytes of the line.
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), width) << line.substr(0, 80);
      shown += line;
    }
    std::erase(shown, ' ');
    EXPECT_EQ(shown, c.shown);
  }
  // A label limited to one line is checked as well, since it does not wrap. At its own measured
  // size it has to show the same letter with 31 marks, and without an ellipsis.
  Label oneLine;
  oneLine.setNumberOfLines(1);
  oneLine.setText("a" + repeated("\u0301", 20000));
  const graphics::Size size = oneLine.intrinsicContentSize();
  oneLine.setFrame({0, 0, size.width, size.height});
  EXPECT_EQ(oneLine.displayedLines(), std::vector<std::string>{"a" + repeated("\u0301", 31)})
      << "on one line";
}

// A line limit ends the last line shown in an ellipsis exactly when text is left over, a word
// thousands of lines long included.
TEST(LabelWrapTest, ALineLimitEndsInAnEllipsisOnlyWhenTextIsLeftOver) {
  struct Case {
    const char* what;
    std::string text;
    bool leftOver;
  };
  const std::vector<Case> cases{
      {"two lines in two", "Ember Lance Ember Lance", false},
      {"three lines in two", "Ember Lance Ember Lance Ember Lance", true},
      {"a paragraph after the last line", "Ember Lance Ember Lance\nNorth", true},
      {"a word of two lines", std::string(20, 'x'), false},
      {"a word thousands of lines long", std::string(100000, 'x'), true},
  };
  Label label;
  label.setFont(graphics::Font::system(17));
  label.setNumberOfLines(2);
  // Wide enough for the two words and the space after them, so every further pair of words needs a
  // line of its own: two pairs fill the limit of two and a third pair is left over.
  const double width = QFontMetricsF(label.font().qFont()).horizontalAdvance("Ember Lance ");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    label.setText(c.text);
    // The height is measured under the limit and so is that of two lines. The limit, not a lack of
    // height, is what cuts the text.
    label.setFrame({0, 0, width, label.sizeThatFits({width, 0}).height});
    const std::vector<std::string> lines = label.displayedLines();
    ASSERT_EQ(lines.size(), 2U);
    // Text left over counts wherever it stands, whether in the same word, in later words or in a
    // paragraph that has not been started.
    EXPECT_EQ(lines.back().ends_with("\u2026"), c.leftOver) << lines.back();
  }
}

// A line limit shows the first lines of a long paragraph as wrapping it whole does, whichever word
// the limit falls in: ordinary words, a word of a few hundred letters, a word thousands long.
TEST(LabelWrapTest, ALineLimitShowsALongParagraphsFirstLinesAsWrappingItWhole) {
  // The phrase with its closing space has 25 characters, so the loop stops at 800 phrases, exactly
  // 20000 characters.
  std::string words;
  while (words.size() < 20000)
    words += "Ember Lance of the North ";
  // Cutting at 3950, which is 158 whole phrases, ends just after a space, so the 300 letters form
  // a word of their own reaching past character 4000. The next text cuts at 4000, or 160 phrases,
  // for the same reason. Changing the phrase or these numbers could glue the long word to the one
  // before it.
  const std::string aroundALongWord = words.substr(0, 3950) + std::string(300, 'x') + " " + words;
  const std::string inALongWord = words.substr(0, 4000) + std::string(30000, 'x') + " end";
  const std::vector<std::pair<const char*, std::string>> cases{
      {"ordinary words", words}, {"a word of 300 letters", aroundALongWord}, {"a long word", inALongWord}};
  Label label;
  label.setFont(graphics::Font::system(17));
  const double width = QFontMetricsF(label.font().qFont()).horizontalAdvance(QString(40, QChar('x')));
  // The limit is set before measuring, so the frame gets the height of the limited text. With a
  // limit of 0 the same steps give the complete wrapping that the limited ones are compared with.
  const auto shown = [&](const std::string& text, std::int64_t limit) {
    label.setNumberOfLines(limit);
    label.setText(text);
    label.setFrame({0, 0, width, label.sizeThatFits({width, 0}).height});
    return label.displayedLines();
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    const std::vector<std::string> whole = shown(text, 0);
    // Every limit around the first parts' ends, and one far past them.
    std::vector<std::int64_t> limits(100);
    std::iota(limits.begin(), limits.end(), 50);
    limits.push_back(400);
    for (std::int64_t limit : limits) {
      SCOPED_TRACE(limit);
      const std::vector<std::string> lines = shown(text, limit);
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(limit));
      // The last line is left out because the ellipsis changes it. The comparison reads as many
      // lines of the whole wrapping as it is given, so each text must wrap into at least one line
      // fewer than the largest limit: 20000 letters at about 40 a line make some 500, more than
      // the 399 needed.
      EXPECT_TRUE(std::equal(lines.begin(), lines.end() - 1, whole.begin()));
      EXPECT_TRUE(lines.back().ends_with("\u2026")) << lines.back();
    }
  }
}

// Without a size the run keeps none of its own, and the label's font size applies to it.
foundation::TextAttributes coloured(double red, double green, double blue, std::optional<double> size = {}) {
  foundation::TextAttributes attributes;
  attributes.foregroundColor = foundation::TextColor{red, green, blue, 1};
  attributes.pointSize = size;
  return attributes;
}

TEST(LabelTest, AttributedTextMeasuresWithItsRunFonts) {
  Label label;
  label.setText("WWWW");
  const graphics::Size plain = label.intrinsicContentSize();
  foundation::AttributedString text("WW", coloured(1, 0, 0));
  text.append("WW", coloured(0, 0, 1, 40));
  label.setAttributedText(text);
  EXPECT_EQ(label.text(), "WWWW");
  const graphics::Size rich = label.intrinsicContentSize();
  const QFontMetricsF small(label.font().qFont());
  const QFontMetricsF large(label.font().withSize(40).qFont());
  EXPECT_GT(rich.width, plain.width);
  // The width is the sum of the two runs, each measured in its own size; the larger size is the
  // label's own face at 40 points. The two points of tolerance leave room for rounding.
  EXPECT_NEAR(rich.width, small.horizontalAdvance("WW") + large.horizontalAdvance("WW"), 2);
  // On a line of mixed sizes the largest run sets the height.
  EXPECT_NEAR(rich.height, large.height(), 2);

  label.setNumberOfLines(0);
  foundation::AttributedString lines("one\ntwo\r\nthree");
  label.setAttributedText(lines);
  EXPECT_NEAR(label.sizeThatFits({1000, 1000}).height, 3 * small.height(), 3);

  label.setText("WWWW");
  EXPECT_FALSE(label.attributedText().has_value());
  // The label is still without a width, so although its limit is now 0 the text is measured
  // unbounded and stays on one line, as tall as at the beginning.
  EXPECT_EQ(label.intrinsicContentSize().height, plain.height);
  // The label holds plain text at this point, so clearing the attributed text has to empty that
  // too.
  label.setAttributedText(std::nullopt);
  EXPECT_EQ(label.text(), "");
  EXPECT_EQ(label.intrinsicContentSize(), (graphics::Size{0, 0}));
}

TEST(LabelTest, DrawsEachRunInItsOwnColour) {
  Label label({0, 0, 200, 60});
  // Green is used by neither run, so a green pixel in the picture would mean that the label's
  // colour was taken where a run has one of its own.
  label.setTextColor(graphics::Color::fromRgb255(0, 255, 0));
  foundation::AttributedString text("WWWW", coloured(1, 0, 0));
  text.append("WWWW", coloured(0, 0, 1));
  label.setAttributedText(text);
  const QImage image = label.renderedImage();
  // These starting values mean that nothing was found: -1 lies left of every column and the
  // image's width right of every column. The assertions after the loops reject them, so a missing
  // run cannot pass as one in the right order.
  int redMaxX = -1;
  int blueMinX = image.width();
  bool foundDefaultColour = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() > 150 && pixel.green() < 80 && pixel.blue() < 80) redMaxX = std::max(redMaxX, x);
      if (pixel.blue() > 150 && pixel.red() < 80 && pixel.green() < 80) blueMinX = std::min(blueMinX, x);
      foundDefaultColour = foundDefaultColour || (pixel.green() > 150 && pixel.red() < 80);
    }
  }
  ASSERT_GE(redMaxX, 0);
  ASSERT_LT(blueMinX, image.width());
  // The red run comes first, then the blue one; the label's own colour is not used.
  EXPECT_LT(redMaxX, blueMinX);
  EXPECT_FALSE(foundDefaultColour);
}

// Measured sizes are cached; each change below must drop them. Every case measures a label, changes
// it, and expects the sizes of a label made with the change from the start.
class LabelMeasuringTest : public ::testing::Test {
protected:
  struct Case {
    std::string name;
    // Runs before the label is first measured, so it belongs to the starting state and not to the
    // change. It may be empty.
    std::function<void(Label&)> setUp;
    std::function<void(Label&)> change;
    bool changesSize; // guards the case: a change that keeps the size could not show a stale one
  };

  static constexpr double kWidth = 120;
  static constexpr double kNarrowWidth = 60;

  static std::unique_ptr<Label> makeLabel(const Case& c, bool changed) {
    auto label = std::make_unique<Label>(graphics::Rect(0, 0, kWidth, 40));
    label->setNumberOfLines(0);
    label->setText("one two three four five six seven eight nine ten");
    // The basic state, the set-up and the change are applied in the same order for both kinds of
    // label. The only difference left is whether the label had measured anything before the
    // change.
    if (c.setUp) c.setUp(*label);
    if (changed) c.change(*label);
    return label;
  }

  static std::vector<graphics::Size> sizes(const Label& label) {
    // The label starts 120 wide, so its intrinsic size and the first fitted size are about the
    // same width. That leaves at most three different widths, fewer than the four sizes a label
    // keeps, so what was measured first is still kept when the change comes.
    return {label.intrinsicContentSize(), label.sizeThatFits({kWidth, 0}),
            label.sizeThatFits({kNarrowWidth, 0}), label.sizeThatFits({0, 0})};
  }

  static foundation::AttributedString sized(const std::string& text, double pointSize) {
    foundation::TextAttributes attributes;
    attributes.pointSize = pointSize;
    return foundation::AttributedString(text, attributes);
  }
};

TEST_F(LabelMeasuringTest, EveryChangeThatAffectsMeasuringGivesTheNewSize) {
  const std::string longer =
      "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
  // A change marked false leaves the sizes alone but may still alter the lines shown. A one-line
  // label in a narrower frame, for example, keeps its intrinsic size while its displayed line is
  // cut.
  const std::vector<Case> cases{
      {"text", nullptr, [&](Label& l) { l.setText(longer); }, true},
      {"attributed text", nullptr, [](Label& l) { l.setAttributedText(sized("one two three", 30)); }, true},
      {"attributed runs with the same characters",
       [](Label& l) { l.setAttributedText(sized("one two", 12)); },
       [](Label& l) { l.setAttributedText(sized("one two", 30)); }, true},
      {"attributed text removed", [](Label& l) { l.setAttributedText(sized("one two", 30)); },
       [](Label& l) { l.setAttributedText(std::nullopt); }, true},
      {"plain text over attributed text", [](Label& l) { l.setAttributedText(sized("one two", 30)); },
       [](Label& l) { l.setText("one two"); }, true},
      {"font", nullptr, [](Label& l) { l.setFont(l.font().withSize(30)); }, true},
      {"one line", nullptr, [](Label& l) { l.setNumberOfLines(1); }, true},
      {"two lines", nullptr, [](Label& l) { l.setNumberOfLines(2); }, true},
      {"several lines from one", [](Label& l) { l.setNumberOfLines(1); },
       [](Label& l) { l.setNumberOfLines(0); }, true},
      {"width of the bounds", nullptr,
       [](Label& l) {
         l.setFrame({0, 0, kNarrowWidth, 40});
       },
       true},
      {"one line cut by a narrower frame", [](Label& l) { l.setNumberOfLines(1); },
       [](Label& l) {
         l.setFrame({0, 0, kNarrowWidth, 40});
       },
       false},
      {"one line of two paragraphs",
       [](Label& l) {
         l.setNumberOfLines(1);
         l.setFrame({0, 0, 400, 40});
       },
       [](Label& l) { l.setText("one two\nthree"); }, false},
      {"alignment of attributed text",
       [](Label& l) { l.setAttributedText(sized("one two three four five", 17)); },
       [](Label& l) { l.setTextAlignment(TextAlignment::center); }, false},
  };
  for (const Case& c : cases) {
    const auto label = makeLabel(c, false);
    // This call fills the label's kept sizes, so it has to come before the change; without it
    // nothing old could be returned and the case would prove nothing.
    const std::vector<graphics::Size> before = sizes(*label);
    c.change(*label);
    const std::vector<graphics::Size> expected = sizes(*makeLabel(c, true));
    EXPECT_EQ(sizes(*label), expected) << c.name;
    // Drawing at a width measured shows the lines measuring broke: those of the change.
    EXPECT_EQ(label->displayedLines(), makeLabel(c, true)->displayedLines()) << c.name;
    if (c.changesSize) {
      EXPECT_NE(before, expected) << c.name;
    }
  }
}

// The lines drawn are kept between paints: every change that breaks the text otherwise shows
// the new lines at once, as a label made afresh would.
// Drawn lines keep their shaped glyphs between paints; each shows exactly where QPainter::drawText
// puts it in its line of the label, for every alignment, and again on later paints: the second
// keeps the pixels it drew, the third and fourth put them back.
TEST(LabelTest, KeptLinesDrawWhereThePainterWouldDrawTheText) {
  struct Case {
    const char* name;
    TextAlignment alignment;
    Qt::Alignment qtAlignment;
    std::int64_t lines;
    double height;
  };
  const std::vector<Case> cases{
      {"one line, leading", TextAlignment::natural, Qt::AlignLeft, 1, 40},
      {"one line, centred", TextAlignment::center, Qt::AlignHCenter, 1, 40},
      {"one line, trailing", TextAlignment::right, Qt::AlignRight, 1, 40},
      {"wrapped, centred, in a taller label", TextAlignment::center, Qt::AlignHCenter, 0, 90},
      {"cut to the lines that fit", TextAlignment::right, Qt::AlignRight, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Label label({0, 0, 150, c.height});
    label.setNumberOfLines(c.lines);
    label.setTextAlignment(c.alignment);
    label.setText("Quill and ink, a candle, and a map");
    const std::vector<std::string> lines = label.displayedLines();
    ASSERT_FALSE(lines.empty());

    // The reference starts transparent, like the picture of a label without a background, because
    // the two are compared as whole images.
    QImage expected(150, static_cast<int>(c.height), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setFont(label.font().qFont());
      painter.setPen(label.textColor().toQColor());
      const double spacing = lineHeight(label);
      // The lines are centred as one block: three lines of 20 in a height of 90 leave 30 over, so
      // the first begins at 15. The result may be a fraction of a pixel and is not rounded, since
      // rounding would move the glyphs.
      double y = (c.height - spacing * static_cast<double>(lines.size())) / 2;
      for (const std::string& line : lines) {
        // Each line gets a rectangle as wide as the label and exactly one spacing tall, so the
        // painter's own alignment flags place it across the label and within its line.
        painter.drawText(QRectF(0, y, 150, spacing), static_cast<int>(c.qtAlignment | Qt::AlignVCenter),
                         QString::fromStdString(line));
        y += spacing;
      }
    }
    EXPECT_EQ(label.renderedImage(), expected);
    EXPECT_EQ(label.renderedImage(), expected) << "painted again from the kept lines";
    EXPECT_EQ(label.renderedImage(), expected) << "its kept pixels put back";
    EXPECT_EQ(label.renderedImage(), expected) << "its kept pixels put back again";
  }
}

// A few words in a wide label, white, with a black shadow or none.
struct WideLabel {
  const char* name;
  TextAlignment alignment;
  const char* text;
  bool shadow = false;

  // Gives a new label at each call, identical in text, size and colours. A second one can
  // therefore share what was kept for the same content without sharing any state of the first
  // object.
  std::unique_ptr<Label> made() const {
    auto label = std::make_unique<Label>(graphics::Rect{0, 0, 320, 60});
    label->setNumberOfLines(0);
    label->setTextAlignment(alignment);
    if (shadow) label->setTextShadowColor(graphics::Color::black());
    label->setTextColor(graphics::Color::white());
    label->setText(text);
    return label;
  }
};

// A few words in a wide label: the pixels kept at the second paint and put back at later ones are
// all the text drew, wherever its alignment puts it, a shadow and lines of other widths included.
TEST(LabelTest, AShortTextInAWideLabelPutsBackAllItDrew) {
  const std::vector<WideLabel> cases{
      {"leading", TextAlignment::natural, "Wolf"},
      {"centred", TextAlignment::center, "Wolf"},
      {"trailing", TextAlignment::right, "Wolf"},
      {"trailing, with a shadow", TextAlignment::right, "Wolf", true},
      {"lines of other widths, centred", TextAlignment::center, "Ink\nA longer line of words"},
      {"lines of other widths, trailing", TextAlignment::right, "Ink\nA longer line of words"},
  };
  for (const WideLabel& c : cases) {
    SCOPED_TRACE(c.name);
    const auto label = c.made();
    // The first paint is the reference; the three that follow must reproduce it pixel for pixel.
    // Pixels kept from too small an area would lose the end of a glyph, the shadow below it or
    // part of the wider line.
    const QImage drawn = label->renderedImage();
    ASSERT_GT(drawn.rect().width(), 0);
    EXPECT_EQ(label->renderedImage(), drawn) << "drawn again, its pixels kept";
    EXPECT_EQ(label->renderedImage(), drawn) << "its kept pixels put back";
    EXPECT_EQ(label->renderedImage(), drawn) << "its kept pixels put back again";
  }
}

// A label's text drawn once is measured on the next idle turn by a drawing of its own, which outlives
// the label: a label drawn there later keeps and puts back all it drew, wherever its lines stand.
TEST(LabelTest, ATextMeasuredOnAnIdleTurnAfterItsLabelWentPutsBackAllItDrew) {
  const std::vector<WideLabel> cases{
      {"leading", TextAlignment::natural, "Owlbear"},
      {"trailing, with a shadow", TextAlignment::right, "Owlbear", true},
      {"lines of other widths, centred", TextAlignment::center, "Ink\nA longer line of owlbears"},
  };
  for (const WideLabel& c : cases) {
    SCOPED_TRACE(c.name);
    // The label is a temporary and is gone at the end of this statement, while its picture stays.
    // Work left for the idle turn must not refer to the label.
    const QImage drawn = c.made()->renderedImage();
    ASSERT_TRUE(services::MainQueue::main().runIdleTasks());
    const auto label = c.made();
    EXPECT_EQ(label->renderedImage(), drawn) << "drawn again, its pixels kept";
    EXPECT_EQ(label->renderedImage(), drawn) << "its kept pixels put back";
  }
}

TEST(LabelTest, EveryChangeThatBreaksTheTextAnewShowsTheNewLines) {
  struct Case {
    const char* name;
    std::function<void(Label&)> change;
  };
  const std::vector<Case> cases{
      {"text", [](Label& l) { l.setText("one two three four five six seven"); }},
      {"font", [](Label& l) { l.setFont(l.font().withSize(24)); }},
      {"number of lines", [](Label& l) { l.setNumberOfLines(2); }},
      {"narrower",
       [](Label& l) {
         l.setFrame({0, 0, 70, 200});
       }},
      {"shorter: fewer whole lines fit",
       [](Label& l) {
         l.setFrame({0, 0, 120, 45});
       }},
  };
  const auto made = [] {
    auto label = std::make_unique<Label>(graphics::Rect(0, 0, 120, 200));
    label->setNumberOfLines(0);
    label->setText("parchment quill ink candle tome scroll map compass lantern rope");
    return label;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto label = made();
    const std::vector<std::string> before = label->displayedLines();
    // Painting makes the label keep the lines it broke at this size. The change has to come
    // afterwards, or there would be nothing old to show by mistake.
    label->renderedImage(); // painted once at its size
    c.change(*label);
    const auto fresh = made();
    c.change(*fresh);
    EXPECT_EQ(label->displayedLines(), fresh->displayedLines());
    // Guards the case itself: if the change left the lines as they were, old lines would pass for
    // new ones.
    EXPECT_NE(label->displayedLines(), before) << "the case changes the lines";
    EXPECT_EQ(label->displayedLines(), fresh->displayedLines()) << "asked again";
  }
}

TEST(LabelTest, EveryChangeToHowTheTextLooksShowsAtTheNextPaint) {
  struct Case {
    const char* name;
    std::function<void(Label&)> change;
  };
  const std::vector<Case> cases{
      {"text", [](Label& l) { l.setText("Campaign 8"); }},
      {"colour", [](Label& l) { l.setTextColor(graphics::Color::fromRgb255(178, 34, 52)); }},
      {"alignment", [](Label& l) { l.setTextAlignment(TextAlignment::right); }},
      {"font", [](Label& l) { l.setFont(l.font().withSize(13)); }},
      {"moved by a fraction of a pixel",
       [](Label& l) {
         // The size stays 150 by 30 and only the position moves, by 0.4 and 0.3 of a pixel. A
         // picture kept for the old position would show its glyphs at the wrong place within the
         // pixel.
         l.setFrame({0.4, 0.3, 150, 30});
       }},
  };
  // A label on white, as a tile or a cell shows it.
  struct Canvas {
    Canvas() : view({0, 0, 160, 40}), label(view.add<Label>(graphics::Rect(0, 0, 150, 30))) {
      view.setBackgroundColor(graphics::Color::white());
      label.setText("Campaign 7");
    }
    // Declared before the reference because members are initialised in this order, and the label
    // is added to the view while the reference is being set. Swapping the two would use the view
    // before it exists.
    View view;
    Label& label;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas painted;
    const QImage before = painted.view.renderedImage();
    c.change(painted.label);
    Canvas fresh;
    c.change(fresh.label);
    const QImage after = painted.view.renderedImage();
    EXPECT_NE(after, before) << "the case changes the picture";
    EXPECT_EQ(after, fresh.view.renderedImage());
  }
}

// Attributed text keeps its shaped glyphs from measuring to drawing and across widths: after being
// measured at other widths and painted, a label shows what a label made afresh with the same
// text, font, width, colour and alignment shows, and so it does after each change.
TEST(LabelTest, AttributedTextMeasuredAtOtherWidthsDrawsAsAFreshLabel) {
  // Builds text that mixes what a run can set and leave unset: a bold coloured heading, a run
  // without attributes that falls back to the label, a justified paragraph ending in a carriage
  // return and newline, and a centred one. Only the heading's size varies, so two results can have
  // the same characters and different runs.
  const auto body = [](double headingSize) {
    foundation::TextAttributes heading = coloured(0.7, 0.1, 0.1, headingSize);
    heading.bold = true;
    foundation::AttributedString text("Martial Arts: ", heading);
    text.append("unarmed strikes and monk weapons use Dexterity instead of Strength.\n");
    foundation::TextAttributes justified;
    justified.alignment = foundation::ParagraphAlignment::justified;
    text.append("Ki points fuel flurries of blows, patient defence and a step of the wind across the "
                "field.\r\n",
                justified);
    foundation::TextAttributes centred = coloured(0.1, 0.2, 0.8);
    centred.alignment = foundation::ParagraphAlignment::center;
    text.append("Unarmored Movement", centred);
    return text;
  };
  struct Case {
    const char* name;
    std::function<void(Label&)> change;
  };
  const std::vector<Case> cases{
      {"another text",
       [](Label& l) {
         l.setAttributedText(foundation::AttributedString("Deflect Missiles", coloured(0, 0.5, 0)));
       }},
      {"runs with the same characters", [&](Label& l) { l.setAttributedText(body(24)); }},
      {"font", [](Label& l) { l.setFont(l.font().withSize(21)); }},
      {"narrower",
       [](Label& l) {
         l.setFrame({0, 0, 140, 220});
       }},
      {"colour", [](Label& l) { l.setTextColor(graphics::Color::fromRgb255(30, 120, 60)); }},
      {"alignment", [](Label& l) { l.setTextAlignment(TextAlignment::right); }},
      {"line limit", [](Label& l) { l.setNumberOfLines(3); }},
      {"plain text in its place", [](Label& l) { l.setText("Stunning Strike"); }},
  };
  struct Canvas {
    explicit Canvas(const foundation::AttributedString& text)
        : view({0, 0, 240, 220}), label(view.add<Label>(graphics::Rect(0, 0, 210, 220))) {
      view.setBackgroundColor(graphics::Color::white());
      label.setNumberOfLines(0);
      label.setAttributedText(text);
    }
    View view;
    Label& label;
  };
  const auto measuredElsewhere = [](Label& label) {
    // None of these widths is the 210 that the label is drawn at, so the lines broken last belong
    // to another width and drawing has to break the text again from the kept glyphs.
    for (const double width : {320.0, 90.0, 160.0})
      label.sizeThatFits({width, 0});
  };
  {
    Canvas measured(body(20));
    measuredElsewhere(measured.label);
    const QImage first = measured.view.renderedImage();
    EXPECT_EQ(first, Canvas(body(20)).view.renderedImage());
    measuredElsewhere(measured.label);
    EXPECT_EQ(measured.view.renderedImage(), first) << "painted again";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas painted(body(20));
    measuredElsewhere(painted.label);
    const QImage before = painted.view.renderedImage();
    c.change(painted.label);
    measuredElsewhere(painted.label);
    // Here the last measuring is at the width the label is drawn at, whereas the first block draws
    // straight after measuring at 160. Drawing is thus checked after both.
    painted.label.sizeThatFits({painted.label.bounds().width(), 0});
    const QImage after = painted.view.renderedImage();
    Canvas fresh(body(20));
    c.change(fresh.label);
    EXPECT_NE(after, before) << "the case changes the picture";
    EXPECT_EQ(after, fresh.view.renderedImage());
    // 150 is not among the widths measured before, so this answer has to be worked out from what
    // the label holds after the change.
    EXPECT_EQ(painted.label.sizeThatFits({150, 0}), fresh.label.sizeThatFits({150, 0}));
  }
}

// A long text in a scroll view shows a part of itself: that part has the pixels of the whole text
// drawn, lines cut at the edges, glyphs reaching past their lines and a scaled picture included.
TEST(LabelTest, APartlyShownAttributedTextDrawsWhatShowsAsTheWholeTextDoes) {
  foundation::AttributedString text;
  for (int index = 0; index < 12; ++index) {
    // The remainder is taken before multiplying, so the headings cycle through 20, 26 and 32
    // points and the lines differ in height.
    foundation::TextAttributes heading = coloured(0.6, 0.1, 0.2, 20 + index % 3 * 6);
    heading.bold = true;
    text.append("Ågile Ç Fighting Style " + std::to_string(index) + "\n", heading);
    text.append("Jumpy quills gyrate; a flurry of blows falls on the foe, and a step of the wind carries "
                "the monk past the guard.\n",
                coloured(0.1, 0.1, 0.1));
  }
  constexpr double kWidth = 230;
  struct Shown {
    // The view is a window onto the label: placing the label at minus `top` puts that line of the
    // text at the window's upper edge, and what lies above or below falls outside.
    explicit Shown(const foundation::AttributedString& text, double top, double height, double labelHeight)
        : view({0, 0, kWidth, height}), label(view.add<Label>(graphics::Rect(0, -top, kWidth, labelHeight))) {
      view.setBackgroundColor(graphics::Color::white());
      label.setNumberOfLines(0);
      label.setAttributedText(text);
    }
    View view;
    Label& label;
  };
  Label measuring;
  measuring.setNumberOfLines(0);
  measuring.setAttributedText(text);
  const double height = measuring.sizeThatFits({kWidth, 0}).height;
  // Makes sure the fixed windows lie inside the text. The lowest of them, starting at 301 and 75
  // tall, ends at 376.
  ASSERT_GT(height, 600);
  Shown whole(text, 0, height, height);
  struct Case {
    double top;
    double height;
    double scale;
  };
  for (const Case& c : {Case{0, 120, 1}, Case{137, 93, 1}, Case{height - 100, 100, 1}, Case{301, 75, 2},
                        Case{std::floor(height / 2), 160, 2}}) {
    SCOPED_TRACE(c.top);
    Shown part(text, c.top, c.height, height);
    // The whole text is drawn at the same scale and then cropped, so positions are multiplied by
    // it: a window at 301, 75 tall at scale 2, is compared with 460 by 150 pixels starting at row
    // 602.
    const QImage expected = whole.view.renderedImage(c.scale).copy(QRect(
        0, static_cast<int>(std::lround(c.top * c.scale)), static_cast<int>(std::ceil(kWidth * c.scale)),
        static_cast<int>(std::ceil(c.height * c.scale))));
    EXPECT_EQ(part.view.renderedImage(c.scale), expected);
  }
}

// While alive, texts of every length are broken on workers, or none is.
class TextsOnWorkers {
public:
  // Reads the current threshold before replacing it. A smallest length of 0 lets every text go to
  // the workers, and the largest possible number lets none.
  explicit TextsOnWorkers(bool all) : before_(smallestTextOnWorkers()) {
    setSmallestTextOnWorkers(all ? 0 : std::numeric_limits<std::size_t>::max());
  }
  // The threshold is shared by all labels, so it is put back here, also when a failed assertion
  // leaves a test early. Otherwise later tests would run with it.
  ~TextsOnWorkers() { setSmallestTextOnWorkers(before_); }
  // A copy would set the old threshold again at its own end, possibly while the other object is
  // still meant to be in force.
  TextsOnWorkers(const TextsOnWorkers&) = delete;
  TextsOnWorkers& operator=(const TextsOnWorkers&) = delete;

private:
  std::size_t before_;
};

// A long text broken on workers measures at every width, and draws whole, in part through a
// window, scaled, and after a new text, what the same text broken on the drawing thread does.
TEST(LabelTest, ALongTextBrokenOnWorkersMeasuresAndDrawsAsOneBrokenWhereItDraws) {
  // Varies size, alignment and colour from one paragraph to the next: headings of 19, 24 and 29
  // points, each fourth one centred, and every second body text justified. The double newline at
  // the end adds an empty paragraph, which needs its place in the height as well.
  const auto description = [](int paragraphs, double red) {
    foundation::AttributedString text;
    for (int index = 0; index < paragraphs; ++index) {
      foundation::TextAttributes heading = coloured(red, 0.1, 0.2, 19 + index % 3 * 5);
      heading.bold = true;
      if (index % 4 == 3) heading.alignment = foundation::ParagraphAlignment::center;
      text.append("Ågile Ç Unarmored Movement " + std::to_string(index) + "\n", heading);
      foundation::TextAttributes justified = coloured(0.1, 0.1, 0.1);
      if (index % 2 == 1) justified.alignment = foundation::ParagraphAlignment::justified;
      text.append("Your speed rises by ten feet while you wear no armor; at higher levels you move along "
                  "vertical surfaces and across liquids on your turn, without falling (\u2192 \u6b65).\r\n",
                  justified);
      text.append("Evasion", coloured(0.2, 0.5, 0.1));
      text.append(" halves the damage again.\n\n", coloured(0.1, 0.1, 0.1));
    }
    return text;
  };
  constexpr double kWidth = 260;
  struct Shown {
    Shown(const foundation::AttributedString& text, double top, double height)
        : view({0, 0, kWidth, height}), label(view.add<Label>(graphics::Rect(0, -top, kWidth, 10))) {
      view.setBackgroundColor(graphics::Color::white());
      label.setNumberOfLines(0);
      label.setAttributedText(text);
      // The final height is known only after measuring at the width, so the label starts ten
      // points tall and is enlarged here. Measuring thus comes before the first drawing in each of
      // these cases.
      label.setFrame({0, -top, kWidth, label.sizeThatFits({kWidth, 0}).height});
    }
    View view;
    Label& label;
  };
  struct Case {
    const char* name;
    double top;
    double height;
    double scale;
  };
  // A height of 0 stands for the whole text and a top of -1 for a window that ends at the end of
  // the text; the lambdas below turn both into real numbers.
  const std::vector<Case> cases{{"whole", 0, 0, 1},
                                {"top of a screen", 0, 180, 1},
                                {"cut lines", 611, 97, 1},
                                {"scaled", 903, 140, 2},
                                {"near the end", -1, 120, 1}};
  const foundation::AttributedString text = description(16, 0.6);
  const double wholeHeight = Shown(text, 0, 10).label.frame().height();
  // Keeps the fixed windows inside the text: the lowest starts at 903 and is 140 tall, so it ends
  // at 1043.
  ASSERT_GT(wholeHeight, 1500);
  const auto topOf = [&](const Case& c) { return c.top < 0 ? wholeHeight - c.height : c.top; };
  const auto drawn = [&](bool onWorkers, const Case& c, const std::function<void(Label&)>& change) {
    // Declared before the label so that the setting covers its measuring, the change and the
    // drawing, and is restored only after the label is gone.
    const TextsOnWorkers workers(onWorkers);
    Shown shown(text, topOf(c), c.height > 0 ? c.height : wholeHeight);
    change(shown.label);
    return shown.view.renderedImage(c.scale);
  };
  const std::function<void(Label&)> unchanged = [](Label&) {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage part = drawn(true, c, unchanged);
    EXPECT_EQ(part, drawn(false, c, unchanged));
    // The same part of the whole text drawn: the paragraphs broken where they are drawn lie where
    // the workers measured them.
    const QImage whole = drawn(false, Case{"whole", 0, 0, c.scale}, unchanged);
    EXPECT_EQ(part, whole.copy(QRect(0, static_cast<int>(std::lround(topOf(c) * c.scale)), part.width(),
                                     part.height())));
  }
  // Another text after the first was measured and drawn on workers: none of the first is kept.
  const std::function<void(Label&)> retexted = [&](Label& label) {
    // Draws the first text before it is replaced, so that there is something kept from it which
    // the second text must not show.
    label.renderedImage();
    label.setAttributedText(description(11, 0.2));
    label.setFrame({0, label.frame().minY(), kWidth, label.sizeThatFits({kWidth, 0}).height});
  };
  EXPECT_EQ(drawn(true, cases[2], retexted), drawn(false, cases[2], retexted)) << "another text";
  // Measured while hidden (the workers break every paragraph), then shown.
  const std::function<void(Label&)> measuredHidden = [&](Label& label) {
    label.setHidden(true);
    label.setAttributedText(description(13, 0.4));
    label.setFrame({0, label.frame().minY(), kWidth, label.sizeThatFits({kWidth, 0}).height});
    label.setHidden(false);
  };
  EXPECT_EQ(drawn(true, cases[2], measuredHidden), drawn(false, cases[2], measuredHidden)) << "hidden";

  // From a width at which nothing wraps down to one of 12 points, where words have to break
  // inside.
  for (const double width : {1e7, 900.0, kWidth, 97.0, 12.0}) {
    SCOPED_TRACE(width);
    std::vector<graphics::Size> sizes;
    // On workers shown, on workers only (hidden), and here.
    for (const auto& [onWorkers, hidden] :
         {std::pair{true, false}, std::pair{true, true}, std::pair{false, false}}) {
      const TextsOnWorkers workers(onWorkers);
      Label label;
      label.setHidden(hidden);
      label.setNumberOfLines(0);
      label.setAttributedText(text);
      sizes.push_back(label.sizeThatFits({width, 0}));
      // The font changes after a measurement, so the second size must come from text shaped anew
      // and not from what was kept for the first font.
      label.setFont(graphics::Font::system(12, graphics::FontWeight::semibold));
      sizes.push_back(label.sizeThatFits({width, 0}));
    }
    // Each of the three passes adds two sizes, one for each font: places 0 and 1 are workers with
    // the label shown, 2 and 3 workers with it hidden, 4 and 5 no workers. Stepping by two
    // compares like with like.
    for (const std::size_t other : {2, 4}) {
      EXPECT_EQ(sizes[0], sizes[other]);
      EXPECT_EQ(sizes[1], sizes[other + 1]) << "another font";
    }
  }
}

TEST(LabelTest, MeasuringAgainAtAKnownWidthDoesNotLayOutTheText) {
  Label wrapped({0, 0, 120, 40});
  wrapped.setNumberOfLines(0);
  wrapped.setText("one two three four five six seven eight nine ten");
  const graphics::Size atBounds = wrapped.intrinsicContentSize();
  const graphics::Size narrow = wrapped.sizeThatFits({60, 0});
  const std::int64_t measurements = wrapped.textMeasurements();
  // Turning between two widths, as a rotating screen does.
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_EQ(wrapped.intrinsicContentSize(), atBounds);
    // Same width as the bounds, so the same kept size must answer. The height of 1000 plays no
    // part in finding it.
    EXPECT_EQ(wrapped.sizeThatFits({120, 1000}), atBounds);
    EXPECT_EQ(wrapped.sizeThatFits({60, 0}), narrow);
  }
  EXPECT_EQ(wrapped.textMeasurements(), measurements);

  // One line is as wide as its text whatever width it is asked about.
  Label single;
  single.setText("Armor Class");
  const graphics::Size whole = single.intrinsicContentSize();
  for (const double width : {0.0, 10.0, 500.0})
    EXPECT_EQ(single.sizeThatFits({width, 0}), whole) << width;
  // One measurement serves the intrinsic size and all three widths asked about, 0 included,
  // because a single line does not depend on the width.
  EXPECT_EQ(single.textMeasurements(), 1);
}

TEST(LabelTest, RelayoutAtWidthsSeenBeforeDoesNotLayOutTheText) {
  View root({0, 0, 300, 400});
  auto* label = new Label;
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  label->setNumberOfLines(0);
  label->setText("parchment parchment parchment parchment parchment parchment parchment parchment");
  root.addSubview(label);
  // Top, leading and trailing are tied to the root, but neither bottom nor height is. The label's
  // width follows the root, and its height has to come from the text wrapped at that width.
  LayoutConstraint::activate({label->topAnchor().constraintEqualTo(root.topAnchor()),
                              label->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                              label->trailingAnchor().constraintEqualTo(root.trailingAnchor())});
  const auto relayoutAt = [&](double width) {
    root.setFrame({0, 0, width, 400});
    root.layoutIfNeeded();
    return label->frame();
  };
  // The first turns measure the text at each width the label takes.
  for (const double width : {300.0, 150.0, 300.0, 150.0})
    relayoutAt(width);
  const graphics::Rect wide = relayoutAt(300);
  const graphics::Rect narrow = relayoutAt(150);
  // Counted only after both widths have been laid out several times, so any measuring the solver
  // needs to settle is already done and a later increase can only come from a size that was not
  // kept.
  const std::int64_t measurements = label->textMeasurements();
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_EQ(relayoutAt(300), wide);
    EXPECT_EQ(relayoutAt(150), narrow);
  }
  EXPECT_EQ(label->textMeasurements(), measurements);
}

} // namespace
} // namespace platform::ui
