/*
 * Checks the contract between a collection view and a custom layout, using a wheel-like strip with
 * its own attributes and cell types. Attributes made in prepare travel through the view to the
 * cell's apply, where the additional anchor field is picked up. Counting the prepare calls shows
 * which bounds changes made the layout work again. Further tests cover snapping after a drag, the
 * base class's defaults and interactive movement.
 */
#include "platform/ui/collection_view_layout.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/collection_view.h"
#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

// Attributes with the point an item turns about, as a wheel layout gives them.
class TurningAttributes : public LayoutAttributes {
public:
  using LayoutAttributes::LayoutAttributes;
  // Keeps the derived type, so the anchor survives when the base layout copies attributes for a
  // moving item.
  std::shared_ptr<LayoutAttributes> copy() const override {
    return std::shared_ptr<LayoutAttributes>(new TurningAttributes(*this));
  }
  // The middle of the item; with this value TurningCell shifts nothing.
  Point anchorPoint{0.5, 0.5};
};

// A cell that honours the turning point: it moves its anchor there and its centre with it.
class TurningCell : public CollectionViewCell {
public:
  void apply(const LayoutAttributes& attributes) override {
    // Has to run first: it sets the bounds height used below and puts the centre back to the
    // layout's value, so that repeated calls do not add up the shift.
    CollectionViewCell::apply(attributes);
    if (const auto* turning = dynamic_cast<const TurningAttributes*>(&attributes)) {
      layer().setAnchorPoint(turning->anchorPoint);
      // Shifts the centre by as much as the anchor has left the middle. For an anchor y of 3 and a
      // height of 100 that is 2.5 * 100 = 250.
      setCenter({center().x, center().y + (turning->anchorPoint.y - 0.5) * bounds().height()});
    }
  }
};

// Items 100 wide in a horizontal strip, all standing in the middle of the visible area and
// turned by their distance from it, like cards on a wheel. Snaps to whole items.
class StripLayout : public CollectionViewLayout {
public:
  void prepare() override {
    ++prepared;
    list.clear();
    CollectionView* view = collectionView();
    // Depends on the content offset, so the angles are right only for the offset prepare last saw.
    // That is why this layout asks to be prepared on scrolling.
    const double middle = view->contentOffset().x + view->bounds().width() / 2;
    for (std::int64_t item = 0; item < view->numberOfItemsInSection(0); ++item) {
      auto attributes = std::make_shared<TurningAttributes>(IndexPath{0, item});
      attributes->setSize({80, 100});
      attributes->setCenter({middle, view->bounds().height() / 2});
      // Item 2 has its place in the strip at 250; with the middle at 150 it turns by 100 / 1000 =
      // 0.1 radians. Items left of the middle get negative angles.
      const double angle = (static_cast<double>(item) * 100 + 50 - middle) / 1000;
      attributes->setTransform(QTransform().rotateRadians(angle));
      attributes->setZIndex(item);
      attributes->setAlpha(item == 2 ? 0.5 : 1);
      attributes->anchorPoint = {0.5, 3};
      list.push_back(attributes);
    }
  }
  // Counts the prepared list, so it is meaningful only after prepare: ten items give a width of
  // 1000.
  Size collectionViewContentSize() const override {
    return {static_cast<double>(list.size()) * 100, collectionView()->bounds().height()};
  }
  // Ignores the rectangle, because the items all stand in the visible middle; each of them
  // therefore gets a cell.
  std::optional<AttributesList> layoutAttributesForElements(Rect) const override {
    if (list.empty()) return std::nullopt;
    return list;
  }
  std::shared_ptr<LayoutAttributes> layoutAttributesForItem(IndexPath indexPath) const override {
    if (indexPath.row < 0 || indexPath.row >= static_cast<std::int64_t>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(indexPath.row)];
  }
  bool shouldInvalidateLayoutForBoundsChange(Rect) const override { return turnsOnScroll; }
  // Snaps in the direction of travel. A proposed x of 130 goes to 200 with a positive velocity, to
  // 100 with a negative one, and to the nearest item, 100, with none.
  Point targetContentOffset(Point proposed, Point velocity) const override {
    const double steps = proposed.x / 100;
    const double whole = velocity.x > 0   ? std::ceil(steps)
                         : velocity.x < 0 ? std::floor(steps)
                                          : std::round(steps);
    return {whole * 100, proposed.y};
  }

  int prepared = 0;
  bool turnsOnScroll = true;
  AttributesList list;
};

class Cards : public CollectionViewDataSource, public CollectionViewDelegate {
public:
  std::int64_t numberOfItemsInSection(CollectionView&, std::int64_t) override { return count; }
  CollectionViewCell* cellForItemAt(CollectionView& view, IndexPath indexPath) override {
    return view.dequeueReusableCell("card", indexPath);
  }
  // Records the target and leaves it unchanged, so the view should come to rest exactly there.
  void scrollViewWillEndDragging(ScrollView&, Point, Point& target) override { seenTarget = target; }
  std::int64_t count = 10;
  std::optional<Point> seenTarget;
};

class CustomLayoutTest : public ::testing::Test {
protected:
  // The pass at the end runs the first prepare, so each test starts with a count of 1.
  CustomLayoutTest() {
    view.registerClass<TurningCell>("card");
    view.setDataSource(&cards);
    view.setDelegate(&cards);
    view.layoutIfNeeded();
  }
  TestClock clock;
  Cards cards;
  std::shared_ptr<StripLayout> layout = std::make_shared<StripLayout>();
  CollectionView view{Rect(0, 0, 300, 200), layout};
};

TEST_F(CustomLayoutTest, AttributesReachTheCellsIncludingTheLayoutsOwn) {
  EXPECT_EQ(layout->prepared, 1);
  EXPECT_EQ(view.contentSize(), (Size{1000, 200}));
  EXPECT_EQ(view.visibleCells().size(), 10u) << "every item stands in the middle";
  CollectionViewCell* cell = view.cellForItem({0, 2});
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->bounds().size, (Size{80, 100}));
  // The layout's centre is (150, 100); the cell adds the 250 of its anchor shift.
  EXPECT_EQ(cell->center(), (Point{150, 100 + 2.5 * 100})) << "moved down to its anchor";
  EXPECT_EQ(cell->layer().anchorPoint(), (Point{0.5, 3}));
  EXPECT_EQ(cell->layer().transform(), QTransform().rotateRadians((250.0 - 150) / 1000));
  EXPECT_EQ(cell->layer().zPosition(), 2);
  EXPECT_EQ(cell->alpha(), 0.5);
}

TEST_F(CustomLayoutTest, ABoundsChangeTheLayoutAsksForPreparesItAgain) {
  // No layout pass is requested afterwards: changing the offset must itself bring the layout up to
  // date. The middle is now 200 + 150 = 350, so item 0 turns by -0.3.
  view.setContentOffset({200, 0});
  EXPECT_EQ(layout->prepared, 2);
  EXPECT_EQ(view.cellForItem({0, 0})->layer().transform(), QTransform().rotateRadians((50.0 - 350) / 1000))
      << "the wheel turned with the scroll";

  layout->turnsOnScroll = false;
  view.setContentOffset({300, 0});
  EXPECT_EQ(layout->prepared, 2) << "a layout that does not ask is left alone";
  // An explicit invalidation works whatever the layout answers about bounds changes.
  layout->invalidateLayout();
  view.layoutIfNeeded();
  EXPECT_EQ(layout->prepared, 3);
}

TEST(CollectionViewLayoutTest, TheDefaultAsksAgainOnlyWhenTheSizeChanges) {
  auto layout = std::make_shared<StripLayout>();
  Cards cards;
  CollectionView view(Rect(0, 0, 300, 200), layout);
  view.registerClass<TurningCell>("card");
  view.setDataSource(&cards);
  view.layoutIfNeeded();
  // Back to the base class's rule.
  struct SizeOnly : StripLayout {
    bool shouldInvalidateLayoutForBoundsChange(Rect newBounds) const override {
      // Names the base class to bypass StripLayout's answer, which would be true for any change.
      return CollectionViewLayout::shouldInvalidateLayoutForBoundsChange(newBounds);
    }
  };
  auto sizeOnly = std::make_shared<SizeOnly>();
  view.setCollectionViewLayout(sizeOnly, false);
  view.layoutIfNeeded();
  EXPECT_EQ(sizeOnly->prepared, 1);
  // Moves the origin alone, so the count stays; the wider frame below changes the size and raises
  // it.
  view.setContentOffset({100, 0});
  EXPECT_EQ(sizeOnly->prepared, 1);
  view.setFrame(Rect(0, 0, 400, 200));
  view.layoutIfNeeded();
  EXPECT_EQ(sizeOnly->prepared, 2);
}

TEST_F(CustomLayoutTest, ADragComesToRestWhereTheLayoutSnapsIt) {
  // A flick to the left rests on the next whole item ahead of where it was let go.
  input::drag(view, {200, 100}, {70, 100}, 4, clock, 0.05);
  // Gives the movement after the release time to finish before the resting place is read.
  clock.advance(3);
  ASSERT_TRUE(cards.seenTarget.has_value());
  EXPECT_EQ(std::fmod(cards.seenTarget->x, 100), 0) << "the delegate sees the snapped target";
  EXPECT_EQ(view.contentOffset().x, cards.seenTarget->x);
  // The finger travelled 130 points. Together with the whole multiple of 100 checked above, this
  // means the view rests at 200 or beyond, not back at 100.
  EXPECT_GT(view.contentOffset().x, 130);

  // A pull to the right from the start rests on the first item.
  view.setContentOffset({0, 0});
  // Cleared so that the next check cannot pass on the target of the first drag.
  cards.seenTarget.reset();
  input::drag(view, {100, 100}, {160, 100}, 4, clock, 0.05);
  clock.advance(3);
  ASSERT_TRUE(cards.seenTarget.has_value());
  EXPECT_EQ(std::fmod(cards.seenTarget->x, 100), 0);
  EXPECT_EQ(view.contentOffset().x, 0);
}

// The data source offers ten items, yet no cell appears: what is shown depends on the attributes
// the layout returns.
TEST(CollectionViewLayoutTest, TheBaseLayoutPlacesNothing) {
  Cards cards;
  CollectionView view(Rect(0, 0, 300, 200), std::make_shared<CollectionViewLayout>());
  view.registerClass<CollectionViewCell>("card");
  view.setDataSource(&cards);
  view.layoutIfNeeded();
  EXPECT_TRUE(view.visibleCells().empty());
  EXPECT_EQ(view.contentSize(), (Size{0, 0}));
  EXPECT_EQ(view.indexPathForItemAtPoint({10, 10}), std::nullopt);
  EXPECT_EQ(view.collectionViewLayout()->targetContentOffset({12, 34}, {5, 0}), (Point{12, 34}));
}

TEST_F(CustomLayoutTest, TheMovingItemFollowsThePositionAboveTheOthers) {
  const auto moving = layout->layoutAttributesForInteractivelyMovingItem({0, 3}, {10, 20});
  ASSERT_NE(moving, nullptr);
  EXPECT_NE(dynamic_cast<TurningAttributes*>(moving.get()), nullptr) << "a copy of the layout's own kind";
  EXPECT_EQ(moving->center(), (Point{10, 20}));
  // The ten items have z indexes 0 to 9, so the moving one must be above 9.
  EXPECT_GT(moving->zIndex(), 9);
  EXPECT_EQ(layout->list[3]->center(), (Point{150, 100})) << "the prepared attributes stay";
  // The items share one centre, so several frames hold this point and list order decides. No frame
  // reaches (5, 5) in the check after it, so the previous path comes back.
  EXPECT_EQ(layout->targetIndexPathForInteractivelyMovingItem({0, 3}, {150, 100}), (IndexPath{0, 0}))
      << "the first item whose frame holds the position";
  EXPECT_EQ(layout->targetIndexPathForInteractivelyMovingItem({0, 3}, {5, 5}), (IndexPath{0, 3}));
}

} // namespace
} // namespace platform::ui
