#include "platform/ui/table_view.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/ui/accessible_view.h"
#include "platform/ui/animator.h"
#include "platform/ui/appearance.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/layout_engine.h"
#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

/// A row that remembers what it shows; counts how many were made, reused and measured.
class TextCell : public TableViewCell {
public:
  explicit TextCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) { ++made; }
  void prepareForReuse() override {
    TableViewCell::prepareForReuse();
    ++reused;
    text.clear();
  }
  Size sizeThatFits(Size size) const override {
    ++measured;
    return TableViewCell::sizeThatFits(size);
  }
  void layoutSubviews() override {
    TableViewCell::layoutSubviews();
    ++laidOut;
    textWhenLaidOut = text;
  }
  std::string text;
  std::string textWhenLaidOut;
  int laidOut = 0;
  static inline int made = 0;
  static inline int reused = 0;
  static inline int measured = 0;
};

constexpr double kTextInset = 16;  // each side of a wrapped text
constexpr double kTextPadding = 8; // above and below it

/// The label of many lines that fills a row's content, made on the row's first use.
Label& wrappedLabel(TableViewCell& cell) {
  View& content = *cell.contentView();
  if (!content.subviews().empty()) return *static_cast<Label*>(content.subviews().front());
  auto* label = new Label;
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  label->setNumberOfLines(0);
  content.addSubview(label);
  LayoutConstraint::activate(
      {label->topAnchor().constraintEqualTo(content.topAnchor(), kTextPadding),
       label->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -kTextPadding),
       label->leadingAnchor().constraintEqualTo(content.leadingAnchor(), kTextInset),
       label->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -kTextInset)});
  return *label;
}

/// The height a row of wrapped `text` needs in a table `width` wide, measured by a label of its own.
double wrappedRowHeight(const std::string& text, double width) {
  Label label;
  label.setNumberOfLines(0);
  label.setText(text);
  return label.sizeThatFits({width - 2 * kTextInset, 0}).height + 2 * kTextPadding;
}

/// Texts of one to many lines; every fifth one is short enough for one line at any width used here.
std::vector<std::string> paragraphs(int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    std::string text = "row " + std::to_string(i);
    for (int word = 0; word < 8 * (i % 5); ++word)
      text += " owlbear";
    texts.push_back(text);
  }
  return texts;
}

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
    auto* cell = &table.dequeue<TextCell>("text", indexPath);
    cell->text = sections[indexPath.section][indexPath.row];
    if (wrapsText) {
      Label& label = wrappedLabel(*cell);
      label.setFont(font);
      label.setText(cell->text);
      for (const auto& constraint : LayoutEngine::shared().constraintsOf(&label))
        if (constraint->terms().front().anchor.attribute() == LayoutAttribute::top)
          constraint->setConstant(topPadding);
    }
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
  bool wrapsText = false;
  graphics::Font font = graphics::Font::system(17); // a label's own
  double topPadding = kTextPadding;                 // above a wrapped text
};

class TableRecorder : public TableViewDelegate {
public:
  std::optional<double> heightForRowAt(TableView&, IndexPath indexPath) override {
    ++rowHeightsAsked;
    if (rowHeights.empty()) return std::nullopt;
    return rowHeights[indexPath.row % rowHeights.size()];
  }
  std::optional<double> heightForRowsInSection(TableView&, std::int64_t section) override {
    return section == sharedHeightSection ? sharedHeight : std::nullopt;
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

  std::unique_ptr<View> viewForFooterInSection(TableView&, std::int64_t section) override {
    return section == footerSection ? std::make_unique<View>(Rect(0, 0, 10, 52)) : nullptr;
  }
  std::optional<double> heightForHeaderInSection(TableView&, std::int64_t section) override {
    return section == 1 ? headerHeightOfSecond : std::nullopt;
  }

  static std::string describe(const std::string& what, IndexPath indexPath) {
    return what + " " + std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
  }

  std::vector<std::string> events;
  std::vector<double> rowHeights;
  int rowHeightsAsked = 0;
  std::optional<double> sharedHeight; // for every row of `sharedHeightSection`
  std::int64_t sharedHeightSection = 0;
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

class TableViewTest : public ::testing::Test {
protected:
  TableViewTest() {
    TextCell::made = TextCell::reused = TextCell::measured = 0;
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
  TableRecorder recorder;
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

TEST_F(TableViewTest, ASharedRowHeightIsAskedOncePerSectionNotRowByRow) {
  // Section 0 shares one height; section 1 asks row by row.
  recorder.rowHeights = {30, 90};
  recorder.sharedHeight = 60;
  load({numbered(5000), numbered(4)});
  EXPECT_EQ(recorder.rowHeightsAsked, 4);
  EXPECT_EQ(table->rectForRow({0, 4999}), Rect(0, 4999 * 60, 320, 60));
  EXPECT_EQ(table->rectForRow({1, 1}), Rect(0, 5000 * 60 + 30, 320, 90));
  EXPECT_EQ(table->contentSize().height, 5000 * 60 + 240);
  expectCellsMatchRows();
  // A shared automatic height: every row of the section sizes itself as it comes on screen.
  rows.selfSizing = true;
  recorder.sharedHeight = TableView::automaticDimension;
  load({{"a", "bbbbbbbbbb"}});
  EXPECT_EQ(table->rectForRow({0, 0}).height(), 26); // 10 points a letter and 8 above and below
  EXPECT_EQ(table->rectForRow({0, 1}).height(), 116);
  EXPECT_EQ(recorder.rowHeightsAsked, 4);
}

// A list reloaded again and again with other rows (a search at each keystroke): every reload places
// each row anew, whether its rows share one height or come one by one, with nothing of the rows
// before it left over.
TEST_F(TableViewTest, EachReloadPlacesItsOwnRowsWithNothingOfTheRowsBefore) {
  struct Probe {
    IndexPath row;
    Rect rect;
  };
  struct Step {
    const char* what;
    std::vector<std::vector<std::string>> sections;
    std::optional<double> sharedHeight; // of section 0; the others ask row by row
    std::vector<double> rowHeights;     // row by row, in turn
    double offset;
    double contentHeight;
    std::vector<Probe> probes;
    double pointY;
    IndexPath rowAtPoint;
    std::pair<std::int64_t, std::int64_t> onScreen; // of section 0, from and to (past the end)
  };
  const std::vector<Step> steps = {
      {"many rows of one height",
       {numbered(10000)},
       60,
       {},
       0,
       600000,
       {{{0, 9999}, {0, 599940, 320, 60}}, {{0, 1}, {0, 60, 320, 60}}},
       120,
       {0, 2},
       {0, 8}},
      {"a few rows one by one",
       {numbered(5)},
       std::nullopt,
       {30, 90},
       0,
       270,
       {{{0, 1}, {0, 30, 320, 90}}, {{0, 4}, {0, 240, 320, 30}}},
       150,
       {0, 3},
       {0, 5}},
      {"more rows of another height, scrolled far down",
       {numbered(20000)},
       44,
       {},
       440022,
       880000,
       {{{0, 19999}, {0, 879956, 320, 44}}, {{0, 10000}, {0, 440000, 320, 44}}},
       440000,
       {0, 10000},
       {10000, 10012}},
      {"fewer rows than the offset below them, in two sections",
       {numbered(3), numbered(4)},
       50,
       {30, 90},
       0,
       28 + 150 + 28 + 240,
       {{{0, 2}, {0, 128, 320, 50}}, {{1, 0}, {0, 206, 320, 30}}, {{1, 3}, {0, 356, 320, 90}}},
       236,
       {1, 1},
       {0, 3}},
      {"one row", {numbered(1)}, 60, {}, 0, 60, {{{0, 0}, {0, 0, 320, 60}}}, 59, {0, 0}, {0, 1}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    recorder.sharedHeight = step.sharedHeight;
    recorder.rowHeights = step.rowHeights;
    rows.headers.assign(step.sections.size() > 1 ? step.sections.size() : 0, std::string("Kind"));
    load(step.sections);
    table->setContentOffset({0, step.offset});
    EXPECT_EQ(table->contentOffset().y, std::min(step.offset, table->maximumContentOffset().y));
    EXPECT_EQ(table->contentSize().height, step.contentHeight);
    for (const Probe& probe : step.probes)
      EXPECT_EQ(table->rectForRow(probe.row), probe.rect) << probe.row.section << "." << probe.row.row;
    EXPECT_EQ(table->indexPathForRowAt({10, step.pointY}), step.rowAtPoint);
    std::vector<IndexPath> expected;
    for (std::int64_t row = step.onScreen.first; row < step.onScreen.second; ++row)
      expected.push_back({0, row});
    std::vector<IndexPath> shown;
    for (const IndexPath& indexPath : table->indexPathsForVisibleRows())
      if (indexPath.section == 0) shown.push_back(indexPath);
    EXPECT_EQ(shown, expected);
    expectCellsMatchRows();
    EXPECT_TRUE(table->isConsistent());
  }
}

// Self-sizing rows measured in one load leave nothing behind in the next, of another shared height,
// and sizing themselves again when they come back.
TEST_F(TableViewTest, MeasuredRowsLeaveNoHeightToTheNextReload) {
  rows.selfSizing = true;
  recorder.sharedHeight = TableView::automaticDimension;
  load({{"ab", "abcdef", "a"}});
  EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 36, 320, 76)); // 8 + 10 per character + 8
  rows.selfSizing = false;
  recorder.sharedHeight = 50;
  load({numbered(4)});
  for (std::int64_t row = 0; row < 4; ++row)
    EXPECT_EQ(table->rectForRow({0, row}), Rect(0, 50.0 * static_cast<double>(row), 320, 50));
  EXPECT_EQ(table->contentSize().height, 200);
  rows.selfSizing = true;
  recorder.sharedHeight = TableView::automaticDimension;
  load({{"ab", "abcdef"}});
  EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 0, 320, 36));
  EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 36, 320, 76));
  EXPECT_EQ(table->contentSize().height, 112);
  expectCellsMatchRows();
}

TEST_F(TableViewTest, PreparedCellsAreTheOnesTheFirstRowsShow) {
  load({});
  table->prepareCells("text", 12);
  table->prepareCells("unregistered", 3); // nothing to build it from
  EXPECT_EQ(TextCell::made, 12);
  EXPECT_TRUE(table->isConsistent()); // pooled, hidden, the table's
  load({numbered(40)});
  const int onScreen = 480 / 44 + 1;
  EXPECT_EQ(TextCell::made, 12);
  EXPECT_EQ(TextCell::reused, onScreen);
  expectCellsMatchRows();
  // The cells on screen count: enough are held already.
  table->prepareCells("text", 12);
  EXPECT_EQ(TextCell::made, 12);
  table->prepareCells("text", 14);
  EXPECT_EQ(TextCell::made, 14);
}

// The first show of a view has Qt make its object for a screen reader, reader or not: prepared
// cells have theirs made ahead, so that the first rows shown make none; cells made for the rows
// make theirs as they show.
TEST_F(TableViewTest, PreparedCellsShowWithoutMakingObjectsForAReader) {
  struct Case {
    const char* name;
    std::size_t prepared;
    bool objectsMadeAsTheRowsShow;
  };
  for (const Case& shown : {Case{"prepared", 12, false}, Case{"none prepared", 0, true}}) {
    SCOPED_TRACE(shown.name);
    auto* shownTable = new TableView(Rect(0, 0, 320, 480));
    View shownWindow(Rect(0, 0, 320, 480));
    shownWindow.addSubview(shownTable);
    shownTable->registerClass<TextCell>("text");
    shownTable->setDataSource(&rows);
    shownWindow.show();
    rows.sections = {};
    shownTable->reloadData();
    shownTable->prepareCells("text", shown.prepared);
    const std::size_t before = accessibleObjectsMadeForViews();
    rows.sections = {numbered(40)};
    shownTable->reloadData();
    EXPECT_EQ(accessibleObjectsMadeForViews() > before, shown.objectsMadeAsTheRowsShow);
    EXPECT_EQ(shownTable->indexPathsForVisibleRows().size(), 480U / 44 + 1);
  }
}

// Prepared cells wait in the pool laid out at the table's width and row height, so that the first
// rows shown only move them into place; a table without a width yet leaves them as they are made.
TEST_F(TableViewTest, PreparedCellsWaitLaidOutAtARowsSize) {
  const auto pooledCells = [this] {
    std::vector<TextCell*> cells;
    for (View* view : table->subviews())
      if (auto* cell = dynamic_cast<TextCell*>(view)) cells.push_back(cell);
    return cells;
  };
  table->setRowHeight(60);
  load({});
  table->prepareCells("text", 3);
  ASSERT_EQ(pooledCells().size(), 3U);
  for (TextCell* cell : pooledCells()) {
    EXPECT_TRUE(cell->isHidden());
    EXPECT_EQ(cell->frame(), Rect(0, 0, 320, 60));
    EXPECT_EQ(cell->contentView()->frame(), Rect(0, 0, 320, 60));
    EXPECT_EQ(cell->laidOut, 1);
  }
  load({numbered(2)});
  EXPECT_EQ(TextCell::made, 3);
  expectCellsMatchRows();

  TableView narrow(Rect(0, 0, 0, 480));
  narrow.registerClass<TextCell>("text");
  narrow.setDataSource(&rows);
  narrow.prepareCells("text", 1);
  for (View* view : narrow.subviews())
    if (auto* cell = dynamic_cast<TextCell*>(view)) EXPECT_EQ(cell->laidOut, 0);
}

// A prepared cell is dressed as a typical row before its one layout; the rows shown in it later
// take their own contents.
TEST_F(TableViewTest, PreparedCellsAreDressedBeforeTheirLayout) {
  table->setRowHeight(60);
  load({});
  table->prepareCells<TextCell>("text", 3, [](TextCell& cell) { cell.text = "typical"; });
  std::vector<std::string> laidOutWith;
  for (View* view : table->subviews())
    if (auto* cell = dynamic_cast<TextCell*>(view)) {
      EXPECT_EQ(cell->laidOut, 1);
      laidOutWith.push_back(cell->textWhenLaidOut);
    }
  EXPECT_EQ(laidOutWith, std::vector<std::string>(3, "typical"));
  load({numbered(2)});
  EXPECT_EQ(TextCell::made, 3);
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

/// Tables of rows with wrapped text.
class WrappedRowsTest : public TableViewTest {
protected:
  WrappedRowsTest() {
    rows.wrapsText = true;
    table->setRowHeight(TableView::automaticDimension);
  }
  void resize(double width, double height = 480) {
    table->setFrame({0, 0, width, height});
    table->layoutIfNeeded();
  }
  /// Every on-screen row is as tall as its text needs at the table's width, and its label shows
  /// the whole text.
  void expectVisibleRowsFitTheirText() const {
    const double width = table->bounds().width();
    for (const IndexPath& indexPath : table->indexPathsForVisibleRows()) {
      const std::string& text = rows.sections[indexPath.section][indexPath.row];
      const double height = wrappedRowHeight(text, width);
      EXPECT_EQ(table->rectForRow(indexPath).height(), height) << text << " at width " << width;
      const Rect label = wrappedLabel(*table->cellForRow(indexPath)).frame();
      EXPECT_EQ(label.size, Size(width - 2 * kTextInset, height - 2 * kTextPadding)) << text;
    }
    expectCellsMatchRows();
  }
  /// The table's rows and on-screen cells are those of a new table over the same rows.
  void expectSameAsAFreshTable() {
    View freshWindow(window->frame());
    auto* fresh = new TableView(table->frame()); // owned by its window
    freshWindow.addSubview(fresh);
    fresh->registerClass<TextCell>("text");
    fresh->setRowHeight(TableView::automaticDimension);
    fresh->setDataSource(&rows);
    fresh->layoutIfNeeded();
    EXPECT_EQ(fresh->contentSize(), table->contentSize());
    EXPECT_EQ(fresh->indexPathsForVisibleRows(), table->indexPathsForVisibleRows());
    for (const IndexPath& indexPath : table->indexPathsForVisibleRows()) {
      SCOPED_TRACE(indexPath.row);
      EXPECT_EQ(fresh->rectForRow(indexPath), table->rectForRow(indexPath));
      TableViewCell* made = fresh->cellForRow(indexPath);
      TableViewCell* shown = table->cellForRow(indexPath);
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->frame(), shown->frame());
      EXPECT_EQ(made->contentView()->frame(), shown->contentView()->frame());
      EXPECT_EQ(wrappedLabel(*made).frame(), wrappedLabel(*shown).frame());
      EXPECT_EQ(wrappedLabel(*made).font().pointSize(), wrappedLabel(*shown).font().pointSize());
    }
    fresh->setDataSource(nullptr);
  }
  /// The content offset that puts `share` of the row above the top of the visible area.
  double offsetShowing(IndexPath indexPath, double share) const {
    const Rect row = table->rectForRow(indexPath);
    return row.minY() + share * row.height() - table->contentInset().top;
  }
  /// Scrolls there; rows that come on screen above it are measured and move it, so again until it stays.
  void scrollShowing(IndexPath indexPath, double share) {
    for (int pass = 0; pass < 4 && table->contentOffset().y != offsetShowing(indexPath, share); ++pass)
      table->setContentOffset({0, offsetShowing(indexPath, share)});
    ASSERT_EQ(table->contentOffset().y, offsetShowing(indexPath, share));
  }
};

// A reload gives each row the cell that showed it last, laid out for the row's new text; cells
// pooled meanwhile stay in the table's layout and follow a new width when they show again.
TEST_F(WrappedRowsTest, AReloadGivesEachRowItsOwnCellBackLaidOutForItsNewText) {
  load({paragraphs(12)});
  std::map<IndexPath, TableViewCell*> before;
  for (const IndexPath& indexPath : table->indexPathsForVisibleRows())
    before[indexPath] = table->cellForRow(indexPath);
  ASSERT_GE(before.size(), 3u);
  std::vector<std::string> others = paragraphs(12);
  std::reverse(others.begin(), others.end());
  load({others});
  table->layoutIfNeeded();
  for (const auto& [indexPath, cell] : before)
    if (table->cellForRow(indexPath)) EXPECT_EQ(table->cellForRow(indexPath), cell) << indexPath.row;
  expectVisibleRowsFitTheirText();

  const std::size_t islands = LayoutEngine::shared().islandCount();
  load({{"one"}});
  table->layoutIfNeeded();
  EXPECT_EQ(LayoutEngine::shared().islandCount(), islands); // no solve of their own while pooled
  expectVisibleRowsFitTheirText();
  for (const double width : {240.0, 400.0}) {
    resize(width);
    load({paragraphs(12)});
    table->layoutIfNeeded();
    expectVisibleRowsFitTheirText();
    load({{"one"}});
  }
}

// A reload takes the heights that rows of the same content measured to before, whichever cell
// shows them; a row whose text, font, width or appearance differs is measured again. Either way
// the rows, their heights and their cells' layout are those of a table that measures afresh.
TEST_F(WrappedRowsTest, RowsAreMeasuredAgainOnlyWhenWhatTheirHeightComesFromChanged) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool measures;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"two rows' texts swapped", [this] { std::swap(rows.sections[0][0], rows.sections[0][1]); }, false},
      {"one text", [this] { rows.sections[0][2] += " and a wyvern"; }, true},
      {"the width", [this] { resize(240); }, true},
      {"the font", [this] { rows.font = graphics::Font::system(22); }, true},
      {"the appearance", [] { Appearance::current().setStyle(InterfaceStyle::dark); }, true},
      {"the space above the text", [this] { rows.topPadding = 20; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resize(320);
    rows.font = graphics::Font::system(17);
    rows.topPadding = kTextPadding;
    Appearance::current().setStyle(InterfaceStyle::light);
    load({paragraphs(12)});
    table->layoutIfNeeded();
    TextCell::measured = 0;
    c.change();
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(TextCell::measured > 0, c.measures);
    expectCellsMatchRows();
    expectSameAsAFreshTable();
  }
  Appearance::current().setStyle(InterfaceStyle::light);
}

TEST_F(WrappedRowsTest, NarrowingGrowsWrappedRowsAndWideningShrinksThem) {
  load({paragraphs(10)});
  const IndexPath longRow{0, 4}, shortRow{0, 0};
  std::map<double, double> longHeights;
  for (double width : {320.0, 200.0, 480.0, 320.0}) {
    resize(width);
    expectVisibleRowsFitTheirText();
    longHeights[width] = table->rectForRow(longRow).height();
    EXPECT_EQ(table->rectForRow(shortRow).height(), wrappedRowHeight("row 0", 320)) << width;
  }
  EXPECT_GT(longHeights[200], longHeights[320]);
  EXPECT_LT(longHeights[480], longHeights[320]);
}

TEST_F(WrappedRowsTest, TheRowAtTheTopStaysThereWhenTheWidthChanges) {
  struct Case {
    const char* name;
    double topInset;
    IndexPath row;
    double share; // of the row above the top of the visible area
    double width;
  };
  const std::vector<Case> cases = {
      {"narrower", 0, {0, 20}, 0, 200},
      {"wider", 0, {0, 20}, 0, 480},
      {"row partly scrolled past, narrower", 0, {0, 24}, 0.5, 200},
      {"row partly scrolled past, wider", 0, {0, 24}, 0.25, 480},
      {"below a bar, narrower", 64, {0, 23}, 0, 200},
      {"below a bar, wider", 64, {0, 22}, 0.5, 480},
  };
  load({paragraphs(60)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resize(320);
    table->setContentInset({c.topInset, 0, 0, 0});
    table->reloadData();
    scrollShowing(c.row, c.share);
    ASSERT_EQ(table->rectForRow(c.row).height(), wrappedRowHeight(rows.sections[0][c.row.row], 320));
    resize(c.width);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, offsetShowing(c.row, c.share));
    expectVisibleRowsFitTheirText();
    EXPECT_LE(table->contentOffset().y, table->maximumContentOffset().y);
  }
}

TEST_F(WrappedRowsTest, RowsOffScreenAreMeasuredAgainWhenTheyComeOnScreen) {
  load({paragraphs(60)});
  const double firstAt320 = table->rectForRow({0, 1}).height();
  table->setContentOffset(table->maximumContentOffset());
  resize(200);
  expectVisibleRowsFitTheirText();
  EXPECT_EQ(table->rectForRow({0, 1}).height(), firstAt320); // kept until it is seen again
  table->setContentOffset({0, 0});
  EXPECT_EQ(table->rectForRow({0, 1}).height(), wrappedRowHeight(rows.sections[0][1], 200));
  expectVisibleRowsFitTheirText();

  // Widening at the end of the content shrinks it: the last rows stay in view, none cut off.
  table->setContentOffset(table->maximumContentOffset());
  resize(480);
  expectVisibleRowsFitTheirText();
  EXPECT_EQ(table->contentOffset(), table->maximumContentOffset());
  EXPECT_EQ(table->indexPathsForVisibleRows().back(), (IndexPath{0, 59}));
  EXPECT_EQ(table->rectForRow({0, 59}).maxY(), table->contentSize().height);
}

TEST_F(WrappedRowsTest, OnlyAWidthChangeMeasuresSelfSizingRowsAgain) {
  struct Case {
    const char* name;
    double rowHeight;
    Size size;
    bool measures;
  };
  const std::vector<Case> cases = {
      {"self-sizing rows, height only", TableView::automaticDimension, {320, 300}, false},
      {"fixed rows, width", 60, {200, 480}, false},
      {"self-sizing rows, width", TableView::automaticDimension, {200, 480}, true},
  };
  rows.headers = {"Lair actions"};
  recorder.headerHeightOfSecond = 30;
  load({paragraphs(10), paragraphs(10)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resize(320);
    table->setRowHeight(c.rowHeight);
    table->reloadData();
    const double contentHeight = table->contentSize().height;
    TextCell::measured = 0;
    resize(c.size.width, c.size.height);
    EXPECT_EQ(TextCell::measured > 0, c.measures);
    EXPECT_EQ(table->headerViewForSection(0)->frame(), Rect(0, 0, c.size.width, 28));
    if (!c.measures) {
      EXPECT_EQ(table->contentSize().height, contentHeight);
    }
    if (c.rowHeight > 0) {
      EXPECT_EQ(table->rectForRow({0, 4}).height(), c.rowHeight);
    } else {
      expectVisibleRowsFitTheirText();
    }
  }
}

// Reloading a few rows measures and lays out those rows only: the other rows keep their cells,
// their heights and their layout; a reloaded row off screen waits until it comes on screen.
TEST_F(WrappedRowsTest, ReloadingRowsMeasuresAndLaysOutOnlyThoseRows) {
  struct Case {
    const char* name;
    std::vector<IndexPath> reloaded;
    int measured;
  };
  const std::vector<Case> cases = {
      {"one row on screen", {{0, 1}}, 1},
      {"two rows on screen", {{0, 0}, {0, 2}}, 2},
      {"a row off screen", {{0, 40}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load({paragraphs(60)});
    table->setContentOffset({0, 0});
    table->layoutIfNeeded();
    std::map<IndexPath, TableViewCell*> before;
    std::map<IndexPath, int> laidOutBefore;
    for (const IndexPath& row : table->indexPathsForVisibleRows()) {
      before[row] = table->cellForRow(row);
      laidOutBefore[row] = static_cast<TextCell*>(before[row])->laidOut;
    }
    for (const IndexPath& row : c.reloaded)
      rows.sections[0][row.row] += " and a longer tail of words that wraps onto another line";
    TextCell::measured = 0;
    table->reloadRows(c.reloaded, TableView::RowAnimation::none);
    table->layoutIfNeeded();
    EXPECT_EQ(TextCell::measured, c.measured);
    for (const auto& [row, cell] : before) {
      if (std::ranges::find(c.reloaded, row) != c.reloaded.end()) continue;
      SCOPED_TRACE(row.row);
      EXPECT_EQ(table->cellForRow(row), cell);
      EXPECT_EQ(static_cast<TextCell*>(cell)->laidOut, laidOutBefore[row]);
    }
    expectVisibleRowsFitTheirText();
    table->scrollToRow({0, 40}, TableView::ScrollPosition::top, false);
    expectVisibleRowsFitTheirText();
  }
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

// Cells faded out by an animated reload go back to the rows they left: the next reload finds each
// row's cell set up for it already.
TEST_F(TableViewTest, AnAnimatedReloadGivesEachRowTheCellThatFadedOutOfIt) {
  load({numbered(6)});
  std::map<IndexPath, TableViewCell*> first;
  for (const IndexPath& row : table->indexPathsForVisibleRows())
    first[row] = table->cellForRow(row);
  table->reloadSections({0}, TableView::RowAnimation::automatic);
  for (const auto& [row, cell] : first)
    EXPECT_NE(table->cellForRow(row), cell) << row.row; // the first cells are still fading
  clock.advance(TableView::rowAnimationSeconds + 0.01);
  table->reloadSections({0}, TableView::RowAnimation::automatic);
  for (const auto& [row, cell] : first)
    EXPECT_EQ(table->cellForRow(row), cell) << row.row;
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

TEST_F(TableViewTest, AContextMenuRequestOverARowOpensItsSwipeActions) {
  struct Case {
    const char* name;
    std::function<void(IndexPath)> request;
  };
  const std::vector<Case> cases{
      {"a right click",
       [this](IndexPath row) {
         TableViewCell* cell = table->cellForRow(row);
         const QPoint at(40, 20);
         QContextMenuEvent click(QContextMenuEvent::Mouse, at, cell->mapToGlobal(at));
         QApplication::sendEvent(cell, &click);
       }},
      {"the menu key",
       [this](IndexPath row) {
         const Point at = middleOf(row);
         QContextMenuEvent key(QContextMenuEvent::Keyboard, at.toQt().toPoint(),
                               window->mapToGlobal(at.toQt().toPoint()));
         QApplication::sendEvent(window.get(), &key);
       }},
      {"holding the mouse button",
       [this](IndexPath row) {
         input::press(*window, middleOf(row));
         clock.advance(0.6);
         input::release(*window, middleOf(row));
       }},
  };
  recorder.swipe = true;
  rows.lockedRow = 2;
  load({numbered(5)});
  window->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.events.clear();
    c.request({0, 1});
    ASSERT_EQ(table->indexPathForSwipedRow(), (IndexPath{0, 1}));
    TableViewCell* cell = table->cellForRow({0, 1});
    EXPECT_EQ(cell->swipeOffset(), 148); // open as far as a swipe leaves it
    ASSERT_EQ(cell->swipeActionViews().size(), 2u);
    EXPECT_TRUE(recorder.events.empty()) << "opening runs nothing";

    c.request({0, 3}); // another row: the first one closes
    EXPECT_EQ(table->indexPathForSwipedRow(), (IndexPath{0, 3}));
    EXPECT_EQ(cell->swipeOffset(), 0);

    c.request({0, 2}); // a row that offers no actions
    EXPECT_FALSE(table->indexPathForSwipedRow());

    c.request({0, 1});
    recorder.completeActions = true;
    input::tap(*table->cellForRow({0, 1})->swipeActionViews()[1]);
    recorder.completeActions = false;
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Menu 0.1"});
    EXPECT_FALSE(table->indexPathForSwipedRow());
  }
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

TEST_F(TableViewTest, TheMouseWheelScrollsTheRowsAndBringsInTheirCells) {
  load({numbered(50)});
  window->show();
  const QPointF at(160, 200);
  QWheelEvent wheel(at, table->mapToGlobal(at), QPoint(), QPoint(0, -3 * 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(table, &wheel);
  EXPECT_TRUE(wheel.isAccepted());
  EXPECT_EQ(table->contentOffset(), Point(0, 3 * ScrollView::wheelStep));
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 3})); // 144 points: rows of 44
  expectCellsMatchRows();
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

TEST_F(TableViewTest, TableHeaderAndFooterViewsFrameTheSections) {
  table->setTableHeaderView(std::make_unique<View>(Rect(0, 0, 10, 60)));
  table->setTableFooterView(std::make_unique<View>(Rect(0, 0, 10, 30)));
  load({numbered(2), numbered(1)});
  EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 60, 320, 44));
  EXPECT_EQ(table->rectForRow({1, 0}), Rect(0, 148, 320, 44));
  EXPECT_EQ(table->tableHeaderView()->frame(), Rect(0, 0, 320, 60));
  EXPECT_EQ(table->tableFooterView()->frame(), Rect(0, 192, 320, 30));
  EXPECT_EQ(table->contentSize().height, 222);
  EXPECT_EQ(table->indexPathForRowAt({10, 30}), std::nullopt);
  EXPECT_EQ(table->indexPathForRowAt({10, 70}), (IndexPath{0, 0}));
  expectCellsMatchRows();

  // A new header replaces (and deletes) the old one and moves the rows with it.
  QPointer<View> old = table->tableHeaderView();
  table->setTableHeaderView(std::make_unique<View>(Rect(0, 0, 10, 20)));
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 20, 320, 44));
  EXPECT_EQ(table->tableFooterView()->frame(), Rect(0, 152, 320, 30));
  table->setTableFooterView(nullptr);
  EXPECT_EQ(table->contentSize().height, 152);
  expectCellsMatchRows();
}

/// Hands out a new header per section and keeps watching the ones it gave.
class HeaderGiver : public TableViewDelegate {
public:
  std::unique_ptr<View> viewForHeaderInSection(TableView&, std::int64_t) override {
    auto header = std::make_unique<View>(Rect(0, 0, 10, 24));
    given.emplace_back(header.get());
    return header;
  }
  std::vector<QPointer<View>> given;
};

TEST_F(TableViewTest, SectionHeadersBelongToTheTableFromTheMomentTheyAreGiven) {
  HeaderGiver giver;
  table->setDelegate(&giver);
  load({numbered(1), numbered(1)});
  ASSERT_EQ(giver.given.size(), 2u);
  EXPECT_EQ(table->headerViewForSection(1), giver.given[1].data());
  EXPECT_EQ(table->rectForRow({1, 0}).minY(), 24 + 44 + 24);

  // A reload asks for new headers and deletes the old ones; the table's end deletes the rest.
  table->reloadData();
  ASSERT_EQ(giver.given.size(), 4u);
  EXPECT_TRUE(giver.given[0].isNull() && giver.given[1].isNull());
  EXPECT_EQ(table->headerViewForSection(0), giver.given[2].data());
  table->setDelegate(&recorder);
  window.reset();
  EXPECT_TRUE(giver.given[2].isNull() && giver.given[3].isNull());
  table = new TableView; // for the fixture's final check
  window = std::make_unique<View>();
  window->addSubview(table);
  rows.sections.clear();
}

TEST_F(TableViewTest, DequeueGivesTheRegisteredCellClass) {
  load({numbered(1)});
  TextCell& cell = table->dequeue<TextCell>("text", {0, 0});
  EXPECT_EQ(cell.reuseIdentifier(), "text");
  delete &cell;
}

TEST_F(TableViewTest, AVisibleCellIsGivenAsItsClassOnlyWhileItsRowIsOnScreen) {
  class OtherCell : public TableViewCell {};
  load({numbered(40)});
  TextCell* first = table->visibleCell<TextCell>({0, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, table->cellForRow({0, 0}));
  EXPECT_EQ(first->text, "row 0");
  EXPECT_EQ(table->visibleCell<OtherCell>({0, 0}), nullptr);
  EXPECT_EQ(table->visibleCell<TextCell>({0, 30}), nullptr);
  EXPECT_EQ(table->visibleCell<TextCell>({1, 0}), nullptr);
  table->setContentOffset({0, 30 * 44});
  EXPECT_EQ(table->visibleCell<TextCell>({0, 0}), nullptr);
  ASSERT_NE(table->visibleCell<TextCell>({0, 30}), nullptr);
  EXPECT_EQ(table->visibleCell<TextCell>({0, 30})->text, "row 30");
}

// A cell of another class would be written through the wrong type: every build stops there.
TEST_F(TableViewTest, DequeueOfAnotherCellClassIsABug) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  table->registerClass<TableViewCell>("plain");
  EXPECT_DEATH(table->dequeue<TextCell>("plain", {0, 0}),
               "Programmer error: the cell registered for this identifier is of another class");
}

} // namespace
} // namespace platform::ui
