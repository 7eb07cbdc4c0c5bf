/*
 * Tests the shared saving throw behaviour through its two concrete classes, VLSEConcentration and
 * VLSEDeathSavingThrows. Tables cover the texts, the validity of a single effect and the conflicts
 * between effects, and the last two tests cover dice and the formula setters. The two classes are
 * expected to differ in wording alone, so the text rows are split between them and each conflict
 * row runs against both.
 */
#include "framework/effects/vlse_special_saving_throw.h"

#include "framework/effects/vlse_concentration.h"
#include "framework/effects/vlse_death_saving_throws.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;
using Level = std::optional<std::int64_t>;

// Makes a new roll on each call, so no two effects here share one. Its result lies between 1 and
// 4.
std::shared_ptr<VLDiceRoll> specialD4() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 4), DnDDamageTypes::none, std::nullopt);
}

TEST(VLSESpecialSavingThrowTest, InitialisersFillTheirFields) {
  const auto bonus = VLSEConcentration::bonus(2, 3);
  EXPECT_EQ(bonus->type, Kind::flatBonus);
  EXPECT_EQ(bonus->i1, 2);
  EXPECT_EQ(bonus->level, 3);
  // i2 holds the minimum, and unset means that there is none, which is not the same as a minimum
  // of 0.
  EXPECT_EQ(bonus->i2, std::nullopt);
  EXPECT_TRUE(bonus->dice.empty());
  EXPECT_EQ(VLSEDeathSavingThrows::isAdvantage(true, std::nullopt)->type, Kind::advantage);
  EXPECT_EQ(VLSEDeathSavingThrows::isAdvantage(false, 5)->type, Kind::disadvantage);
  // A roll effect has no base, so this must stay unset and not become 0.
  EXPECT_EQ(VLSEDeathSavingThrows::isAdvantage(false, 5)->i1, std::nullopt);
}

// The short text shows the level on request, the sentence whenever there is one. An unknown kind
// gives the same error text in all three places.
TEST(VLSESpecialSavingThrowTest, Texts) {
  struct TextCase {
    std::string what;
    // Held through the base class so that one table serves both classes; the wording still differs
    // because each object carries its own texts.
    std::shared_ptr<VLSESpecialSavingThrow> effect;
    std::string condensedWithLevel;
    std::string condensedWithoutLevel;
    std::string readable;
  };
  auto withDie = VLSEConcentration::bonus(1, std::nullopt);
  withDie->dice = {specialD4()};
  // Invalid on its own, yet the die still shows in the texts.
  auto onlyDie = std::make_shared<VLSEDeathSavingThrows>(Kind::flatBonus);
  onlyDie->dice = {specialD4()};
  // The expected wording is taken from an equal die, so these rows check how the die is placed in
  // the formula and not how a die is written.
  const std::string die = specialD4()->readable();
  // With a base of 1 the formula reads "1 + " and the die; without a base the die stands alone,
  // with no leading 0 or plus sign. The unknown kinds are built with the constructor, which takes
  // whatever kind it is given.
  const std::vector<TextCase> cases{
      {"concentration advantage", VLSEConcentration::isAdvantage(true, std::nullopt),
       "Advantage on concentration dice checks", "Advantage on concentration dice checks",
       "This feature will give you advantage on your concentration checks"},
      {"death saving throw disadvantage", VLSEDeathSavingThrows::isAdvantage(false, 5),
       "Disadvantage on death saving throw dice checks @ level 5",
       "Disadvantage on death saving throw dice checks",
       "This feature will give you disadvantage on your death saving throw checks @ level 5"},
      {"death saving throw bonus", VLSEDeathSavingThrows::bonus(1, 9), "1 to death saving throws @ level 9",
       "1 to death saving throws",
       "This feature will add a flat bonus of 1 to your death saving throw checks @ level 9"},
      {"concentration bonus with a die", withDie, "1 + " + die + " to concentration checks",
       "1 + " + die + " to concentration checks",
       "This feature will add a flat bonus of 1 + " + die + " to your concentration checks"},
      {"death saving throw bonus of only a die", onlyDie, die + " to death saving throws",
       die + " to death saving throws",
       "This feature will add a flat bonus of " + die + " to your death saving throw checks"},
      {"concentration of an unknown kind", std::make_shared<VLSEConcentration>(Kind::select),
       "error - concentration special effect", "error - concentration special effect",
       "error - concentration special effect"},
      {"death saving throw of an unknown kind", std::make_shared<VLSEDeathSavingThrows>(Kind::proficiency),
       "error - death saving throw special effect", "error - death saving throw special effect",
       "error - death saving throw special effect"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->condensed(true), example.condensedWithLevel);
    EXPECT_EQ(example.effect->condensed(false), example.condensedWithoutLevel);
    EXPECT_EQ(example.effect->readable(), example.readable);
  }
}

// A flat bonus needs a base other than 0 or at least one ability. Hence a base of 0 and a die by
// itself both fail, while a modifier without a base passes.
TEST(VLSESpecialSavingThrowTest, IsValid) {
  const VLSEValidity valid{true, std::nullopt};
  const VLSEValidity noBonus{false, "❌ Please select a non-zero flat bonus value for this special effect."};
  auto onlyDie = std::make_shared<VLSEDeathSavingThrows>(Kind::flatBonus);
  onlyDie->dice = {specialD4()};
  auto onlyModifier = std::make_shared<VLSEDeathSavingThrows>(Kind::flatBonus);
  // One multiplier for one ability. i1 stays unset, so the ability is the only thing that can make
  // this effect valid.
  onlyModifier->setModifiers({DnDStats::constitution}, {1.0});
  struct ValidCase {
    std::string what;
    std::shared_ptr<VLSESpecialSavingThrow> effect;
    VLSEValidity result;
  };
  const std::vector<ValidCase> cases{
      {"advantage", VLSEConcentration::isAdvantage(true, std::nullopt), valid},
      {"disadvantage", VLSEDeathSavingThrows::isAdvantage(false, 2), valid},
      {"bonus of 1", VLSEConcentration::bonus(1, std::nullopt), valid},
      {"bonus of 0", VLSEConcentration::bonus(0, std::nullopt), noBonus},
      {"only a die", onlyDie, noBonus},
      {"only a modifier", onlyModifier, valid},
      {"unknown kind",
       std::make_shared<VLSEConcentration>(Kind::select),
       {false, "error - concentration special effect"}},
      {"unknown kind of death saving throws",
       std::make_shared<VLSEDeathSavingThrows>(Kind::select),
       {false, "error - death saving throw special effect"}},
  };
  for (const ValidCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->isValid(), example.result);
  }
}

// Flat bonuses clash with a flat bonus at an equal level, where no level equals only no level.
// Advantage and disadvantage clash with each other and with themselves at any level, but not with
// a bonus.
TEST(VLSESpecialSavingThrowTest, Conflicts) {
  const VLSEValidity accepted{true, std::nullopt};
  const VLSEValidity twoBonuses{false,
                                "You cannot have two flat bonus special effects with the same level. Try "
                                "adjusting the effect you already have"};
  const VLSEValidity twoRolls{false,
                              "You can only have one advantage or one disadvantage special effect. Try "
                              "adjusting the effect you already have"};
  struct Described {
    Kind kind;
    Level level;
  };
  struct ConflictCase {
    std::string what;
    Described effect;
    std::vector<Described> others;
    VLSEValidity result;
  };
  // The row with two bonuses at 3 lists an advantage first, so the search has to go on past a
  // rival of another kind. The rows with 3 and no level appear in both directions, as the outcome
  // must not depend on which effect is being added.
  const std::vector<ConflictCase> cases{
      {"two bonuses without levels",
       {Kind::flatBonus, std::nullopt},
       {{Kind::flatBonus, std::nullopt}},
       twoBonuses},
      {"bonus at 3 beside one without a level",
       {Kind::flatBonus, 3},
       {{Kind::flatBonus, std::nullopt}},
       accepted},
      {"bonus without a level beside one at 3",
       {Kind::flatBonus, std::nullopt},
       {{Kind::flatBonus, 3}},
       accepted},
      {"two bonuses at 3", {Kind::flatBonus, 3}, {{Kind::advantage, 3}, {Kind::flatBonus, 3}}, twoBonuses},
      {"advantage beside disadvantage at another level",
       {Kind::advantage, 2},
       {{Kind::disadvantage, 7}},
       twoRolls},
      {"two advantages at different levels", {Kind::advantage, 2}, {{Kind::advantage, 7}}, twoRolls},
      {"advantage beside a bonus", {Kind::advantage, 2}, {{Kind::flatBonus, 2}}, accepted},
      {"alone", {Kind::disadvantage, std::nullopt}, {}, accepted},
      {"unknown kind", {Kind::select, std::nullopt}, {}, {false, std::nullopt}},
  };
  for (const ConflictCase& example : cases) {
    SCOPED_TRACE(example.what);
    // Both classes behave alike.
    std::vector<std::shared_ptr<VLSEConcentration>> concentration{nullptr};
    // Unlike the concentration list this one starts empty, so the row "alone" covers a list
    // holding just a null and a list with nothing in it.
    std::vector<std::shared_ptr<VLSEDeathSavingThrows>> death;
    for (const Described& other : example.others) {
      // Each class gets its own list, because isValidWith is given effects of the same class.
      concentration.push_back(std::make_shared<VLSEConcentration>(other.kind));
      concentration.back()->level = other.level;
      death.push_back(std::make_shared<VLSEDeathSavingThrows>(other.kind));
      death.back()->level = other.level;
    }
    VLSEConcentration effect(example.effect.kind);
    effect.level = example.effect.level;
    EXPECT_EQ(effect.isValidWith(concentration), example.result);
    VLSEDeathSavingThrows sibling(example.effect.kind);
    sibling.level = example.effect.level;
    EXPECT_EQ(sibling.isValidWith(death), example.result);
  }
}

// The base 2 plus a die of 1 to 4 gives 3 to 6. The proficiency bonus of 2 is passed but must not
// count, since b5 is off; adding it would allow totals up to 8.
TEST(VLSESpecialSavingThrowTest, FlatBonusRollsItsDice) {
  // A fixed seed makes the run repeatable. The source is created outside the loop so that the
  // attempts draw successive values instead of repeating the first one.
  platform::foundation::SeededRandomSource seeded(5);
  VLSEConcentration effect(Kind::flatBonus);
  effect.i1 = 2;
  effect.dice = {specialD4()};
  for (int attempt = 0; attempt < 20; ++attempt) {
    const auto value = effect.flatBonusUsing(1, 1, std::nullopt, 2, seeded);
    // Ends the test if there is no value, because the next lines dereference it.
    ASSERT_TRUE(value);
    EXPECT_GE(*value, 3);
    EXPECT_LE(*value, 6);
  }
}

// The steps build on each other: the multiplier set first must survive the failed call and is then
// used in the final text and total.
TEST(VLSESpecialSavingThrowTest, FormulaSetters) {
  VLSEDeathSavingThrows effect(Kind::flatBonus);
  // Six values are a table by ability; wisdom is at index 4, so 0.5 is kept and the zeros are
  // dropped.
  effect.setModifiers({DnDStats::wisdom}, {0, 0, 0, 0, 0.5, 0});
  EXPECT_EQ(effect.m1Arr, std::vector<double>{0.5});
  {
    // The inner block limits the capture to the one call that is expected to log.
    platform::foundation::LogCapture console;
    // No multipliers for one ability is neither a table of six nor a matching count. The call logs
    // an error and, as checked after the block, leaves the 0.5 in place.
    effect.setModifiers({DnDStats::wisdom}, {});
    EXPECT_EQ(console.lines(), std::vector<std::string>{"set(modifiers:) error"});
  }
  EXPECT_EQ(effect.m1Arr, std::vector<double>{0.5});
  // A negative minimum is stored as given and appears as "(min -1)" in the text below.
  effect.setMinimum(-1);
  EXPECT_EQ(effect.i2, -1);
  effect.setProficiencyBonus(true, 2.0);
  effect.setShouldRoundUp(true);
  // No base was set, so the formula opens with the proficiency term. The minimum and the rounding
  // note follow the terms, in that order.
  EXPECT_EQ(effect.condensed(false),
            "2.0X PROF. BONUS + 0.5X WIS Mod (min -1) (round up) to death saving throws");
  // ceil(2 x 2) + ceil(0.5 x 3) = 6
  EXPECT_EQ(effect.flatBonusUsing(1, 1, std::vector<std::int64_t>{0, 0, 0, 0, 3, 0}, 2), 6);
}

} // namespace
} // namespace quorin
