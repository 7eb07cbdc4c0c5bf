/*
 * Checks all three rects against one expected value for each bounds. The second bounds start away
 * from zero, so the inset must add to x (10 becomes 15) and come off the width twice (60 becomes
 * 50).
 */
#include "app/ui/padded_text_field.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using platform::graphics::Rect;

TEST(PaddedTextFieldTest, TextPlaceholderAndCaretKeepFivePointsFromTheSides) {
  struct Case {
    Rect bounds;
    Rect expected;
  };
  const std::vector<Case> cases{
      {{0, 0, 100, 30}, {5, 0, 90, 30}},
      {{10, 4, 60, 44}, {15, 4, 50, 44}},
  };
  const PaddedTextField field(Rect{0, 0, 100, 30});
  for (const Case& c : cases) {
    EXPECT_EQ(field.textRect(c.bounds), c.expected);
    EXPECT_EQ(field.placeholderRect(c.bounds), c.expected);
    EXPECT_EQ(field.editingRect(c.bounds), c.expected);
  }
}

} // namespace
} // namespace velmora
