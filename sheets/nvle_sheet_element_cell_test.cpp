/*
 * Checks that hosting a second view replaces the first and stretches it over the cell.
 */
#include "sheets/nvle_sheet_element_cell.h"

#include <memory>

#include <gtest/gtest.h>

namespace vle {
namespace {

using platform::graphics::Rect;

TEST(SheetElementCellTest, HostsOnlyTheLastViewEdgeToEdgeOnAClearBackground) {
  NVLESheetElementCell cell;
  cell.setFrame(Rect(0, 0, 320, 60));
  EXPECT_EQ(cell.backgroundColor(), platform::graphics::Color::clear());
  // Both views start at 10 x 10, away from the corner, so the final frame can only match if the
  // cell sets it.
  cell.host(std::make_unique<platform::ui::View>(Rect(5, 5, 10, 10)));
  auto second = std::make_unique<platform::ui::View>(Rect(5, 5, 10, 10));
  platform::ui::View* kept = second.get();
  cell.host(std::move(second));
  cell.layoutIfNeeded();
  ASSERT_EQ(cell.contentView()->subviews().size(), 1u);
  EXPECT_EQ(cell.hostedView(), kept);
  EXPECT_EQ(kept->frame(), cell.contentView()->bounds());
}

} // namespace
} // namespace vle
