/*
 * Drives a real collection view with a flow layout through its data source, scrolling, taps, long
 * presses and calls from code. In the fixture one Numbers object is both data source and delegate;
 * it writes its values into NumberCells, so a cell's value tells which item it was last filled
 * for. The tests compare shown values, frames and recorded events with figures worked out by hand
 * from 100-point squares. After changing the data they reload and lay out before looking at cells.
 * Animations and long presses run on the fixture's TestClock, so a test advances time itself.
 */
#include "platform/ui/collection_view.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/long_press_gesture_recognizer.h"
#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;
using State = GestureRecognizer::State;

// A cell that shows one number and counts how often it was made ready for reuse.
class NumberCell : public CollectionViewCell {
public:
  // Shared by all cells and never reset by the class, so a test that counts new cells has to start
  // from a known value; the fixture zeroes it after the first layout.
  static inline int made = 0;
  NumberCell() { ++made; }
  void prepareForReuse() override {
    CollectionViewCell::prepareForReuse();
    ++reused;
    // No item has the value -1, so a reused cell that the data source did not fill again fails the
    // value checks instead of passing with its old number.
    value = -1;
  }
  int value = -1;
  int reused = 0;
};

// One section of numbers that can be moved about; records what the collection view tells.
class Numbers : public CollectionViewDataSource, public CollectionViewDelegate {
public:
  explicit Numbers(int count) : values(static_cast<std::size_t>(count)) {
    // Each value starts equal to its row, which lets tests compare a cell's value directly with
    // indexPath.row until something is moved or replaced.
    std::iota(values.begin(), values.end(), 0);
  }
  std::int64_t numberOfItemsInSection(CollectionView&, std::int64_t) override {
    return static_cast<std::int64_t>(values.size());
  }
  CollectionViewCell* cellForItemAt(CollectionView& view, IndexPath indexPath) override {
    ++asked;
    auto& cell = view.dequeue<NumberCell>("number", indexPath);
    cell.value = values[static_cast<std::size_t>(indexPath.row)];
    return &cell;
  }
  bool canMoveItemAt(CollectionView&, IndexPath) override { return movable; }
  // The destination counts in the list with the item already taken out, so the erase must come
  // before the insert. Moving 0 to 4 in {0, 1, 2, 3, 4, 5} first gives {1, 2, 3, 4, 5} and then
  // {1, 2, 3, 4, 0, 5}.
  void moveItemAt(CollectionView&, IndexPath source, IndexPath destination) override {
    moves.emplace_back(source.row, destination.row);
    const int value = values[static_cast<std::size_t>(source.row)];
    values.erase(values.begin() + source.row);
    values.insert(values.begin() + destination.row, value);
  }
  bool shouldSelectItemAt(CollectionView&, IndexPath indexPath) override { return indexPath.row != refused; }
  void didSelectItemAt(CollectionView&, IndexPath indexPath) override {
    events.push_back("select " + std::to_string(indexPath.row));
  }
  void didDeselectItemAt(CollectionView&, IndexPath indexPath) override {
    events.push_back("deselect " + std::to_string(indexPath.row));
  }

  std::vector<int> values;
  bool movable = true;
  // No row is -1, so every item may be selected until a test names one to refuse.
  std::int64_t refused = -1;
  int asked = 0;
  std::vector<std::string> events;
  std::vector<std::pair<std::int64_t, std::int64_t>> moves;
};

// A 300 × 400 grid of 100-point squares, three to a row.
class CollectionViewTest : public ::testing::Test {
protected:
  // The first layout makes the 12 cells of the four rows in view. Zeroing the count after it means
  // that `made` tells only how many cells a test needed beyond those.
  explicit CollectionViewTest(int count = 30) : numbers(count) {
    layout->setItemSize({100, 100});
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    view.registerClass<NumberCell>("number");
    view.setDataSource(&numbers);
    view.setDelegate(&numbers);
    view.layoutIfNeeded();
    NumberCell::made = 0;
  }
  // Gives -100 where the item has no cell, which differs both from the item values and from the -1
  // of a cell that was not filled. The cast relies on the fixture's data source dequeuing nothing
  // but NumberCells.
  int valueAt(IndexPath path) const {
    auto* cell = static_cast<NumberCell*>(view.cellForItem(path));
    return cell ? cell->value : -100;
  }
  // Follows the order of indexPathsForVisibleItems, so the result checks the order of the items as
  // well as their values.
  std::vector<int> shownValues() const {
    std::vector<int> shown;
    for (IndexPath path : view.indexPathsForVisibleItems())
      shown.push_back(valueAt(path));
    return shown;
  }
  // The centre of an item, in the collection view's window-free coordinates (its bounds).
  Point centreOf(std::int64_t item) { return view.layoutAttributesForItem({0, item})->center(); }

  TestClock clock;
  // Declared before the view, which holds a pointer to it as data source and delegate: members are
  // destroyed in reverse order, so the view goes first.
  Numbers numbers;
  std::shared_ptr<CollectionViewFlowLayout> layout = std::make_shared<CollectionViewFlowLayout>();
  CollectionView view{Rect(0, 0, 300, 400), layout};
};

class LargeCollectionViewTest : public CollectionViewTest {
protected:
  // Enough items that making a cell for each would stand out at once against the dozen or so that
  // the view needs.
  LargeCollectionViewTest() : CollectionViewTest(10000) {}
};

TEST_F(LargeCollectionViewTest, OnlyItemsInViewHaveCellsAndScrolledOutCellsAreReused) {
  EXPECT_EQ(view.visibleCells().size(), 12u);
  // The integer division gives 3333 full rows, and the added 100 is the row of the one item left
  // over: 333400 points.
  EXPECT_EQ(view.contentSize(), (graphics::Size{300, 10000 / 3 * 100 + 100}));
  EXPECT_EQ(valueAt({0, 11}), 11);
  EXPECT_EQ(view.cellForItem({0, 12}), nullptr);

  // A step of 730 is more than the view's height, so no item stays in view from one step to the
  // next. The last offset is 273 * 730 = 199290, which shows rows 1992 to 1996 in part or whole;
  // the first item there is 1992 * 3 = 5976.
  for (double y = 0; y < 200000; y += 730)
    view.setContentOffset({0, y});
  EXPECT_LE(NumberCell::made, 3) << "only the three more that a five-row view needs";
  EXPECT_EQ(view.visibleCells().size(), 15u) << "five rows meet the view between row edges";
  const std::vector<IndexPath> shown = view.indexPathsForVisibleItems();
  EXPECT_EQ(shown.front().row, 5976);
  for (IndexPath path : shown)
    EXPECT_EQ(valueAt(path), path.row);
  auto* cell = static_cast<NumberCell*>(view.cellForItem(shown.front()));
  EXPECT_GT(cell->reused, 0);
  // The row starts at 1992 * 100, which is 90 points above the offset: a cell partly out of view
  // keeps its full frame.
  EXPECT_EQ(cell->frame(), Rect(0, 199200, 100, 100));
  EXPECT_TRUE(view.isConsistent());
}

// A scroll step hands the cells of items that left to the items that came: a cell that only
// changes items is neither hidden nor shown again, and pooled cells end the step hidden.
TEST(CollectionViewScrollTest, ACellThatChangesItemsInAStepIsNeverHiddenAndShown) {
  // Counts through the hook that a view calls on a change of a subview's hidden state, and passes
  // the call on so that the base class still does its own work.
  class CountingCollection : public CollectionView {
  public:
    using CollectionView::CollectionView;
    int hiddenChanges = 0;

  protected:
    void didChangeHiddenOfSubview(View& subview) override {
      ++hiddenChanges;
      CollectionView::didChangeHiddenOfSubview(subview);
    }
  };
  Numbers numbers(300);
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->setItemSize({100, 100});
  layout->setMinimumInteritemSpacing(0);
  layout->setMinimumLineSpacing(0);
  CountingCollection view(Rect(0, 0, 300, 400), layout);
  view.registerClass<NumberCell>("number");
  view.setDataSource(&numbers);
  view.layoutIfNeeded();
  struct Case {
    const char* name;
    double offset;
    int hiddenChanges;
    std::size_t visible;
  };
  // The cases run in order, each starting from the offset the last one left. From 0 to 100, row 0
  // leaves and row 4 comes, so three cells change items. At 150 rows 1 to 5 meet the view and
  // three more cells are needed; at 300 rows 3 to 6 fit exactly and three cells go to the pool.
  const Case cases[] = {
      {"a row in, a row out", 100, 0, 12},
      {"part of a row more comes in", 150, 3, 15},
      {"a row out, a row in, with the part rows", 250, 0, 15},
      {"back to whole rows", 300, 3, 12},
      {"a jump far down: every cell changes items", 5000, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first layout and the earlier cases change hidden states too; only the changes of this
    // step may count.
    view.hiddenChanges = 0;
    view.setContentOffset({0, c.offset});
    EXPECT_EQ(view.hiddenChanges, c.hiddenChanges);
    ASSERT_EQ(view.visibleCells().size(), c.visible);
    for (IndexPath path : view.indexPathsForVisibleItems())
      EXPECT_EQ(static_cast<NumberCell*>(view.cellForItem(path))->value, path.row);
    // Pooled cells stay subviews, so visibleCells alone would not reveal one left showing. This
    // counts what is really unhidden among the view's children.
    std::size_t shown = 0;
    for (View* subview : view.subviews())
      if (dynamic_cast<NumberCell*>(subview) && !subview->isHidden()) ++shown;
    EXPECT_EQ(shown, c.visible) << "pooled cells are hidden";
    EXPECT_TRUE(view.isConsistent());
  }
}

TEST_F(LargeCollectionViewTest, TheMouseWheelScrollsTheItemsAndBringsInTheirCells) {
  const QPointF at(150, 200);
  // Qt counts 120 units of angle to one notch of a usual wheel, negative when turned towards the
  // user, so this is five notches down. The pixel delta is left null, so the distance has to come
  // from the angle.
  QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, -5 * 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&view, &wheel);
  EXPECT_TRUE(wheel.isAccepted());
  EXPECT_EQ(view.contentOffset(), Point(0, 5 * ScrollView::wheelStep));
  EXPECT_EQ(view.indexPathsForVisibleItems().front().row, 6); // 240 points: the third row of 100
  EXPECT_TRUE(view.isConsistent());
}

TEST_F(CollectionViewTest, ReloadAsksTheDataSourceAgain) {
  numbers.values = {7, 8};
  view.reloadData();
  // The new count is there straight after the reload; the cells are checked only after the layout
  // that follows.
  EXPECT_EQ(view.numberOfItemsInSection(0), 2);
  view.layoutIfNeeded();
  EXPECT_EQ(shownValues(), (std::vector<int>{7, 8}));
  EXPECT_EQ(view.contentSize().height, 100);

  numbers.values = {1, 2, 3, 4};
  // The section grows from two items to four, so a section reload must ask for the count again and
  // not merely refill the cells.
  view.reloadSections({0});
  view.layoutIfNeeded();
  EXPECT_EQ(shownValues(), (std::vector<int>{1, 2, 3, 4}));

  // The count stays the same here: only the one item named in the reload has a new value to fetch.
  numbers.values[1] = 20;
  view.reloadItems({{0, 1}});
  view.layoutIfNeeded();
  EXPECT_EQ(shownValues(), (std::vector<int>{1, 20, 3, 4}));
  EXPECT_TRUE(view.isConsistent());
}

TEST_F(CollectionViewTest, CellsFromABundlesNibKeepTheirOutlets) {
  Bundle& bundle = Bundle::registerBundle("test.collection.cells");
  int extras = 0;
  // The nib's builder puts a tagged view inside the cell's content view, which the class alone
  // would not make. Finding tag 7 later proves that the cell came from the nib, and `extras` shows
  // that the builder ran once for one dequeue.
  bundle.addNib("SwatchCell", [&extras](const NibOwner&) -> std::unique_ptr<View> {
    auto cell = std::make_unique<NumberCell>();
    cell->contentView()->add<View>().setTag(7);
    ++extras;
    return cell;
  });
  const std::optional<Nib> nib = Nib::named("SwatchCell", bundle);
  ASSERT_TRUE(nib.has_value());
  view.registerNib(*nib, "swatch");
  NumberCell& cell = view.dequeue<NumberCell>("swatch", {0, 0});
  EXPECT_EQ(cell.reuseIdentifier(), "swatch");
  EXPECT_NE(cell.viewWithTag(7), nullptr);
  EXPECT_EQ(cell.superview(), &view);
  EXPECT_EQ(extras, 1);
}

// A cell of another class would be written through the wrong type: every build stops there.
TEST_F(CollectionViewTest, DequeueOfAnotherCellClassIsABug) {
  // In this style the death test starts the test program again for the child process, instead of
  // going on in a fork of a process that may already have other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  view.registerClass<CollectionViewCell>("plain");
  EXPECT_DEATH(view.dequeue<NumberCell>("plain", {0, 0}),
               "Programmer error: the cell registered for this identifier is of another class");
}

TEST_F(CollectionViewTest, AnUnregisteredIdentifierIsLoggedAndGivesAPlainCell) {
  // The capture has to exist before the dequeue, or the message would be gone by the time it is
  // looked for.
  foundation::LogCapture log;
  CollectionViewCell* cell = view.dequeueReusableCell("missing", {0, 0});
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->reuseIdentifier(), "missing");
  EXPECT_TRUE(log.contains("CollectionView: no cell registered for \"missing\""));
}

TEST_F(CollectionViewTest, TapsSelectItemsAndTellTheDelegate) {
  struct Step {
    bool multiple;
    std::int64_t item;
    std::vector<std::string> events;
    std::vector<std::int64_t> selected;
  };
  // The selection carries over from step to step, also when multiple selection is switched on.
  // With one selection allowed, a tap on 5 replaces 4, telling of the deselection first, and a
  // second tap on 5 reports the selection again. With several allowed, a tap on 1 adds it and a
  // tap on 5 takes it out. Selected paths are expected in ascending order, not in the order of the
  // taps.
  const std::vector<Step> steps = {
      {false, 4, {"select 4"}, {4}},   {false, 5, {"deselect 4", "select 5"}, {5}},
      {false, 5, {"select 5"}, {5}},   {false, 2, {}, {5}}, // the delegate refuses item 2
      {true, 1, {"select 1"}, {1, 5}}, {true, 5, {"deselect 5"}, {1}},
  };
  numbers.refused = 2;
  for (const Step& step : steps) {
    view.setAllowsMultipleSelection(step.multiple);
    numbers.events.clear();
    const Point centre = centreOf(step.item);
    input::press(view, centre);
    input::release(view, centre);
    EXPECT_EQ(numbers.events, step.events) << "tap on " << step.item;
    std::vector<std::int64_t> selected;
    for (IndexPath path : view.indexPathsForSelectedItems())
      selected.push_back(path.row);
    EXPECT_EQ(selected, step.selected) << "tap on " << step.item;
  }
  EXPECT_TRUE(view.cellForItem({0, 1})->isSelected());
  EXPECT_FALSE(view.cellForItem({0, 5})->isSelected());
}

TEST_F(CollectionViewTest, SelectionFromCodeIsSilentAndSurvivesReuse) {
  view.selectItem({0, 1}, false, std::nullopt);
  // Item 28 lies in the last row, at 900 to 1000, so the view must scroll to 600 before it has a
  // cell to check. Selecting it also drops item 1, as only one selection is allowed.
  view.selectItem({0, 28}, false, CollectionView::ScrollPosition::bottom);
  EXPECT_TRUE(numbers.events.empty());
  EXPECT_EQ(view.indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 28}}));
  EXPECT_TRUE(view.cellForItem({0, 28})->isSelected());
  // Going back to the top hands cells to other items; the cell now at item 1 must not bring a
  // selected look from its former item.
  view.setContentOffset({0, 0});
  EXPECT_FALSE(view.cellForItem({0, 1})->isSelected());
  view.deselectItem({0, 28}, false);
  EXPECT_TRUE(view.indexPathsForSelectedItems().empty());
}

TEST_F(CollectionViewTest, ScrollToItemPutsItWhereAskedWithinTheContent) {
  struct Case {
    std::int64_t item;
    CollectionView::ScrollPosition position;
    double expectedY;
  };
  using Position = CollectionView::ScrollPosition;
  // Item 15 is in row 5, which spans 500 to 600. At the top that gives 500, centred 550 - 200 =
  // 350, and at the bottom 600 - 400 = 200. Item 29 would need 900, but the content ends at 1000,
  // so the offset stops at 600.
  const std::vector<Case> cases = {
      {15, Position::top, 500},    {15, Position::centeredVertically, 350},
      {15, Position::bottom, 200}, {0, Position::bottom, 0}, // cannot rest above the start
      {29, Position::top, 600},                              // nor past the end (1000 high content in 400)
  };
  for (const Case& c : cases) {
    view.scrollToItem({0, c.item}, c.position, false);
    EXPECT_EQ(view.contentOffset().y, c.expectedY) << c.item;
    EXPECT_NE(view.cellForItem({0, c.item}), nullptr) << c.item;
  }
  view.setContentInset({20, 0, 0, 0});
  view.scrollToItem({0, 15}, Position::top, true);
  // The animated scroll reaches its end only when the clock moves. The target is 500 less the
  // inset of 20.
  clock.advance(1);
  EXPECT_EQ(view.contentOffset().y, 480) << "below the top inset, after the animation";
}

TEST_F(CollectionViewTest, ScrollToItemLeftEdgeWhenScrollingHorizontally) {
  layout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::horizontal);
  view.layoutIfNeeded();
  // Columns of four fill the 400 points of height, so item 12 opens the fourth column, at x = 300.
  view.scrollToItem({0, 12}, CollectionView::ScrollPosition::left, false);
  EXPECT_EQ(view.contentOffset(), (Point{300, 0})) << "four to a column";
}

// The long press of a screen whose tiles can be dragged into a new order.
class MovingTest : public CollectionViewTest {
protected:
  // Wires a long press to the interactive movement as a screen would. The finger's place is read
  // in the view's own coordinates, where the items lie. The result of the begin call is kept in
  // `began`, so a test can tell a refused pick-up from a drag that went wrong later. Any state but
  // the three named ones cancels the movement and reloads.
  MovingTest() {
    auto press = std::make_shared<LongPressGestureRecognizer>([this](GestureRecognizer& recognizer) {
      const Point location = recognizer.locationIn(&view);
      switch (recognizer.state()) {
      case State::began:
        if (auto path = view.indexPathForItemAtPoint(location))
          began = view.beginInteractiveMovementForItem(*path);
        break;
      case State::changed:
        view.updateInteractiveMovementTargetPosition(location);
        break;
      case State::ended:
        view.endInteractiveMovement();
        break;
      default:
        view.cancelInteractiveMovement();
        view.reloadData();
        break;
      }
    });
    press->setMinimumPressDuration(0.25);
    view.addGestureRecognizer(press);
  }
  // Presses, holds for 0.3 seconds to pass the 0.25 that the recognizer asks for, then moves in
  // five equal steps. From item 0 to item 4 the finger goes through 70, 90, 110, 130 and 150 on
  // both axes, ending exactly on the target. The finger stays down, so the caller must release it.
  void dragItem(std::int64_t from, Point to) {
    input::press(view, centreOf(from));
    clock.advance(0.3);
    const Point start = centreOf(from);
    for (int step = 1; step <= 5; ++step) {
      const double t = step / 5.0;
      input::moveTo(view, {start.x + (to.x - start.x) * t, start.y + (to.y - start.y) * t});
    }
  }
  bool began = false;
};

TEST_F(MovingTest, ALongPressDragsAnItemToANewPlace) {
  dragItem(0, centreOf(4));
  ASSERT_TRUE(began);
  EXPECT_TRUE(view.isMovingItem());
  // Mid-drag: the item follows the finger above the others, which make room.
  auto* moving = view.cellForItem({0, 4});
  ASSERT_NE(moving, nullptr);
  // During the drag the index paths already describe the order as it would be after a drop, while
  // the data source still has the old one. The cell at item 4 is therefore the dragged one, still
  // showing 0, and no move has been reported.
  EXPECT_EQ(static_cast<NumberCell*>(moving)->value, 0);
  EXPECT_EQ(moving->center(), centreOf(4));
  EXPECT_GT(moving->layer().zPosition(), view.cellForItem({0, 3})->layer().zPosition());
  EXPECT_EQ(shownValues(), (std::vector<int>{1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(numbers.moves.empty());

  input::release(view, centreOf(4));
  EXPECT_FALSE(view.isMovingItem());
  EXPECT_EQ(numbers.moves, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 4}}));
  EXPECT_EQ(numbers.values[4], 0);
  EXPECT_EQ(shownValues(), (std::vector<int>{1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(view.cellForItem({0, 4})->frame(), Rect(100, 100, 100, 100)) << "dropped into its place";
  EXPECT_TRUE(view.isConsistent());
}

TEST_F(MovingTest, MovingBackwardsShiftsTheItemsBetween) {
  // Items 2 to 6 each move one place on to fill the gap at 7, and those from 8 on stay where they
  // are.
  dragItem(7, centreOf(2));
  input::release(view, centreOf(2));
  EXPECT_EQ(numbers.moves, (std::vector<std::pair<std::int64_t, std::int64_t>>{{7, 2}}));
  EXPECT_EQ(shownValues(), (std::vector<int>{0, 1, 7, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
}

TEST_F(MovingTest, AnItemTheDataSourceHoldsStillIsNotPickedUp) {
  numbers.movable = false;
  // The whole gesture still runs, so the update and end calls also reach a view that is moving
  // nothing; they must change neither the order nor the data.
  dragItem(0, centreOf(4));
  EXPECT_FALSE(began);
  input::release(view, centreOf(4));
  EXPECT_TRUE(numbers.moves.empty());
  EXPECT_EQ(shownValues()[0], 0);
}

TEST_F(MovingTest, CancellingPutsEverythingBack) {
  // Calls the movement directly, without a gesture, so that the cancel is checked on its own and
  // no reload hides cells that were left out of place.
  ASSERT_TRUE(view.beginInteractiveMovementForItem({0, 1}));
  EXPECT_FALSE(view.beginInteractiveMovementForItem({0, 2})) << "one movement at a time";
  view.updateInteractiveMovementTargetPosition(centreOf(6));
  EXPECT_EQ(valueAt({0, 6}), 1);
  view.cancelInteractiveMovement();
  EXPECT_TRUE(numbers.moves.empty());
  EXPECT_EQ(shownValues(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(view.cellForItem({0, 1})->frame(), Rect(100, 0, 100, 100));
}

TEST_F(CollectionViewTest, ANewLayoutPlacesTheCellsAgain) {
  auto wide = std::make_shared<CollectionViewFlowLayout>();
  // One item fills the width, so the spacing between items in a row does not matter, and 400 / 50
  // = 8 rows fit the view.
  wide->setItemSize({300, 50});
  wide->setMinimumLineSpacing(0);
  view.setCollectionViewLayout(wide, false);
  view.layoutIfNeeded();
  // A layout belongs to one view at a time: the old one must let go of the view, and as the
  // fixture keeps it alive it can be put back below.
  EXPECT_EQ(layout->collectionView(), nullptr);
  EXPECT_EQ(wide->collectionView(), &view);
  EXPECT_EQ(view.cellForItem({0, 2})->frame(), Rect(0, 100, 300, 50));
  EXPECT_EQ(view.visibleCells().size(), 8u);

  view.setCollectionViewLayout(layout, true);
  // This change is animated, so the frames are compared only once the clock has run past the
  // animation.
  clock.advance(1);
  EXPECT_EQ(view.cellForItem({0, 2})->frame(), Rect(200, 0, 100, 100));
}

} // namespace
} // namespace platform::ui
