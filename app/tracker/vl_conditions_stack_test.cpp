#include "app/tracker/vl_conditions_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Conditions = quorin::DnDConditions;

std::vector<Conditions> shownIcons(const VLConditionsStack& stack) {
  std::vector<Conditions> shown;
  for (std::size_t index = 0; index < VLConditionsStack::kIconCount; ++index)
    if (!stack.icons[index]->isHidden()) shown.push_back(VLConditionsStack::iconOrder()[index]);
  return shown;
}

TEST(VLConditionsStack, ShowsIconsThatFitACountBeyondAndNoneForNone) {
  VLConditionsStack stack({0, 0, 100, 20}); // five square icons fit
  struct Case {
    std::vector<Conditions> conditions;
    std::string text;
    bool textShown;
    std::vector<Conditions> icons;
  };
  const std::vector<Case> cases{
      {{}, "conditions : none", true, {}},
      {{Conditions::prone, Conditions::asleep}, "", false, {Conditions::asleep, Conditions::prone}},
      {{Conditions::deafened, Conditions::ablaze}, "", false, {Conditions::ablaze, Conditions::deafened}},
      {{Conditions::prone, Conditions::prone}, "", false, {Conditions::prone}},
      {{Conditions::prone, Conditions::asleep, Conditions::blinded, Conditions::charmed, Conditions::stunned},
       "",
       false,
       {Conditions::asleep, Conditions::charmed, Conditions::stunned, Conditions::prone,
        Conditions::blinded}},
      {{Conditions::prone, Conditions::asleep, Conditions::blinded, Conditions::charmed, Conditions::stunned,
        Conditions::madness},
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
    if (!c.textShown) {
      EXPECT_EQ(shownIcons(stack), c.icons) << c.conditions.size();
    }
  }
}

TEST(VLConditionsStack, EveryConditionHasExactlyOneIcon) {
  std::vector<Conditions> order = VLConditionsStack::iconOrder();
  ASSERT_EQ(order.size(), Conditions::constants::all().size());
  for (const Conditions& condition : Conditions::constants::all())
    EXPECT_EQ(std::ranges::count(order, condition), 1) << condition.rawValue();
}

} // namespace
} // namespace velmora
