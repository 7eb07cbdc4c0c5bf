/*
 * Runs font lookup, naming, sizing and registration against fonts really installed on the machine,
 * so a missing font package fails these tests. Lookups are checked through QFontInfo where the
 * actual match matters, and through the Font's own names where the wording matters.
 */
#include "platform/graphics/font.h"

#include <vector>

#include <QFontInfo>
#include <gtest/gtest.h>

namespace platform::graphics {
namespace {

// The faces come from fonts-liberation2, which the setup script installs.
TEST(FontTest, NamedFindsFamilyAndFace) {
  struct Case {
    const char* name;
    bool found;
    const char* family;
    bool bold;
    bool italic;
  };
  const std::vector<Case> cases = {
      {"LiberationSans-Bold", true, "Liberation Sans", true, false},
      {"LiberationSans-BoldItalic", true, "Liberation Sans", true, true},
      {"LiberationSans-Regular", true, "Liberation Sans", false, false},
      {"LiberationSans", true, "Liberation Sans", false, false},
      {"LiberationSerif-Italic", true, "Liberation Serif", false, true},
      {"LiberationSans-SemiBold", false, "", false, false}, // a face the family lacks
      {"NoSuchFamily-Bold", false, "", false, false},
      {"", false, "", false, false},
  };
  for (const Case& c : cases) {
    const auto font = Font::named(c.name, 17);
    ASSERT_EQ(font.has_value(), c.found) << c.name;
    if (!font) continue;
    // QFontInfo describes the font Qt actually matched, whereas the QFont repeats what was
    // requested; a silent substitute would only show here.
    const QFontInfo info(font->qFont());
    EXPECT_EQ(info.family().toStdString(), c.family) << c.name;
    EXPECT_EQ(info.bold(), c.bold) << c.name;
    EXPECT_EQ(info.italic(), c.italic) << c.name;
    EXPECT_EQ(font->pointSize(), 17);
  }
}

TEST(FontTest, NameReadsBackInTheFormItWasAskedFor) {
  const auto font = Font::named("LiberationSans-BoldItalic", 12);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->fontName(), "LiberationSans-BoldItalic");
  EXPECT_EQ(font->familyName(), "Liberation Sans");
  // The face keeps the database's own spacing, and only `fontName` takes the spaces out.
  EXPECT_EQ(font->faceName(), "Bold Italic");
}

TEST(FontTest, OnePointIsOneLogicalPixel) {
  const auto font = Font::named("LiberationSans-Regular", 20);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->qFont().pixelSize(), 20);
  const Font larger = font->withSize(40);
  EXPECT_EQ(larger.pointSize(), 40);
  EXPECT_EQ(larger.fontName(), font->fontName());
  // Doubling the size need not double the line height exactly, hence the tolerance of 2 pixels.
  EXPECT_NEAR(larger.lineHeight(), 2 * font->lineHeight(), 2.0);
  EXPECT_GT(font->lineHeight(), 20);
}

TEST(FontTest, SystemFontCarriesTheWeight) {
  EXPECT_TRUE(QFontInfo(Font::system(14, FontWeight::bold).qFont()).bold());
  EXPECT_FALSE(QFontInfo(Font::system(14).qFont()).bold());
  // "SemiBold" comes from the weight table, so this holds even if the system font has no such
  // face.
  EXPECT_EQ(Font::system(14, FontWeight::semibold).faceName(), "SemiBold");
}

TEST(FontTest, RegisteringAFileReportsItsFamilies) {
  const auto families = Font::registerFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  ASSERT_EQ(families.size(), 1u);
  EXPECT_EQ(families.front(), "DejaVu Sans");
  // The lookup after registration has to see the new family, which relies on the list of found
  // faces not hiding it.
  EXPECT_TRUE(Font::named("DejaVuSans-Bold", 10));
  // A file that cannot be read gives an empty list, not an exception.
  EXPECT_TRUE(Font::registerFile("/nonexistent/font.ttf").empty());
}

} // namespace
} // namespace platform::graphics
