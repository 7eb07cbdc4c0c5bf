#include "platform/ui/table_view.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <gtest/gtest.h>

#include "platform/ui/animator.h"
#include "platform/ui/control.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

/// A row that remembers what it shows; counts how many were made and reused.
class TextCell : public TableViewCell {
public:
  explicit TextCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) { ++made; }
  void prepareForReuse() override {
    TableViewCell::prepareForReuse();
    ++reused;
    text.clear();
  }
  std::string text;
  static inline int made = 0;
  static inline int reused = 0;
};

/// A block with a fixed intrinsic height, pinned inside a self-sizing row.
class Block : public View {
public:
  explicit Block(double height) : height_(height) { setTranslatesAutoresizingMaskIntoConstraints(false); }
  Size intrinsicContentSize() const override { return {100, height_}; }

private:
  double height_;
};

/// Rows of texts in sections; a text's length sets a self-sizing row's height.
class Rows : public TableViewDataSource {
public:
  std::int64_t numberOfSections(TableView&) override { return static_cast<std::int64_t>(sections.size()); }
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t section) override {
    return static_cast<std::int64_t>(sections[section].size());
  }
  TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    auto* cell = static_cast<TextCell*>(table.dequeueReusableCell("text", indexPath));
    cell->text = sections[indexPath.section][indexPath.row];
    if (selfSizing && cell->contentView()->subviews().empty()) {
      auto* block = new Block(static_cast<double>(cell->text.size()) * 10);
      cell->contentView()->addSubview(block);
      LayoutConstraint::activate(
          {block->topAnchor().constraintEqualTo(cell->contentView()->topAnchor(), 8),
           block->bottomAnchor().constraintEqualTo(cell->contentView()->bottomAnchor(), -8),
           block->leadingAnchor().constraintEqualTo(cell->contentView()->leadingAnchor())});
    }
    cell->setAccessoryType(accessory);
    return cell;
  }
  std::optional<std::string> titleForHeaderInSection(TableView&, std::int64_t section) override {
    return section < static_cast<std::int64_t>(headers.size()) ? headers[section] : std::nullopt;
  }
  bool canEditRowAt(TableView&, IndexPath indexPath) override { return indexPath.row != lockedRow; }
  bool canMoveRowAt(TableView&, IndexPath indexPath) override { return indexPath.row != lockedRow; }
  void moveRowAt(TableView&, IndexPath from, IndexPath to) override {
    auto& rows = sections[from.section];
    const std::string moved = rows[from.row];
    rows.erase(rows.begin() + from.row);
    rows.insert(rows.begin() + to.row, moved);
    moves.push_back({from, to});
  }

  std::vector<std::vector<std::string>> sections;
  std::vector<std::optional<std::string>> headers;
  std::vector<std::pair<IndexPath, IndexPath>> moves;
  TableViewCell::AccessoryType accessory = TableViewCell::AccessoryType::none;
  std::int64_t lockedRow = -1;
  bool selfSizing = false;
};

class Recorder : public TableViewDelegate {
public:
  std::optional<double> heightForRowAt(TableView&, IndexPath indexPath) override {
    if (rowHeights.empty()) return std::nullopt;
    return rowHeights[indexPath.row % rowHeights.size()];
  }
  void didSelectRowAt(TableView&, IndexPath indexPath) override {
    events.push_back(describe("select", indexPath));
  }
  void didDeselectRowAt(TableView&, IndexPath indexPath) override {
    events.push_back(describe("deselect", indexPath));
  }
  void accessoryButtonTappedForRowWith(TableView&, IndexPath indexPath) override {
    events.push_back(describe("detail", indexPath));
  }
  std::optional<SwipeActionsConfiguration>
  trailingSwipeActionsConfigurationForRowAt(TableView&, IndexPath indexPath) override {
    if (!swipe) return std::nullopt;
    SwipeActionsConfiguration configuration;
    for (const char* title : {"Delete", "Menu"}) {
      auto action = std::make_shared<SwipeAction>(
          SwipeAction::Style::normal, title,
          [this, indexPath](SwipeAction& action, View&, SwipeAction::Completion completion) {
            events.push_back(describe(action.title(), indexPath));
            if (completeActions) completion(true);
          });
      configuration.actions.push_back(action);
    }
    configuration.actions[0]->setBackgroundColor(graphics::Color::fromRgb255(195, 62, 55));
    configuration.performsFirstActionWithFullSwipe = fullSwipe;
    return configuration;
  }

  View* viewForFooterInSection(TableView&, std::int64_t section) override {
    return section == footerSection ? new View(Rect(0, 0, 10, 52)) : nullptr;
  }
  std::optional<double> heightForHeaderInSection(TableView&, std::int64_t section) override {
    return section == 1 ? headerHeightOfSecond : std::nullopt;
  }

  static std::string describe(const std::string& what, IndexPath indexPath) {
    return what + " " + std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
  }

  std::vector<std::string> events;
  std::vector<double> rowHeights;
  bool swipe = false;
  bool fullSwipe = true;
  bool completeActions = false;
  std::int64_t footerSection = -1;
  std::optional<double> headerHeightOfSecond;
};

std::vector<std::string> numbered(int count, const std::string& prefix = "row ") {
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(prefix + std::to_string(i));
  return rows;
}

class TableViewTest : public testing::Test {
protected:
  TableViewTest() {
    TextCell::made = TextCell::reused = 0;
    window->addSubview(table);
    table->registerClass<TextCell>("text");
    table->setDelegate(&recorder);
    table->setDataSource(&rows);
  }
  ~TableViewTest() override { EXPECT_TRUE(table->isConsistent()); }

  void load(std::vector<std::vector<std::string>> sections) {
    rows.sections = std::move(sections);
    table->reloadData();
  }
  std::string textAt(IndexPath indexPath) const {
    auto* cell = static_cast<TextCell*>(table->cellForRow(indexPath));
    return cell ? cell->text : "(none)";
  }
  /// Every on-screen cell shows its own row and sits on it.
  void expectCellsMatchRows() const {
    for (const IndexPath& indexPath : table->indexPathsForVisibleRows()) {
      EXPECT_EQ(textAt(indexPath), rows.sections[indexPath.section][indexPath.row]);
      EXPECT_EQ(table->cellForRow(indexPath)->frame(), table->rectForRow(indexPath));
    }
  }
  /// A point in the middle of a row, in window coordinates.
  Point middleOf(IndexPath indexPath) const {
    const Rect row = table->rectForRow(indexPath);
    return table->convertPoint({row.midX(), row.midY()}, window.get());
  }

  TestClock clock;
  Rows rows;
  Recorder recorder;
  std::unique_ptr<View> window = std::make_unique<View>(Rect(0, 0, 320, 480));
  TableView* table = new TableView(Rect(0, 0, 320, 480)); // owned by the window
};

TEST_F(TableViewTest, ScrollingTenThousandRowsMakesOnlyTheCellsOnScreen) {
  load({numbered(10000)});
  const int onScreen = 480 / 44 + 1; // 11 rows and a part
  EXPECT_EQ(TextCell::made, onScreen);
  EXPECT_EQ(table->contentSize(), Size(320, 440000));
  EXPECT_EQ(table->cellForRow({0, 50}), nullptr);
  EXPECT_EQ(table->cellForRow({0, 20000}), nullptr);
  // Steps shorter than the screen, so that every row comes into view once.
  for (double y = 0; y <= table->maximumContentOffset().y; y += 431)
    table->setContentOffset({0, y});
  EXPECT_LE(TextCell::made, onScreen + 1); // a row more when two rows are cut at both edges
  EXPECT_GT(TextCell::reused, 9000);
  table->setContentOffset(table->maximumContentOffset());
  EXPECT_EQ(textAt({0, 9999}), "row 9999");
  EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, RowHeightsComeFromTheDelegateOrTheTable) {
  recorder.rowHeights = {30, 60, 90};
  load({numbered(6)});
  const std::vector<Rect> expected = {{0, 0, 320, 30},   {0, 30, 320, 60},  {0, 90, 320, 90},
                                      {0, 180, 320, 30}, {0, 210, 320, 60}, {0, 270, 320, 90}};
  for (std::int64_t row = 0; row < 6; ++row)
    EXPECT_EQ(table->rectForRow({0, row}), expected[row]);
  EXPECT_EQ(table->contentSize().height, 360);
  EXPECT_EQ(table->indexPathForRowAt({10, 100}), (IndexPath{0, 2}));
  EXPECT_EQ(table->indexPathForRowAt({10, 400}), std::nullopt);
  recorder.rowHeights.clear();
  table->setRowHeight(50);
  table->reloadData();
  EXPECT_EQ(table->contentSize().height, 300);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, SelfSizingRowsTakeTheirContentsHeightOnceShown) {
  rows.selfSizing = true;
  table->setRowHeight(TableView::automaticDimension);
  table->setEstimatedRowHeight(40);
  load({{"ab", "abcdef", "a", "abcd"}, numbered(200)});
  // 8 + 10 per character + 8.
  EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 0, 320, 36));
  EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 36, 320, 76));
  EXPECT_EQ(table->rectForRow({0, 2}), Rect(0, 112, 320, 26));
  EXPECT_EQ(table->rectForRow({0, 3}), Rect(0, 138, 320, 56));
  // Rows far below are still at the estimate.
  EXPECT_EQ(table->rectForRow({1, 199}).height(), 40);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, DequeueReusesPooledCellsAndFallsBackToRegistrations) {
  load({numbered(40)});
  EXPECT_EQ(table->dequeueReusableCell("unknown"), nullptr);
  std::unique_ptr<TableViewCell> plain(table->dequeueReusableCell("unknown", {0, 0}));
  EXPECT_EQ(plain->reuseIdentifier(), "unknown");
  EXPECT_EQ(dynamic_cast<TextCell*>(plain.get()), nullptr);

  int built = 0;
  table->registerNib(
      [&built](const std::string& reuse) -> TableViewCell* {
        ++built;
        auto* cell = new TableViewCell(reuse);
        cell->contentView()->addSubview(new View(Rect(0, 0, 10, 10)));
        return cell;
      },
      "built");
  std::unique_ptr<TableViewCell> fromBuilder(table->dequeueReusableCell("built"));
  EXPECT_EQ(built, 1);
  EXPECT_EQ(fromBuilder->contentView()->subviews().size(), 1u);

  // Rows that went away leave their cells in the pool; the next dequeue hands one out again,
  // prepared for reuse, instead of making a new one.
  const std::vector<TableViewCell*> before = table->visibleCells();
  load({numbered(3)});
  const int madeBefore = TextCell::made;
  const int reusedBefore = TextCell::reused;
  auto* pooled = static_cast<TextCell*>(table->dequeueReusableCell("text"));
  EXPECT_NE(std::find(before.begin(), before.end(), pooled), before.end());
  EXPECT_EQ(TextCell::made, madeBefore);
  EXPECT_EQ(TextCell::reused, reusedBefore + 1);
  EXPECT_TRUE(pooled->text.empty());
  table->reloadData(); // the dequeued cell was never shown: put it back by reloading
}

TEST_F(TableViewTest, HeadersAndFootersFollowTheStyle) {
  rows.headers = {"First", std::nullopt};
  load({numbered(2), numbered(2)});
  EXPECT_NE(table->headerViewForSection(0), nullptr);
  EXPECT_EQ(table->headerViewForSection(1), nullptr);
  EXPECT_EQ(table->headerViewForSection(0)->frame(), Rect(0, 0, 320, 28));
  EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 28, 320, 44));
  EXPECT_EQ(table->rectForRow({1, 0}), Rect(0, 116, 320, 44)); // untitled plain section: no header

  // The delegate's views keep their own height unless the delegate gives one.
  recorder.footerSection = 0;
  recorder.headerHeightOfSecond = 12;
  table->reloadData();
  EXPECT_EQ(table->footerViewForSection(0)->frame(), Rect(0, 28 + 88, 320, 52));
  EXPECT_EQ(table->rectForRow({1, 0}).minY(), 28 + 88 + 52 + 12);
  recorder.footerSection = -1;
  recorder.headerHeightOfSecond.reset();

  auto* grouped = new TableView(Rect(0, 0, 320, 480), TableView::Style::grouped);
  window->addSubview(grouped);
  grouped->registerClass<TextCell>("text");
  grouped->setDataSource(&rows);
  grouped->reloadData();
  // Titled header 38, untitled footers and headers 18.
  EXPECT_EQ(grouped->rectForRow({0, 0}).minY(), 38);
  EXPECT_EQ(grouped->rectForRow({1, 0}).minY(), 38 + 88 + 18 + 18);
  EXPECT_EQ(grouped->contentSize().height, 38 + 88 + 18 + 18 + 88 + 18);
  EXPECT_TRUE(grouped->isConsistent());
}

TEST_F(TableViewTest, ReloadRowsFadesTheOldCellOutAndAsksForANewOne) {
  load({numbered(5)});
  TableViewCell* old = table->cellForRow({0, 1});
  rows.sections[0][1] = "changed";
  table->reloadRows({{0, 1}}, TableView::RowAnimation::fade);
  EXPECT_EQ(textAt({0, 1}), "changed");
  EXPECT_NE(table->cellForRow({0, 1}), old);
  EXPECT_FALSE(old->isHidden()); // still fading
  clock.advance(TableView::rowAnimationSeconds + 0.01);
  EXPECT_TRUE(old->isHidden()); // back in the pool
  EXPECT_EQ(table->dequeueReusableCell("text"), old);
  table->reloadData();
}

TEST_F(TableViewTest, ReloadSectionsReadsTheSectionAgain) {
  load({numbered(3, "a"), numbered(3, "b")});
  rows.sections[1] = numbered(5, "c");
  table->reloadSections({1}, TableView::RowAnimation::automatic);
  EXPECT_EQ(table->numberOfRowsInSection(1), 5);
  EXPECT_EQ(textAt({1, 4}), "c4");
  EXPECT_EQ(textAt({0, 2}), "a2");
  clock.advance(1);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, BatchUpdatesMoveCellsAndSelectionWithTheirRows) {
  load({numbered(8)});
  TableViewCell* row5 = table->cellForRow({0, 5});
  table->selectRow(IndexPath{0, 5}, false, TableView::ScrollPosition::none);
  bool completed = false;
  table->performBatchUpdates(
      [&] {
        // Delete rows 1 and 3 (old positions), insert "new" at 0 (new position).
        rows.sections[0].erase(rows.sections[0].begin() + 3);
        rows.sections[0].erase(rows.sections[0].begin() + 1);
        rows.sections[0].insert(rows.sections[0].begin(), "new");
        table->deleteRows({{0, 1}, {0, 3}}, TableView::RowAnimation::fade);
        table->insertRows({{0, 0}}, TableView::RowAnimation::fade);
      },
      [&](bool finished) { completed = finished; });
  EXPECT_EQ(table->numberOfRowsInSection(0), 7);
  EXPECT_EQ(table->cellForRow({0, 4}), row5); // old row 5 is now row 4, same cell
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));
  EXPECT_TRUE(row5->isSelected());
  EXPECT_EQ(textAt({0, 0}), "new");
  EXPECT_FALSE(completed);
  clock.advance(TableView::rowAnimationSeconds + 0.01);
  EXPECT_TRUE(completed);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, ABatchThatDisagreesWithTheDataSourceReloadsEverything) {
  load({numbered(5)});
  rows.sections[0].push_back("one more");
  rows.sections[0].push_back("and another");
  table->insertRows({{0, 5}}, TableView::RowAnimation::none); // announces one, there are two
  EXPECT_EQ(table->numberOfRowsInSection(0), 7);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, TapsSelectByTheSelectionRules) {
  load({numbered(5)});
  window->show();
  input::tap(*table->cellForRow({0, 1}));
  input::tap(*table->cellForRow({0, 3}));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"select 0.1", "deselect 0.1", "select 0.3"}));
  EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 3}}));
  EXPECT_FALSE(table->cellForRow({0, 1})->isSelected());

  recorder.events.clear();
  table->setAllowsMultipleSelection(true);
  input::tap(*table->cellForRow({0, 0}));
  input::tap(*table->cellForRow({0, 3}));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"select 0.0", "deselect 0.3"}));
  EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 0}}));

  recorder.events.clear();
  table->setAllowsSelection(false);
  input::tap(*table->cellForRow({0, 2}));
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(TableViewTest, AControlInsideARowTakesItsTapInsteadOfTheRow) {
  load({numbered(3)});
  window->show();
  auto* button = new Control(Rect(10, 5, 80, 30));
  table->cellForRow({0, 1})->contentView()->addSubview(button); // owned by the cell
  int pressed = 0;
  button->addTarget(this, ControlEvent::touchUpInside, [&](Control&) { ++pressed; });
  input::tap(*button);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(recorder.events.empty());
  input::tap(*table->cellForRow({0, 2}));
  EXPECT_EQ(recorder.events, std::vector<std::string>{"select 0.2"});
}

TEST_F(TableViewTest, SelectionStyleNoneSelectsWithoutShading) {
  load({numbered(3)});
  auto shaded = [&](IndexPath indexPath) {
    TableViewCell* cell = table->cellForRow(indexPath);
    return cell->renderedImage().pixelColor(5, 5).alpha() > 0;
  };
  table->cellForRow({0, 0})->setSelectionStyle(TableViewCell::SelectionStyle::none);
  table->selectRow(IndexPath{0, 0}, false, TableView::ScrollPosition::none);
  EXPECT_TRUE(table->cellForRow({0, 0})->isSelected());
  EXPECT_FALSE(shaded({0, 0}));
  table->selectRow(IndexPath{0, 1}, false, TableView::ScrollPosition::none);
  EXPECT_TRUE(shaded({0, 1}));
  EXPECT_FALSE(table->cellForRow({0, 0})->isSelected()); // single selection moved
}

TEST_F(TableViewTest, DetailButtonReportsItsRowWithoutSelecting) {
  rows.accessory = TableViewCell::AccessoryType::detailButton;
  load({numbered(3)});
  window->show();
  TableViewCell* cell = table->cellForRow({0, 2});
  cell->layoutIfNeeded();
  ASSERT_NE(cell->accessoryView(), nullptr);
  EXPECT_EQ(cell->accessoryView()->frame(), Rect(320 - TableViewCell::accessoryWidth, 0, 40, 44));
  EXPECT_EQ(cell->contentView()->frame().width(), 280);
  input::tap(*cell->accessoryView());
  EXPECT_EQ(recorder.events, std::vector<std::string>{"detail 0.2"});
  EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(TableViewTest, ScrollToRowPlacesItAtTopMiddleOrBottom) {
  load({numbered(100)});
  struct Case {
    TableView::ScrollPosition position;
    IndexPath row;
    double offset;
  };
  const std::vector<Case> cases = {
      {TableView::ScrollPosition::top, {0, 20}, 880},
      {TableView::ScrollPosition::middle, {0, 20}, 880 + 22 - 240},
      {TableView::ScrollPosition::bottom, {0, 20}, 880 + 44 - 480},
      {TableView::ScrollPosition::top, {0, 99}, 4400 - 480}, // the end holds
      {TableView::ScrollPosition::middle, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    table->scrollToRow(c.row, c.position, false);
    EXPECT_EQ(table->contentOffset().y, c.offset);
    EXPECT_NE(table->cellForRow(c.row), nullptr);
  }
  table->scrollToRow({0, 50}, TableView::ScrollPosition::top, true);
  clock.advance(1);
  EXPECT_EQ(table->contentOffset().y, 2200);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, EditingShowsReorderHandlesAndDraggingOneMovesTheRow) {
  rows.lockedRow = 4;
  load({numbered(6)});
  window->show();
  table->setEditing(true);
  EXPECT_NE(table->cellForRow({0, 0})->reorderControl(), nullptr);
  EXPECT_EQ(table->cellForRow({0, 4})->reorderControl(), nullptr); // this row cannot move
  TableViewCell* moving = table->cellForRow({0, 0});
  const Point handle =
      moving->reorderControl()->convertPoint(moving->reorderControl()->bounds().center(), window.get());
  // Down by two rows and a bit: the row passes the middles of rows 1 and 2.
  input::drag(*window, handle, {handle.x, handle.y + 100}, 10, clock, 0.05);
  EXPECT_EQ(rows.moves, (std::vector<std::pair<IndexPath, IndexPath>>{{{0, 0}, {0, 2}}}));
  EXPECT_EQ(table->cellForRow({0, 2}), moving); // moved, not reloaded
  expectCellsMatchRows();
  table->setEditing(false);
  EXPECT_EQ(table->cellForRow({0, 0})->reorderControl(), nullptr);
}

TEST_F(TableViewTest, MoveRowFollowsDataMovedByCode) {
  load({numbered(4)});
  TableViewCell* last = table->cellForRow({0, 3});
  std::swap(rows.sections[0][1], rows.sections[0][3]);
  std::swap(rows.sections[0][2], rows.sections[0][3]);
  table->moveRow({0, 3}, {0, 1}); // rows: 0, 3, 1, 2
  EXPECT_EQ(table->cellForRow({0, 1}), last);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, SwipeRevealsActionsAndATappedActionRuns) {
  recorder.swipe = true;
  rows.lockedRow = 2;
  load({numbered(5)});
  window->show();
  const Point start = middleOf({0, 1});
  input::drag(*window, start, {start.x - 120, start.y}, 6, clock, 0.1);
  TableViewCell* cell = table->cellForRow({0, 1});
  ASSERT_EQ(table->indexPathForSwipedRow(), (IndexPath{0, 1}));
  ASSERT_EQ(cell->swipeActionViews().size(), 2u);
  const View* outer = cell->swipeActionViews()[0];
  EXPECT_EQ(outer->backgroundColor(), graphics::Color::fromRgb255(195, 62, 55));
  EXPECT_EQ(outer->frame().maxX(), 320); // the first action sits at the trailing edge
  EXPECT_EQ(cell->swipeOffset(), 148);   // both actions at their 74-point width
  EXPECT_EQ(cell->contentView()->frame().minX(), -148);
  EXPECT_EQ(table->contentOffset(), Point(0, 0));

  recorder.completeActions = true;
  input::tap(*cell->swipeActionViews()[1]);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Menu 0.1"});
  EXPECT_FALSE(table->indexPathForSwipedRow()); // completion closed the row
  EXPECT_EQ(cell->swipeOffset(), 0);

  // A row that cannot be edited offers nothing.
  const Point locked = middleOf({0, 2});
  input::drag(*window, locked, {locked.x - 120, locked.y}, 6, clock, 0.1);
  EXPECT_FALSE(table->indexPathForSwipedRow());
}

TEST_F(TableViewTest, FullSwipeRunsTheFirstActionUnlessTurnedOff) {
  recorder.swipe = true;
  load({numbered(5)});
  window->show();
  const Point start = middleOf({0, 0});
  input::drag(*window, {300, start.y}, {40, start.y}, 10, clock, 0.05);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Delete 0.0"});
  // The action did not call its completion: the row stays open until a tap elsewhere.
  EXPECT_TRUE(table->indexPathForSwipedRow());
  input::tap(*table->cellForRow({0, 3}));
  EXPECT_FALSE(table->indexPathForSwipedRow());
  EXPECT_EQ(recorder.events.size(), 1u); // that tap only closed the row

  recorder.events.clear();
  recorder.fullSwipe = false;
  input::drag(*window, {300, start.y}, {40, start.y}, 10, clock, 0.05);
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(table->cellForRow({0, 0})->swipeOffset(), 148); // rests open
}

TEST_F(TableViewTest, VerticalDragScrollsInsteadOfSwiping) {
  recorder.swipe = true;
  load({numbered(50)});
  window->show();
  input::drag(*window, {160, 400}, {150, 200}, 10, clock, 0.1);
  clock.advance(1);
  EXPECT_FALSE(table->indexPathForSwipedRow());
  EXPECT_GT(table->contentOffset().y, 150);
  expectCellsMatchRows();
}

} // namespace
} // namespace platform::ui
