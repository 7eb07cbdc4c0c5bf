#include "pages/vlo_dropdown_pane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"

namespace vlo {
namespace {

using platform::graphics::Color;

TEST(DropdownPane, ShowsPlaceholdersUntilTheHostDrawsAndThenOnlyTheLastDrawing) {
  testing::PaneHost host;
  auto& pane = host.place<VLODropdownPane>();
  const std::vector<std::string> blah{"blah 1", "blah 2", "blah 3"};
  EXPECT_EQ(pane.dropdown->titles, (std::vector<std::string>{"Test 1", "Test 2", "Test 3"}));
  EXPECT_EQ(pane.dropdown->content, (std::vector<std::vector<std::string>>{blah, blah, blah}));
  EXPECT_EQ(pane.dropdown->colors,
            (std::vector<Color>{Color::fromRgb255(241, 90, 37), Color::fromRgb255(112, 45, 158),
                                Color::fromRgb255(51, 119, 204)}));

  pane.setUpDropdown({"A"}, {{"a1"}}, {Color::black()});
  pane.setUpDropdown({"B", "C"}, {{"b1", "b2"}, {}}, {Color::white(), Color::black()});
  host.settle();
  EXPECT_EQ(pane.dropdown->titles, (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(pane.dropdown->stacks.size(), 2U);
  EXPECT_TRUE(pane.dropdown->icons.empty());
  EXPECT_TRUE(pane.dropdown->levels.empty());
}

} // namespace
} // namespace vlo
