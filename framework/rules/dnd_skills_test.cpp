/*
 * Checks the skill table, its list actions and the free conversions against expectations written
 * out by hand. The case table comes first, then the fixed lists, removal and grant texts, and last
 * the ways from integers and texts back to skills. Two contrasts run through the tests:
 * `fromRawValue` wants the exact raw value while `skill` ignores letter case and outer blanks, and
 * `any` is a real case that the index-based functions leave out.
 */
#include "framework/rules/dnd_skills.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Skills = std::vector<DnDSkills>;
using Ints = std::vector<std::int64_t>;
using Texts = std::vector<std::string>;

// The rows repeat the declaration order, so a skill moved within the table fails here; skills are
// stored by index, and a move would change what stored numbers mean. `any` stands last with -1 and
// no ability.
TEST(DnDSkillsCases, TableValuesOfEveryCase) {
  struct Row {
    DnDSkills skill;
    std::string raw;
    std::string proper;
    std::int64_t index;
    std::optional<DnDStats> stat;
    std::string emoji;
  };
  const std::vector<Row> rows{
      {DnDSkills::acrobatics, "acrobatics", "Acrobatics", 0, DnDStats::dexterity,
       "\U0001F938\u200D\u2642\uFE0F"},
      {DnDSkills::animalHandling, "animalHandling", "Animal Handling", 1, DnDStats::wisdom, "\U0001F434"},
      {DnDSkills::arcana, "arcana", "Arcana", 2, DnDStats::intelligence, "\U0001F9D9\u200D\u2642\uFE0F"},
      {DnDSkills::athletics, "athletics", "Athletics", 3, DnDStats::strength,
       "\U0001F3CB\uFE0F\u200D\u2642\uFE0F"},
      {DnDSkills::deception, "deception", "Deception", 4, DnDStats::charisma, "\U0001F9B9\u200D\u2642\uFE0F"},
      {DnDSkills::history, "history", "History", 5, DnDStats::intelligence, "\U0001F4DA"},
      {DnDSkills::insight, "insight", "Insight", 6, DnDStats::wisdom, "\U0001F453"},
      {DnDSkills::intimidation, "intimidation", "Intimidation", 7, DnDStats::charisma, "\U0001F621"},
      {DnDSkills::investigation, "investigation", "Investigation", 8, DnDStats::intelligence, "\U0001F50E"},
      {DnDSkills::medicine, "medicine", "Medicine", 9, DnDStats::wisdom, "\U0001F691"},
      {DnDSkills::nature, "nature", "Nature", 10, DnDStats::intelligence, "\U0001F333"},
      {DnDSkills::perception, "perception", "Perception", 11, DnDStats::wisdom, ""},
      {DnDSkills::performance, "performance", "Performance", 12, DnDStats::charisma, "\U0001F3AD"},
      {DnDSkills::persuasion, "persuasion", "Persuasion", 13, DnDStats::charisma, "\U0001F91D"},
      {DnDSkills::religion, "religion", "Religion", 14, DnDStats::intelligence, "\u26EA\uFE0F"},
      {DnDSkills::sleightOfHand, "sleightOfHand", "Sleight of Hand", 15, DnDStats::dexterity, "\U0001F91A"},
      {DnDSkills::stealth, "stealth", "Stealth", 16, DnDStats::dexterity, "\U0001F92B"},
      {DnDSkills::survival, "survival", "Survival", 17, DnDStats::wisdom, "\U0001F3D5"},
      {DnDSkills::any, "any", "Any", -1, std::nullopt, ""},
  };
  // Stops the test on a count mismatch, since the loop reads both lists at the same position.
  ASSERT_EQ(DnDSkills::allCases().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(DnDSkills::allCases()[i], row.skill) << row.raw;
    EXPECT_EQ(row.skill.rawValue(), row.raw);
    EXPECT_EQ(row.skill.proper(), row.proper);
    EXPECT_EQ(row.skill.index(), row.index);
    EXPECT_EQ(row.skill.relatedStat(), row.stat) << row.raw;
    EXPECT_EQ(row.skill.emoji(), row.emoji) << row.raw;
    EXPECT_EQ(DnDSkills::fromRawValue(row.raw), row.skill);
  }
}

// Near misses: a display name, wrong letter case, a leading blank and the empty text. `skill`
// would accept " stealth" and "animalhandling"; `fromRawValue` must not.
TEST(DnDSkillsCases, FromRawValueIsExact) {
  for (const char* raw :
       {"Animal Handling", "animalhandling", "Stealth", " stealth", "sleight of hand", ""}) {
    EXPECT_EQ(DnDSkills::fromRawValue(raw), std::nullopt) << raw;
  }
}

TEST(DnDSkillsCases, ConstantsHoldTheEighteenSkillsWithoutAny) {
  const Skills& all = DnDSkills::constants::all();
  ASSERT_EQ(all.size(), 18u);
  // Dropping the last case leaves exactly the constant list, which holds only while `any` is
  // declared last.
  EXPECT_EQ(Skills(DnDSkills::allCases().begin(), DnDSkills::allCases().end() - 1), all);
  const Texts& names = DnDSkills::constants::allNames();
  ASSERT_EQ(names.size(), 18u);
  EXPECT_EQ(names.front(), "Acrobatics");
  EXPECT_EQ(names[1], "Animal Handling");
  EXPECT_EQ(names[15], "Sleight of Hand");
  EXPECT_EQ(names.back(), "Survival");
}

// Removal takes out every occurrence and leaves the rest in order: without stealth, the four
// entries shrink to `any`, arcana. A skill that does not occur, or an empty removal list, gives
// the input back unchanged.
TEST(DnDSkillsActions, RemoveKeepsOrder) {
  const DnDSkills::actions actions;
  const Skills from{DnDSkills::stealth, DnDSkills::any, DnDSkills::arcana, DnDSkills::stealth};
  EXPECT_EQ(actions.remove(DnDSkills::stealth, from), (Skills{DnDSkills::any, DnDSkills::arcana}));
  EXPECT_EQ(actions.remove(DnDSkills::history, from), from);
  EXPECT_EQ(actions.removeThese({DnDSkills::any, DnDSkills::arcana}, from),
            (Skills{DnDSkills::stealth, DnDSkills::stealth}));
  EXPECT_EQ(actions.removeThese({}, from), from);
}

// With `num` 0 or an empty `select` the pick clause drops out, leaving the free skills or, without
// those, "None". Hence stealth with 3 picks from nothing reads just "Stealth". The verb is
// lower-case after free skills and capitalised when it opens the text.
TEST(DnDSkillsActions, ReadableFrom) {
  struct Case {
    Skills free;
    std::int64_t num;
    Skills select;
    std::string expected;
  };
  const Skills arcanaHistory{DnDSkills::arcana, DnDSkills::history};
  const std::vector<Case> cases{
      {{}, 2, arcanaHistory, "Pick 2 from Arcana, History"},
      {{DnDSkills::perception}, 1, arcanaHistory, "Perception and then pick 1 from Arcana, History"},
      {{DnDSkills::stealth}, 0, arcanaHistory, "Stealth"},
      {{DnDSkills::stealth}, 3, {}, "Stealth"},
      {{}, 0, arcanaHistory, "None"},
      {{}, 2, {}, "None"},
      {{}, 3, DnDSkills::constants::all(), "Pick 3 from any skill"},
      {{DnDSkills::sleightOfHand, DnDSkills::animalHandling}, 0, {}, "Sleight of Hand, Animal Handling"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DnDSkills::actions().getReadableFrom(c.free, c.num, c.select), c.expected) << c.expected;
  }
}

TEST(DnDSkillsLists, StringFromSkillsArray) {
  // Nineteen entries in reverse order still read "any skill", so neither order nor an extra `any`
  // matters, just that all eighteen skills occur.
  Skills reversedWithAny(DnDSkills::constants::all().rbegin(), DnDSkills::constants::all().rend());
  reversedWithAny.push_back(DnDSkills::any);
  const Skills allButSurvival(DnDSkills::constants::all().begin(), DnDSkills::constants::all().end() - 1);
  struct Case {
    Skills skills;
    std::string expected;
  };
  const std::vector<Case> cases{
      {DnDSkills::constants::all(), "any skill"},
      {reversedWithAny, "any skill"},
      {{DnDSkills::sleightOfHand, DnDSkills::animalHandling}, "Sleight of Hand, Animal Handling"},
      {{}, ""},
      {{DnDSkills::any}, "Any"},
      {{DnDSkills::nature, DnDSkills::nature}, "Nature, Nature"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(stringFromSkillsArray(c.skills), c.expected);
  EXPECT_NE(stringFromSkillsArray(allButSurvival), "any skill");
}

TEST(DnDSkillsLists, NamesAndCountsOfAList) {
  const Skills skills{DnDSkills::survival, DnDSkills::any, DnDSkills::acrobatics, DnDSkills::survival};
  EXPECT_EQ(skillStringArray(skills), (Texts{"Survival", "Any", "Acrobatics", "Survival"}));
  // Survival occurs twice, so slot 17 holds 2, and acrobatics puts 1 in slot 0. `any` has index -1
  // and thus no slot, which is why the counts add up to 3 for a list of four.
  Ints counts(18, 0);
  counts[0] = 1;
  counts[17] = 2;
  EXPECT_EQ(skillIntArray(skills), counts);
  EXPECT_EQ(skillIntArray({}), Ints(18, 0));
}

// The sign is dropped, and 17 is the largest magnitude that names a skill. INT64_MIN is the edge
// case: its magnitude does not fit in a signed 64-bit integer, so it cannot simply be negated.
TEST(DnDSkillsConversions, SkillOfAnInteger) {
  struct Case {
    std::int64_t value;
    std::optional<DnDSkills> skill;
  };
  const std::vector<Case> cases{
      {0, DnDSkills::acrobatics},      {17, DnDSkills::survival},  {18, std::nullopt},
      {-1, DnDSkills::animalHandling}, {-17, DnDSkills::survival}, {-18, std::nullopt},
      {INT64_MIN, std::nullopt},       {INT64_MAX, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(skill(c.value), c.skill) << c.value;
  // 18 is skipped without leaving a gap, so the result can be shorter than the input and positions
  // need not correspond.
  EXPECT_EQ(skillsFromIntArray({3, 18, -2}), (Skills{DnDSkills::athletics, DnDSkills::arcana}));
  EXPECT_EQ(skillsFromIntArray({-18, 0, 0}), (Skills{DnDSkills::acrobatics, DnDSkills::acrobatics}));
}

// `any` stays out of the round trip: its index -1 would come back as magnitude 1, animal handling.
TEST(DnDSkillsConversions, IndexesRoundTrip) {
  for (DnDSkills s : DnDSkills::constants::all())
    EXPECT_EQ(skill(s.index()), s) << s.rawValue();
}

TEST(DnDSkillsConversions, SkillArrayReadsNamesAndRawValues) {
  struct Case {
    Texts texts;
    Skills skills;
  };
  // Repeats are kept, so four spellings of one skill give four entries. Trimming reaches only the
  // ends: "animal  handling" with two inner blanks names nothing.
  const std::vector<Case> cases{
      {{"  Animal Handling  ", "Str", "any"}, {DnDSkills::animalHandling, DnDSkills::any}},
      {{"SLEIGHT OF HAND", "sleightOfHand", "sleightofhand\n", "Sleight Of Hand"},
       {DnDSkills::sleightOfHand, DnDSkills::sleightOfHand, DnDSkills::sleightOfHand,
        DnDSkills::sleightOfHand}},
      {{"Any", "stealth", "Stealthy", "", "animal  handling"}, {DnDSkills::any, DnDSkills::stealth}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(skillArray(c.texts), c.skills);
}

TEST(DnDSkillsConversions, SkillFromText) {
  struct Parsed {
    std::string text;
    std::optional<DnDSkills> expected;
  };
  // Only whole names count, so the hyphenated form and the prefix "perc" give none.
  const std::vector<Parsed> cases{
      {"Sleight of Hand", DnDSkills::sleightOfHand},
      {"sleightofhand", DnDSkills::sleightOfHand},
      {"Sleight Of Hand", DnDSkills::sleightOfHand},
      {"sleight-of-hand", std::nullopt},
      {"animal handling\n", DnDSkills::animalHandling},
      {"AnimalHandling", DnDSkills::animalHandling},
      {"any", DnDSkills::any},
      {"Perception", DnDSkills::perception},
      {"perc", std::nullopt},
      {"", std::nullopt},
  };
  for (const Parsed& parsed : cases)
    EXPECT_EQ(skill(parsed.text), parsed.expected) << parsed.text;
}

} // namespace
} // namespace quorin
