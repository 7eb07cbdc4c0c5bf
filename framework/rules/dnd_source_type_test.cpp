/*
 * Compares the four source types with hand-written rows: texts and order first, then sorting and
 * lookup, then the badges. The exact `fromRawValue` is set against `getSourceTypeFrom`, which
 * ignores letter case and takes display names too. Badge images are compared by pixels with the
 * icon each type is expected to use.
 */
#include "framework/rules/dnd_source_type.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Source = DnDSourceType;

TEST(DnDSourceTypeTest, CasesInDeclarationOrderWithTheirTexts) {
  const struct {
    Source type;
    const char* raw;
    const char* proper;
    const char* short_;
  } rows[] = {
      {Source::canon, "canon", "Canon", "D&D"},
      {Source::unearthedArcana, "unearthedArcana", "Unearthed Arcana", "UA"},
      {Source::homebrew, "homebrew", "Homebrew", "HB"},
      {Source::quorin, "quorin", "Quorin", "QRN"},
  };
  // Must hold before the loop, which reads `allCases()` by row position.
  ASSERT_EQ(Source::allCases().size(), std::size(rows));
  EXPECT_EQ(Source::constants::all(), Source::allCases());
  for (std::size_t position = 0; position < std::size(rows); ++position) {
    const auto& row = rows[position];
    EXPECT_EQ(Source::allCases()[position], row.type);
    EXPECT_EQ(Source(row.type).rawValue(), row.raw);
    EXPECT_EQ(Source(row.type).proper(), row.proper);
    EXPECT_EQ(Source(row.type).short_(), row.short_);
    EXPECT_EQ(Source::fromRawValue(row.raw), row.type);
  }
  // Display names are not raw values here, even where only the first letter differs.
  EXPECT_EQ(Source::fromRawValue("Canon"), std::nullopt);
  EXPECT_EQ(Source::fromRawValue("Unearthed Arcana"), std::nullopt);
}

TEST(DnDSourceTypeTest, NamesAreSortedByRawValue) {
  // Declaration order would put Unearthed Arcana second; by raw value it comes last.
  EXPECT_EQ(Source::actions().names(),
            (std::vector<std::string>{"Canon", "Homebrew", "Quorin", "Unearthed Arcana"}));
}

// Outer blanks defeat a match, since nothing is trimmed, and the badge abbreviations "UA", "QRN"
// and "D&D" are not keys. A missing text gives none, just as an empty one does.
TEST(DnDSourceTypeTest, GetSourceTypeFromTakesRawValueOrNameIgnoringCase) {
  const struct {
    std::optional<std::string> text;
    std::optional<Source> expected;
  } cases[] = {
      {"canon", Source::canon},
      {"CANON", Source::canon},
      {"Canon", Source::canon},
      {" canon", std::nullopt},
      {"canon ", std::nullopt},
      {"Unearthed Arcana", Source::unearthedArcana},
      {"unearthedarcana", Source::unearthedArcana},
      {"unearthedArcana", Source::unearthedArcana},
      {"UA", std::nullopt},
      {"Quorin", Source::quorin},
      {"quorin", Source::quorin},
      {"QRN", std::nullopt},
      {"homebrew", Source::homebrew},
      {"D&D", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(Source::actions().getSourceTypeFrom(entry.text), entry.expected)
        << entry.text.value_or("(none)");
  }
}

TEST(DnDSourceTypeTest, BadgeColoursAndIcons) {
  const struct {
    Source type;
    int red;
    int green;
    int blue;
    ZiVUzeri icon;
  } rows[] = {
      {Source::canon, 195, 62, 55, ZiVUzeri::canonSource},
      {Source::unearthedArcana, 51, 119, 204, ZiVUzeri::unearthedArcanaSource},
      {Source::homebrew, 241, 194, 78, ZiVUzeri::homebrewSource},
      {Source::quorin, 241, 90, 37, ZiVUzeri::velmoraSource},
  };
  ASSERT_EQ(Source::allCases().size(), std::size(rows));
  // Capture starts before the first colour or image is fetched, so a message logged on the way is
  // caught by the check at the end.
  platform::foundation::LogCapture log;
  for (const auto& row : rows) {
    const Source type = row.type;
    const platform::graphics::Color color = type.color();
    EXPECT_EQ(color.red255(), row.red) << type.rawValue();
    EXPECT_EQ(color.green255(), row.green) << type.rawValue();
    EXPECT_EQ(color.blue255(), row.blue) << type.rawValue();
    EXPECT_EQ(color.alpha(), 1.0) << type.rawValue();
    const QImage pixels = type.icon().pixels();
    // Needed beside the comparison below: two null images compare equal, so a pair that both
    // failed to load would pass it.
    EXPECT_FALSE(pixels.isNull()) << type.rawValue();
    EXPECT_TRUE(pixels == row.icon.icon().pixels()) << type.rawValue() << " shows " << row.icon.rawValue();
  }
  // The badges differ from one another, so comparing pixels tells them apart.
  EXPECT_FALSE(Source(Source::canon).icon().pixels() == Source(Source::homebrew).icon().pixels());
  EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace quorin
