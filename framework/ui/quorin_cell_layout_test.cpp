/*
 * Checks the layout against a real collection view, with `Tags` serving as both its data source
 * and the layout's delegate. `place` wires the three together and runs one pass by hand, after
 * which the tests read the placed frames and the heights that `Tags` recorded. Changes to `sizes`
 * after that show up only when `prepare()` runs again.
 */
#include "framework/ui/quorin_cell_layout.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/collection_view.h"

namespace quorin {
namespace {

using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::IndexPath;
using LayoutAlignment = QuorinCellLayout::LayoutAlignment;

// Items of given sizes; records every content height the layout reports.
class Tags : public platform::ui::CollectionViewDataSource, public QuorinCellLayoutDelegate {
public:
  std::int64_t numberOfItemsInSection(CollectionView&, std::int64_t) override {
    return static_cast<std::int64_t>(sizes.size());
  }
  CollectionViewCell* cellForItemAt(CollectionView& view, IndexPath indexPath) override {
    return view.dequeueReusableCell("tag", indexPath);
  }
  Size quorinCellLayoutTagSize(QuorinCellLayout&, std::int64_t atIndex) override {
    return sizes[static_cast<std::size_t>(atIndex)];
  }
  void quorinCellLayoutEstimatedContentSizeDidChange(QuorinCellLayout&, double height) override {
    heights.push_back(height);
  }
  std::vector<Size> sizes;
  std::vector<double> heights;
};

// Keeps the view alive next to its layout, because the layout still asks the view for its width
// after the pass, for example in `collectionViewContentSize()`.
struct Placed {
  std::shared_ptr<QuorinCellLayout> layout;
  std::unique_ptr<CollectionView> view;
};

// The layout holds a plain pointer to `tags`, so the caller's `tags` must outlive the result; the
// tests declare it first.
Placed place(Tags& tags, LayoutAlignment alignment, double width) {
  Placed placed{std::make_shared<QuorinCellLayout>(alignment, &tags, 38), nullptr};
  placed.view = std::make_unique<CollectionView>(Rect(0, 0, width, 300), placed.layout);
  placed.view->registerClass<CollectionViewCell>("tag");
  // Has to precede `prepare()`, which reads the item count through the view.
  placed.view->setDataSource(&tags);
  placed.layout->prepare();
  return placed;
}

std::vector<Point> originsOf(const QuorinCellLayout& layout) {
  std::vector<Point> origins;
  for (const auto& info : layout.layoutInfoList)
    origins.push_back(info.layoutAttribute->frame().origin);
  return origins;
}

TEST(QuorinCellLayoutTest, RowsWrapAtTheWidthAndShiftByAlignment) {
  struct Case {
    LayoutAlignment alignment;
    std::vector<Point> origins;
  };
  // Two items of 80 end at 160 and a third would end at 240, past 200, so it wraps to y 30. The
  // first row has 40 free, giving shifts of 20 or 40; the second has 120 free, giving 60 or 120.
  const std::vector<Case> cases{
      {LayoutAlignment::left, {{0, 0}, {80, 0}, {0, 30}}},
      {LayoutAlignment::center, {{20, 0}, {100, 0}, {60, 30}}},
      {LayoutAlignment::right, {{40, 0}, {120, 0}, {120, 30}}},
  };
  for (const auto& c : cases) {
    Tags tags;
    tags.sizes = {{80, 30}, {80, 30}, {80, 30}};
    auto placed = place(tags, c.alignment, 200);
    EXPECT_EQ(originsOf(*placed.layout), c.origins) << static_cast<int>(c.alignment);
    // A single entry also proves that a pass of three items reports its height once.
    EXPECT_EQ(tags.heights, std::vector<double>{60});
    EXPECT_EQ(placed.layout->collectionViewContentSize(), Size(200, 60));
    EXPECT_EQ(placed.layout->layoutAttributesForItem(IndexPath{0, 2})->indexPath(), (IndexPath{0, 2}));
    EXPECT_EQ(placed.layout->layoutAttributesForItem(IndexPath{0, 3}), nullptr);
  }
}

TEST(QuorinCellLayoutTest, AnItemWiderThanTheViewKeepsItsWidthAndTheNextWrapsBelow) {
  Tags tags;
  // The first item exceeds 200 but has no row above it to drop below, so it stays at the top. The
  // second would start at 250 and wraps to y 30, and the third follows it at x 50.
  tags.sizes = {{250, 30}, {50, 20}, {50, 20}};
  auto placed = place(tags, LayoutAlignment::left, 200);
  EXPECT_EQ(originsOf(*placed.layout), (std::vector<Point>{{0, 0}, {0, 30}, {50, 30}}));
  EXPECT_EQ(placed.layout->layoutInfoList[0].layoutAttribute->frame().width(), 250);
  EXPECT_EQ(tags.heights, std::vector<double>{50});
  // Only the items that meet the rectangle are answered.
  const auto below = placed.layout->layoutAttributesForElements(Rect(60, 35, 100, 10));
  ASSERT_TRUE(below.has_value());
  ASSERT_EQ(below->size(), 1u);
  // Item 0 ends at y 30, above the rectangle's top of 35, and item 1 ends at x 50, left of its 60.
  // Item 2 covers x 50 to 100 and y 30 to 50.
  EXPECT_EQ(below->front()->indexPath().row, 2);
}

TEST(QuorinCellLayoutTest, NoItemsOrNoDelegateGiveAnEmptyLayout) {
  Tags tags;
  auto placed = place(tags, LayoutAlignment::center, 200);
  // The height is reported while placing the last item, so a pass without items reports nothing.
  EXPECT_TRUE(tags.heights.empty());
  EXPECT_FALSE(placed.layout->layoutAttributesForElements(Rect(0, 0, 200, 300)).has_value());
  EXPECT_EQ(placed.layout->collectionViewContentSize(), Size(200, 0));
  EXPECT_FALSE(placed.layout->estimatedContentHeight1().has_value());

  platform::foundation::LogCapture log;
  // With an item available, the empty list below can only come from the missing delegate.
  tags.sizes = {{80, 30}};
  placed.layout->delegate = nullptr;
  placed.layout->prepare();
  EXPECT_TRUE(placed.layout->layoutInfoList.empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"TagCollectionViewCellLayout is not properly configured"});
}

TEST(QuorinCellLayoutTest, AlignmentRawValues) {
  EXPECT_EQ(QuorinCellLayout::alignmentFromRawValue(1), LayoutAlignment::center);
  EXPECT_EQ(QuorinCellLayout::alignmentFromRawValue(2), LayoutAlignment::right);
  // 3 and -1 are the nearest values outside the range on either side.
  EXPECT_FALSE(QuorinCellLayout::alignmentFromRawValue(3).has_value());
  EXPECT_FALSE(QuorinCellLayout::alignmentFromRawValue(-1).has_value());
}

} // namespace
} // namespace quorin
