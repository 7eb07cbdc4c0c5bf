/*
 * Checks the six kinds of movement: their texts and order, then the two text lookups, which differ
 * in the keys they accept. "SPD" shows the difference, since `getSpeedFrom` rejects it and
 * `movement` takes it.
 */
#include "framework/rules/dnd_speeds.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDSpeedsTest, EveryKindHasItsRawValueNameAndAbbreviationInOrder) {
  struct Row {
    DnDSpeeds speed;
    std::string raw;
    std::string proper;
    std::string short_;
  };
  const std::vector<Row> rows{
      {DnDSpeeds::speed, "speed", "Speed", "SPD"},    {DnDSpeeds::climb, "climb", "Climb", "CLB"},
      {DnDSpeeds::fly, "fly", "Fly", "FLY"},          {DnDSpeeds::hover, "hover", "Hover", "HOV"},
      {DnDSpeeds::burrow, "burrow", "Burrow", "BUR"}, {DnDSpeeds::swim, "swim", "Swim", "SWM"},
  };
  // Stops on a count mismatch before `allCases()` is read by row position.
  ASSERT_EQ(DnDSpeeds::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    EXPECT_EQ(DnDSpeeds::allCases()[position], row.speed);
    EXPECT_EQ(row.speed.rawValue(), row.raw);
    EXPECT_EQ(row.speed.proper(), row.proper);
    EXPECT_EQ(row.speed.short_(), row.short_);
    EXPECT_EQ(DnDSpeeds::fromRawValue(row.raw), row.speed);
  }
  // The plain raw-value lookup minds letter case; the two lookups below do not.
  EXPECT_EQ(DnDSpeeds::fromRawValue("Fly"), std::nullopt);
}

// Tabs and line ends are trimmed like blanks, so "\tCLIMB\r\n" gives climb. Longer words such as
// "Flying" do not match, and blank, empty and missing texts all give none.
TEST(DnDSpeedsTest, GetSpeedFromTrimsAndIgnoresCaseButWantsTheRawValue) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDSpeeds> expected;
  };
  const std::vector<Case> cases{
      {"Burrow", DnDSpeeds::burrow}, {"Fly", DnDSpeeds::fly},
      {" swim ", DnDSpeeds::swim},   {"\tCLIMB\r\n", DnDSpeeds::climb},
      {"speed", DnDSpeeds::speed},   {"Walking", std::nullopt},
      {"SPD", std::nullopt},         {"Flying", std::nullopt},
      {"   ", std::nullopt},         {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DnDSpeeds::actions().getSpeedFrom(test.text), test.expected) << test.text.value_or("<none>");
  }
}

// The lower-case "swm" shows that abbreviations ignore letter case as well. "walking" names
// nothing, although `speed` is the walking kind.
TEST(DnDSpeedsTest, MovementReadsWordsRawValuesAndAbbreviations) {
  struct Parsed {
    std::string text;
    std::optional<DnDSpeeds> expected;
  };
  const std::vector<Parsed> cases{
      {"Speed", DnDSpeeds::speed}, {"speed", DnDSpeeds::speed}, {"SPD", DnDSpeeds::speed},
      {"CLB", DnDSpeeds::climb},   {"FLY", DnDSpeeds::fly},     {"HOV", DnDSpeeds::hover},
      {"BUR", DnDSpeeds::burrow},  {"swm", DnDSpeeds::swim},    {" Swim\n", DnDSpeeds::swim},
      {"walking", std::nullopt},   {"", std::nullopt},
  };
  for (const Parsed& parsed : cases)
    EXPECT_EQ(movement(parsed.text), parsed.expected) << parsed.text;
}

} // namespace
} // namespace quorin
