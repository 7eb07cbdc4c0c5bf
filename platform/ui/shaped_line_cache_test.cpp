#include "platform/ui/shaped_line_cache.h"

#include <QString>
#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "platform/ui/font_library.h"

namespace platform::ui {
namespace {

TEST(ShapedLineCacheTest, ALineIsLaidOutOnceInEachFontAndTheCacheStaysBounded) {
  ShapedLineCache cache;
  const QFont font = graphics::Font::system(17).qFont();
  const QFont bold = graphics::Font::system(17, graphics::FontWeight::bold).qFont();
  const QString text = QStringLiteral("Potion of Healing");
  const auto line = cache.line(text, font);
  EXPECT_EQ(cache.line(text, font), line) << "kept";
  EXPECT_NE(cache.line(text, bold), line);
  EXPECT_EQ(cache.size(), 2);
  for (qsizetype index = 0; index <= ShapedLineCache::capacity; ++index)
    cache.line(QString::number(index), font);
  EXPECT_LE(cache.size(), ShapedLineCache::capacity);
  EXPECT_GT(cache.size(), 0) << "the newest line is kept";
}

TEST(ShapedLineCacheTest, AFontAddedStartsTheCacheOver) {
  ShapedLineCache cache;
  cache.line(QStringLiteral("Armor Class"), graphics::Font::system(17).qFont());
  ASSERT_EQ(cache.size(), 1);
  // A family the font asked for may now be found, so a kept line may hold the wrong glyphs.
  ASSERT_FALSE(
      graphics::Font::registerFile(FontLibrary::bundledFontsDirectory() / "Montserrat-Bold.ttf").empty());
  EXPECT_EQ(cache.size(), 0);
}

} // namespace
} // namespace platform::ui
