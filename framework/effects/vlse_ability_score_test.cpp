/*
 * Checks the ability-score effect mainly through tables: the fields its factories fill, the exact
 * texts, the selection count with the completeness check, and the conflicts between effects. Two
 * small helpers reach states the factories do not give, such as a cleared value or a kind the
 * class does not use. Each table loop sets a trace naming its row, so a failure points at the case
 * and not just at the shared assertion. Two closing tests cover the logged comparison and the
 * grouping by level.
 */
#include "framework/effects/vlse_ability_score.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;
using AbilityScoreEffect = std::shared_ptr<VLSEAbilityScore>;
using Level = std::optional<std::int64_t>;
using Stats = std::vector<DnDStats>;

// Named like the abbreviations in the expected texts, so an input and its wording can be compared
// at a glance.
constexpr DnDStats STR = DnDStats::strength;
constexpr DnDStats DEX = DnDStats::dexterity;
constexpr DnDStats CON = DnDStats::constitution;

// Changes the object behind the pointer and returns the same pointer, which lets a row build and
// alter its effect in one expression. The effect must not be null, as it is dereferenced at once.
AbilityScoreEffect changedAbilityScore(AbilityScoreEffect effect,
                                       const std::function<void(VLSEAbilityScore&)>& change) {
  change(*effect);
  return effect;
}

// Goes through the constructor and not a factory, so i1 and i2 stay unset, an empty list stays
// empty even for distributePoints, and kinds such as select can be made.
AbilityScoreEffect ofKind(Kind kind, const Stats& stats, Level level) {
  auto effect = std::make_shared<VLSEAbilityScore>(kind);
  effect->stats = stats;
  effect->level = level;
  return effect;
}

// The distribution is checked apart from the table because it replaces an empty list and sets i2,
// while the rows below expect the list unchanged and i2 unset.
TEST(VLSEAbilityScoreTest, InitialisersFillTheirFields) {
  const auto distribution = VLSEAbilityScore::distributePoints(2, {}, 0, std::nullopt);
  EXPECT_EQ(distribution->type, Kind::distributePoints);
  EXPECT_EQ(distribution->stats, DnDStats::constants::all());
  EXPECT_EQ(distribution->i1, 2);
  // The 0 must arrive as a value and not as an absent count, since selectionCount treats the two
  // differently.
  EXPECT_EQ(distribution->i2, 0);
  // Only the distribution fills an empty list.
  EXPECT_TRUE(VLSEAbilityScore::bonus(1, {}, std::nullopt)->stats.empty());

  // The value is optional because the advantage and disadvantage rows expect none.
  struct MadeCase {
    AbilityScoreEffect effect;
    Kind kind;
    std::optional<std::int64_t> value;
  };
  // STR and level 4 are the same in each row, so the loop can compare them with constants.
  // isAdvantage appears twice, as its flag decides the kind.
  const std::vector<MadeCase> cases{
      {VLSEAbilityScore::bonus(2, {STR}, 4), Kind::flatBonus, 2},
      {VLSEAbilityScore::checkBonus(1, {STR}, 4), Kind::checkBonus, 1},
      {VLSEAbilityScore::proficiency(1, {STR}, 4), Kind::proficiency, 1},
      {VLSEAbilityScore::isAdvantage(true, {STR}, 4), Kind::advantage, std::nullopt},
      {VLSEAbilityScore::isAdvantage(false, {STR}, 4), Kind::disadvantage, std::nullopt},
      {VLSEAbilityScore::minimumScore(19, {STR}, 4), Kind::minimum, 19},
      {VLSEAbilityScore::maximumScore(22, {STR}, 4), Kind::maximum, 22},
  };
  for (const MadeCase& example : cases) {
    SCOPED_TRACE(example.kind.rawValue());
    EXPECT_EQ(example.effect->type, example.kind);
    EXPECT_EQ(example.effect->i1, example.value);
    EXPECT_EQ(example.effect->i2, std::nullopt);
    EXPECT_EQ(example.effect->stats, Stats{STR});
    EXPECT_EQ(example.effect->level, 4);
    // Holds for the proficiency row too, whose degree is expected in i1.
    EXPECT_EQ(example.effect->proficiencyIndex, std::nullopt);
  }
}

// Compares complete strings, so a change to spacing, signs or wording in the texts has to be
// repeated here.
TEST(VLSEAbilityScoreTest, Texts) {
  // An error takes the place of the whole text and gets no level ending, which is why rows
  // expecting one repeat the same string three times even when level 4 is set.
  const std::string noAbilities = "error - ability score special effect - no abilities";
  const std::string unknown = "error - ability score special effect";
  // There are two short forms because condensed takes a flag for the level; readable has no such
  // flag, so its expected text includes the level whenever one is set.
  struct TextCase {
    std::string what;
    AbilityScoreEffect effect;
    std::string condensedWithLevel;
    std::string condensedWithoutLevel;
    std::string readable;
  };
  // The distribution rows walk through the branches of the wording. A count of 0 and a cleared
  // count both read "pts. among"; two of three names the count; two of two and one of one shorten
  // only the condensed text. The full list of abilities comes out as "any stat". Degrees 0 to 2
  // are named and 3 gives the error. In the last row both the list and the kind are wrong, and the
  // missing abilities win.
  const std::vector<TextCase> cases{
      {"flat bonus", VLSEAbilityScore::bonus(2, {STR}, 4), "+2 STR @ level 4", "+2 STR",
       "This feature will add a flat bonus of +2 to your STR ability score @ level 4"},
      {"flat bonus of 0", VLSEAbilityScore::bonus(0, {STR}, std::nullopt), "+0 STR", "+0 STR",
       "This feature will add a flat bonus of +0 to your STR ability score"},
      {"flat bonus of -1", VLSEAbilityScore::bonus(-1, {STR, DEX}, std::nullopt), "-1 STR, DEX",
       "-1 STR, DEX", "This feature will add a flat bonus of -1 to your STR, DEX ability score"},
      {"flat bonus cleared",
       changedAbilityScore(VLSEAbilityScore::bonus(2, {STR}, 4), [](auto& e) { e.i1.reset(); }),
       "error - ability score special effect - flat bonus value",
       "error - ability score special effect - flat bonus value",
       "error - ability score special effect - flat bonus value"},
      {"check bonus", VLSEAbilityScore::checkBonus(1, {DnDStats::wisdom}, std::nullopt), "+1 WIS", "+1 WIS",
       "This feature will add a flat bonus of +1 to your WIS ability checks"},
      {"check bonus cleared",
       changedAbilityScore(VLSEAbilityScore::checkBonus(1, {STR}, 4), [](auto& e) { e.i1.reset(); }),
       "error - ability score special effect - flat bonus value",
       "error - ability score special effect - flat bonus value",
       "error - ability score special effect - flat bonus value"},
      {"expertise", VLSEAbilityScore::proficiency(2, {DEX}, std::nullopt), "Expertise on DEX dice checks",
       "Expertise on DEX dice checks",
       "This feature will give you expertise on DEX ability score dice checks"},
      {"half proficiency", VLSEAbilityScore::proficiency(0, {DEX}, 3),
       "Half proficiency on DEX dice checks @ level 3", "Half proficiency on DEX dice checks",
       "This feature will give you half proficiency on DEX ability score dice checks @ level 3"},
      {"proficiency", VLSEAbilityScore::proficiency(1, {DEX}, std::nullopt), "Proficiency on DEX dice checks",
       "Proficiency on DEX dice checks",
       "This feature will give you proficiency on DEX ability score dice checks"},
      {"degree out of range", VLSEAbilityScore::proficiency(3, {DEX}, std::nullopt),
       "error - ability score special effect - prof index value",
       "error - ability score special effect - prof index value",
       "error - ability score special effect - prof index value"},
      {"free points on every ability", VLSEAbilityScore::distributePoints(2, {}, 0, std::nullopt),
       "2 pts. among any stat", "2 pts. among any stat",
       "This feature will allow you to distribute 2 pts. among the following ability score(s) : any stat"},
      {"points to two of three", VLSEAbilityScore::distributePoints(1, {STR, DEX, CON}, 2, std::nullopt),
       "+1 to 2 different stat(s) among STR, DEX, CON", "+1 to 2 different stat(s) among STR, DEX, CON",
       "This feature will give you a +1 bonus to 2 different stats among the following ability score(s) : "
       "STR, "
       "DEX, CON"},
      {"points to each of two", VLSEAbilityScore::distributePoints(1, {STR, DEX}, 2, 1),
       "+1 to STR, DEX @ level 1", "+1 to STR, DEX",
       "This feature will give you a +1 bonus to 2 different stats among the following ability score(s) : "
       "STR, "
       "DEX @ level 1"},
      {"points to one of two", VLSEAbilityScore::distributePoints(1, {STR, DEX}, 1, std::nullopt),
       "+1 to 1 stat among STR, DEX", "+1 to 1 stat among STR, DEX",
       "This feature will give you a +1 bonus to 1 stat among the following ability score(s) : STR, DEX"},
      {"points to the only ability", VLSEAbilityScore::distributePoints(2, {STR}, 1, std::nullopt),
       "+2 to STR", "+2 to STR",
       "This feature will give you a +2 bonus to 1 stat among the following ability score(s) : STR"},
      {"points with the count cleared",
       changedAbilityScore(VLSEAbilityScore::distributePoints(3, {STR, DEX}, 2, std::nullopt),
                           [](auto& e) { e.i2.reset(); }),
       "3 pts. among STR, DEX", "3 pts. among STR, DEX",
       "This feature will allow you to distribute 3 pts. among the following ability score(s) : STR, DEX"},
      {"points cleared",
       changedAbilityScore(VLSEAbilityScore::distributePoints(3, {STR, DEX}, 2, std::nullopt),
                           [](auto& e) { e.i1.reset(); }),
       "error - ability score special effect - distribute points value",
       "error - ability score special effect - distribute points value",
       "error - ability score special effect - distribute points value"},
      {"disadvantage", VLSEAbilityScore::isAdvantage(false, {CON}, std::nullopt),
       "Disadvantage on CON dice checks", "Disadvantage on CON dice checks",
       "This feature will give you disadvantage on CON ability score dice checks"},
      {"advantage", VLSEAbilityScore::isAdvantage(true, {CON}, 2), "Advantage on CON dice checks @ level 2",
       "Advantage on CON dice checks",
       "This feature will give you advantage on CON ability score dice checks @ level 2"},
      {"minimum", VLSEAbilityScore::minimumScore(19, {STR}, 4), "Minimum 19 STR when you reach level 4",
       "Minimum 19 STR",
       "This feature will set the minimum score possible for your STR ability at 19 when you reach level 4"},
      {"maximum", VLSEAbilityScore::maximumScore(22, {STR, CON}, std::nullopt), "Maximum 22 STR, CON",
       "Maximum 22 STR, CON",
       "This feature will set the maximum score possible for your STR, CON ability at 22"},
      {"maximum cleared",
       changedAbilityScore(VLSEAbilityScore::maximumScore(22, {STR}, 4), [](auto& e) { e.i1.reset(); }),
       "error - ability score special effect - max/min value",
       "error - ability score special effect - max/min value",
       "error - ability score special effect - max/min value"},
      {"no abilities", VLSEAbilityScore::minimumScore(19, {}, 4), noAbilities, noAbilities, noAbilities},
      {"unknown kind", ofKind(Kind::select, {STR}, 4), unknown, unknown, unknown},
      {"unknown kind without abilities", ofKind(Kind::jackOfAllTrades, {}, 4), noAbilities, noAbilities,
       noAbilities},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->condensed(true), example.condensedWithLevel);
    // Asks the same object again with the flag off, so any difference from the line above comes
    // from the level ending.
    EXPECT_EQ(example.effect->condensed(false), example.condensedWithoutLevel);
    EXPECT_EQ(example.effect->readable(), example.readable);
  }
}

// The count and the validity look at different fields. Clearing i2 of a distribution brings its
// count to 0 but leaves it valid; clearing i1 brings the count to 0 and makes it incomplete.
TEST(VLSEAbilityScoreTest, SelectionCountAndValidity) {
  const VLSEValidity valid{true, std::nullopt};
  // One text serves the cleared distribution and the cleared minimum, because isValid does not
  // name the kind that lacks its value.
  const VLSEValidity noValue{false, "error - ability score special effect - i1 value"};
  struct CountCase {
    std::string what;
    AbilityScoreEffect effect;
    std::int64_t selectionCount;
    VLSEValidity validity;
  };
  // Counts of 0 and -1 fall back to the points, giving 2 and 3, while a count of 2 is returned as
  // it is, although that row hands out 1 point. Kinds other than the distribution expect 0. The
  // degree of 7 is valid here even though the texts would answer it with an error, and a bonus of
  // 0 counts as a value.
  const std::vector<CountCase> cases{
      {"free points", VLSEAbilityScore::distributePoints(2, {}, 0, std::nullopt), 2, valid},
      {"points to two", VLSEAbilityScore::distributePoints(1, {STR, DEX, CON}, 2, std::nullopt), 2, valid},
      {"points with a negative count", VLSEAbilityScore::distributePoints(3, {STR}, -1, std::nullopt), 3,
       valid},
      {"points with the count cleared",
       changedAbilityScore(VLSEAbilityScore::distributePoints(3, {STR, DEX}, 2, std::nullopt),
                           [](auto& e) { e.i2.reset(); }),
       0, valid},
      {"points cleared",
       changedAbilityScore(VLSEAbilityScore::distributePoints(3, {STR, DEX}, 2, std::nullopt),
                           [](auto& e) { e.i1.reset(); }),
       0, noValue},
      {"flat bonus", VLSEAbilityScore::bonus(2, {STR}, std::nullopt), 0, valid},
      {"flat bonus of 0", VLSEAbilityScore::bonus(0, {STR}, std::nullopt), 0, valid},
      {"degree out of range is not checked", VLSEAbilityScore::proficiency(7, {STR}, std::nullopt), 0, valid},
      {"minimum cleared",
       changedAbilityScore(VLSEAbilityScore::minimumScore(8, {STR}, 2), [](auto& e) { e.i1.reset(); }), 0,
       noValue},
      {"advantage has no value", VLSEAbilityScore::isAdvantage(true, {STR}, std::nullopt), 0, valid},
      {"no abilities",
       VLSEAbilityScore::isAdvantage(true, {}, std::nullopt),
       0,
       {false, "error - ability score special effect - no abilities"}},
      {"unknown kind",
       ofKind(Kind::select, {STR}, std::nullopt),
       0,
       {false, "error - invalid ability score special effect"}},
  };
  for (const CountCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->selectionCount(), example.selectionCount);
    // Compares the flag together with the message, so a refusal with the wrong text fails as well.
    EXPECT_EQ(example.effect->isValid(), example.validity);
  }
}

// Each row describes one effect and its rivals, and the answer is checked from the side of the
// first. Where the direction matters, as between minimum and maximum, a pair therefore needs two
// rows.
TEST(VLSEAbilityScoreTest, Conflicts) {
  const VLSEValidity accepted{true, std::nullopt};
  // Spelled out and not taken from kTryAdjusting, so that a change to that constant is noticed
  // here.
  const std::string tryAdjusting = ". Try adjusting the effect you already have";
  // Follows the pattern of the refusal for a shared first ability: "minimum" with atLevel true
  // ends in "with the same ability and level" before the advice. The check bonus rows pass "flat
  // bonus", since both bonus kinds use that name.
  const auto sameAbility = [&](const std::string& sort, bool atLevel) {
    return "You cannot have two " + sort + " special effects with the same ability" +
           (atLevel ? " and level" : "") + tryAdjusting;
  };
  // Expected for a minimum against a maximum, and for the reverse at equal levels; the text after
  // it is for a maximum against a minimum when a level is absent.
  const std::string belowMinimum =
      "You cannot have a maximum score special effect that is less than a minimum special effects.";
  const std::string atOrBelowMinimum = "You cannot have a maximum score special effect that is less than or "
                                       "equal to a minimum score special effect.";
  // Plain data in place of a finished effect keeps the rows short. The value comes last with a
  // default, so roll rows and the maximum without a score can leave it out.
  struct Described {
    Kind kind;
    Stats stats;
    Level level;
    std::optional<std::int64_t> value = std::nullopt;
  };
  // The list of rivals may be empty, as some refusals depend on the effect alone.
  struct ConflictCase {
    std::string what;
    Described effect;
    std::vector<Described> others;
    VLSEValidity result;
  };
  // Rows with an empty list of their own either have no rival or one at another level, so the
  // refusal cannot come from a level clash. The disadvantage row built the same way is accepted,
  // because rolls do not need abilities. For limits, 15 against 15 is refused in both directions
  // with different wording, 15 against 18 passes, and levels 4 and 8 keep the same scores from
  // being compared. The unknown kind is refused without a message.
  const std::vector<ConflictCase> cases{
      {"flat bonuses with other first abilities",
       {Kind::flatBonus, {DEX, STR}, std::nullopt, 1},
       {{Kind::flatBonus, {STR, DEX}, std::nullopt, 1}},
       accepted},
      {"flat bonuses on the same first ability",
       {Kind::flatBonus, {STR}, std::nullopt, 1},
       {{Kind::flatBonus, {STR, DEX}, std::nullopt, 1}},
       {false, sameAbility("flat bonus", false)}},
      {"flat bonus beside a check bonus",
       {Kind::flatBonus, {STR}, std::nullopt, 1},
       {{Kind::checkBonus, {STR}, std::nullopt, 1}},
       accepted},
      {"check bonuses at the same level",
       {Kind::checkBonus, {STR}, 2, 1},
       {{Kind::checkBonus, {STR}, 2, 3}},
       {false, sameAbility("flat bonus", true)}},
      {"check bonuses at different levels",
       {Kind::checkBonus, {STR}, 2, 1},
       {{Kind::checkBonus, {STR}, 3, 3}},
       accepted},
      {"proficiencies of other degrees",
       {Kind::proficiency, {DEX}, std::nullopt, 1},
       {{Kind::proficiency, {DEX}, 5, 2}},
       {false, sameAbility("proficiency", false)}},
      {"rival without abilities is passed over",
       {Kind::proficiency, {DEX}, std::nullopt, 1},
       {{Kind::proficiency, {}, std::nullopt, 1}},
       accepted},
      {"no abilities of its own",
       {Kind::minimum, {}, std::nullopt, 8},
       {},
       {false, "self doesn't have any stats"}},
      {"flatBonus without abilities of its own, whatever the others",
       {Kind::flatBonus, {}, 2, 1},
       {{Kind::flatBonus, {STR}, 3, 1}},
       {false, "self doesn't have any stats"}},
      {"checkBonus without abilities of its own, whatever the others",
       {Kind::checkBonus, {}, 2, 1},
       {{Kind::checkBonus, {STR}, 3, 1}},
       {false, "self doesn't have any stats"}},
      {"proficiency without abilities of its own, whatever the others",
       {Kind::proficiency, {}, 2, 1},
       {{Kind::proficiency, {STR}, 3, 1}},
       {false, "self doesn't have any stats"}},
      {"maximum without abilities of its own, whatever the others",
       {Kind::maximum, {}, 2, 1},
       {{Kind::maximum, {STR}, 3, 1}},
       {false, "self doesn't have any stats"}},
      {"disadvantage does not look at its own abilities",
       {Kind::disadvantage, {}, 2},
       {{Kind::disadvantage, {STR}, 3}},
       accepted},
      {"distributions on different abilities",
       {Kind::distributePoints, {STR}, std::nullopt, 2},
       {{Kind::distributePoints, {DEX}, std::nullopt, 2}},
       {false,
        "You cannot have two distribute points special effects. Try adjusting the effect you already have"}},
      {"distributions at the same level",
       {Kind::distributePoints, {}, 4, 2},
       {{Kind::distributePoints, {DEX}, 4, 2}},
       {false, "You cannot have two distribute points special effects at the same level. Try adjusting the "
               "effect you already have"}},
      {"distributions at different levels",
       {Kind::distributePoints, {}, 4, 2},
       {{Kind::distributePoints, {DEX}, 8, 2}},
       accepted},
      {"advantage and disadvantage sharing an ability",
       {Kind::advantage, {STR}, 2},
       {{Kind::disadvantage, {DEX, STR}, 7}},
       {false, "You cannot have an advantage and disadvantage special effect with the same ability. Try "
               "adjusting the effect you already have."}},
      {"two advantages without levels",
       {Kind::advantage, {STR}, std::nullopt},
       {{Kind::advantage, {DEX}, std::nullopt}},
       {false, "You cannot have two advantage special effects" + tryAdjusting}},
      {"two disadvantages at the same level",
       {Kind::disadvantage, {STR}, 3},
       {{Kind::disadvantage, {DEX}, 3}},
       {false, "You cannot have two disadvantage special effects at the same level" + tryAdjusting}},
      {"advantage without abilities beside a disadvantage",
       {Kind::advantage, {}, std::nullopt},
       {{Kind::disadvantage, {STR}, std::nullopt}},
       accepted},
      {"minimum 15 beside maximum 15",
       {Kind::minimum, {STR}, std::nullopt, 15},
       {{Kind::maximum, {STR}, std::nullopt, 15}},
       {false, belowMinimum}},
      {"maximum 15 beside minimum 15",
       {Kind::maximum, {STR}, std::nullopt, 15},
       {{Kind::minimum, {STR}, std::nullopt, 15}},
       {false, atOrBelowMinimum}},
      {"maximum 15 beside minimum 15 at the same level",
       {Kind::maximum, {STR}, 4, 15},
       {{Kind::minimum, {STR}, 4, 15}},
       {false, belowMinimum}},
      {"minimum 15 beside maximum 18",
       {Kind::minimum, {STR}, std::nullopt, 15},
       {{Kind::maximum, {STR}, std::nullopt, 18}},
       accepted},
      {"maximum 18 beside minimum 15",
       {Kind::maximum, {STR}, std::nullopt, 18},
       {{Kind::minimum, {STR}, std::nullopt, 15}},
       accepted},
      {"minimum and maximum at different levels",
       {Kind::minimum, {STR}, 4, 15},
       {{Kind::maximum, {STR}, 8, 15}},
       accepted},
      {"maximum and minimum at different levels",
       {Kind::maximum, {STR}, 8, 15},
       {{Kind::minimum, {STR}, 4, 15}},
       accepted},
      {"minimum beside a maximum on another ability",
       {Kind::minimum, {STR}, std::nullopt, 15},
       {{Kind::maximum, {DEX}, std::nullopt, 10}},
       accepted},
      {"minimum beside a maximum without a score",
       {Kind::minimum, {STR}, std::nullopt, 15},
       {{Kind::maximum, {STR}, std::nullopt}},
       accepted},
      {"two minimums",
       {Kind::minimum, {STR}, 3, 15},
       {{Kind::minimum, {STR}, 3, 13}},
       {false, sameAbility("minimum", true)}},
      {"two maximums",
       {Kind::maximum, {STR}, 3, 15},
       {{Kind::maximum, {STR}, std::nullopt, 13}},
       {false, sameAbility("maximum", false)}},
      {"unknown kind", {Kind::select, {STR}, 3, 1}, {}, {false, std::nullopt}},
  };
  // Makes a new object on each call, so an effect is never its own rival in this table. An absent
  // value simply leaves i1 unset.
  const auto build = [](const Described& described) {
    auto effect = ofKind(described.kind, described.stats, described.level);
    effect->i1 = described.value;
    return effect;
  };
  for (const ConflictCase& example : cases) {
    SCOPED_TRACE(example.what);
    // Each list starts with a null entry, so every row that reaches a loop over the rivals also
    // shows that null is skipped before a field is read.
    std::vector<AbilityScoreEffect> others{nullptr};
    for (const Described& other : example.others)
      others.push_back(build(other));
    // Rivals are passed in the order of the row, which would decide the message if more than one
    // of them clashed.
    EXPECT_EQ(build(example.effect)->isValidWith(others), example.result);
  }
}

// Covers two things the table does not: the line logged when opposite rolls are compared, and an
// effect found in its own list of rivals.
TEST(VLSEAbilityScoreTest, AdvantageComparisonsAreLoggedAndAnEffectMeetsItself) {
  // Set up ahead of the first check, so that the line logged during it is collected.
  platform::foundation::LogCapture console;
  const auto advantage = VLSEAbilityScore::isAdvantage(true, {STR}, std::nullopt);
  // Neither effect has a level, yet they are accepted: between opposite rolls only the abilities
  // count, and STR and DEX have none in common.
  EXPECT_EQ(advantage->isValidWith({VLSEAbilityScore::isAdvantage(false, {DEX}, std::nullopt)}),
            (VLSEValidity{true, std::nullopt}));
  // One opposite rival gives exactly one line, written before the lists are compared and so
  // present even when nothing is shared.
  EXPECT_EQ(console.lines(), std::vector<std::string>{"compare stats"});
  // Nothing recognises the same object: kind and missing level match, levelClash gives
  // withoutLevel, and the effect is refused. Code that checks an effect already in a collection
  // has to take it out first.
  EXPECT_FALSE(advantage->isValidWith({advantage}).first);
}

// Levels 4, -1 and none go in and the groups come out as -1, 0 and 4, so the order is ascending
// and an absent level is filed under 0.
TEST(VLSEAbilityScoreTest, GroupsByLevelKeepTheClass) {
  const std::vector<AbilityScoreEffect> effects{VLSEAbilityScore::bonus(1, {STR}, 4),
                                                VLSEAbilityScore::bonus(1, {DEX}, -1),
                                                VLSEAbilityScore::bonus(1, {CON}, std::nullopt)};
  const auto groups = groupSpecialEffectsByLevel(effects);
  // Stops the test on a wrong size, because the indexing below would otherwise reach past the end.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].first, -1);
  EXPECT_EQ(groups[1].first, 0);
  // The STR bonus went in first but has the highest level, so it is expected in the last group.
  // Reading stats without a cast shows that the entries keep their own class.
  EXPECT_EQ(groups[2].second.front()->stats, Stats{STR});
}

} // namespace
} // namespace quorin
