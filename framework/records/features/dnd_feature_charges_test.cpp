/*
 * Pins the charge and equation records that built-in features return from chargeOptions() and
 * equationOptions(). One test tallies both kinds over the features; the others take named features
 * and compare record fields with literal tables. stepsOf flattens charge records to level, count
 * and reset, while expectFormulas walks equation records and their dice index by index. Both keep
 * record order, so swapping two unequal records of a feature fails even if their values are right.
 * The last test writes through returned pointers and then asks again, to show that calls share no
 * records.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_equation.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/records/features/testing/feature_effect_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin {
namespace {

using testing::EffectTally;
using testing::tallyOverAllFeatures;
using F = DnDFeatures;
using S = DnDStats;

// Compared as plain integers with i5 of the charge records. Zero is a real code here, so a missing
// reset has to be an empty optional and cannot be written as 0.
constexpr std::int64_t kShortOrLongRest = 0;
constexpr std::int64_t kLongRest = 1;
// A stored code, distinct from an empty reset: the item rows expect 2, while the unlimited records
// expect no value at all.
constexpr std::int64_t kNoReset = 2;
constexpr std::int64_t kNextDawn = 3;

// The equation tally can be checked by hand against the two equation tests below: 11 class
// features with 27 records plus 9 items with 11 records make 20 and 38. A new equation therefore
// needs a new tally as well as a new row. The charge tally covers more features than the charge
// tests name, so for the rest it is the check that notices a record added or lost.
TEST(DnDFeatureChargesTest, HowManyFeaturesAndRecordsGiveChargesAndEquations) {
  EXPECT_EQ(tallyOverAllFeatures([](F f) { return f.chargeOptions(); }), (EffectTally{104, 116}));
  EXPECT_EQ(tallyOverAllFeatures([](F f) { return f.equationOptions(); }), (EffectTally{20, 38}));
}

// A count of charges as the records give it: (level, count, reset), in record order.
struct Step {
  // Optionals keep "absent" apart from every number, which matters because 0 is a valid reset.
  std::optional<std::int64_t> level;
  std::optional<std::int64_t> count;
  std::optional<std::int64_t> reset;
  // Memberwise equality is what lets EXPECT_EQ compare whole vectors of steps.
  friend bool operator==(const Step&, const Step&) = default;
  // GoogleTest finds this by argument-dependent lookup when it prints a mismatch. An absent value
  // prints as -1; the comparison itself works on the optionals, so that substitution never affects
  // a result.
  friend void PrintTo(const Step& step, std::ostream* out) {
    *out << "level " << step.level.value_or(-1) << ", count " << step.count.value_or(-1) << ", reset "
         << step.reset.value_or(-1);
  }
};

// Only three fields of each record survive, so a count that comes from a formula, or an unlimited
// one, shows up merely as an empty count and needs its own assertions.
std::vector<Step> stepsOf(F feature) {
  std::vector<Step> steps;
  // A feature without charges yields an empty list instead of an exception from value(), so it is
  // reported as an ordinary mismatch. value_or also returns the vector by value, which the
  // range-for keeps alive; looping directly over value() of the temporary optional would leave a
  // dangling reference before C++23.
  for (const auto& charges : feature.chargeOptions().value_or(std::vector<std::shared_ptr<VLSECharges>>{}))
    steps.push_back({charges->level, charges->i1, charges->i5});
  return steps;
}

// Whole lists are compared, so an extra or missing record fails as well as a wrong number. The
// level 20 rows with two empty fields are the unlimited records examined in the next test.
TEST(DnDFeatureChargesTest, ClassAndRacialCountsByLevel) {
  const std::pair<F, std::vector<Step>> cases[] = {
      {F::rage,
       {{1, 2, kLongRest},
        {3, 3, kLongRest},
        {6, 4, kLongRest},
        {12, 5, kLongRest},
        {17, 6, kLongRest},
        {20, std::nullopt, std::nullopt}}},
      {F::wildShape, {{2, 2, kShortOrLongRest}, {20, std::nullopt, std::nullopt}}},
      {F::channelDivinityTurnUndead,
       {{2, 1, kShortOrLongRest}, {6, 2, kShortOrLongRest}, {18, 3, kShortOrLongRest}}},
      {F::actionSurge, {{2, 1, kShortOrLongRest}, {17, 2, kShortOrLongRest}}},
      {F::indomitable, {{9, 1, kLongRest}, {13, 2, kLongRest}, {17, 3, kLongRest}}},
      {F::fireBreathWeaponLine, {{1, 1, kShortOrLongRest}}},
      {F::secondWind, {{1, 1, kShortOrLongRest}}},
      {F::relentlessEndurance, {{1, 1, kLongRest}}},
      {F::naturalRecovery, {{2, 1, kLongRest}}},
      {F::infernalLegacyHellishRebuke, {{3, 1, kLongRest}}},
      {F::infernalLegacyDarkness, {{5, 1, kLongRest}}},
      {F::darkOnesOwnLuck, {{6, 1, kShortOrLongRest}}},
      {F::hurlThroughHell, {{14, 1, kLongRest}}},
      {F::mysticArcanum6th, {{11, 1, kShortOrLongRest}}},
      {F::mysticArcanum9th, {{17, 1, kShortOrLongRest}}},
      {F::eldritchMaster, {{20, 1, kLongRest}}},
      {F::strokeOfLuck, {{20, 1, kShortOrLongRest}}},
      {F::arcaneRecovery, {{std::nullopt, 1, kNextDawn}}},
  };
  // The assertion is shared by all rows, so the raw value in the message is what tells which
  // feature failed.
  for (const auto& [feature, steps] : cases)
    EXPECT_EQ(stepsOf(feature), steps) << feature.rawValue();
}

TEST(DnDFeatureChargesTest, UnlimitedUsesCarryNothingElse) {
  for (F feature : {F(F::rage), F(F::wildShape)}) {
    // Copies the shared pointer, which keeps the record alive after the temporary vector is gone.
    const auto last = feature.chargeOptions().value().back();
    EXPECT_TRUE(last->isUnlimited) << feature.rawValue();
    EXPECT_EQ(last->level, 20);
    EXPECT_FALSE(last->i1);
    EXPECT_FALSE(last->i5);
    // The first record must still be a counted one, so the unlimited flag belongs to the level 20
    // step and not to the whole feature.
    EXPECT_FALSE(feature.chargeOptions().value().front()->isUnlimited);
  }
}

TEST(DnDFeatureChargesTest, CountsFromFormulas) {
  const auto bardic = F(F::bardicInspiration).chargeOptions().value();
  ASSERT_EQ(bardic.size(), 2U);
  // Both records carry the same formula and differ only in level and reset: a long rest from level
  // 1, a short or long rest from level 5. stats and m1Arr run in parallel, one multiplier for each
  // stat.
  for (const auto& record : bardic) {
    EXPECT_FALSE(record->i1);
    EXPECT_EQ(record->stats, std::vector<DnDStats>{S::charisma});
    EXPECT_EQ(record->m1Arr, std::vector<double>{1});
    EXPECT_EQ(record->i4, 1);
  }
  EXPECT_EQ(bardic[0]->level, 1);
  EXPECT_EQ(bardic[0]->i5, kLongRest);
  EXPECT_EQ(bardic[1]->level, 5);
  EXPECT_EQ(bardic[1]->i5, kShortOrLongRest);

  // value() throws on an empty optional, so a feature that lost its charges fails here before
  // index 0 is read.
  const auto relentless = F(F::relentlessRage).chargeOptions().value();
  EXPECT_EQ(relentless[0]->level, 11);
  EXPECT_EQ(relentless[0]->i1, 50);
  EXPECT_EQ(relentless[0]->i4, 10);
  EXPECT_EQ(relentless[0]->i5, kLongRest);

  struct ClassLevelCase {
    F feature;
    std::int64_t level;
    // Empty is expected as such: a stored 1.0 would fail the fontOfMagic and ki rows, even though
    // multiplying by it changes nothing.
    std::optional<double> multiplier;
    std::int64_t reset;
  };
  const ClassLevelCase byClassLevel[] = {
      {F::fontOfMagic, 2, std::nullopt, kLongRest},
      {F::ki, 2, std::nullopt, kShortOrLongRest},
      {F::layOnHands, 1, 5, kLongRest},
  };
  for (const ClassLevelCase& c : byClassLevel) {
    SCOPED_TRACE(c.feature.rawValue());
    const auto records = c.feature.chargeOptions().value();
    // An ASSERT leaves the test at once, which protects the indexing of records[0] below.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0]->level, c.level);
    EXPECT_FALSE(records[0]->i1);
    EXPECT_TRUE(records[0]->b3);
    EXPECT_EQ(records[0]->d3, c.multiplier);
    EXPECT_EQ(records[0]->i5, c.reset);
  }

  // The fixed 1 and the charisma stat are the same parts that ClassEquations expects in this
  // feature's "Number of Charges" equation, so the two tables have to change together.
  const auto divineSense = F(F::divineSense).chargeOptions().value();
  EXPECT_EQ(divineSense[0]->i1, 1);
  EXPECT_EQ(divineSense[0]->stats, std::vector<DnDStats>{S::charisma});
  EXPECT_FALSE(divineSense[0]->i4);

  const auto cleansing = F(F::cleansingTouch).chargeOptions().value();
  EXPECT_EQ(cleansing[0]->level, 14);
  EXPECT_FALSE(cleansing[0]->i1);
  EXPECT_EQ(cleansing[0]->i4, 1);
  EXPECT_EQ(cleansing[0]->i5, kLongRest);
}

// robeOfStarsProperties is the one row with a level; the others require the level to be absent.
TEST(DnDFeatureChargesTest, MagicItemCharges) {
  const std::pair<F, Step> cases[] = {
      {F::bowlOfCommandingWaterElementalsProperties, {std::nullopt, 1, kNextDawn}},
      {F::luckBladeMagicalLuck, {std::nullopt, 1, kNextDawn}},
      {F::bagOfTricksProperties, {std::nullopt, 3, kNextDawn}},
      {F::hornOfValhallaProperties, {std::nullopt, 1, kNoReset}},
      {F::wandOfSecretsProperties, {std::nullopt, 3, kNoReset}},
      {F::marvelousPigmentsProperties, {std::nullopt, 4, kNoReset}},
      {F::ringOfSpellStoringProperties, {std::nullopt, 5, kNoReset}},
      {F::talismanOfUltimateEvilProperties, {std::nullopt, 6, kNoReset}},
      {F::robeOfStarsProperties, {1, 6, kNoReset}},
      {F::wandOfWonderProperties, {std::nullopt, 7, kNoReset}},
      {F::necklaceOfFireballsProperties, {std::nullopt, 9, kNoReset}},
      {F::iounStoneProperties, {std::nullopt, 10, kNoReset}},
      {F::scarabOfProtectionProperties, {std::nullopt, 12, kNoReset}},
      {F::staffOfPowerProperties, {std::nullopt, 20, kNoReset}},
      {F::deckOfManyThingsProperties, {std::nullopt, 22, kNoReset}},
      {F::deckOfIllusionsProperties, {std::nullopt, 34, kNoReset}},
      {F::cubeOfForceProperties, {std::nullopt, 36, kNoReset}},
      {F::staffOfTheMagiProperties, {std::nullopt, 50, kNoReset}},
  };
  // Wrapping the step in a one-element vector makes "exactly one record" part of the check.
  for (const auto& [feature, step] : cases)
    EXPECT_EQ(stepsOf(feature), std::vector<Step>{step}) << feature.rawValue();
}

// An equation as the records give it.
struct Formula {
  // The default initialisers let a row name only the fields it needs. A field left out is still
  // compared, as empty, false or without dice, so omission is a claim about the record. Designated
  // initialisers must follow the declaration order here.
  std::string name{};
  std::optional<std::int64_t> level{};
  std::optional<std::int64_t> base{};
  bool classLevel = false;
  std::optional<double> classLevelMultiplier{};
  std::vector<DnDStats> modifiers{};
  bool roundsUp = false;
  /// count, faces, base, kind of each die.
  std::vector<std::tuple<std::int64_t, std::int64_t, std::optional<std::int64_t>, DnDDamageTypes>> dice{};
};

// The ASSERT lines return from this helper only, so the calling test goes on to its next feature
// after a size mismatch.
void expectFormulas(F feature, const std::vector<Formula>& expected) {
  SCOPED_TRACE(feature.rawValue());
  const auto records = feature.equationOptions().value();
  ASSERT_EQ(records.size(), expected.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Nested inside the feature's trace, so a failure reports both the feature and the index of
    // the record.
    SCOPED_TRACE(i);
    const VLSEEquation& record = *records[i];
    const Formula& formula = expected[i];
    EXPECT_EQ(record.name, formula.name);
    EXPECT_EQ(record.level, formula.level);
    EXPECT_EQ(record.i1, formula.base);
    EXPECT_EQ(record.b3, formula.classLevel);
    EXPECT_EQ(record.d3, formula.classLevelMultiplier);
    EXPECT_EQ(record.stats, formula.modifiers);
    // The expected multipliers are derived from the number of modifiers: two modifiers require
    // {1.0, 1.0}, none require an empty vector.
    EXPECT_EQ(record.m1Arr, std::vector<double>(formula.modifiers.size(), 1.0));
    EXPECT_EQ(record.b7, formula.roundsUp);
    // Guards the loop below, which uses one index for both vectors.
    ASSERT_EQ(record.dice.size(), formula.dice.size());
    for (std::size_t d = 0; d < record.dice.size(); ++d) {
      const auto& [count, faces, base, kind] = formula.dice[d];
      EXPECT_EQ(record.dice[d]->dice->num, count);
      EXPECT_EQ(record.dice[d]->dice->type, faces);
      EXPECT_EQ(record.dice[d]->dice->base, base);
      EXPECT_EQ(record.dice[d]->type, kind);
    }
  }
}

TEST(DnDFeatureChargesTest, ClassEquations) {
  using D = DnDDamageTypes;
  const auto none = std::nullopt;
  expectFormulas(F::draconicResilience,
                 {{.name = "Draconic Resilience", .level = 1, .base = 13, .modifiers = {S::dexterity}}});
  expectFormulas(
      F::barbarianUnarmoredDefense,
      {{.name = "Unarmored Defense", .level = 1, .base = 10, .modifiers = {S::dexterity, S::constitution}}});
  expectFormulas(
      F::monkUnarmoredDefense,
      {{.name = "Unarmored Defense", .level = 1, .base = 10, .modifiers = {S::dexterity, S::wisdom}}});
  expectFormulas(F::radiantDivineStrike,
                 {{.name = "Radiant Damage", .level = 8, .dice = {{1, 8, none, D::radiant}}},
                  {.name = "Radiant Damage", .level = 14, .dice = {{2, 8, none, D::radiant}}}});
  // Taking class level times multiplier, CR is 2 × 0.125 = 0.25 at level 2 and 4 × 0.125 = 0.5 at
  // level 4. The level 8 record replaces the product with a fixed 1, the value 8 × 0.125 reaches
  // there.
  expectFormulas(F::wildShape,
                 {{.name = "CR", .level = 2, .classLevel = true, .classLevelMultiplier = 0.125},
                  {.name = "CR", .level = 4, .classLevel = true, .classLevelMultiplier = 0.125},
                  {.name = "CR", .level = 8, .base = 1},
                  {.name = "Hours", .level = 2, .classLevel = true, .classLevelMultiplier = 0.5}});
  // The only row that rounds up: half of class level 1 is 0.5, which becomes 1 and not 0.
  expectFormulas(F::arcaneRecovery, {{.name = "Recovered Slots",
                                      .level = 1,
                                      .classLevel = true,
                                      .classLevelMultiplier = 0.5,
                                      .roundsUp = true}});
  expectFormulas(F::divineSense,
                 {{.name = "Number of Charges", .level = 1, .base = 1, .modifiers = {S::charisma}}});
  expectFormulas(F::martialArts, {{.name = "Martial Arts", .level = 1, .dice = {{1, 4, none, D::none}}},
                                  {.name = "Martial Arts", .level = 5, .dice = {{1, 6, none, D::none}}},
                                  {.name = "Martial Arts", .level = 11, .dice = {{1, 8, none, D::none}}},
                                  {.name = "Martial Arts", .level = 17, .dice = {{1, 10, none, D::none}}}});
  // The class level counts without a multiplier, so the record's multiplier must be empty.
  expectFormulas(
      F::secondWind,
      {{.name = "Hitpoints", .level = 1, .classLevel = true, .dice = {{1, 10, none, D::hitpoints}}}});

  std::vector<Formula> sneakAttack;
  // One die more at each odd level: 1 die gives level 1, 2 give level 3, and 10 give level 19.
  for (std::int64_t dice = 1; dice <= 10; ++dice)
    sneakAttack.push_back(
        {.name = "Sneak Attack Damage", .level = 2 * dice - 1, .dice = {{dice, 6, none, D::none}}});
  expectFormulas(F::sneakAttack, sneakAttack);

  // Checked by hand because Formula has no counterpart for b5 and d5, which expectFormulas does
  // not compare.
  const auto ki = F(F::ki).equationOptions().value();
  ASSERT_EQ(ki.size(), 1U);
  EXPECT_EQ(ki[0]->name, "Ki Save DC");
  EXPECT_EQ(ki[0]->level, 2);
  EXPECT_EQ(ki[0]->i1, 8);
  EXPECT_TRUE(ki[0]->b5);
  EXPECT_EQ(ki[0]->d5, 1.0);
  EXPECT_EQ(ki[0]->stats, std::vector<DnDStats>{S::wisdom});
  EXPECT_EQ(ki[0]->m1Arr, std::vector<double>{1});
}

TEST(DnDFeatureChargesTest, ItemEquationsAndTheirDieBases) {
  using D = DnDDamageTypes;
  const auto none = std::nullopt;
  // With the base added to the roll, 1d6 and 1 range from 2 to 7, and 7 is also the charge count
  // expected of this item above.
  expectFormulas(F::wandOfWonderProperties, {{.name = "Recharge", .dice = {{1, 6, 1, D::charges}}},
                                             {.name = "Last Charge", .dice = {{1, 20, none, D::none}}}});
  expectFormulas(F::amuletOfThePlanesProperties, {{.name = "Roll", .dice = {{1, 100, none, D::none}}}});
  expectFormulas(F::tridentOfFishCommandProperties,
                 {{.name = "Daily Recharge", .level = 1, .dice = {{1, 3, none, D::charges}}}});
  expectFormulas(F::swordOfSharpnessProperties,
                 {{.name = "Additional Damage", .level = 1, .dice = {{4, 6, none, D::slashing}}},
                  {.name = "Sever Ability", .level = 1, .dice = {{1, 20, none, D::none}}}});
  // A base of -1 shifts 1d4 to the range 0 to 3.
  expectFormulas(F::luckBladeWish, {{.name = "Charges", .dice = {{1, 4, -1, D::charges}}}});
  expectFormulas(F::robeOfStarsProperties,
                 {{.name = "Daily Charges", .level = 1, .dice = {{1, 6, none, D::charges}}}});
  // A stored base of 0 is not the same as none: the roll is equal, but the optional comparison
  // tells them apart.
  expectFormulas(F::bagOfTricksProperties, {{.name = "Creature", .dice = {{1, 8, 0, D::none}}}});
  expectFormulas(F::deckOfIllusionsProperties,
                 {{.name = "Number of Missing Cards", .dice = {{1, 20, -1, D::none}}}});
  expectFormulas(F::iounStoneProperties, {{.name = "Hover Distance", .dice = {{1, 3, none, D::none}}}});
}

TEST(DnDFeatureChargesTest, AFeatureCanHaveChargesAndAnEquation) {
  EXPECT_EQ(stepsOf(F::secondWind), (std::vector<Step>{{1, 1, kShortOrLongRest}}));
  EXPECT_EQ(F(F::secondWind).equationOptions().value()[0]->name, "Hitpoints");
  EXPECT_TRUE(F(F::ki).chargeOptions().value()[0]->b3);
  EXPECT_EQ(F(F::ki).equationOptions().value()[0]->name, "Ki Save DC");
  // No records means an empty optional; an optional holding an empty vector would convert to true
  // and fail.
  EXPECT_FALSE(F(F::evocationSavant).chargeOptions());
  EXPECT_FALSE(F(F::evocationSavant).equationOptions());
  EXPECT_FALSE(F(F::rage).equationOptions());
}

TEST(DnDFeatureChargesTest, EachCallBuildsNewRecords) {
  auto charges = F(F::rage).chargeOptions().value();
  // Writes through the shared pointer into the record itself, so a record kept between calls would
  // give 99 on the next one.
  charges[0]->i1 = 99;
  EXPECT_EQ(F(F::rage).chargeOptions().value()[0]->i1, 2);
  auto equations = F(F::luckBladeWish).equationOptions().value();
  // Goes down to the nested die, since a new equation that pointed at a shared die would still
  // leak the change.
  equations[0]->dice[0]->dice->base = 5;
  EXPECT_EQ(F(F::luckBladeWish).equationOptions().value()[0]->dice[0]->dice->base, -1);
}

} // namespace
} // namespace quorin
