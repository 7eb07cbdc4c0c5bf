/*
 * Fixes the numbers, names and symbols of the four durations and checks both number lookups, at
 * their limits and as a round trip. Since the stored form depends on the declaration order, a
 * failure in the index columns means that saved features would read back as something else.
 */
#include "framework/rules/dnd_duration.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using D = DnDDuration;

TEST(DnDDurationTest, CasesKeepTheirStoredIndexesNamesAndSymbols) {
  struct Row {
    DnDDuration duration;
    std::string raw;
    std::string proper;
    std::string symbol;
    std::int64_t index;
    std::int64_t saveIndex;
  };
  const std::vector<Row> rows{
      {D::action, "action", "Action", "\u24D0", 0, 1},
      {D::bonusAction, "bonusAction", "Bonus Action", "\u24D1", 1, 2},
      {D::reaction, "reaction", "Reaction", "\u24E1", 2, 3},
      {D::movement, "movement", "Movement", "\u24DC", 3, 4},
  };
  // Fatal because the loop uses positions in rows to index allCases().
  ASSERT_EQ(D::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    EXPECT_EQ(D::allCases()[position], row.duration);
    EXPECT_EQ(row.duration.rawValue(), row.raw);
    EXPECT_EQ(D::fromRawValue(row.raw), row.duration);
    EXPECT_EQ(row.duration.proper(), row.proper);
    EXPECT_EQ(row.duration.symbol(), row.symbol);
    EXPECT_EQ(row.duration.index(), row.index);
    EXPECT_EQ(row.duration.nullableIndex(), row.index);
    EXPECT_EQ(row.duration.saveIndex(), row.saveIndex);
  }
  // The raw value is "bonusAction"; neither the display name nor another letter case is accepted.
  EXPECT_EQ(D::fromRawValue("Bonus Action"), std::nullopt);
  EXPECT_EQ(D::fromRawValue("bonusaction"), std::nullopt);
}

TEST(DnDDurationTest, GetDurationFromReadsTheIndex) {
  struct Case {
    std::optional<std::int64_t> number;
    std::optional<DnDDuration> expected;
  };
  // 4 is the first number past the end. It is none here, yet it means movement in the stored form.
  const std::vector<Case> cases{
      {0, D::action},     {1, D::bonusAction},          {2, D::reaction}, {3, D::movement}, {4, std::nullopt},
      {-1, std::nullopt}, {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    // A missing number is printed as -99, a value no row uses, so it cannot be mistaken for a
    // tested number.
    EXPECT_EQ(D::actions().getDurationFrom(test.number), test.expected) << test.number.value_or(-99);
  }
}

TEST(DnDDurationTest, GetDurationFromSaveReadsTheStoredForm) {
  struct Case {
    std::optional<std::int64_t> number;
    std::optional<DnDDuration> expected;
  };
  // Shifted by one from the index: 0 gives none, 4 is the last match and 5 lies just outside.
  const std::vector<Case> cases{
      {1, D::action},    {2, D::bonusAction}, {3, D::reaction},   {4, D::movement},
      {0, std::nullopt}, {5, std::nullopt},   {-1, std::nullopt}, {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(D::actions().getDurationFromSave(test.number), test.expected) << test.number.value_or(-99);
  }
}

TEST(DnDDurationTest, TheStoredFormReadsBackToTheSameDuration) {
  // Feeds each case's own numbers back in, so a change to one direction of a conversion alone is
  // caught.
  for (DnDDuration duration : D::allCases()) {
    EXPECT_EQ(D::actions().getDurationFromSave(duration.saveIndex()), duration) << duration.rawValue();
    EXPECT_EQ(D::actions().getDurationFrom(duration.nullableIndex()), duration) << duration.rawValue();
  }
}

} // namespace
} // namespace quorin
