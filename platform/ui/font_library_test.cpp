/*
 * Checks the bundled faces, the fallback for names that are not installed, and that each symbol in
 * the program's texts can really be drawn. The fixture registers the bundled folder once, and its
 * tests then look faces up in Qt's process-wide font database. A symbol counts as drawn only when
 * three independent checks agree: the font claims its code points, shaping gives no missing glyph,
 * and painting leaves a mark. The last test stands outside the fixture, and changes the process
 * environment and puts it back.
 */
#include "platform/ui/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "platform/foundation/log.h"

namespace platform::ui {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
  // Runs once before the suite's first test. The faces stay registered for the rest of the
  // process, so the tests may run in any order.
  static void SetUpTestSuite() {
    families_ = FontLibrary::registerFonts(FontLibrary::bundledFontsDirectory());
  }
  static std::vector<std::string> families_;
};
std::vector<std::string> FontLibraryTest::families_;

TEST_F(FontLibraryTest, TheBundledFolderHoldsTheMontserratFamily) {
  // The desktop also lists the heavier faces under their own family names ("Montserrat Light").
  ASSERT_FALSE(families_.empty());
  // Families come in the order of their first appearance over the files sorted by name, so this is
  // the family of the first file.
  EXPECT_EQ(families_.front(), "Montserrat");
  for (const std::string& family : families_)
    EXPECT_TRUE(family.starts_with("Montserrat")) << family;
}

TEST_F(FontLibraryTest, EveryFaceTheScreensNameIsInstalled) {
  struct Case {
    const char* name;
    QFont::Weight weight;
    bool italic;
  };
  // Qt's names differ from the faces' for two of these: Regular is Normal and SemiBold is
  // DemiBold. Italic is a flag beside the weight, so the italic face has the weight Normal.
  const std::vector<Case> cases{
      {"Montserrat-Light", QFont::Light, false},   {"Montserrat-Regular", QFont::Normal, false},
      {"Montserrat-Medium", QFont::Medium, false}, {"Montserrat-SemiBold", QFont::DemiBold, false},
      {"Montserrat-Bold", QFont::Bold, false},     {"Montserrat-Italic", QFont::Normal, true},
  };
  for (const Case& c : cases) {
    // Asks for the face directly, as FontLibrary::font would cover a missing one with the system
    // font.
    const auto font = graphics::Font::named(c.name, 17);
    // Stops the test here, because the optional is dereferenced on the lines below.
    ASSERT_TRUE(font.has_value()) << c.name;
    EXPECT_EQ(font->fontName(), c.name);
    EXPECT_EQ(font->qFont().weight(), c.weight) << c.name;
    EXPECT_EQ(font->qFont().italic(), c.italic) << c.name;
    // With the face installed, the library's look-up must return it and not the fallback.
    EXPECT_EQ(FontLibrary::font(c.name, 17).fontName(), c.name);
  }
}

TEST_F(FontLibraryTest, AMissingFaceFallsBackToTheDesktopFontOfItsWeight) {
  struct Case {
    const char* name;
    QFont::Weight weight;
  };
  // "Montserrat-Black" has a family that is installed but an ending with no row in the weight
  // table, and "NoDash" has no ending at all: both come out as Normal. The others end in a known
  // weight and keep it.
  const std::vector<Case> cases{
      {"System-Bold", QFont::Bold},        {"NoSuchFamily-SemiBold", QFont::DemiBold},
      {"Montserrat-Black", QFont::Normal}, {"System-Light", QFont::Light},
      {"NoDash", QFont::Normal},
  };
  // Only the family is compared with this font, since the weight changes from case to case.
  const graphics::Font system = graphics::Font::system(12);
  for (const Case& c : cases) {
    const graphics::Font font = FontLibrary::font(c.name, 12);
    EXPECT_EQ(font.familyName(), system.familyName()) << c.name;
    EXPECT_EQ(font.qFont().weight(), c.weight) << c.name;
    EXPECT_EQ(font.pointSize(), 12) << c.name;
  }
}

TEST_F(FontLibraryTest, AMissingFolderIsLoggedAndRegistersNothing) {
  // Must exist before the call, so that the line logged during it is caught.
  foundation::LogCapture log;
  EXPECT_TRUE(FontLibrary::registerFonts("/nonexistent/fonts").empty());
  ASSERT_EQ(log.lines().size(), 1u);
  // Only the start is compared: the message ends with the system's own error text.
  EXPECT_TRUE(log.lines()[0].starts_with("No fonts folder at /nonexistent/fonts"));
}

// Every symbol and emoji the program's texts show, as written there: results and warnings, the
// number pad and the keyboard bars, the content kinds', skills' and abilities' icons, durations.
const std::vector<const char*> kProgramSymbols{"\u274C",
                                               "\u2705",
                                               "\u23F1",
                                               "\u26A0",
                                               "\u23EB",
                                               "\U0001F3B2",
                                               "\U0001F5D1",
                                               "\U0001F4CB",
                                               "\u232B",
                                               "\u00B1",
                                               "\u00B7",
                                               "\u00D7",
                                               "\u2022",
                                               "\u2026",
                                               "\u2039",
                                               "\u2013",
                                               "\u2014",
                                               "\u2019",
                                               "\u201C",
                                               "\u201D",
                                               "\u00A9",
                                               "\u00AE",
                                               "\u2122",
                                               "\u00B0",
                                               "\u00BD",
                                               "\u24D0",
                                               "\u24D1",
                                               "\u24DC",
                                               "\u24E1",
                                               "\u2620\uFE0F",
                                               "\u2694\uFE0F",
                                               "\u2B50\uFE0F",
                                               "\u26A1\uFE0F",
                                               "\u2764\uFE0F",
                                               "\u26EA\uFE0F",
                                               "\U0001F464",
                                               "\U0001F465",
                                               "\U0001F43A",
                                               "\U0001F3F0",
                                               "\U0001F6E1",
                                               "\U0001F392",
                                               "\U0001F525",
                                               "\U0001F52E",
                                               "\U0001F479",
                                               "\U0001F5E3",
                                               "\U0001F607",
                                               "\U0001F5FA",
                                               "\U0001F4F8",
                                               "\U0001F333",
                                               "\U0001F389",
                                               "\U0001F3AD",
                                               "\U0001F3D5",
                                               "\U0001F434",
                                               "\U0001F453",
                                               "\U0001F4AA",
                                               "\U0001F4DA",
                                               "\U0001F39F\uFE0F",
                                               "\U0001F50E",
                                               "\U0001F60E",
                                               "\U0001F621",
                                               "\U0001F691",
                                               "\U0001F91A",
                                               "\U0001F91D",
                                               "\U0001F92B",
                                               "\U0001F9E0",
                                               "\U0001F938\u200D\u2642\uFE0F",
                                               "\U0001F9D9\u200D\u2642\uFE0F",
                                               "\U0001F3CB\uFE0F\u200D\u2642\uFE0F",
                                               "\U0001F9B9\u200D\u2642\uFE0F",
                                               "\U0001F9D8\u200D\u2642\uFE0F"};

// Joiners and presentation selectors draw nothing of their own.
bool drawsItself(char32_t codePoint) {
  return codePoint != 0x200D && codePoint != 0xFE0F;
}

// Whether `text` shapes in `font` to real glyphs only: glyph 0 is a font's missing-glyph box.
bool shapesWithoutMissingGlyphs(const QString& text, const QFont& font) {
  // The glyph runs exist only once a line has been laid out between beginLayout and endLayout. One
  // line is enough, as each text is a single symbol.
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // Without the check for emptiness, a text that shaped to nothing would pass, since all_of holds
  // for an empty list.
  return !runs.isEmpty() && std::ranges::all_of(runs, [](const QGlyphRun& run) {
    return std::ranges::none_of(run.glyphIndexes(), [](quint32 glyph) { return glyph == 0; });
  });
}

// Paints the text in black on white and looks for a pixel that is no longer pure white. Colour
// emoji ignore the pen but still leave such pixels; a glyph with an empty outline does not.
bool hasInk(const QString& text, const QFont& font) {
  QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, text);
  // Painting is finished before the pixels are read.
  painter.end();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

// Each check catches what the others let through: a code point the font does not cover, a sequence
// that shapes to the missing-glyph box, and a glyph that exists but is blank. The image is painted
// only when the first two have passed.
bool draws(const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  // Works on whole code points: U+1F3B2 is two QChars but one entry here. For U+2694 followed by
  // U+FE0F only the first is looked up, as the selector need not be in the font.
  const bool covered = std::ranges::all_of(text.toUcs4(), [&](char32_t codePoint) {
    return !drawsItself(codePoint) || metrics.inFontUcs4(codePoint);
  });
  return covered && shapesWithoutMissingGlyphs(text, font) && hasInk(text, font);
}

TEST_F(FontLibraryTest, EverySymbolTheProgramShowsDrawsInEveryFaceItsTextsUse) {
  // Two bundled faces, which reach symbols through the substitute set at registration, and the
  // system font, which was given none there.
  const std::vector<graphics::Font> fonts{FontLibrary::font("Montserrat-Regular", 17),
                                          FontLibrary::font("Montserrat-Bold", 24),
                                          graphics::Font::system(17)};
  for (const graphics::Font& font : fonts) {
    for (const char* symbol : kProgramSymbols)
      EXPECT_TRUE(draws(QString::fromUtf8(symbol), font.qFont())) << symbol << " in " << font.fontName();
    // The check sees a box: a private-use character has no glyph anywhere.
    EXPECT_FALSE(draws(QString(QChar(0xE000)), font.qFont())) << font.fontName();
  }
}

// A plain test without the fixture: it works on paths only and needs no registered font.
TEST(FontLibrary, TheResourceFolderCanBeNamedByTheEnvironment) {
  const char* previous = std::getenv("VELMORA_RESOURCE_DIR");
  // Copied at once, because setenv may invalidate the text getenv points to; from here on
  // `previous` only tells whether the variable was set. Keeping the two apart restores a variable
  // that was set but empty as empty, not as unset.
  const std::string kept = previous ? previous : "";
  setenv("VELMORA_RESOURCE_DIR", "/opt/velmora/resources", 1);
  // The folder need not exist: the path is put together without looking at the disk.
  EXPECT_EQ(FontLibrary::bundledFontsDirectory(), std::filesystem::path("/opt/velmora/resources/fonts"));
  // The expectation above does not end the test when it fails, so the environment is restored
  // either way and later tests find the real folder.
  if (previous) {
    setenv("VELMORA_RESOURCE_DIR", kept.c_str(), 1);
  } else {
    unsetenv("VELMORA_RESOURCE_DIR");
  }
  // Shows that the variable is read on each call: with the old setting back, the path leads to the
  // real folder again, licence text included.
  EXPECT_TRUE(std::filesystem::exists(FontLibrary::bundledFontsDirectory() / "OFL.txt"));
}

} // namespace
} // namespace platform::ui
