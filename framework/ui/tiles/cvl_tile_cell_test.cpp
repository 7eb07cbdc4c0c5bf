/*
 * Checks a tile item made from its nib: what a reuse resets, and where layout puts the tile. Each
 * test runs within its own scoped user defaults.
 */
#include "framework/ui/tiles/cvl_tile_cell.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

constexpr Color kCellSlate = Color(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);

std::unique_ptr<CVLTileCell> makeItem() {
  return CVLTileCell::nib().instantiateAs<CVLTileCell>();
}

// Unlike the table row, the item does not take up the current look again: it only whitens the text.
TEST(CVLTileCellTest, AReusedItemComesBackWithWhiteTextAndNoBadgeOrSpinner) {
  platform::foundation::ScopedUserDefaults defaults;
  // The dark style must be in force before the item is made, because the tile takes its first
  // colours from it.
  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  auto cell = makeItem();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->card, nullptr);
  EXPECT_EQ(cell->card->longTitle->textColor(), kCellSlate);
  // Gives the item a badge, and then a running spinner, so that the reuse has something to clear.
  cell->card->set(
      std::optional<platform::graphics::Image>(platform::graphics::Image::filled(Color::white())));
  cell->card->skeletonLoader->startAnimating();
  // Switching to light before the reuse shows whether the reset follows the current look.
  platform::ui::ScopedInterfaceStyle light(platform::ui::InterfaceStyle::light);
  cell->prepareForReuse();
  EXPECT_TRUE(cell->card->badge->isHidden());
  EXPECT_FALSE(cell->card->skeletonLoader->isAnimating());
  for (const auto* label : {cell->card->shortTitle, cell->card->mediumSublabel1, cell->card->longTitle})
    EXPECT_EQ(label->textColor(), Color::white());
  // The shadow is expected to stay slate while the labels turn white.
  EXPECT_EQ(cell->card->shadow->backgroundColor(), kCellSlate);
}

TEST(CVLTileCellTest, TheTileLeavesRoomForItsShadow) {
  platform::foundation::ScopedUserDefaults defaults;
  auto cell = makeItem();
  ASSERT_NE(cell, nullptr);
  cell->setFrame(Rect(0, 0, 200, 120));
  cell->layoutIfNeeded();
  // 200 - 2 * 6 = 188 wide and 120 - 2 * 6 = 108 high.
  EXPECT_EQ(cell->card->frame(), Rect(6, 6, 188, 108));
}

} // namespace
} // namespace quorin
