/*
 * Checks the cache with a breaking that counts its runs, so an unchanged count shows that the
 * lines came from the cache. Three tests use a cache of their own, which keeps their sizes and
 * counts apart; the last goes through labels and compares only the sizes they report.
 */
#include "platform/ui/line_break_cache.h"

#include <QFontDatabase>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/graphics/font.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"

namespace platform::ui {
namespace {

// A breaking that counts how often it ran and gives one line of its text.
struct CountedBreaking {
  int runs = 0;
  LineBreakCache::Lines operator()(const QString& text) {
    ++runs;
    return {{text}, 10, 2};
  }
};

TEST(LineBreakCacheTest, ATextIsBrokenOnceForEachWayOfBreakingIt) {
  LineBreakCache cache;
  const QFont font = graphics::Font::system(17).qFont();
  const QString text = QStringLiteral("📚 Compendium");
  CountedBreaking counted;
  // The request refers to the text and font, which must live until the call returns; the cache's
  // key holds copies.
  const auto lines = [&](const QString& shown, const QFont& shownIn, double width, std::int64_t maxLines,
                         bool wrap) {
    return cache.lines({shown, shownIn, width, maxLines, wrap}, [&] { return counted(shown); });
  };
  EXPECT_EQ(lines(text, font, 120, 1, false).lines, std::vector<QString>{text});
  EXPECT_EQ(lines(text, font, 120, 1, false).lines, std::vector<QString>{text}) << "kept";
  EXPECT_EQ(counted.runs, 1);
  QFont bold = font;
  bold.setBold(true);
  // Starts with the same family and differs in the list behind it, so a key that compared the
  // first family alone would find the kept lines.
  QFont fallingBack = font;
  fallingBack.setFamilies({font.family(), QStringLiteral("Noto Color Emoji")});
  struct Case {
    const char* what;
    QString text;
    QFont font;
    double width;
    std::int64_t maxLines;
    bool wrap;
  };
  // Each case differs from the first request in one part, so a part left out of the key would find
  // kept lines and fail its case.
  const Case others[] = {{"text", QStringLiteral("📚 Library"), font, 120, 1, false},
                         {"font", text, bold, 120, 1, false},
                         {"fallback families", text, fallingBack, 120, 1, false},
                         {"width", text, font, 80, 1, false},
                         {"line limit", text, font, 120, 2, false},
                         {"wrapping", text, font, 120, 1, true}};
  for (const Case& other : others) {
    const int before = counted.runs;
    lines(other.text, other.font, other.width, other.maxLines, other.wrap);
    EXPECT_EQ(counted.runs, before + 1) << other.what << " breaks anew";
  }
  // The first request and the six cases; the repeated request added nothing.
  EXPECT_EQ(cache.size(), 7u);
}

TEST(LineBreakCacheTest, LongTextsAreNotKeptAndTheCacheStaysBounded) {
  LineBreakCache cache;
  const QFont font = graphics::Font::system(17).qFont();
  CountedBreaking counted;
  // One past the limit, 257 characters; a text of 256 would be kept.
  const QString longText(LineBreakCache::longestText + 1, QLatin1Char('a'));
  for (int time = 0; time < 2; ++time)
    cache.lines({longText, font, 100, 0, true}, [&] { return counted(longText); });
  EXPECT_EQ(counted.runs, 2);
  EXPECT_EQ(cache.size(), 0u);
  // Runs 1025 times with distinct texts: the first 1024 fill the cache, and the last empties it
  // before being kept, which leaves 1.
  for (std::size_t index = 0; index <= LineBreakCache::capacity; ++index) {
    const QString text = QString::number(index);
    cache.lines({text, font, 100, 1, false}, [&] { return counted(text); });
  }
  EXPECT_LE(cache.size(), LineBreakCache::capacity);
  EXPECT_GT(cache.size(), 0u) << "the newest breaking is kept";
}

TEST(LineBreakCacheTest, AFontAddedStartsTheCacheOver) {
  LineBreakCache cache;
  const QFont font = graphics::Font::system(17).qFont();
  CountedBreaking counted;
  const QString text = QStringLiteral("Armor Class");
  cache.lines({text, font, 100, 1, false}, [&] { return counted(text); });
  ASSERT_EQ(cache.size(), 1u);
  // A family the font asked for may now be found, so every text may break otherwise.
  ASSERT_FALSE(
      graphics::Font::registerFile(FontLibrary::bundledFontsDirectory() / "Montserrat-Bold.ttf").empty());
  // `size` only reads, so a zero here means that the font change itself emptied the cache, not a
  // later lookup.
  EXPECT_EQ(cache.size(), 0u);
  cache.lines({text, font, 100, 1, false}, [&] { return counted(text); });
  EXPECT_EQ(counted.runs, 2);
}

TEST(LineBreakCacheTest, LabelsOfOneTextInOtherFontsMeasureEachInItsOwn) {
  Label small;
  Label large;
  small.setFont(graphics::Font::system(12));
  large.setFont(graphics::Font::system(24));
  for (Label* label : {&small, &large})
    label->setText("⚙️ Settings");
  const graphics::Size smallSize = small.intrinsicContentSize();
  const graphics::Size largeSize = large.intrinsicContentSize();
  EXPECT_GT(largeSize.width, smallSize.width);
  EXPECT_GT(largeSize.height, smallSize.height);
  // Repeats the small label's text and font after the large one was measured, and must get the
  // small size whether its lines were kept or broken anew.
  Label again;
  again.setFont(graphics::Font::system(12));
  again.setText("⚙️ Settings");
  EXPECT_EQ(again.intrinsicContentSize(), smallSize);
}

} // namespace
} // namespace platform::ui
