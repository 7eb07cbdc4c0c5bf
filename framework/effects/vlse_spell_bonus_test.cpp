/*
 * Runs the same tests against both spell bonus effects, whose formula is shared while their texts
 * and the name of their evaluation method differ. The `ExpectedBonus` specialisations supply those
 * differences, so each test body is written once in terms of the type parameter.
 */
#include "framework/effects/vlse_spell_bonus.h"

#include "framework/effects/vlse_spell_attack_bonus.h"
#include "framework/effects/vlse_spell_save_dc.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

/// The sentence prefix and caption each spell bonus must show, and its labelled evaluation.
template <typename Effect>
struct ExpectedBonus;

// The primary template is declared but not defined, so a type added to `SpellBonuses` needs its
// own specialisation before the suite compiles.
template <>
struct ExpectedBonus<VLSESpellAttackBonus> {
  static constexpr const char* prefix =
      "This special effect gives you the following bonus to your spell attack rolls: ";
  static constexpr const char* caption = "Spell Attack Bonus";
  static VLSEModifier::Calculation constants(const VLSESpellAttackBonus& effect, bool shouldRoll) {
    // Only the fourth ability modifier is not 0, so the total shows whether the intelligence term
    // reads the right position.
    return effect.spellAttackConstantsUsing(5, 5, std::vector<std::int64_t>{0, 0, 0, 3, 0, 0}, 3, shouldRoll);
  }
};
template <>
struct ExpectedBonus<VLSESpellSaveDC> {
  static constexpr const char* prefix =
      "This special effect gives you the following bonus to your spell save DC : ";
  static constexpr const char* caption = "Spell Save DC";
  static VLSEModifier::Calculation constants(const VLSESpellSaveDC& effect, bool shouldRoll) {
    return effect.spellSaveDCConstantsUsing(5, 5, std::vector<std::int64_t>{0, 0, 0, 3, 0, 0}, 3, shouldRoll);
  }
};

template <typename Effect>
class VLSESpellBonusTest : public ::testing::Test {
protected:
  const std::string prefix = ExpectedBonus<Effect>::prefix;
};

using SpellBonuses = ::testing::Types<VLSESpellAttackBonus, VLSESpellSaveDC>;
TYPED_TEST_SUITE(VLSESpellBonusTest, SpellBonuses);

std::shared_ptr<VLDiceRoll> bonusD4() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 4), DnDDamageTypes::none, std::nullopt);
}

TYPED_TEST(VLSESpellBonusTest, ProficiencyAlone) {
  TypeParam effect(std::nullopt);
  effect.setProficiencyBonus(true, std::nullopt);
  // `this->` is required because the fixture is a dependent base, where the compiler does not look
  // up a bare `prefix`.
  EXPECT_EQ(effect.readable(), this->prefix + "PROF. BONUS");
  EXPECT_EQ(effect.flatBonusUsing(5, 5, std::nullopt, 3), 3);
}

// Sets a base multiplier and two dice that would change the result if they entered the formula: 1
// times 3.0 would give 3, yet the text and the number both stay at 1.
TYPED_TEST(VLSESpellBonusTest, BaseMultiplierAndDiceTakeNoPart) {
  TypeParam effect(6);
  effect.setBase(1, 3.0);
  effect.addSingle(bonusD4());
  effect.add({bonusD4()});
  EXPECT_TRUE(effect.hasDice());
  EXPECT_EQ(effect.d1, 3.0);
  EXPECT_EQ(effect.readable(), this->prefix + "1 @ level 6");
  EXPECT_EQ(effect.flatBonusUsing(5, 5, std::nullopt, 3), 1);

  effect.setModifiers({DnDStats::intelligence}, {1.0});
  const auto result = ExpectedBonus<TypeParam>::constants(effect, true);
  EXPECT_EQ(result.caption, ExpectedBonus<TypeParam>::caption);
  using Parts = std::vector<std::pair<std::int64_t, std::string>>;
  // The base gives 1 and intelligence gives 3 times 1.0, so the total is 4. Rolling is requested
  // here, and still no die appears among the parts.
  EXPECT_EQ(result.parts, (Parts{{1, ""}, {3, "(INT Mod)"}}));
  EXPECT_EQ(result.total, 4.0);

  effect.setDice({});
  EXPECT_FALSE(effect.hasDice());
  // Form B: no multiplier clears the old one.
  effect.setBase(2, std::nullopt);
  EXPECT_EQ(effect.d1, std::nullopt);
  // The negative base is ignored, so the 2 from the call before remains.
  effect.setBase(-2, 2.0);
  EXPECT_EQ(effect.i1, 2);
}

TYPED_TEST(VLSESpellBonusTest, AnyNumberMayStandTogether) {
  auto first = std::make_shared<TypeParam>(std::nullopt);
  auto second = std::make_shared<TypeParam>(3);
  EXPECT_EQ(TypeParam(std::nullopt).isValidWith({first, second}), (VLSEValidity{true, std::nullopt}));
  EXPECT_EQ(TypeParam(3).isValidWith({first, second}), (VLSEValidity{true, std::nullopt}));
}

} // namespace
} // namespace quorin
