/*
 * Checks the names, insets, equality, hash and icons of card actions; no window or application is
 * needed. A bare case name converts to an action by itself, which lets the tables mix cases with
 * titled actions.
 */
#include "framework/ui/cards/quorin_card_actions.h"

#include <unordered_set>

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Action = QuorinCardActions;

TEST(QuorinCardActionsTest, ProperNamesAndInsets) {
  struct Case {
    Action action;
    const char* proper;
    double insets;
  };
  const std::vector<Case> cases{
      {Action::titled("Edit"), "text (Edit)", 5},
      {Action::sword, "sword", 8},
      {Action::armor, "armor", 5},
      {Action::dismiss, "dismiss", 5},
      {Action::roll, "roll", 0},
      {Action::insert, "insert", 8},
      {Action::space, "space", 5},
      {Action::key, "key", 8},
      {Action::pin, "pin", 5},
      {Action::fourSquare, "fourSquare", 5},
      {Action::camera, "camera", 5},
      {Action::money, "money", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action.proper(), c.proper);
    EXPECT_EQ(c.action.insets(), c.insets) << c.proper;
  }
}

TEST(QuorinCardActionsTest, EqualityByProperAndHashIgnoringCase) {
  EXPECT_EQ(Action::titled("Edit"), Action::titled("Edit"));
  // Equality compares `proper` as written, so "text (Edit)" and "text (edit)" differ. The hash
  // lower-cases first and gives both the same value: unequal actions may share a hash, equal ones
  // must.
  EXPECT_NE(Action::titled("Edit"), Action::titled("edit"));
  EXPECT_EQ(std::hash<Action>{}(Action::titled("Edit")), std::hash<Action>{}(Action::titled("edit")));
  EXPECT_NE(Action(Action::star), Action(Action::favorite));
  // The second `roll` is a duplicate, while the titled action stays apart because its `proper` is
  // "text (Roll)", not "roll": three entries leave two.
  const std::unordered_set<Action> set{Action::roll, Action::roll, Action::titled("Roll")};
  EXPECT_EQ(set.size(), 2u);
}

TEST(QuorinCardActionsTest, IconsAreTemplatesAndStarAndFavoriteShareOne) {
  EXPECT_TRUE(Action(Action::space).icon().isEmpty());
  EXPECT_TRUE(Action::titled("Roll").icon().isEmpty());
  for (Action action : {Action::sword, Action::dismiss, Action::roll, Action::money, Action::star}) {
    EXPECT_FALSE(action.icon().isEmpty()) << action.proper();
    EXPECT_EQ(action.icon().renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
  }
  EXPECT_EQ(Action(Action::star).icon().pixels(), Action(Action::favorite).icon().pixels());
  EXPECT_NE(Action(Action::star).icon().pixels(), Action(Action::sword).icon().pixels());
}

} // namespace
} // namespace quorin
