/*
 * Runs the flow layout inside a real collection view and compares the resulting frames with
 * numbers worked out by hand. A table covers the layout's own sizes and spacing, with Items
 * serving as data source only. The fixture tests also set Items as the delegate, so that its item
 * sizes and section insets take part. In both, the values are set first and a layout pass then
 * makes the layout prepare.
 */
#include "platform/ui/collection_view_flow_layout.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using graphics::EdgeInsets;
using graphics::Rect;
using graphics::Size;
using Direction = CollectionViewFlowLayout::ScrollDirection;

// Sections of plain cells; item sizes may come from a list (a flow-layout delegate).
class Items : public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
public:
  std::int64_t numberOfSections(CollectionView&) override { return static_cast<std::int64_t>(counts.size()); }
  std::int64_t numberOfItemsInSection(CollectionView&, std::int64_t section) override {
    return counts[static_cast<std::size_t>(section)];
  }
  CollectionViewCell* cellForItemAt(CollectionView& view, IndexPath indexPath) override {
    return view.dequeueReusableCell("cell", indexPath);
  }
  // An empty list leaves the size to the layout. Otherwise the list is indexed by row alone, so it
  // needs an entry for every row of the longest section.
  std::optional<Size> sizeForItemAt(CollectionView&, CollectionViewFlowLayout&,
                                    IndexPath indexPath) override {
    if (sizes.empty()) return std::nullopt;
    return sizes[static_cast<std::size_t>(indexPath.row)];
  }
  // Only section 1 can differ; the others fall back to the layout's own inset.
  std::optional<EdgeInsets> insetForSectionAt(CollectionView&, CollectionViewFlowLayout&,
                                              std::int64_t section) override {
    if (section == 1 && secondInset) return secondInset;
    return std::nullopt;
  }

  std::vector<std::int64_t> counts;
  std::vector<Size> sizes;
  std::optional<EdgeInsets> secondInset;
};

// One row of the table: the layout's settings, the item count of each section and the outcome. The
// expected frames may be a selection, such as the first and last item of a line.
struct FlowCase {
  std::string name;
  Size bounds;
  Direction direction;
  Size itemSize;
  EdgeInsets inset;
  double interitem;
  double line;
  std::vector<std::int64_t> counts;
  Size expectedContent;
  std::vector<std::pair<IndexPath, Rect>> expectedFrames;
};

TEST(CollectionViewFlowLayoutTest, PlacesItemsInLinesThatFillTheWidth) {
  // Six tiles with seven strips of 8 between and beside them fill 1024. The case sets a minimum
  // spacing of 0, so the 8 between tiles has to come from sharing out the room: 1008 available
  // less 968 of tiles leaves 40 for five gaps.
  const double dmTile = (1024 - 8 * 7) / 6.0;
  // In the horizontal case a column has 130 - 16 = 114 points for two items of 50, which leaves a
  // gap of 14 and puts the second at 8 + 50 + 14 = 72. In the two-section case the first section
  // ends at 5 + 40 + 5 = 50, so the second one's item starts at 55.
  const std::vector<FlowCase> cases = {
      {"full rows share the spare room; the last row keeps their spacing",
       {300, 400},
       Direction::vertical,
       {80, 50},
       {10, 10, 10, 10},
       10,
       10,
       {8},
       {300, 190},
       {{{0, 0}, Rect(10, 10, 80, 50)},
        {{0, 2}, Rect(210, 10, 80, 50)},
        {{0, 3}, Rect(10, 70, 80, 50)},
        {{0, 7}, Rect(110, 130, 80, 50)}}},
      {"a last row of one starts at the inset",
       {300, 400},
       Direction::vertical,
       {80, 50},
       {10, 10, 10, 10},
       10,
       10,
       {4},
       {300, 130},
       {{{0, 3}, Rect(10, 70, 80, 50)}}},
      {"six square tiles of a tablet screen, 8 points apart",
       {1024, 768},
       Direction::vertical,
       {dmTile, dmTile},
       {0, 8, 0, 8},
       0,
       10,
       {7},
       {1024, dmTile * 2 + 10},
       {{{0, 1}, Rect(16 + dmTile, 0, dmTile, dmTile)},
        {{0, 5}, Rect(1016 - dmTile, 0, dmTile, dmTile)},
        {{0, 6}, Rect(8, dmTile + 10, dmTile, dmTile)}}},
      {"horizontal scrolling fills columns top to bottom",
       {300, 130},
       Direction::horizontal,
       {50, 50},
       {8, 8, 8, 8},
       0,
       0,
       {5},
       {8 + 150 + 8, 130},
       {{{0, 0}, Rect(8, 8, 50, 50)},
        {{0, 1}, Rect(8, 72, 50, 50)},
        {{0, 2}, Rect(58, 8, 50, 50)},
        {{0, 4}, Rect(108, 8, 50, 50)}}},
      {"sections follow one another with their insets",
       {200, 400},
       Direction::vertical,
       {100, 40},
       {5, 0, 5, 0},
       0,
       0,
       {2, 1},
       {200, 100},
       {{{0, 1}, Rect(100, 5, 100, 40)}, {{1, 0}, Rect(0, 55, 100, 40)}}},
      {"empty sections take no room",
       {200, 400},
       Direction::vertical,
       {100, 40},
       {5, 0, 5, 0},
       0,
       0,
       {0, 0},
       {200, 0},
       {}},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto layout = std::make_shared<CollectionViewFlowLayout>();
    // The layout has no collection view yet, so these setters just store values and mark it
    // invalid.
    layout->setItemSize(c.itemSize);
    layout->setSectionInset(c.inset);
    layout->setMinimumInteritemSpacing(c.interitem);
    layout->setMinimumLineSpacing(c.line);
    layout->setScrollDirection(c.direction);
    Items items;
    items.counts = c.counts;
    CollectionView view(Rect({0, 0}, c.bounds), layout);
    view.registerClass<CollectionViewCell>("cell");
    view.setDataSource(&items);
    view.layoutIfNeeded();
    EXPECT_EQ(layout->collectionViewContentSize(), c.expectedContent);
    EXPECT_EQ(view.contentSize(), c.expectedContent);
    for (const auto& [path, frame] : c.expectedFrames) {
      auto attributes = layout->layoutAttributesForItem(path);
      ASSERT_NE(attributes, nullptr) << path.section << "/" << path.row;
      // Positions get a tolerance because shared gaps come out of a division; sizes must come
      // through exactly.
      EXPECT_NEAR(attributes->frame().minX(), frame.minX(), 1e-9) << path.section << "/" << path.row;
      EXPECT_NEAR(attributes->frame().minY(), frame.minY(), 1e-9) << path.section << "/" << path.row;
      EXPECT_EQ(attributes->size(), frame.size);
    }
  }
}

class FlowLayoutFixture : public ::testing::Test {
protected:
  // The spacing defaults to 10 each way; zero keeps the expected numbers simple.
  FlowLayoutFixture() {
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    view.registerClass<CollectionViewCell>("cell");
  }
  // Counts, sizes and insets must be filled in before this call, since the layout reads them
  // during the pass it triggers.
  void show() {
    view.setDataSource(&items);
    view.setDelegate(&items);
    view.layoutIfNeeded();
  }
  // Dereferences the result directly, so the path must name an item that was placed.
  Rect frameOf(IndexPath path) const { return layout->layoutAttributesForItem(path)->frame(); }

  std::shared_ptr<CollectionViewFlowLayout> layout = std::make_shared<CollectionViewFlowLayout>();
  Items items;
  // Declared last: it is built from the layout and is destroyed before the items it points to.
  CollectionView view{Rect(0, 0, 200, 300), layout};
};

// Three items of 60 take 180 of the 200 points and the fourth would need 300, so it wraps. The
// first line is 40 thick, which puts the item 20 high at (40 - 20) / 2 = 10, and the content ends
// at 40 + 30 = 70.
TEST_F(FlowLayoutFixture, DelegateSizesMakeLinesAsThickAsTheirThickestItemWithItemsCentred) {
  items.counts = {4};
  items.sizes = {{60, 20}, {60, 40}, {60, 30}, {120, 30}};
  show();
  EXPECT_EQ(frameOf({0, 0}).minY(), 10) << "centred in a line 40 thick";
  EXPECT_EQ(frameOf({0, 1}).minY(), 0);
  EXPECT_EQ(frameOf({0, 3}), Rect(0, 40, 120, 30)) << "wraps below the thickest item";
  EXPECT_EQ(layout->collectionViewContentSize().height, 70);
}

TEST_F(FlowLayoutFixture, AnItemWiderThanTheViewGetsALineOfItsOwn) {
  items.counts = {2};
  items.sizes = {{500, 20}, {50, 20}};
  show();
  EXPECT_EQ(frameOf({0, 0}), Rect(0, 0, 500, 20));
  EXPECT_EQ(frameOf({0, 1}), Rect(0, 20, 50, 20));
}

// The content inset leaves 200 - 50 = 150 for the lines, and the second section's own insets leave
// 100. Section 0 ends at 50, so the third item of section 1, on its second line, starts at 50 + 50
// = 100.
TEST_F(FlowLayoutFixture, SectionInsetsFromTheDelegateAndContentInsetNarrowTheLines) {
  items.counts = {1, 3};
  layout->setItemSize({50, 50});
  items.secondInset = EdgeInsets{0, 25, 0, 25};
  view.setContentInset({0, 0, 0, 50});
  show();
  EXPECT_EQ(layout->collectionViewContentSize().width, 150);
  EXPECT_EQ(frameOf({1, 0}).minX(), 25);
  EXPECT_EQ(frameOf({1, 1}).minX(), 75);
  EXPECT_EQ(frameOf({1, 2}), Rect(25, 100, 50, 50)) << "two fit in the 100 points left";
}

// Two items fill each line of 100, so the range from 250 to 350 meets the third and fourth lines,
// which hold rows 4 to 7. The last two lookups are one past the end of the rows and of the
// sections.
TEST_F(FlowLayoutFixture, AttributesForARectAreThoseThatMeetIt) {
  items.counts = {40};
  layout->setItemSize({100, 100});
  show();
  const auto found = layout->layoutAttributesForElements(Rect(0, 250, 200, 100));
  ASSERT_TRUE(found.has_value());
  std::vector<std::int64_t> rows;
  for (const auto& attributes : *found)
    rows.push_back(attributes->indexPath().row);
  EXPECT_EQ(rows, (std::vector<std::int64_t>{4, 5, 6, 7}));
  EXPECT_EQ(layout->layoutAttributesForItem({0, 40}), nullptr);
  EXPECT_EQ(layout->layoutAttributesForItem({1, 0}), nullptr);
}

TEST_F(FlowLayoutFixture, ChangingAPropertyLaysTheItemsOutAgain) {
  items.counts = {3};
  layout->setItemSize({100, 100});
  show();
  EXPECT_EQ(frameOf({0, 1}).minX(), 100);
  layout->setScrollDirection(Direction::horizontal);
  // The setter only invalidates; this pass prepares again. The three items now fit one column of
  // the 300 point height.
  view.layoutIfNeeded();
  EXPECT_EQ(frameOf({0, 1}), Rect(0, 100, 100, 100));
  EXPECT_EQ(view.cellForItem({0, 1})->frame(), Rect(0, 100, 100, 100)) << "cells follow";
}

} // namespace
} // namespace platform::ui
