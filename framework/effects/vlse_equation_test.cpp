/*
 * Checks the texts, validity, dice setters and evaluation of VLSEEquation, and what its setters do
 * with input they reject. The two helpers build new objects on each call, so a test can change its
 * equation without affecting another.
 */
#include "framework/effects/vlse_equation.h"

#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

std::shared_ptr<VLSEEquation> kiSaveDC(std::optional<std::int64_t> level) {
  auto equation = std::make_shared<VLSEEquation>("Ki Save DC", level);
  equation->setBase(8, std::nullopt);
  equation->setProficiencyBonus(true, std::nullopt);
  equation->setModifiers({DnDStats::wisdom}, {1.0});
  return equation;
}

std::shared_ptr<VLDiceRoll> d8Radiant() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 8), DnDDamageTypes::radiant, std::nullopt);
}

TEST(VLSEEquationTest, ReadableTexts) {
  EXPECT_EQ(kiSaveDC(std::nullopt)->readable(), "Ki Save DC : 8 + PROF. BONUS + WIS Mod");
  EXPECT_EQ(kiSaveDC(2)->readable(), "Ki Save DC : 8 + PROF. BONUS + WIS Mod @ level 2");

  auto unlimited = std::make_shared<VLSEEquation>("Targets", 3);
  unlimited->setBase(2, std::nullopt);
  unlimited->unlimited();
  // The base of 2 is gone from the text, since "unlimited" replaces the whole formula while the
  // name and level remain.
  EXPECT_EQ(unlimited->readable(), "Targets : unlimited @ level 3");

  auto dice = std::make_shared<VLSEEquation>("Radiance", std::nullopt);
  dice->addSingle(d8Radiant());
  // Comparing with the roll's own text keeps this test independent of how dice are worded.
  EXPECT_EQ(dice->readable(), "Radiance : " + d8Radiant()->readable());
}

TEST(VLSEEquationTest, NameIsRequired) {
  const VLSEEquation unnamed("", 4);
  EXPECT_EQ(unnamed.isValid(), (VLSEValidity{false, "❌ Please give your equation a name!"}));
  EXPECT_EQ(unnamed.readable(), "❌ Please give your equation a name!");
  const VLSEEquation blank(" ", std::nullopt);
  EXPECT_EQ(blank.isValid(), (VLSEValidity{true, std::nullopt}));
  // The blank name and the separator's own space give two leading spaces, and a formula without
  // terms reads as 0.
  EXPECT_EQ(blank.readable(), "  : 0");
}

TEST(VLSEEquationTest, AnyNumberMayStandTogether) {
  const auto equation = kiSaveDC(2);
  EXPECT_EQ(equation->isValidWith({kiSaveDC(2), kiSaveDC(std::nullopt)}), (VLSEValidity{true, std::nullopt}));
}

TEST(VLSEEquationTest, DiceSetters) {
  VLSEEquation equation("Damage", std::nullopt);
  EXPECT_FALSE(equation.hasDice());
  equation.add({d8Radiant(), d8Radiant()});
  equation.addSingle(d8Radiant());
  EXPECT_EQ(equation.dice.size(), 3u);
  EXPECT_TRUE(equation.hasDice());
  // setDice replaces where add and addSingle append, so an empty list clears the three rolls.
  equation.setDice({});
  EXPECT_FALSE(equation.hasDice());
}

TEST(VLSEEquationTest, ConstantsCarryTheNameAndTheDice) {
  // The calls below pass no source, so they fall back on RandomSource::standard(). This object has
  // to outlive them for the seed to apply.
  platform::foundation::ScopedRandomSource seeded(
      std::make_shared<platform::foundation::SeededRandomSource>(11));
  auto equation = std::make_shared<VLSEEquation>("Smite", std::nullopt);
  equation->setBase(2, std::nullopt);
  equation->addSingle(d8Radiant());

  const auto unrolled = equation->equationConstantsUsing(1, 1, std::nullopt, 2, false);
  EXPECT_EQ(unrolled.caption, "Smite");
  using Parts = std::vector<std::pair<std::int64_t, std::string>>;
  // Unrolled dice carry a marker instead of a number, and the total counts the base of 2 alone.
  EXPECT_EQ(unrolled.parts,
            (Parts{{2, ""}, {VLSEModifier::kUnrolledDiceMarker, "(" + d8Radiant()->readable() + ")"}}));
  EXPECT_EQ(unrolled.total, 2.0);

  const auto rolled = equation->equationConstantsUsing(1, 1, std::nullopt, 2, true);
  // Ends the test if there are no parts, because the next line dereferences them.
  ASSERT_TRUE(rolled.parts);
  const std::int64_t die = rolled.parts->back().first;
  EXPECT_GE(die, 1);
  EXPECT_LE(die, 8);
  // The die is read back from the last part, so the sum holds for whatever value from 1 to 8 comes
  // up.
  EXPECT_EQ(rolled.total, static_cast<double>(2 + die));

  equation->unlimited();
  const auto unlimited = equation->equationConstantsUsing(1, 1, std::nullopt, 2, true);
  EXPECT_TRUE(unlimited.isUnlimited);
  EXPECT_EQ(unlimited.caption, "Smite");
}

TEST(VLSEEquationTest, SettersLeaveTheFormulaOnBadInput) {
  VLSEEquation equation("Range", std::nullopt);
  equation.setBase(10, 3.0);
  // A negative base rejects the whole call, so the 2.0 is ignored as well. The next call changes
  // the base alone, which leaves 20 with the first multiplier, 3.0.
  equation.setBase(-5, 2.0);
  equation.setBase(20, std::nullopt);
  EXPECT_EQ(equation.i1, 20);
  EXPECT_EQ(equation.d1, 3.0);
  equation.setMinimum(-1);
  EXPECT_EQ(equation.i4, std::nullopt);
  // One stat with no multiplier is a mismatch, and nothing is stored.
  equation.setModifiers({DnDStats::strength}, {});
  EXPECT_TRUE(equation.stats.empty());
  equation.setCharacterLevel(true, 0.5);
  // Switching the term off also clears its multiplier, even though 0.5 is passed again.
  equation.setCharacterLevel(false, 0.5);
  EXPECT_FALSE(equation.b2);
  EXPECT_EQ(equation.d2, std::nullopt);
}

} // namespace
} // namespace quorin
