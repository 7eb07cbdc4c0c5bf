/*
 * Checks the tile row on its own, reused after a change of look, and inside a table, where its
 * insets and its unselected appearance count.
 */
#include "framework/ui/tiles/vl_tile_cell.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::IndexPath;
using platform::ui::InterfaceStyle;
using platform::ui::TableView;

constexpr Color kTileCellSlate = Color(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);

// Three rows, each dequeued under the identifier the test registers the nib with; the two must
// match.
class TileRows : public platform::ui::TableViewDataSource {
public:
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return 3; }
  platform::ui::TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    auto& cell = table.dequeue<VLTileCell>("tileCell", indexPath);
    cell.card->set(Color::fromRgb255(241, 90, 37), Color::fromRgb255(178, 34, 52));
    cell.card->title(VLCardState::medium, "Row " + std::to_string(indexPath.row));
    return &cell;
  }
};

TEST(VLTileCellTest, AReusedRowComesBackWithoutBadgeOrSpinnerInTheCurrentLook) {
  platform::foundation::ScopedUserDefaults defaults;
  auto cell = VLTileCell::nib().instantiateAs<VLTileCell>();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->card, nullptr);
  platform::ui::ScopedInterfaceStyle light(InterfaceStyle::light);
  cell->card->configureDarkMode();
  cell->card->set(
      std::optional<platform::graphics::Image>(platform::graphics::Image::filled(Color::white())));
  // Leaves the spinner running in the light look, so that the reset below has something to undo.
  cell->card->skeletonLoader->startAnimating();

  // Takes over from the light look while both are in scope; the reset has to pick up the newer
  // one.
  platform::ui::ScopedInterfaceStyle dark(InterfaceStyle::dark);
  cell->prepareForReuse();
  EXPECT_TRUE(cell->card->badge->isHidden());
  EXPECT_FALSE(cell->card->skeletonLoader->isAnimating());
  EXPECT_EQ(cell->card->shadow->backgroundColor(), kTileCellSlate);
  EXPECT_EQ(cell->card->mediumTitle->textColor(), kTileCellSlate);
}

TEST(VLTileCellTest, TheTileSitsInsetInTheRowAndASelectedRowLooksUnselected) {
  platform::foundation::ScopedUserDefaults defaults;
  TableView table(Rect(0, 0, 400, 300));
  table.registerNib(VLTileCell::nib(), "tileCell");
  table.setRowHeight(98);
  TileRows rows;
  table.setDataSource(&rows);
  // The layout pass makes the table ask for its rows, so the lookup below finds a cell.
  table.layoutIfNeeded();
  auto* cell = dynamic_cast<VLTileCell*>(table.cellForRow(IndexPath{0, 1}));
  ASSERT_NE(cell, nullptr);
  cell->layoutIfNeeded();
  // The row is 400 × 98: 8 off each side leaves 384, and 4 off top and bottom leaves 90.
  EXPECT_EQ(cell->card->frame(), Rect(8, 4, 384, 90));
  EXPECT_EQ(cell->selectionStyle(), platform::ui::TableViewCell::SelectionStyle::none);

  // Point (2, 2) lies in the gap outside the tile, which starts at (8, 4), so a selection
  // highlight would show there.
  const QColor gapBefore = cell->renderedImage().pixelColor(2, 2);
  table.selectRow(IndexPath{0, 1}, false, platform::ui::TableView::ScrollPosition::none);
  // The row really is selected; the unchanged pixel therefore says that selection is not drawn.
  EXPECT_TRUE(cell->isSelected());
  EXPECT_EQ(cell->renderedImage().pixelColor(2, 2), gapBefore);
}

} // namespace
} // namespace quorin
