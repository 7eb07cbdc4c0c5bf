/*
 * Pins the ability table and the conversions built on it, mostly as lists of inputs with expected
 * results that a short loop runs through. The expected texts are literal, so a change to an
 * abbreviation, a separator or a sign format shows up here. Much of the input probes the edges:
 * empty lists, score lists one value too short or too long, negative values, repeated abilities
 * and the special case `any`. The order of kSix stands for the index order that score lists depend
 * on.
 */
#include "framework/rules/dnd_stats.h"

#include <gtest/gtest.h>

#include "framework/rules/dnd_skills.h"

namespace quorin {
namespace {

using Stats = std::vector<DnDStats>;
using Ints = std::vector<std::int64_t>;
using Texts = std::vector<std::string>;

// Doubles as the expected value of constants::all() and as the selection that must read "any
// stat".
const Stats kSix{DnDStats::strength,     DnDStats::dexterity, DnDStats::constitution,
                 DnDStats::intelligence, DnDStats::wisdom,    DnDStats::charisma};

TEST(DnDStatsCases, TableValuesOfEveryCase) {
  struct Row {
    DnDStats stat;
    std::string raw;
    std::string proper;
    std::string short_;
    std::int64_t index;
    std::string emoji;
  };
  // One row per case in declaration order. `any` comes last and is the exception throughout:
  // mixed-case abbreviation, index -1 and no emoji.
  const std::vector<Row> rows{
      {DnDStats::strength, "strength", "Strength", "STR", 0, "\U0001F4AA"},
      {DnDStats::dexterity, "dexterity", "Dexterity", "DEX", 1, "\U0001F91A"},
      {DnDStats::constitution, "constitution", "Constitution", "CON", 2, "\u2764\uFE0F"},
      {DnDStats::intelligence, "intelligence", "Intelligence", "INT", 3, "\U0001F9E0"},
      {DnDStats::wisdom, "wisdom", "Wisdom", "WIS", 4, "\U0001F9D8\u200D\u2642\uFE0F"},
      {DnDStats::charisma, "charisma", "Charisma", "CHR", 5, "\U0001F60E"},
      {DnDStats::any, "any", "Any", "Any", -1, ""},
  };
  // Asserted because the loop uses the same subscript for both lists.
  ASSERT_EQ(DnDStats::allCases().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(DnDStats::allCases()[i], row.stat) << row.raw;
    EXPECT_EQ(row.stat.rawValue(), row.raw);
    EXPECT_EQ(row.stat.proper(), row.proper);
    EXPECT_EQ(row.stat.short_(), row.short_);
    EXPECT_EQ(row.stat.index(), row.index);
    EXPECT_EQ(row.stat.emoji(), row.emoji);
    EXPECT_EQ(DnDStats::fromRawValue(row.raw), row.stat);
  }
}

TEST(DnDStatsCases, FromRawValueIsExact) {
  // These differ from a raw value by case, spacing or abbreviation. " strength" and "Strength" are
  // refused here although stat(text) accepts them.
  for (const char* raw : {"Strength", " strength", "STR", "cha", "", "strength "}) {
    EXPECT_EQ(DnDStats::fromRawValue(raw), std::nullopt) << raw;
  }
}

TEST(DnDStatsCases, ConstantsHoldTheSixAbilitiesWithoutAny) {
  EXPECT_EQ(DnDStats::constants::all(), kSix);
  const Texts names{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  EXPECT_EQ(DnDStats::constants::allNames(), names);
  EXPECT_EQ(DnDStats::actions().allNames(), names);
}

TEST(DnDStatsCases, SkillsOfEachAbility) {
  using Skills = std::vector<DnDSkills>;
  struct Row {
    DnDStats stat;
    Skills skills;
  };
  // The order inside each skill list is part of the expectation, as skills() keeps the order of
  // the skill list. Constitution and `any` have no skills.
  const std::vector<Row> rows{
      {DnDStats::strength, {DnDSkills::athletics}},
      {DnDStats::dexterity, {DnDSkills::acrobatics, DnDSkills::sleightOfHand, DnDSkills::stealth}},
      {DnDStats::constitution, {}},
      {DnDStats::intelligence,
       {DnDSkills::arcana, DnDSkills::history, DnDSkills::investigation, DnDSkills::nature,
        DnDSkills::religion}},
      {DnDStats::wisdom,
       {DnDSkills::animalHandling, DnDSkills::insight, DnDSkills::medicine, DnDSkills::perception,
        DnDSkills::survival}},
      {DnDStats::charisma,
       {DnDSkills::deception, DnDSkills::intimidation, DnDSkills::performance, DnDSkills::persuasion}},
      {DnDStats::any, {}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.stat.skills(), row.skills) << row.stat.rawValue();
}

TEST(DnDStatsActions, RemoveKeepsOrderAndDuplicatesOfKeptElements) {
  const DnDStats::actions actions;
  // Wisdom and strength both occur twice and `any` sits in between, so the results show that all
  // copies of a removed ability go and the rest keep their order.
  const Stats from{DnDStats::wisdom, DnDStats::strength, DnDStats::any, DnDStats::strength, DnDStats::wisdom};
  EXPECT_EQ(actions.remove(DnDStats::strength, from),
            (Stats{DnDStats::wisdom, DnDStats::any, DnDStats::wisdom}));
  EXPECT_EQ(actions.remove(DnDStats::charisma, from), from);
  EXPECT_EQ(actions.removeThese({DnDStats::any, DnDStats::strength}, from),
            (Stats{DnDStats::wisdom, DnDStats::wisdom}));
  EXPECT_EQ(actions.removeThese({}, from), from);
  // Removing the six abilities leaves `any`, which is not one of them.
  EXPECT_EQ(actions.removeThese(kSix, from), Stats{DnDStats::any});
}

TEST(DnDStatsActions, ReadableStatsFrom) {
  struct Case {
    Ints free;
    std::int64_t num;
    Stats selection;
    std::string expected;
  };
  // The first five cases have no fixed list, so "None" or full names are expected. The six-value
  // cases switch to abbreviations, and an all-zero list with no points gives empty text. Lists of
  // five or seven values give "Error" whether or not there are points to distribute.
  const std::vector<Case> cases{
      {{}, 0, {}, "None"},
      {{}, 2, {}, "None"},
      {{}, 0, {DnDStats::strength}, "None"},
      {{}, 2, {DnDStats::strength, DnDStats::dexterity}, "Distribute 2 point(s) to Strength, Dexterity"},
      {{}, 1, kSix, "Distribute 1 point(s) to any stat"},
      {{2, 0, 1, 0, 0, 0}, 0, {}, "+2 STR, +1 CON"},
      {{2, 0, 1, 0, 0, 0}, 1, {DnDStats::wisdom}, "+2 STR, +1 CON and then distribute 1 point(s) to WIS"},
      {{2, 0, 1, 0, 0, 0}, 1, {}, "+2 STR, +1 CON"},
      {{0, 0, 0, 0, 0, 0}, 2, kSix, "Distribute 2 point(s) to any stat"},
      {{0, 0, 0, 0, 0, 0}, 0, kSix, ""},
      {{0, 0, 0, 0, 0, 0}, 2, {DnDStats::charisma, DnDStats::any}, "Distribute 2 point(s) to CHR, ANY"},
      {{0, -2, 0, 0, 0, 0}, 0, {}, "-2 DEX"},
      {{0, 0, 0, 0, 0, 3}, 0, {}, "+3 CHR"},
      {{1, 1, 1, 1, 1}, 0, {}, "Error"},
      {{1, 1, 1, 1, 1}, 2, {DnDStats::strength}, "Error"},
      {{0, 0, 0, 0, 0, 0, 0}, 0, {}, "Error"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DnDStats::actions().getReadableStatsFrom(c.free, c.num, c.selection), c.expected) << c.expected;
  }
}

TEST(DnDStatsActions, ReadableShort) {
  struct Case {
    Stats stats;
    Ints with;
    std::string expected;
  };
  // Covers the ways `with` can be read: a full score list when no abilities are given, pairing by
  // position when the sizes agree, and lookup by index when six values meet fewer abilities. Four
  // values for two abilities fit none of these and give empty text.
  const std::vector<Case> cases{
      {{}, {0, 3, 0, 0, 0, -1}, "+3 DEX, -1 CHR"},
      {{DnDStats::wisdom}, {2}, "+2 WIS"},
      {{DnDStats::wisdom, DnDStats::any, DnDStats::strength}, {2, 1, 0}, "+2 WIS, +1 ANY"},
      {{DnDStats::wisdom, DnDStats::strength}, {1, 2, 3, 4}, ""},
      {{}, {}, ""},
      {{DnDStats::charisma, DnDStats::strength}, {1, 2, 3, 4, 5, 6}, "+6 CHR, +1 STR"},
      {{DnDStats::dexterity}, {1, 0, 3, 4, 5, 6}, ""},
      {{DnDStats::any, DnDStats::wisdom}, {1, 2, 3, 4, 5, 6}, "+5 WIS"},
      {{}, {0, 0, 0, 0, 0, 0}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DnDStats::actions().readableShort(c.stats, c.with), c.expected) << c.expected;
}

TEST(DnDStatsLists, JoinedNames) {
  struct Case {
    Stats stats;
    std::string shortText;
    std::string fullText;
  };
  // All six abilities in reverse order plus `any`: neither the order nor the extra entry may
  // prevent "any stat".
  Stats reversedWithAny(kSix.rbegin(), kSix.rend());
  reversedWithAny.push_back(DnDStats::any);
  // The last case stops at five abilities, so they must still be listed by name. In the case
  // before it, `any` among the abilities is named like the others and does not turn the text into
  // "any stat".
  const std::vector<Case> cases{
      {{DnDStats::charisma}, "CHR", "Charisma"},
      {reversedWithAny, "any stat", "any stat"},
      {{}, "", ""},
      {{DnDStats::strength, DnDStats::constitution}, "STR, CON", "Strength, Constitution"},
      {{DnDStats::any, DnDStats::wisdom, DnDStats::wisdom}, "ANY, WIS, WIS", "Any, Wisdom, Wisdom"},
      {{DnDStats::strength, DnDStats::dexterity, DnDStats::constitution, DnDStats::intelligence,
        DnDStats::wisdom},
       "STR, DEX, CON, INT, WIS",
       "Strength, Dexterity, Constitution, Intelligence, Wisdom"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shortStringFromStatsArray(c.stats), c.shortText);
    EXPECT_EQ(stringFromStatsArray(c.stats), c.fullText);
  }
}

TEST(DnDStatsLists, CountsAndNamesOfAList) {
  const Stats stats{DnDStats::wisdom, DnDStats::any, DnDStats::strength, DnDStats::wisdom};
  // Wisdom occurs twice and is counted as 2 at position 4; `any` leaves no trace in the counts but
  // keeps its name in the list of names.
  EXPECT_EQ(intArrayFromStatsArray(stats), (Ints{1, 0, 0, 0, 2, 0}));
  EXPECT_EQ(intArrayFromStatsArray({}), (Ints{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(statStringArray(stats), (Texts{"Wisdom", "Any", "Strength", "Wisdom"}));
}

TEST(DnDStatsScoreLists, StatString) {
  // A modifier of zero is still written with a plus sign.
  EXPECT_EQ(statString({10, 10, 10, 10, 10, 10}),
            "STR 10 (+0)  DEX 10 (+0)  CON 10 (+0)\r\nINT 10 (+0)  WIS 10 (+0)  CHR 10 (+0)");
  EXPECT_EQ(statString({15, 14, 13, 8, 10, 12}),
            "STR 15 (+2)  DEX 14 (+2)  CON 13 (+1)\r\nINT 8 (-1)  WIS 10 (+0)  CHR 12 (+1)");
  // Odd scores below 10 and scores below zero check the rounding down: 9 gives -1, 1 gives -5 and
  // -1 gives -6.
  EXPECT_EQ(statString({9, 11, 1, 0, 30, -1}),
            "STR 9 (-1)  DEX 11 (+0)  CON 1 (-5)\r\nINT 0 (-5)  WIS 30 (+10)  CHR -1 (-6)");
  // Five, seven and no values are all refused; nothing is padded or cut to six.
  EXPECT_EQ(statString({10, 10, 10, 10, 10}), "");
  EXPECT_EQ(statString({10, 10, 10, 10, 10, 10, 10}), "");
  EXPECT_EQ(statString({}), "");
}

TEST(DnDStatsScoreLists, SingleStatBonus) {
  struct Case {
    Ints values;
    std::optional<std::pair<DnDStats, std::int64_t>> bonus;
    std::string readable;
  };
  // The second case has two non-zero values and must report the first, although it is negative and
  // the later one is larger. Lists of five or seven values give no bonus even though they contain
  // a 1.
  const std::vector<Case> cases{
      {{2, 0, 0, 0, 0, 0}, std::pair{DnDStats(DnDStats::strength), 2}, "+2 Strength"},
      {{0, 0, 0, -1, 2, 0}, std::pair{DnDStats(DnDStats::intelligence), -1}, "-1 Intelligence"},
      {{0, 0, 0, 0, 0, 0}, std::nullopt, ""},
      {{0, 0, 0, 0, 1}, std::nullopt, ""},
      {{0, 0, 0, 0, 0, 0, 1}, std::nullopt, ""},
      {{}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(singleStatBonus(c.values), c.bonus) << c.readable;
    EXPECT_EQ(readableSingleStatBonus(c.values), c.readable);
  }
}

TEST(DnDStatsScoreLists, StatsFromIntArray) {
  struct Case {
    Ints values;
    Stats stats;
    Stats multiStats;
  };
  // In the second case the 9 stands at a seventh position and must be ignored. The third is
  // shorter than six and starts with -1, which must add nothing to either result.
  const std::vector<Case> cases{
      {{2, 0, 0, 1, 0, 0},
       {DnDStats::strength, DnDStats::intelligence},
       {DnDStats::strength, DnDStats::strength, DnDStats::intelligence}},
      {{0, 0, 0, 0, 0, 2, 9}, {DnDStats::charisma}, {DnDStats::charisma, DnDStats::charisma}},
      {{-1, 0, 1}, {DnDStats::constitution}, {DnDStats::constitution}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(statsFromIntArray(c.values), c.stats);
    EXPECT_EQ(multiStatsFromIntArray(c.values), c.multiStats);
  }
}

TEST(DnDStatsConversions, StatOfAnInteger) {
  struct Case {
    std::int64_t value;
    std::optional<DnDStats> stat;
  };
  // Negative values count by magnitude, so -3 and 3 name the same ability. The two 64-bit extremes
  // must be rejected without overflowing.
  const std::vector<Case> cases{
      {0, DnDStats::strength},      {5, DnDStats::charisma},   {6, std::nullopt},
      {-3, DnDStats::intelligence}, {-5, DnDStats::charisma},  {-6, std::nullopt},
      {INT64_MIN, std::nullopt},    {INT64_MAX, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stat(c.value), c.stat) << c.value;
}

TEST(DnDStatsConversions, StatArrayReadsNamesAndRawValues) {
  // Only four of the nine texts name an ability; the abbreviation, both spellings of `any`, the
  // name split by a space and the empty text are dropped without leaving a gap.
  const Texts texts{"Strength", " dexterity\n", "CONSTITUTION", "STR", "any", "Any", "wis dom",
                    "",         "cHaRiSmA "};
  EXPECT_EQ(statArray(texts),
            (Stats{DnDStats::strength, DnDStats::dexterity, DnDStats::constitution, DnDStats::charisma}));
  EXPECT_EQ(statArray({}), Stats{});
}

TEST(DnDStatsConversions, StatFromText) {
  struct Parsed {
    std::string text;
    std::optional<DnDStats> expected;
  };
  // Surrounding white space, including a line break, and letter case are ignored, but
  // abbreviations and `any` are still refused.
  const std::vector<Parsed> cases{
      {"STRENGTH\n", DnDStats::strength},
      {" wisdom ", DnDStats::wisdom},
      {"str", std::nullopt},
      {"any", std::nullopt},
      {"Any", std::nullopt},
      {"", std::nullopt},
  };
  for (const Parsed& parsed : cases)
    EXPECT_EQ(stat(parsed.text), parsed.expected) << parsed.text;
}

} // namespace
} // namespace quorin
