/*
 * Drives the wheel layout through a real collection view on a simulated device and checks the
 * angles, positions and resting offsets it produces. The fixture lays the view out once on
 * construction, and tests that scroll or change the data lay it out again before reading the
 * attributes. Expected values are derived from the item width, the radius and the scroll range.
 */
#include "kit/circular_collection_view_layout.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/collection_view.h"
#include "platform/ui/device.h"

namespace VELMORA_KIT_NAMESPACE {
namespace {

using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::Device;
using platform::ui::IndexPath;

// Supplies a changeable number of identical cells; the reuse name must match the one the tests
// register.
class Cards : public platform::ui::CollectionViewDataSource {
public:
  std::int64_t numberOfItemsInSection(CollectionView&, std::int64_t) override { return count; }
  CollectionViewCell* cellForItemAt(CollectionView& view, IndexPath indexPath) override {
    return view.dequeueReusableCell("card", indexPath);
  }
  std::int64_t count = 10;
};

// A phone held upright: items are 331.5 × 633 points, on a wheel of radius 1000.
class CircularLayoutTest : public ::testing::Test {
protected:
  // The count is set before the first layout, which reads it; a later change needs a reload and
  // another layout.
  explicit CircularLayoutTest(std::int64_t count = 10) {
    cards.count = count;
    view.registerClass<CollectionViewCell>("card");
    view.setDataSource(&cards);
    view.layoutIfNeeded();
  }
  void scrollTo(double x) {
    view.setContentOffset({x, 0});
    view.layoutIfNeeded();
  }
  double range() const { return view.contentSize().width - view.bounds().width(); }

  // Declared first so that the simulated phone is in place before the layout measures anything;
  // the view comes last and is therefore destroyed before its data source.
  platform::ui::ScopedDevice phone{Device::phone()};
  Cards cards;
  std::shared_ptr<CircularCollectionViewLayout> layout = std::make_shared<CircularCollectionViewLayout>();
  CollectionView view{Rect(0, 0, 390, 700), layout};
};

// Checks both ends of the scroll: ten items give 3315 points of content and 2925 of scrolling,
// over which the wheel turns by nine steps.
TEST_F(CircularLayoutTest, ItemsFanOutFromAnUprightFirstItemAndTheLastStandsUprightAtTheEnd) {
  EXPECT_DOUBLE_EQ(layout->itemSize().width, 331.5);
  EXPECT_DOUBLE_EQ(layout->itemSize().height, 633);
  const double step = std::atan(331.5 / 1000);
  EXPECT_DOUBLE_EQ(layout->anglePerItem(), step);
  EXPECT_DOUBLE_EQ(layout->angleAtExtreme(), -9 * step);
  EXPECT_DOUBLE_EQ(view.contentSize().width, 10 * 331.5);

  ASSERT_FALSE(layout->attributesList().empty());
  const auto& first = *layout->attributesList().front();
  EXPECT_EQ(first.indexPath(), (IndexPath{0, 0}));
  EXPECT_DOUBLE_EQ(first.angle(), 0);
  EXPECT_EQ(first.center(), (Point{195, 350}));
  EXPECT_DOUBLE_EQ(first.anchorPoint.y, (633 / 2.0 + 1000) / 633);
  // Items further along the wheel are drawn above earlier ones.
  const auto& second = *layout->attributesList()[1];
  EXPECT_DOUBLE_EQ(second.angle(), step);
  EXPECT_EQ(second.zIndex(), static_cast<std::int64_t>(std::trunc(step * 1'000'000)));
  // Far items are left out; the visible range is rounded outward.
  EXPECT_LT(layout->attributesList().size(), 10u);
  // An item outside the prepared range has no attributes at all, not hidden ones.
  EXPECT_EQ(layout->layoutAttributesForItem({0, 9}), nullptr);

  scrollTo(range());
  // A tolerance is used because the angle comes from a multiplication and a division by the range.
  EXPECT_NEAR(layout->angle(), -9 * step, 1e-12);
  const auto last = layout->layoutAttributesForItem({0, 9});
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(std::static_pointer_cast<CircularCollectionViewLayoutAttributes>(last)->angle(), 0, 1e-12);
}

TEST_F(CircularLayoutTest, AReleaseComesToRestWithAWholeItemUpright) {
  // 2925 / 9 = 325 points, less than the item width of 331.5, because the visible width is not
  // scrolled.
  const double perItem = range() / 9; // points of scrolling per item
  struct Case {
    double proposed;
    double velocity;
    double expectedItems;
  };
  const Case cases[] = {
      {1.2 * perItem, 100, 2},  // moving on: the next whole item
      {1.8 * perItem, -100, 1}, // moving back: the previous one
      {1.4 * perItem, 0, 1},    // at rest: the nearest
      {1.6 * perItem, 0, 2},
  };
  for (const Case& c : cases) {
    // The vertical offset of 7 shows that only the horizontal part is adjusted.
    const Point target = layout->targetContentOffset({c.proposed, 7}, {c.velocity, 0});
    EXPECT_NEAR(target.x, c.expectedItems * perItem, 1e-9) << c.proposed;
    EXPECT_EQ(target.y, 7);
  }
}

// Changes the anchor and the angle on separate copies, so that each is shown to matter to equality
// by itself.
TEST_F(CircularLayoutTest, CopiesCarryTheAnchorAndTheAngle) {
  const auto& first = *layout->attributesList()[1];
  const auto copy = first.copy();
  EXPECT_TRUE(copy->isEqual(first));
  auto turned = std::static_pointer_cast<CircularCollectionViewLayoutAttributes>(first.copy());
  turned->anchorPoint = {0.5, 1};
  EXPECT_FALSE(turned->isEqual(first));
  turned = std::static_pointer_cast<CircularCollectionViewLayoutAttributes>(first.copy());
  turned->setAngle(0.5);
  EXPECT_FALSE(turned->isEqual(first));
}

// Starts the fixture with no items, so the first layout already runs on empty data.
class FewItemsTest : public CircularLayoutTest {
protected:
  FewItemsTest() : CircularLayoutTest(0) {}
};

TEST_F(FewItemsTest, NoItemsOrOneItemHaveADefinedLayout) {
  EXPECT_TRUE(layout->attributesList().empty());
  EXPECT_DOUBLE_EQ(layout->angleAtExtreme(), 0);
  EXPECT_DOUBLE_EQ(layout->angle(), 0);
  EXPECT_EQ(layout->targetContentOffset({40, 0}, {0, 0}), (Point{0, 0}));

  // One item is 331.5 points wide in a view of 390, so there is nothing to scroll and even a fast
  // release goes back to the start.
  cards.count = 1;
  view.reloadData();
  view.layoutIfNeeded();
  ASSERT_EQ(layout->attributesList().size(), 1u);
  EXPECT_DOUBLE_EQ(layout->attributesList().front()->angle(), 0);
  EXPECT_EQ(layout->targetContentOffset({40, 0}, {100, 0}), (Point{0, 0}));
}

// Ten items are on offer, yet the item size is zero without a window, which makes the step zero
// and leaves the list empty.
TEST(CircularLayoutWithoutWindowTest, ATabletWithoutAWindowPlacesNothing) {
  platform::ui::ScopedDevice tablet{Device::tablet()};
  Cards cards;
  auto layout = std::make_shared<CircularCollectionViewLayout>();
  CollectionView view{Rect(0, 0, 600, 700), layout};
  view.registerClass<CollectionViewCell>("card");
  view.setDataSource(&cards);
  view.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(layout->anglePerItem(), 0);
  EXPECT_TRUE(layout->attributesList().empty());
  EXPECT_EQ(layout->targetContentOffset({40, 0}, {100, 0}), (Point{0, 0}));
}

} // namespace
} // namespace VELMORA_KIT_NAMESPACE
