/*
 * Checks the hit point effect from three sides: its sentence and number for the same formula, the
 * way the base setter treats the multiplier, and the level rule between effects. The level cases
 * list just the levels of the other effects, and the loop builds real ones from them.
 */
#include "framework/effects/vlse_hitpoints.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(VLSEHitpointsTest, ReadableAndBonus) {
  VLSEHitpoints toughness(std::nullopt);
  toughness.setCharacterLevel(true, std::nullopt);
  EXPECT_EQ(toughness.readable(), "This special effect increases your total hitpoints by CHARACTER LEVEL");
  // The first argument, character level 7, gives the result; the 3s for parent level and
  // proficiency bonus add nothing because those terms are off.
  EXPECT_EQ(toughness.getBonusHitpointsFrom(7, 3, std::nullopt, 3), 7);

  VLSEHitpoints doubled(4);
  doubled.setCharacterLevel(true, 2.0);
  // A multiplier changes the wording as well as the value: "CHARACTER LEVEL" becomes "2.0X
  // CHARACTER LVL".
  EXPECT_EQ(doubled.readable(),
            "This special effect increases your total hitpoints by 2.0X CHARACTER LVL @ level 4");
  // 2.0 times character level 7 gives 14. The effect's own level 4 shows in the sentence but does
  // not enter the sum.
  EXPECT_EQ(doubled.getBonusHitpointsFrom(7, 3, std::nullopt, 3), 14);

  VLSEHitpoints empty(std::nullopt);
  EXPECT_EQ(empty.readable(), "This special effect increases your total hitpoints by 0");
  // A formula with no terms gives 0, not an absent value, even when none of the inputs is known.
  EXPECT_EQ(empty.getBonusHitpointsFrom(std::nullopt, std::nullopt, std::nullopt, std::nullopt), 0);
}

TEST(VLSEHitpointsTest, BaseSetterReplacesTheMultiplier) {
  VLSEHitpoints effect(std::nullopt);
  effect.setBase(3, 2.0);
  // The negative base rejects the whole call, so 4.0 is not stored either and the pair 3 and 2.0
  // stays.
  effect.setBase(-1, 4.0);
  EXPECT_EQ(effect.i1, 3);
  EXPECT_EQ(effect.d1, 2.0);
  EXPECT_EQ(effect.readable(), "This special effect increases your total hitpoints by (2.0 X 3)");
  // A valid base without a multiplier clears the stored 2.0 instead of keeping it.
  effect.setBase(5, std::nullopt);
  EXPECT_EQ(effect.i1, 5);
  EXPECT_EQ(effect.d1, std::nullopt);
}

TEST(VLSEHitpointsTest, OnePerFeatureOrPerLevel) {
  struct CheckCase {
    std::string what;
    std::optional<std::int64_t> level;
    // An entry without a value stands for another effect that has no level.
    std::vector<std::optional<std::int64_t>> otherLevels;
    VLSEValidity result;
  };
  const VLSEValidity accepted{true, std::nullopt};
  const std::string general =
      "You already have a hitpoint special effect. Try adjusting that special effect to get "
      "the results you're looking for.";
  const std::string atLevel =
      "You already have a hitpoint special effect at this level. Try adjusting that special "
      "effect to get the results you're looking for.";
  const std::vector<CheckCase> cases{
      {"no level, alone", std::nullopt, {}, accepted},
      {"level, alone", 2, {}, accepted},
      {"no level beside any", std::nullopt, {9}, {false, general}},
      {"level beside no level and another level", 3, {std::nullopt, 4}, accepted},
      {"same level", 3, {std::nullopt, 3}, {false, atLevel}},
  };
  for (const CheckCase& example : cases) {
    SCOPED_TRACE(example.what);
    std::vector<std::shared_ptr<VLSEHitpoints>> others;
    for (auto level : example.otherLevels)
      others.push_back(std::make_shared<VLSEHitpoints>(level));
    // The effect under test is a temporary that is not in the list, so it is never compared with
    // itself.
    EXPECT_EQ(VLSEHitpoints(example.level).isValidWith(others), example.result);
  }
}

} // namespace
} // namespace quorin
