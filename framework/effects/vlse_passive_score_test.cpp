/*
 * Runs the same checks on the perception, insight and investigation effects through a typed suite,
 * so one set of expectations covers all three. A trait supplies the noun by which their texts
 * differ, and the fixture builds both refusal messages from it. One test covers the sentence and
 * the computed bonus, the other the clashes by level.
 */
#include "framework/effects/vlse_passive_score.h"

#include "framework/effects/vlse_passive_insight.h"
#include "framework/effects/vlse_passive_investigation.h"
#include "framework/effects/vlse_passive_perception.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

/// The texts each passive effect must show.
template <typename Effect>
struct ExpectedPassive;

template <>
struct ExpectedPassive<VLSEPassivePerception> {
  static constexpr const char* noun = "perception";
};
template <>
struct ExpectedPassive<VLSEPassiveInsight> {
  static constexpr const char* noun = "insight";
};
template <>
struct ExpectedPassive<VLSEPassiveInvestigation> {
  static constexpr const char* noun = "investigation";
};

template <typename Effect>
class VLSEPassiveScoreTest : public ::testing::Test {
protected:
  // Must stay declared above the two messages: members are initialised in declaration order, and
  // both messages read it.
  const std::string noun = ExpectedPassive<Effect>::noun;
  const std::string general =
      "You already have a special effect that gives you a flat bonus to your passive " + noun +
      ". Please try adjusting the special effects that you already have";
  const std::string atLevel =
      "You already have a special effect that gives you a flat bonus to your passive " + noun +
      " at that level. Please try adjusting the special effects that you already have";

  static std::vector<std::shared_ptr<Effect>>
  atLevels(const std::vector<std::optional<std::int64_t>>& levels) {
    std::vector<std::shared_ptr<Effect>> made;
    for (auto level : levels)
      made.push_back(std::make_shared<Effect>(level));
    return made;
  }
};

using PassiveEffects = ::testing::Types<VLSEPassivePerception, VLSEPassiveInsight, VLSEPassiveInvestigation>;
// The tests below are instantiated once per listed type. They reach fixture members through this->
// because the fixture depends on TypeParam.
TYPED_TEST_SUITE(VLSEPassiveScoreTest, PassiveEffects);

TYPED_TEST(VLSEPassiveScoreTest, ReadableAndValue) {
  TypeParam effect(4);
  effect.setBase(5);
  effect.setProficiencyBonus(true, std::nullopt);
  EXPECT_EQ(effect.readable(),
            "This special effect gives a flat passive " + this->noun + " bonus of 5 + PROF. BONUS @ level 4");
  // Base 5 plus the proficiency bonus 2 gives 7; without a multiplier the bonus counts once.
  EXPECT_EQ(effect.flatBonusUsing(4, 4, std::nullopt, 2), 7);

  TypeParam observant(std::nullopt);
  observant.setBase(-2);
  // A negative minimum is refused, so the text shows none.
  observant.setMinimum(-1);
  EXPECT_EQ(observant.i4, std::nullopt);
  EXPECT_EQ(observant.readable(), "This special effect gives a flat passive " + this->noun + " bonus of -2");
  // The sentence reads -2, yet the value expected is 0.
  EXPECT_EQ(observant.flatBonusUsing(1, 1, std::nullopt, 2), 0);
}

TYPED_TEST(VLSEPassiveScoreTest, Conflicts) {
  const VLSEValidity accepted{true, std::nullopt};
  // Level 2 and no level, read as -1, both differ from 4.
  EXPECT_EQ(TypeParam(4).isValidWith(this->atLevels({2, std::nullopt})), accepted);
  EXPECT_EQ(TypeParam(4).isValidWith(this->atLevels({2, 4})), (VLSEValidity{false, this->atLevel}));
  EXPECT_EQ(TypeParam(std::nullopt).isValidWith({}), accepted);
  // The effect under test has no level, so the level 8 of the other one makes no difference.
  EXPECT_EQ(TypeParam(std::nullopt).isValidWith(this->atLevels({8})), (VLSEValidity{false, this->general}));
  // Another effect without a level stands at level -1.
  EXPECT_EQ(TypeParam(-1).isValidWith(this->atLevels({std::nullopt})), (VLSEValidity{false, this->atLevel}));
}

} // namespace
} // namespace quorin
