/*
 * Checks what the conditions row shows for a given list, how its text shrinks when the row leaves
 * less width, and that the icon order covers the conditions. The first test drives one stack
 * through all its cases, so each case also checks that nothing is left over from the one before.
 */
#include "app/tracker/vl_conditions_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Condition = quorin::DnDConditions;

// Relies on `icons` and `iconOrder()` sharing one index, so the result comes in the stack's order
// and not in that of the update: {prone, asleep} reads back as {asleep, prone}.
std::vector<Condition> shownIcons(const VLConditionsStack& stack) {
  std::vector<Condition> shown;
  for (std::size_t index = 0; index < VLConditionsStack::kIconCount; ++index)
    if (!stack.icons[index]->isHidden()) shown.push_back(VLConditionsStack::iconOrder()[index]);
  return shown;
}

TEST(VLConditionsStack, ShowsIconsThatFitACountBeyondAndNoneForNone) {
  VLConditionsStack stack({0, 0, 100, 20}); // five square icons fit
  struct Case {
    std::vector<Condition> conditions;
    std::string text;
    bool textShown;
    std::vector<Condition> icons;
  };
  // At 100 by 20 the row holds 100 / 20 = 5 icons, so five conditions are the last case with icons
  // and the sixth turns the row to a count. The empty list comes again at the end, to follow a
  // count.
  const std::vector<Case> cases{
      {{}, "conditions : none", true, {}},
      {{Condition::prone, Condition::asleep}, "", false, {Condition::asleep, Condition::prone}},
      {{Condition::deafened, Condition::ablaze}, "", false, {Condition::ablaze, Condition::deafened}},
      {{Condition::prone, Condition::prone}, "", false, {Condition::prone}},
      {{Condition::prone, Condition::asleep, Condition::blinded, Condition::charmed, Condition::stunned},
       "",
       false,
       {Condition::asleep, Condition::charmed, Condition::stunned, Condition::prone, Condition::blinded}},
      {{Condition::prone, Condition::asleep, Condition::blinded, Condition::charmed, Condition::stunned,
        Condition::madness},
       "conditions : 6",
       true,
       {}},
      {{}, "conditions : none", true, {}},
  };
  for (const auto& c : cases) {
    stack.update(c.conditions);
    EXPECT_EQ(stack.max, 5);
    EXPECT_EQ(stack.content->text(), c.text) << c.conditions.size();
    EXPECT_EQ(!stack.content->isHidden(), c.textShown) << c.conditions.size();
    EXPECT_EQ(stack.stack->isHidden(), c.textShown) << c.conditions.size();
    // With the text up the whole inner stack is hidden, so the flags of the single icons are not
    // compared.
    if (!c.textShown) {
      EXPECT_EQ(shownIcons(stack), c.icons) << c.conditions.size();
    }
  }
}

TEST(VLConditionsStack, TheTextTakesASmallerSizeOnANarrowRowAndItsOwnOnAWideOne) {
  VLConditionsStack wide({0, 0, 160, 20});
  wide.update({});
  const double ownSize = wide.content->font().pointSize();
  EXPECT_LE(wide.content->intrinsicContentSize().width, 160);

  // A phone's row leaves this much before its hit points.
  wide.setTextWidth(104);
  EXPECT_LT(wide.content->font().pointSize(), ownSize);
  EXPECT_LE(wide.content->intrinsicContentSize().width, 104) << "the whole text, never cut";
}

TEST(VLConditionsStack, EveryConditionHasExactlyOneIcon) {
  std::vector<Condition> order = VLConditionsStack::iconOrder();
  // Equal sizes together with a count of one per condition rule out both a missing and a doubled
  // icon.
  ASSERT_EQ(order.size(), Condition::constants::all().size());
  for (const Condition& condition : Condition::constants::all())
    EXPECT_EQ(std::ranges::count(order, condition), 1) << condition.rawValue();
}

} // namespace
} // namespace velmora
