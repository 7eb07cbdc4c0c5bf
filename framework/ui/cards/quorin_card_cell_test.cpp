/*
 * Checks the cell's container styling, its state after reuse and its placement under circular and
 * plain layout attributes. Each test builds its own cells at 300 by 480, so no state passes
 * between them.
 */
#include "framework/ui/cards/quorin_card_cell.h"

#include "framework/kit/circular_collection_view_layout.h"
#include "platform/ui/index_path.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Point;
using platform::graphics::Rect;

TEST(QuorinCardCellTest, ContainerIsRoundedAndShadowed) {
  QuorinCardCell cell(Rect{{0, 0}, {300, 480}});
  // The corner and shadow values are set during layout, so a pass has to run before they are read.
  cell.layoutIfNeeded();
  const platform::ui::Layer& layer = cell.container->layer();
  EXPECT_EQ(layer.cornerRadius(), 25);
  EXPECT_EQ(layer.shadowOpacity(), 0.3);
  EXPECT_EQ(layer.shadowRadius(), 3);
  EXPECT_EQ(layer.shadowOffset(), (platform::graphics::Size{0, 3}));
  EXPECT_FALSE(layer.masksToBounds());
  EXPECT_FALSE(cell.layer().masksToBounds());
}

TEST(QuorinCardCellTest, AReusedCellStartsWithoutTheAbilityRow) {
  QuorinCardCell cell(Rect{{0, 0}, {300, 480}});
  // Turns the row on first, so that the checks below can pass only if reuse turns it off again.
  cell.card->topView()->shouldShowStats(true);
  cell.prepareForReuse();
  EXPECT_TRUE(cell.card->topView()->stats->isHidden());
  // Hiding alone would leave the row's space in the header, so the height constraint must drop to
  // 0 too.
  EXPECT_EQ(cell.card->topView()->statsHeight->constant(), 0);
}

TEST(QuorinCardCellTest, CircularAttributesMoveTheAnchorWithoutMovingTheCell) {
  struct Case {
    double anchorY;
    double centreShift;
  };
  // The shift is (anchorY - 0.5) * 480: none at the middle, 240 at the bottom edge and 720 for an
  // anchor one full height below it.
  for (const Case& c : {Case{0.5, 0}, Case{1.0, 240}, Case{2.0, 720}}) {
    QuorinCardCell cell(Rect{{0, 0}, {300, 480}});
    CircularCollectionViewLayoutAttributes attributes(platform::ui::IndexPath{0, 0});
    attributes.setFrame(Rect{{100, 50}, {300, 480}});
    attributes.anchorPoint = Point{0.5, c.anchorY};
    cell.apply(attributes);
    EXPECT_EQ(cell.layer().anchorPoint(), (Point{0.5, c.anchorY}));
    // 290 is the frame's own middle, 50 + 480 / 2, before the anchor shift.
    EXPECT_EQ(cell.center().y, 290 + c.centreShift);
  }
  // With plain attributes the anchor keeps its default middle and the centre is simply that of the
  // frame.
  QuorinCardCell flow(Rect{{0, 0}, {300, 480}});
  platform::ui::LayoutAttributes plain(platform::ui::IndexPath{0, 0});
  plain.setFrame(Rect{{100, 50}, {300, 480}});
  flow.apply(plain);
  EXPECT_EQ(flow.layer().anchorPoint(), (Point{0.5, 0.5}));
  EXPECT_EQ(flow.center(), (Point{250, 290}));
}

} // namespace
} // namespace quorin
