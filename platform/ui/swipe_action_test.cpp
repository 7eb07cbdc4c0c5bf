#include "platform/ui/swipe_action.h"

#include <gtest/gtest.h>

#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Color;

TEST(SwipeActionTest, ColourDefaultsByStyleUntilSet) {
  struct Case {
    SwipeAction::Style style;
    Color colour;
  };
  for (const Case& c : {Case{SwipeAction::Style::normal, Color::fromRgb255(199, 199, 204)},
                        Case{SwipeAction::Style::destructive, Color::fromRgb255(255, 59, 48)}}) {
    SwipeAction action(c.style, "Delete", {});
    EXPECT_EQ(action.backgroundColor(), c.colour);
    action.setBackgroundColor(Color::fromRgb255(51, 119, 204));
    EXPECT_EQ(action.backgroundColor(), Color::fromRgb255(51, 119, 204));
  }
}

TEST(SwipeActionTest, PerformHandsTheHandlerItselfTheSourceAndTheCompletion) {
  View source;
  std::string seen;
  bool performed = false;
  SwipeAction action(SwipeAction::Style::normal, "Card",
                     [&](SwipeAction& self, View& from, SwipeAction::Completion completion) {
                       seen = self.title();
                       EXPECT_EQ(&from, &source);
                       completion(true);
                     });
  action.perform(source, [&](bool done) { performed = done; });
  EXPECT_EQ(seen, "Card");
  EXPECT_TRUE(performed);
  SwipeAction silent(SwipeAction::Style::normal, "None", {});
  silent.perform(source, [&](bool) { FAIL() << "no handler, no completion"; });
}

} // namespace
} // namespace platform::ui
