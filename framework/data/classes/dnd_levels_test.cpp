/*
 * Pins the level table and the lookups built on it to literal values. The first test fixes all
 * twenty rows, and the later ones rely on those thresholds for their boundary cases. Number
 * lookup, experience lookup, next threshold and percentage are then tested at and just beyond
 * their limits. The last two tests cover the text form of a list and its way back to levels.
 */
#include "framework/data/classes/dnd_levels.h"

#include "platform/foundation/text.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using L = DnDLevels;

TEST(DnDLevelsTest, CasesNumbersAndThresholds) {
  struct Row {
    const char* raw;
    std::int64_t number;
    std::int64_t threshold;
  };
  const Row rows[] = {
      {"one", 1, 0},
      {"two", 2, 300},
      {"three", 3, 900},
      {"four", 4, 2700},
      {"five", 5, 6500},
      {"six", 6, 14000},
      {"seven", 7, 23000},
      {"eight", 8, 34000},
      {"nine", 9, 48000},
      {"ten", 10, 64000},
      {"eleven", 11, 85000},
      {"twelve", 12, 100000},
      {"thirteen", 13, 120000},
      {"fourteen", 14, 140000},
      {"fifteen", 15, 165000},
      {"sixteen", 16, 195000},
      {"seventeen", 17, 225000},
      {"eighteen", 18, 265000},
      {"nineteen", 19, 305000},
      {"twenty", 20, 355000},
  };
  // An assertion rather than an expectation, because the loop uses one index for both lists and
  // must not run past the shorter one.
  ASSERT_EQ(std::size(rows), L::allCases().size());
  for (std::size_t index = 0; index < std::size(rows); ++index) {
    const L level = L::allCases()[index];
    EXPECT_EQ(level.rawValue(), rows[index].raw);
    EXPECT_EQ(level.value(), rows[index].number);
    EXPECT_EQ(level.expThreshold(), rows[index].threshold);
  }
}

// Raw values match without folding case or trimming spaces, and a number in text form is not a raw
// value.
TEST(DnDLevelsTest, RawValuesAreExact) {
  EXPECT_EQ(L::fromRawValue("twenty"), L::twenty);
  EXPECT_FALSE(L::fromRawValue("Twenty").has_value());
  EXPECT_FALSE(L::fromRawValue(" twenty").has_value());
  EXPECT_FALSE(L::fromRawValue("21").has_value());
}

TEST(DnDLevelsTest, LevelFromNumber) {
  const std::pair<std::int64_t, std::optional<L>> rows[] = {
      {1, L::one}, {20, L::twenty}, {7, L::seven}, {0, std::nullopt}, {21, std::nullopt}, {-3, std::nullopt},
  };
  for (const auto& [number, expected] : rows)
    EXPECT_EQ(L::actions().getLevelFrom(number), expected) << number;
}

TEST(DnDLevelsTest, LevelFromExperience) {
  // Totals come in pairs around a threshold, such as 299 and 300, to show that a level starts
  // exactly on its threshold. Level twenty has no upper end.
  const std::pair<std::int64_t, std::optional<L>> rows[] = {
      {-1, std::nullopt}, {0, L::one},           {299, L::one},       {300, L::two},         {899, L::two},
      {900, L::three},    {354999, L::nineteen}, {355000, L::twenty}, {10000000, L::twenty},
  };
  for (const auto& [experience, expected] : rows)
    EXPECT_EQ(L::actions().getLevelFromExperience(experience), expected) << experience;
}

TEST(DnDLevelsTest, NextLevelExperience) {
  EXPECT_EQ(L::actions().getNextLevelExpFrom(L::one), 300);
  EXPECT_EQ(L::actions().getNextLevelExpFrom(L::ten), 85000);
  EXPECT_EQ(L::actions().getNextLevelExpFrom(L::nineteen), 355000);
  // No level follows twenty, so the answer stays at its own threshold.
  EXPECT_EQ(L::actions().getNextLevelExpFrom(L::twenty), 355000);
}

TEST(DnDLevelsTest, PercentToNextLevel) {
  struct Row {
    std::int64_t experience;
    std::int64_t currentLevel;
    std::int64_t percent;
  };
  // 899 at level 2 is 599 / 600, cut to 99 rather than rounded to 100. A total of 100 with level 3
  // gives 100 although it lies below that level, because any mismatch counts as complete. The row
  // with -500 and level 20 shows that a negative total is settled before the level is looked at.
  const Row rows[] = {
      {450, 2, 25},     {300, 2, 0},       {899, 2, 99},     {87, 1, 28}, // 87 / 300 * 100 lies just below 29
      {354999, 19, 99}, {355000, 20, 100}, {400000, 3, 100}, {1000, 1, 100},
      {100, 3, 100},    {-1, 1, 0},        {-500, 20, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(L::actions().getPercentToNextLevelFrom(row.experience, row.currentLevel), row.percent)
        << row.experience << " at level " << row.currentLevel;
  }
}

TEST(DnDLevelsTest, ReadableList) {
  EXPECT_EQ(L::actions().readableFrom({L::four, L::eight, L::twelve}), "4, 8, 12");
  // Order and duplicates are kept; nothing is sorted or merged.
  EXPECT_EQ(L::actions().readableFrom({L::eight, L::four}), "8, 4");
  EXPECT_EQ(L::actions().readableFrom({L::four, L::four}), "4, 4");
  EXPECT_EQ(L::actions().readableFrom({}), "");
}

// The stored form of a list of levels is its text; reading it back gives the same list.
TEST(DnDLevelsTest, ReadableListRoundTrip) {
  // The last list is out of order on purpose, so a reader or writer that sorted would fail.
  const std::vector<std::vector<L>> lists{
      {L::four, L::eight, L::twelve, L::sixteen, L::nineteen}, {L::one}, {L::twenty, L::one, L::ten}};
  for (const std::vector<L>& levels : lists) {
    const std::string text = L::actions().readableFrom(levels);
    std::vector<L> readBack;
    // The separator includes the space and must match the one readableFrom writes.
    for (const std::string& piece : platform::foundation::split(text, ", "))
      readBack.push_back(*L::actions().getLevelFrom(std::stoll(piece)));
    EXPECT_EQ(readBack, levels) << text;
  }
}

} // namespace
} // namespace quorin
