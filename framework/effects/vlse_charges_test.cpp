/*
 * Checks the text, the count and the coexistence rule of charge effects. A helper makes an effect
 * and applies an optional set-up function, and two of the tests walk through tables whose row
 * names are traced on failure. Where an ability matters, six modifiers are passed with charisma
 * last, at index 5.
 */
#include "framework/effects/vlse_charges.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Charges = std::shared_ptr<VLSECharges>;

// The default `setUp` is an empty `std::function`, and calling that would throw, hence the test
// before the call.
Charges charges(std::optional<std::int64_t> level, const std::function<void(VLSECharges&)>& setUp = {}) {
  auto made = std::make_shared<VLSECharges>(level);
  if (setUp) setUp(*made);
  return made;
}

TEST(VLSEChargesTest, ReadableTexts) {
  struct TextCase {
    std::string what;
    Charges effect;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {"base at a level resetting after a long rest",
       charges(1,
               [](auto& c) {
                 c.setBase(2, std::nullopt);
                 // The reset sentence comes after the level and a blank line, so the level stays
                 // attached to the charges.
                 c.setRestingIndex(1);
               }),
       "This special effect grants you 2 charge(s) @ level 1\r\n\r\nThese charges reset after a long rest."},
      {"unlimited drops the reset sentence",
       charges(20,
               [](auto& c) {
                 c.unlimited();
                 // Index 0 would add the short-or-long-rest sentence, but the unlimited flag
                 // suppresses it when the text is built, so the order of these two calls does not
                 // matter.
                 c.setRestingIndex(0);
               }),
       "This special effect grants you unlimited charges @ level 20"},
      {"empty formula", charges(std::nullopt), "This special effect grants you 0 charge(s)"},
      {"short or long rest", charges(std::nullopt, [](auto& c) { c.setRestingIndex(0); }),
       "This special effect grants you 0 charge(s)\r\n\r\nThese charges reset after a short or long rest."},
      {"special circumstances", charges(std::nullopt, [](auto& c) { c.setRestingIndex(2); }),
       "This special effect grants you 0 charge(s)\r\n\r\nThese charges do not reset or have special "
       "circumstances."},
      {"dawn", charges(std::nullopt, [](auto& c) { c.setRestingIndex(3); }),
       "This special effect grants you 0 charge(s)\r\n\r\nThese charges reset at the next dawn."},
      {"resting index 4 says nothing", charges(std::nullopt, [](auto& c) { c.setRestingIndex(4); }),
       "This special effect grants you 0 charge(s)"},
      {"resting index -1 says nothing", charges(std::nullopt, [](auto& c) { c.setRestingIndex(-1); }),
       "This special effect grants you 0 charge(s)"},
      {"proficiency and an ability",
       charges(std::nullopt,
               [](auto& c) {
                 // With no base the equation opens with the proficiency term, and the floor
                 // follows the last term as "(min 1)".
                 c.setProficiencyBonus(true, std::nullopt);
                 c.setModifiers({DnDStats::charisma}, {1.0});
                 c.setMinimum(1);
               }),
       "This special effect grants you PROF. BONUS + CHR Mod (min 1) charge(s)"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readable(), example.text);
  }
}

TEST(VLSEChargesTest, MaximumCharges) {
  const std::vector<std::int64_t> modifiers{0, 0, 0, 0, 0, 3};
  // An empty formula counts as 0 while unlimited gives none, so callers have to tell "no charges"
  // from "no limit".
  EXPECT_EQ(charges(std::nullopt)->getMaximumChargesFrom(5, 5, modifiers, 3), 0);
  EXPECT_EQ(charges(20, [](auto& c) { c.unlimited(); })->getMaximumChargesFrom(5, 5, modifiers, 3),
            std::nullopt);

  // The proficiency term of charges lives in b6/d6.
  const auto channel = charges(std::nullopt, [](auto& c) {
    c.setProficiencyBonus(true, 2.0);
    c.setModifiers({DnDStats::charisma}, {1.0});
  });
  EXPECT_TRUE(channel->b6);
  EXPECT_EQ(channel->d6, 2.0);
  // Proficiency 3 × 2.0 = 6, plus the charisma modifier 3, makes 9.
  EXPECT_EQ(channel->getMaximumChargesFrom(5, 5, modifiers, 3), 9);

  // A charisma modifier of -2 with a minimum of 1 still gives one use.
  const auto atLeastOne = charges(std::nullopt, [](auto& c) {
    c.setModifiers({DnDStats::charisma}, {1.0});
    c.setMinimum(1);
  });
  EXPECT_EQ(atLeastOne->getMaximumChargesFrom(1, 1, std::vector<std::int64_t>{0, 0, 0, 0, 0, -2}, 2), 1);

  const auto halfClass = charges(std::nullopt, [](auto& c) {
    c.setClassLevel(true, 0.5);
    c.setShouldRoundUp(true);
  });
  // The class term reads the parent level 5, not the character level 10: 5 × 0.5 = 2.5, rounded up
  // to 3, where 10 would give 5. The modifiers and the proficiency bonus may be missing because no
  // term needs them.
  EXPECT_EQ(halfClass->getMaximumChargesFrom(10, 5, std::nullopt, std::nullopt), 3);
}

TEST(VLSEChargesTest, BaseSetterKeepsMultiplierUnlessGiven) {
  const auto effect = charges(std::nullopt);
  effect->setBase(3, 2.0);
  // The refused base takes its multiplier with it, so 5.0 is not stored.
  effect->setBase(-1, 5.0);
  EXPECT_EQ(effect->i1, 3);
  EXPECT_EQ(effect->d1, 2.0);
  // The base moves to 4, but a multiplier of 0.0 counts as not given and leaves 2.0 in place.
  effect->setBase(4, 0.0);
  EXPECT_EQ(effect->i1, 4);
  EXPECT_EQ(effect->d1, 2.0);
  effect->setMinimum(-3);
  EXPECT_EQ(effect->i4, std::nullopt);
}

TEST(VLSEChargesTest, OnePerFeatureOrPerLevel) {
  struct CheckCase {
    std::string what;
    std::optional<std::int64_t> level;
    // Levels of the effects already present; an empty entry stands for an effect without a level.
    std::vector<std::optional<std::int64_t>> otherLevels;
    VLSEValidity result;
  };
  const VLSEValidity accepted{true, std::nullopt};
  // In the last row the clash sits second, behind level 5, so a check that stopped at the first
  // neighbour would fail here.
  const std::vector<CheckCase> cases{
      {"alone", std::nullopt, {}, accepted},
      {"no level beside another",
       std::nullopt,
       {7},
       {false, "You already have a special effect. Try adjusting the one you have."}},
      {"level beside no level and another level", 3, {std::nullopt, 5}, accepted},
      {"same level",
       3,
       {5, 3},
       {false, "You already have a special effect at that level. Try adjusting the one you have."}},
  };
  for (const CheckCase& example : cases) {
    SCOPED_TRACE(example.what);
    std::vector<Charges> others;
    for (auto level : example.otherLevels)
      others.push_back(charges(level));
    EXPECT_EQ(charges(example.level)->isValidWith(others), example.result);
  }
}

} // namespace
} // namespace quorin
