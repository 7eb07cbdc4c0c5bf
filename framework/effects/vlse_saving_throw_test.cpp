/*
 * Runs saving throw effects through their public functions and compares whole texts, validity
 * pairs and numbers, so any change of wording or punctuation shows up here. Effects come from the
 * static makers or, where a test needs an odd kind or a formula, from one shared helper. The text,
 * validity and conflict tests walk tables of named cases, and the trace puts the case's name into
 * a failure. The formula test instead changes a single effect step by step, so its lines depend on
 * their order.
 */
#include "framework/effects/vlse_saving_throw.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;
using SavingThrowEffect = std::shared_ptr<VLSESavingThrow>;
using Level = std::optional<std::int64_t>;
using Stats = std::vector<DnDStats>;

// Charisma stands last, the same place it has in the six-entry multiplier and modifier lists of
// the formula test. An effect holding all six abilities is worded as "any stat" instead of a list.
const Stats kEveryAbility{DnDStats::strength,     DnDStats::dexterity, DnDStats::constitution,
                          DnDStats::intelligence, DnDStats::wisdom,    DnDStats::charisma};

// Builds an effect of any kind, including kinds the class does not use, which the static makers
// cannot produce. The amount in `i1` stays unset unless `setUp` fills it.
SavingThrowEffect madeSavingThrow(Kind kind, const Stats& stats, Level level,
                                  const std::function<void(VLSESavingThrow&)>& setUp = {}) {
  auto effect = std::make_shared<VLSESavingThrow>(kind);
  effect->stats = stats;
  effect->level = level;
  // An empty function tests false, so the default argument skips this step. It runs last so that
  // `setUp` sees the abilities and level already in place and may still change them.
  if (setUp) setUp(*effect);
  return effect;
}

// A bonus and a pick count both land in `i1`, and only the type tells which meaning applies.
TEST(VLSESavingThrowTest, InitialisersFillTheirFields) {
  const auto bonus = VLSESavingThrow::bonus(2, {DnDStats::wisdom}, 5);
  EXPECT_EQ(bonus->type, Kind::flatBonus);
  // Comparing an optional with a plain number also proves that it is set, since an empty optional
  // equals no number.
  EXPECT_EQ(bonus->i1, 2);
  EXPECT_EQ(bonus->stats, Stats{DnDStats::wisdom});
  EXPECT_EQ(bonus->level, 5);
  const auto pick = VLSESavingThrow::pick(1, kEveryAbility, std::nullopt);
  EXPECT_EQ(pick->type, Kind::select);
  EXPECT_EQ(pick->i1, 1);
  EXPECT_EQ(pick->level, std::nullopt);
  const auto proficiency = VLSESavingThrow::proficiencyStats({DnDStats::dexterity}, 1);
  EXPECT_EQ(proficiency->type, Kind::proficiency);
  // Proficiency needs no amount, so `i1` must stay empty instead of holding 0.
  EXPECT_EQ(proficiency->i1, std::nullopt);
  EXPECT_EQ(proficiency->proficiencyIndex, std::nullopt);
  // The makers take an empty ability list without complaint; the problem is reported later by the
  // texts and by `isValid`.
  EXPECT_EQ(VLSESavingThrow::isAdvantage(true, {}, std::nullopt)->type, Kind::advantage);
  EXPECT_EQ(VLSESavingThrow::isAdvantage(false, {}, std::nullopt)->type, Kind::disadvantage);
}

// Error texts replace the whole text in all three forms and carry no level, even when the effect
// has one: picking 3 from a pool of 2 at level 2 gives the same message three times.
TEST(VLSESavingThrowTest, Texts) {
  const std::string pickTooMany =
      "❌ Please select a number of saving throws to pick that is less than or equal to "
      "the number of saving throws you can pick from.";
  const std::string noPick = "❌ Please select a non-zero number of saving throws to pick";
  const std::string noAbilities = "error - saving throw special effect - no abilities";
  // One effect with its three expected texts. When the effect has no level, both condensed texts
  // are equal.
  struct TextCase {
    std::string what;
    SavingThrowEffect effect;
    std::string condensedWithLevel;
    std::string condensedWithoutLevel;
    std::string readable;
  };
  // For a pick the count is weighed against the pool: 2 from 2 leaves no choice and reads as plain
  // proficiency, 2 from 3 reads as a choice, and 3 from 2 is an error. A count of 0 and an unset
  // count give the same message. The ability list is checked before the kind, so an unknown kind
  // with an empty list reports the missing abilities.
  const std::vector<TextCase> cases{
      {"pick as many as the pool",
       VLSESavingThrow::pick(2, {DnDStats::strength, DnDStats::dexterity}, std::nullopt), "STR, DEX",
       "STR, DEX",
       "This feature will give you proficiency on the following saving throw dice checks : STR, DEX"},
      {"pick from a larger pool",
       VLSESavingThrow::pick(2, {DnDStats::strength, DnDStats::dexterity, DnDStats::constitution}, 4),
       "Choose 2 from STR, DEX, CON @ level 4", "Choose 2 from STR, DEX, CON",
       "This feature will grant you the choice of proficiency in 2 of the following saving throws : STR, "
       "DEX, CON "
       "@ level 4"},
      {"pick more than the pool", VLSESavingThrow::pick(3, {DnDStats::strength, DnDStats::dexterity}, 2),
       pickTooMany, pickTooMany, pickTooMany},
      {"pick none", VLSESavingThrow::pick(0, {DnDStats::strength}, 2), noPick, noPick, noPick},
      {"pick unset", madeSavingThrow(Kind::select, {DnDStats::strength}, std::nullopt), noPick, noPick,
       noPick},
      {"flat bonus on every ability", VLSESavingThrow::bonus(2, kEveryAbility, 5),
       "2 to any stat saving throw(s) @ level 5", "2 to any stat saving throw(s)",
       "This feature will add a flat bonus of 2 to your any stat saving throw(s) @ level 5"},
      {"flat bonus of a charisma formula with a minimum",
       madeSavingThrow(Kind::flatBonus, kEveryAbility, std::nullopt,
                       [](auto& e) {
                         // With no base set, the formula text starts at the modifier and shows no
                         // leading 0. A 0 appears only when the formula has no part at all, as in
                         // the empty flat bonus case.
                         e.setModifiers({DnDStats::charisma}, {1.0});
                         e.setMinimum(1);
                       }),
       "CHR Mod (min 1) to any stat saving throw(s)", "CHR Mod (min 1) to any stat saving throw(s)",
       "This feature will add a flat bonus of CHR Mod (min 1) to your any stat saving throw(s)"},
      {"flat bonus with only proficiency",
       madeSavingThrow(Kind::flatBonus, {DnDStats::constitution}, std::nullopt,
                       [](auto& e) { e.setProficiencyBonus(true, std::nullopt); }),
       "PROF. BONUS to CON saving throw(s)", "PROF. BONUS to CON saving throw(s)",
       "This feature will add a flat bonus of PROF. BONUS to your CON saving throw(s)"},
      {"empty flat bonus reads 0", madeSavingThrow(Kind::flatBonus, {DnDStats::constitution}, std::nullopt),
       "0 to CON saving throw(s)", "0 to CON saving throw(s)",
       "This feature will add a flat bonus of 0 to your CON saving throw(s)"},
      {"proficiency", VLSESavingThrow::proficiencyStats({DnDStats::intelligence, DnDStats::wisdom}, 1),
       "Proficiency on INT, WIS saving throw dice checks @ level 1",
       "Proficiency on INT, WIS saving throw dice checks",
       "This feature will give you proficiency on INT, WIS saving throw dice checks @ level 1"},
      {"advantage", VLSESavingThrow::isAdvantage(true, {DnDStats::wisdom}, std::nullopt),
       "Advantage on WIS saving throw dice checks", "Advantage on WIS saving throw dice checks",
       "This feature will give you advantage on WIS saving throw dice checks"},
      {"disadvantage", VLSESavingThrow::isAdvantage(false, {DnDStats::charisma}, 6),
       "Disadvantage on CHR saving throw dice checks @ level 6",
       "Disadvantage on CHR saving throw dice checks",
       "This feature will give you disadvantage on CHR saving throw dice checks @ level 6"},
      {"no abilities", VLSESavingThrow::bonus(2, {}, 3), noAbilities, noAbilities, noAbilities},
      {"no abilities wins over an unknown kind", madeSavingThrow(Kind::fly, {}, 3), noAbilities, noAbilities,
       noAbilities},
      {"unknown kind", madeSavingThrow(Kind::jackOfAllTrades, {DnDStats::strength}, 3),
       "error - saving throw special effect", "error - saving throw special effect",
       "error - saving throw special effect"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    // The level suffix of the condensed text depends on the argument, while the readable text adds
    // it whenever the effect has a level.
    EXPECT_EQ(example.effect->condensed(true), example.condensedWithLevel);
    EXPECT_EQ(example.effect->condensed(false), example.condensedWithoutLevel);
    EXPECT_EQ(example.effect->readable(), example.readable);
  }
}

// The result pairs a flag with an optional message: a valid effect carries no message, and a
// refused one carries the text to show. For select problems, missing abilities and unknown kinds
// it is the same text that `condensed` gives.
TEST(VLSESavingThrowTest, IsValid) {
  const VLSEValidity valid{true, std::nullopt};
  const std::string noBonus = "❌ Please select a non-zero flat bonus value for this special effect.";
  struct ValidCase {
    std::string what;
    SavingThrowEffect effect;
    VLSEValidity result;
  };
  // A flat bonus needs a base other than 0 or an ability modifier. The proficiency bonus alone
  // does not count, even with a multiplier of 1, although such an effect still has a proper text.
  const std::vector<ValidCase> cases{
      {"flat bonus with a base", VLSESavingThrow::bonus(1, {DnDStats::strength}, std::nullopt), valid},
      {"flat bonus of 0", VLSESavingThrow::bonus(0, {DnDStats::strength}, std::nullopt), {false, noBonus}},
      {"flat bonus with only proficiency",
       madeSavingThrow(Kind::flatBonus, {DnDStats::strength}, std::nullopt,
                       [](auto& e) { e.setProficiencyBonus(true, 1.0); }),
       {false, noBonus}},
      {"flat bonus with a modifier and no base",
       madeSavingThrow(Kind::flatBonus, {DnDStats::strength}, std::nullopt,
                       [](auto& e) { e.setModifiers({DnDStats::charisma}, {1.0}); }),
       valid},
      {"select within the pool", VLSESavingThrow::pick(1, {DnDStats::strength}, std::nullopt), valid},
      {"select beyond the pool",
       VLSESavingThrow::pick(3, {DnDStats::strength, DnDStats::dexterity}, std::nullopt),
       {false, "❌ Please select a number of saving throws to pick that is less than or equal to the number "
               "of saving "
               "throws you can pick from."}},
      {"select none",
       VLSESavingThrow::pick(0, {DnDStats::strength}, std::nullopt),
       {false, "❌ Please select a non-zero number of saving throws to pick"}},
      {"proficiency", VLSESavingThrow::proficiencyStats({DnDStats::strength}, std::nullopt), valid},
      {"advantage", VLSESavingThrow::isAdvantage(true, {DnDStats::strength}, std::nullopt), valid},
      {"no abilities",
       VLSESavingThrow::proficiencyStats({}, std::nullopt),
       {false, "error - saving throw special effect - no abilities"}},
      {"unknown kind",
       madeSavingThrow(Kind::speed, {DnDStats::strength}, std::nullopt),
       {false, "error - saving throw special effect"}},
  };
  for (const ValidCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->isValid(), example.result);
  }
}

// Conflicts depend on kind, abilities and level. Flat bonuses, proficiencies and selects are
// compared with their own kind by first ability; advantage and disadvantage are compared with each
// other by any shared ability, and with their own kind by level alone.
TEST(VLSESavingThrowTest, Conflicts) {
  const VLSEValidity accepted{true, std::nullopt};
  // Two levels clash when they are equal or when either is missing. The general message serves a
  // missing level, the other one equal levels: 3 beside 7 is accepted, 3 beside 3 gives the level
  // message, and 3 beside none gives the general one.
  const std::string flatGeneral =
      "You cannot have two flat bonus special effects with the same saving throw. Try "
      "adjusting the effect you already have";
  const std::string flatAtLevel =
      "You cannot have two flat bonus special effects with the same saving throw and "
      "level. Try adjusting the effect you already have";
  // Two selects that clash get these proficiency messages too, yet a select and a proficiency do
  // not clash with each other.
  const std::string profGeneral =
      "You cannot have two proficiency special effects with the same saving throw. "
      "Try adjusting the effect you already have";
  const std::string profAtLevel =
      "You cannot have two proficiency special effects with the same saving throw "
      "and level. Try adjusting the effect you already have";
  // Levels play no part in this rule: an advantage at level 2 and a disadvantage at level 9 still
  // clash over a shared strength. This text ends with a full stop, unlike the others, and the
  // comparison is exact.
  const std::string rollsShare = "You cannot have an advantage and disadvantage special effect with the same "
                                 "saving throw. Try adjusting the effect you already have.";
  // Plain data for one effect, which keeps the table short; the effect itself is made only when
  // its case runs.
  struct Described {
    Kind kind;
    Stats stats;
    Level level;
  };
  // The order of `others` matters, because the first clash in the list decides which message comes
  // back.
  struct ConflictCase {
    std::string what;
    Described effect;
    std::vector<Described> others;
    VLSEValidity result;
  };
  const DnDStats STR = DnDStats::strength;
  const DnDStats DEX = DnDStats::dexterity;
  // Flat bonuses on DEX, STR and on STR, DEX are accepted together, since only the first entries,
  // DEX and STR, are compared. An effect without abilities is refused at once for flat bonus,
  // proficiency and select, even beside an empty list, but an advantage without abilities is still
  // compared with other advantages. An unknown kind is refused with no message.
  const std::vector<ConflictCase> cases{
      {"flat bonuses with different first abilities",
       {Kind::flatBonus, {DEX, STR}, std::nullopt},
       {{Kind::flatBonus, {STR, DEX}, std::nullopt}},
       accepted},
      {"flat bonuses with the same first ability",
       {Kind::flatBonus, {STR}, std::nullopt},
       {{Kind::flatBonus, {STR, DEX}, std::nullopt}},
       {false, flatGeneral}},
      {"flat bonuses at the same level",
       {Kind::flatBonus, {STR}, 2},
       {{Kind::flatBonus, {STR}, 2}},
       {false, flatAtLevel}},
      {"flat bonus beside a proficiency",
       {Kind::flatBonus, {STR}, 2},
       {{Kind::proficiency, {STR}, 2}},
       accepted},
      {"proficiencies at different levels",
       {Kind::proficiency, {STR}, 3},
       {{Kind::proficiency, {STR}, 7}},
       accepted},
      {"proficiencies at the same level",
       {Kind::proficiency, {STR}, 3},
       {{Kind::proficiency, {STR}, 3}},
       {false, profAtLevel}},
      {"proficiency beside one without a level",
       {Kind::proficiency, {STR}, 3},
       {{Kind::proficiency, {STR}, std::nullopt}},
       {false, profGeneral}},
      {"selects share the proficiency message",
       {Kind::select, {STR, DEX}, std::nullopt},
       {{Kind::select, {STR}, 1}},
       {false, profGeneral}},
      {"select beside a proficiency",
       {Kind::select, {STR}, std::nullopt},
       {{Kind::proficiency, {STR}, 1}},
       accepted},
      {"rival without abilities is passed over",
       {Kind::flatBonus, {STR}, std::nullopt},
       {{Kind::flatBonus, {}, std::nullopt}},
       accepted},
      {"no abilities of its own",
       {Kind::proficiency, {}, std::nullopt},
       {},
       {false, "self doesn't have any stats"}},
      {"flat bonus without abilities of its own, whatever the others",
       {Kind::flatBonus, {}, 2},
       {{Kind::flatBonus, {STR}, 3}},
       {false, "self doesn't have any stats"}},
      {"select without abilities of its own",
       {Kind::select, {}, std::nullopt},
       {{Kind::advantage, {DEX}, std::nullopt}},
       {false, "self doesn't have any stats"}},
      {"advantage and disadvantage sharing an ability",
       {Kind::advantage, {STR}, 2},
       {{Kind::disadvantage, {DEX, STR}, 9}},
       {false, rollsShare}},
      {"advantage and disadvantage on different abilities",
       {Kind::advantage, {STR}, std::nullopt},
       {{Kind::disadvantage, {DEX}, std::nullopt}},
       accepted},
      {"two advantages without levels",
       {Kind::advantage, {STR}, std::nullopt},
       {{Kind::advantage, {DEX}, 4}},
       {false, "You cannot have two advantage special effects. Try adjusting the effect you already have"}},
      {"two advantages at the same level",
       {Kind::advantage, {STR}, 4},
       {{Kind::advantage, {DEX}, 4}},
       {false,
        "You cannot have two advantage special effects at the same level. Try adjusting the effect you "
        "already have"}},
      {"two advantages at different levels",
       {Kind::advantage, {STR}, 4},
       {{Kind::advantage, {STR}, 5}},
       accepted},
      {"two disadvantages at the same level",
       {Kind::disadvantage, {STR}, 4},
       {{Kind::proficiency, {STR}, 4}, {Kind::disadvantage, {DEX}, 4}},
       {false,
        "You cannot have two disadvantage special effects at the same level. Try adjusting the effect you "
        "already have"}},
      {"disadvantage beside an advantage sharing an ability",
       {Kind::disadvantage, {DEX, STR}, std::nullopt},
       {{Kind::advantage, {STR}, std::nullopt}},
       {false, rollsShare}},
      {"advantage without abilities still meets advantages",
       {Kind::advantage, {}, std::nullopt},
       {{Kind::advantage, {STR}, std::nullopt}},
       {false, "You cannot have two advantage special effects. Try adjusting the effect you already have"}},
      {"the first conflict in list order decides",
       {Kind::advantage, {STR}, 3},
       {{Kind::advantage, {STR}, 3}, {Kind::disadvantage, {STR}, 3}},
       {false,
        "You cannot have two advantage special effects at the same level. Try adjusting the effect you "
        "already have"}},
      {"unknown kind", {Kind::fly, {STR}, std::nullopt}, {}, {false, std::nullopt}},
  };
  // Passes no `setUp`, so these effects have no amount. A flat bonus that `isValid` would refuse
  // can therefore still be accepted here: the conflict check does not judge the effect's own
  // values.
  const auto build = [](const Described& described) {
    return madeSavingThrow(described.kind, described.stats, described.level);
  };
  for (const ConflictCase& example : cases) {
    SCOPED_TRACE(example.what);
    std::vector<SavingThrowEffect> others;
    for (const Described& other : example.others)
      others.push_back(build(other));
    // The described order is kept in `others`, which the case about the first conflict relies on.
    // Both the flag and the message must match.
    EXPECT_EQ(build(example.effect)->isValidWith(others), example.result);
  }
}

TEST(VLSESavingThrowTest, ConflictChecksSurviveOddLists) {
  const auto effect = VLSESavingThrow::bonus(1, {DnDStats::strength}, std::nullopt);
  // A null entry counts as no rival and must not be dereferenced.
  EXPECT_EQ(effect->isValidWith({nullptr}), (VLSEValidity{true, std::nullopt}));
  // The app leaves the edited effect out; when it does not, the effect meets itself.
  EXPECT_FALSE(effect->isValidWith({effect}).first);

  // The capture has to exist before the check runs, since the log lines are what this part tests.
  platform::foundation::LogCapture console;
  const auto advantage = VLSESavingThrow::isAdvantage(true, {DnDStats::strength}, std::nullopt);
  // Neither disadvantage shares strength with the advantage, so no clash settles the result before
  // the second one is reached. The result itself is dropped.
  advantage->isValidWith({VLSESavingThrow::isAdvantage(false, {DnDStats::wisdom}, std::nullopt),
                          VLSESavingThrow::isAdvantage(false, {DnDStats::wisdom}, std::nullopt)});
  // One line is logged for each opposing roll compared, so two rivals give two lines. Comparing
  // the whole list also rules out any further output.
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"compare stats", "compare stats"}));
}

// One effect is carried through all the steps below, so each expected value includes what earlier
// lines have set.
TEST(VLSESavingThrowTest, FormulaSettersAndValue) {
  VLSESavingThrow effect(Kind::flatBonus);
  effect.stats = kEveryAbility;
  // Six multipliers are looked up by ability: charisma takes the last entry, 1, and only that one
  // is stored beside it.
  effect.setModifiers({DnDStats::charisma}, {0, 0, 0, 0, 0, 1});
  EXPECT_EQ(effect.m1Arr, std::vector<double>{1.0});
  {
    platform::foundation::LogCapture console;
    // Two abilities with one multiplier fit neither accepted form. The call logs an error and
    // leaves both lists as they were, so the charisma formula is still there afterwards.
    effect.setModifiers({DnDStats::strength, DnDStats::wisdom}, {1.0});
    EXPECT_TRUE(console.contains("set(modifiers:) error"));
  }
  EXPECT_EQ(effect.modifierStats, Stats{DnDStats::charisma});
  EXPECT_EQ(effect.m1Arr, std::vector<double>{1.0});

  // The minimum takes any value and lives in i2.
  effect.setMinimum(-2);
  EXPECT_EQ(effect.i2, -2);
  effect.setMinimum(1);
  EXPECT_EQ(effect.i2, 1);
  EXPECT_EQ(effect.i3, std::nullopt);

  // One modifier per ability in the order of `kEveryAbility`, which gives charisma -1.
  const std::vector<std::int64_t> modifiers{0, 0, 0, 0, 0, -1};
  // No base and a charisma modifier of -1 make -1, which the minimum lifts to 1. The proficiency
  // bonus of 3 is ignored until it is switched on.
  EXPECT_EQ(effect.flatBonusUsing(5, 5, modifiers, 3), 1);
  effect.setProficiencyBonus(true, 0.5);
  effect.setShouldRoundUp(true);
  EXPECT_EQ(effect.d5, 0.5);
  EXPECT_EQ(effect.flatBonusUsing(5, 5, modifiers, 3), 1); // ceil(1.5) - 1
  effect.i1 = 4;
  // The base lifts the sum clear of the minimum, so the rounding becomes visible: 4 + 2 - 1 is 5,
  // while rounding 1.5 down would give 4.
  EXPECT_EQ(effect.flatBonusUsing(5, 5, modifiers, 3), 5);
  // Switching the bonus off also clears the multiplier, even though one is passed in the same
  // call.
  effect.setProficiencyBonus(false, 0.5);
  EXPECT_FALSE(effect.b5);
  EXPECT_EQ(effect.d5, std::nullopt);
  // The proficiency part is gone from the text, but the rounding flag set earlier stays and is
  // still shown.
  EXPECT_EQ(effect.condensed(false), "4 + CHR Mod (min 1) (round up) to any stat saving throw(s)");
}

// Groups come in ascending level, effects without a level go under 0, and effects within a group
// keep their input order.
TEST(VLSESavingThrowTest, GroupsByLevelKeepTheClass) {
  const std::vector<SavingThrowEffect> effects{VLSESavingThrow::bonus(1, {DnDStats::strength}, 3),
                                               VLSESavingThrow::bonus(2, {DnDStats::strength}, std::nullopt),
                                               VLSESavingThrow::bonus(3, {DnDStats::strength}, 1),
                                               VLSESavingThrow::bonus(4, {DnDStats::strength}, 3)};
  const auto groups = groupSpecialEffectsByLevel(effects);
  // Stops the test on a wrong count, as the lines below would otherwise index past the end.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].first, 0);
  // Shared pointers compare by address, so this checks that the groups hold the very same effects
  // and not copies.
  EXPECT_EQ(groups[0].second, std::vector<SavingThrowEffect>{effects[1]});
  EXPECT_EQ(groups[1].first, 1);
  EXPECT_EQ(groups[2].first, 3);
  EXPECT_EQ(groups[2].second, (std::vector<SavingThrowEffect>{effects[0], effects[3]}));
  // Reading `i1` without a cast shows that the grouped pointers keep the element type of the
  // input.
  EXPECT_EQ(groups[2].second.back()->i1, 4);
}

} // namespace
} // namespace quorin
