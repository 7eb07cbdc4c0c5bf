/*
 * Checks the rules data of the built-in races against expected values written out by hand, so a
 * deliberate change to the data has to be made here as well. Fixed data is compared race by race,
 * descriptions by their layout, and colours against the palette. The random heights, ages and
 * weights are drawn many times from one seeded source, and the collected results are then compared
 * with the exact set sizes and end points that the height rules and ranges allow.
 */
#include "framework/data/races/dnd_races.h"

#include "framework/data/languages/dnd_languages.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/look/du_di_vozar.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/random_source.h"
#include "platform/graphics/color.h"

#include <gtest/gtest.h>

#include <set>

namespace quorin {
namespace {

using platform::foundation::SeededRandomSource;

TEST(DnDRaceTraitsTest, BodyAgesAndBonuses) {
  // Each row names its race, so unlike the table under test this one does not depend on row order.
  // A row out of place in the real table therefore shows up as a mismatch.
  struct Row {
    DnDRaces race;
    DnDSizes size;
    std::int64_t speed;
    std::int64_t lowAge;
    std::int64_t highAge;
    std::vector<std::int64_t> bonuses;
  };
  const Row rows[] = {
      {DnDRaces::dragonborn, DnDSizes::medium, 30, 15, 80, {2, 0, 0, 0, 0, 1}},
      {DnDRaces::dwarf, DnDSizes::medium, 25, 50, 350, {0, 0, 2, 0, 0, 0}},
      {DnDRaces::elf, DnDSizes::medium, 30, 100, 750, {0, 2, 0, 0, 0, 0}},
      {DnDRaces::gnome, DnDSizes::small, 25, 40, 500, {0, 0, 0, 2, 0, 0}},
      {DnDRaces::halfElf, DnDSizes::medium, 30, 20, 180, {0, 0, 0, 0, 0, 2}},
      {DnDRaces::halfOrc, DnDSizes::medium, 30, 14, 75, {2, 0, 1, 0, 0, 0}},
      {DnDRaces::halfling, DnDSizes::small, 25, 20, 150, {0, 2, 0, 0, 0, 0}},
      {DnDRaces::human, DnDSizes::medium, 30, 18, 90, {1, 1, 1, 1, 1, 1}},
      {DnDRaces::tiefling, DnDSizes::medium, 30, 18, 110, {0, 0, 0, 1, 0, 2}},
  };
  // Fails when a race is added without a row here. It is an assertion because the loop would
  // otherwise pass without looking at the new race.
  ASSERT_EQ(std::size(rows), DnDRaces::allCases().size());
  for (const Row& row : rows) {
    // Names the race in each failure message, as the checks below are shared by all rows.
    SCOPED_TRACE(row.race.rawValue());
    EXPECT_TRUE(row.race.size() == row.size);
    EXPECT_EQ(row.race.speed(), row.speed);
    EXPECT_EQ(row.race.lowAge(), row.lowAge);
    EXPECT_EQ(row.race.highAge(), row.highAge);
    EXPECT_EQ(row.race.freeStatBonuses(), row.bonuses);
    EXPECT_EQ(row.race.source(), nullptr);
    // Only the half-elf has points to distribute, so for that race alone both sides are false.
    EXPECT_EQ(row.race.distributePointObjects().empty(), row.race != DnDRaces::halfElf);
    EXPECT_EQ(row.race.numSkills(), row.race == DnDRaces::halfElf ? 2 : 0);
  }
}

TEST(DnDRaceTraitsTest, SkillsLanguagesAndTags) {
  const DnDRaces human(DnDRaces::human);
  EXPECT_EQ(human.freeLanguages(), std::vector<DnDLanguages>{DnDLanguages::common});
  EXPECT_EQ(human.tags(), std::vector<DnDTags>{DnDTags::abilityBonusAny});
  EXPECT_EQ(DnDRaces(DnDRaces::elf).freeSkills(), std::vector<DnDSkills>{DnDSkills::perception});
  EXPECT_EQ(DnDRaces(DnDRaces::halfOrc).freeSkills(), std::vector<DnDSkills>{DnDSkills::intimidation});
  EXPECT_EQ(DnDRaces(DnDRaces::halfOrc).tags(),
            (std::vector<DnDTags>{DnDTags::abilityBonusStrength, DnDTags::abilityBonusConstitution,
                                  DnDTags::darkvision}));
  EXPECT_EQ(DnDRaces(DnDRaces::tiefling).freeLanguages(),
            (std::vector<DnDLanguages>{DnDLanguages::common, DnDLanguages::infernal}));
  const DnDRaces halfElf(DnDRaces::halfElf);
  // All eighteen skills are open to the half-elf, while the dwarf below gets an empty list.
  EXPECT_EQ(halfElf.selectSkills().size(), 18u);
  EXPECT_TRUE(DnDRaces(DnDRaces::dwarf).selectSkills().empty());
  const auto points = halfElf.distributePointObjects();
  ASSERT_EQ(points.size(), 1u);
  // Two calls must hand out separate objects, so this compares pointers and not contents.
  EXPECT_NE(points.front(), halfElf.distributePointObjects().front());
}

TEST(DnDRaceTraitsTest, DescriptionsHaveThreeLabelledParagraphs) {
  for (DnDRaces race : DnDRaces::allCases()) {
    const std::string text = race.raceDescription();
    SCOPED_TRACE(race.rawValue());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("Age : ", 0), 0u);
    const auto alignment = text.find("\r\n\r\nAlignment : ");
    const auto size = text.find("\r\n\r\nSize : ");
    // Both labels must be found before their order is compared. npos is the largest possible
    // position, so a missing size label would otherwise pass as coming after the alignment.
    ASSERT_NE(alignment, std::string::npos);
    ASSERT_NE(size, std::string::npos);
    EXPECT_LT(alignment, size);
    EXPECT_GT(text.size(), 300u);
  }
}

TEST(DnDRaceTraitsTest, ColoursComeFromThePalette) {
  EXPECT_TRUE(DnDRaces(DnDRaces::dragonborn).color() == DuDIvozar(DuDIvozar::dragonbornRed).color());
  EXPECT_TRUE(DnDRaces(DnDRaces::human).color() == DuDIvozar(DuDIvozar::humanGray).color());
  // Applies the same fallback of 0 as colorIndex, so the two agree for a colour without an index
  // too.
  for (DnDRaces race : DnDRaces::allCases())
    EXPECT_EQ(race.colorIndex(), DuDIvozar::actions().indexFrom(race.color()).value_or(0)) << race.rawValue();
}

TEST(DnDRaceTraitsTest, RandomDrawsStayInTheirRanges) {
  // The fixed seed makes each run draw the same values, so a failure can be repeated.
  SeededRandomSource random(7);
  std::set<std::pair<std::int64_t, std::int64_t>> dwarfHeights;
  std::set<std::pair<std::int64_t, std::int64_t>> halflingHeights;
  std::set<std::pair<std::int64_t, std::int64_t>> halfOrcHeights;
  std::set<std::int64_t> elfAges;
  // Enough draws for the exact counts below: 20000 draws over the elf's 651 possible ages hit each
  // about 30 times on average. Sets drop the repeats, so their size is the number of different
  // results.
  for (int draw = 0; draw < 20000; ++draw) {
    dwarfHeights.insert(DnDRaces(DnDRaces::dwarf).randomHeight(random));
    halflingHeights.insert(DnDRaces(DnDRaces::halfling).randomHeight(random));
    halfOrcHeights.insert(DnDRaces(DnDRaces::halfOrc).randomHeight(random));
    elfAges.insert(DnDRaces(DnDRaces::elf).randomAge(random));
    const std::int64_t weight = DnDRaces(DnDRaces::elf).randomWeight(random);
    // Stops at the first weight out of range instead of reporting it thousands of times.
    ASSERT_TRUE(weight >= 120 && weight <= 170);
  }
  // 4 feet 0 inches to 5 feet 0 inches makes 13 heights, and the last must be written as {5, 0}
  // and not as {4, 12}.
  EXPECT_EQ(dwarfHeights.size(), 13u);
  EXPECT_TRUE(dwarfHeights.count({5, 0}));
  EXPECT_FALSE(dwarfHeights.count({4, 12}));
  // Five heights from 2 feet 7 inches and six from 3 feet 0 inches. The twelfth draw repeats 3
  // feet, so {2, 6} must not occur.
  EXPECT_EQ(halflingHeights.size(), 11u);
  EXPECT_FALSE(halflingHeights.count({2, 6}));
  // Pairs sort by feet and then by inches, so the last one in the set is the tallest.
  EXPECT_EQ(*halflingHeights.rbegin(), (std::pair<std::int64_t, std::int64_t>{3, 5}));
  EXPECT_EQ(halfOrcHeights.size(), 24u);
  EXPECT_TRUE(halfOrcHeights.count({6, 11}));
  // Both end ages must have been drawn, which shows that the range includes them.
  EXPECT_EQ(*elfAges.begin(), 100);
  EXPECT_EQ(*elfAges.rbegin(), 750);
}

} // namespace
} // namespace quorin
