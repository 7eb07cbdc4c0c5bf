#include "framework/rules/dnd_source_type.h"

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
  EXPECT_EQ(Source::fromRawValue("Canon"), std::nullopt);
  EXPECT_EQ(Source::fromRawValue("Unearthed Arcana"), std::nullopt);
}

TEST(DnDSourceTypeTest, NamesAreSortedByRawValue) {
  EXPECT_EQ(Source::actions().names(),
            (std::vector<std::string>{"Canon", "Homebrew", "Quorin", "Unearthed Arcana"}));
}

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

} // namespace
} // namespace quorin
