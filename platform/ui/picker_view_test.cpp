/*
 * Tests a PickerView of 300 by 160 points against `Wheels`, a fake that serves as data source and
 * delegate at once. A test sets up the fake's fields, lets `show` attach it and force a layout
 * pass, then selects, drags, taps or turns the wheel. Results are read back three ways: the
 * selected rows, the frames of row views converted to the picker's coordinates, and the calls the
 * fake recorded. Gestures settle over time, so the shared clock is advanced a second before their
 * outcome is read.
 */
#include "platform/ui/picker_view.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

// Components of numbered titles; records what the picker asks and tells.
class Wheels : public PickerViewDataSource, public PickerViewDelegate {
public:
  std::int64_t numberOfComponentsInPickerView(PickerView&) override {
    return static_cast<std::int64_t>(rows.size());
  }
  // Indexes without a check, so `rows` needs an entry for each component the picker asks about.
  std::int64_t numberOfRowsInComponent(PickerView&, std::int64_t component) override {
    return rows[static_cast<std::size_t>(component)];
  }
  // Spells the component first, so "0:48" is row 48 of component 0; a swapped argument would show
  // up in the text.
  std::optional<std::string> titleForRow(PickerView&, std::int64_t row, std::int64_t component) override {
    return std::to_string(component) + ":" + std::to_string(row);
  }
  // Null sends the picker to the title path. Otherwise each offer is recorded, null ones too, and
  // the tag is set again on every call, so a reused view carries its new row and not the one it
  // left.
  View* viewForRow(PickerView&, std::int64_t row, std::int64_t, View* reusing) override {
    if (!customViews) return nullptr;
    offered.push_back(reusing);
    View* view = reusing ? reusing : new View;
    if (!reusing) ++made;
    view->setTag(row);
    return view;
  }
  // `rowsShown` wins over `rowHeight` and reads the picker's bounds at the moment of asking, so
  // the answer changes with the picker's size: 200 / 5 gives 40, 150 / 5 gives 30.
  std::optional<double> rowHeightForComponent(PickerView& picker, std::int64_t) override {
    if (rowsShown) return picker.bounds().height() / *rowsShown;
    return rowHeight;
  }
  // No widths at all means equal shares; once set, the list must cover each component asked about.
  std::optional<double> widthForComponent(PickerView&, std::int64_t component) override {
    if (widths.empty()) return std::nullopt;
    return widths[static_cast<std::size_t>(component)];
  }
  // Stored as (row, component), the reverse of the order in the titles.
  void didSelectRow(PickerView&, std::int64_t row, std::int64_t component) override {
    selections.emplace_back(row, component);
  }

  std::vector<std::int64_t> rows;
  std::optional<double> rowHeight;
  std::optional<double> rowsShown; // rows as a share of the picker's height, when set
  std::vector<double> widths;
  bool customViews = false;
  // Counts new views only; a view handed back for reuse leaves it alone.
  int made = 0;
  std::vector<View*> offered;
  std::vector<std::pair<std::int64_t, std::int64_t>> selections;
};

class PickerViewTest : public ::testing::Test {
protected:
  // The layout pass makes the picker load and build its row views, so fields that shape them, such
  // as `customViews`, must be set before this call.
  void show(std::vector<std::int64_t> rows) {
    wheels.rows = std::move(rows);
    picker.setDataSource(&wheels);
    picker.setDelegate(&wheels);
    picker.layoutIfNeeded();
  }
  // The middle of the band where the selected row rests, in the picker.
  Point middle(double x) const { return {x, picker.bounds().height() / 2}; }
  std::string titleOf(std::int64_t row, std::int64_t component) const {
    auto* title = dynamic_cast<Label*>(picker.viewForRow(row, component));
    return title ? title->text() : "<none>";
  }

  // Members are destroyed in reverse order: the picker goes first, while the fake it points to and
  // the clock still exist.
  TestClock clock;
  Wheels wheels;
  PickerView picker{Rect(0, 0, 300, 160)};
};

TEST_F(PickerViewTest, ComponentsRowsAndSizesComeFromDataSourceAndDelegate) {
  show({10, 3});
  EXPECT_EQ(picker.numberOfComponents(), 2);
  EXPECT_EQ(picker.numberOfRowsInComponent(0), 10);
  EXPECT_EQ(picker.numberOfRowsInComponent(1), 3);
  EXPECT_EQ(picker.numberOfRowsInComponent(2), 0);
  EXPECT_EQ(picker.rowSizeForComponent(0), (Size{150, PickerView::defaultRowHeight})) << "equal shares";

  wheels.rowHeight = 50;
  wheels.widths = {60, 90};
  // Changing the fake's fields tells the picker nothing; it keeps the old sizes until it is
  // reloaded.
  picker.reloadAllComponents();
  EXPECT_EQ(picker.rowSizeForComponent(1), (Size{90, 50}));
  // Narrower components together sit in the middle of the picker.
  EXPECT_EQ(picker.viewForRow(0, 0)->convertRect(picker.viewForRow(0, 0)->bounds(), &picker).minX(), 75);
  // The widths add up to 150, leaving 75 free on each side of 300; the second component starts at
  // 75 + 60 = 135.
  EXPECT_EQ(picker.viewForRow(0, 1)->convertRect(picker.viewForRow(0, 1)->bounds(), &picker).minX(), 135);
}

TEST_F(PickerViewTest, OnlyRowsInViewHaveViewsAndTheSelectedOneRestsInTheMiddle) {
  show({100});
  EXPECT_EQ(picker.selectedRowInComponent(0), 0);
  EXPECT_EQ(titleOf(0, 0), "0:0");
  EXPECT_EQ(titleOf(2, 0), "0:2");
  // The selected row spans 64 to 96 around the middle at 80, and rows 1 and 2 follow down to 160.
  // Row 3 would start right at the bottom edge, which does not count as in view.
  EXPECT_EQ(picker.viewForRow(3, 0), nullptr) << "160 points show the selected row and two below";

  picker.selectRow(50, 0, false);
  EXPECT_EQ(picker.selectedRowInComponent(0), 50);
  EXPECT_EQ(picker.viewForRow(0, 0), nullptr);
  View* selected = picker.viewForRow(50, 0);
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->convertRect(selected->bounds(), &picker).center(), middle(150));
  EXPECT_EQ(titleOf(48, 0), "0:48");
  EXPECT_EQ(titleOf(52, 0), "0:52");
  // Rows 48 to 52 fill 0 to 160 exactly; row 47 would end at 0 and row 53 start at 160.
  EXPECT_EQ(picker.viewForRow(47, 0), nullptr);
  EXPECT_EQ(picker.viewForRow(53, 0), nullptr);
  EXPECT_TRUE(wheels.selections.empty()) << "selecting from code tells no one";
}

// A delegate whose rows share the picker's height is asked again once the picker has its size,
// so the selected row fills the band in the middle.
TEST_F(PickerViewTest, RowHeightsFollowThePickersSizeAndTheSelectedRowFillsTheBand) {
  // With no height yet, the fake answers a row height of 0 / 5 = 0. The selection made in that
  // state must survive the later sizes.
  PickerView late{Rect(0, 0, 300, 0)};
  wheels.rows = {7};
  wheels.rowsShown = 5;
  late.setDataSource(&wheels);
  late.setDelegate(&wheels);
  late.layoutIfNeeded();
  late.selectRow(3, 0, false);
  // No reload is called here: a new frame and a layout pass must be enough for the picker to ask
  // again. At 200 the rows are 40 high and the band spans 80 to 120; at 150 they are 30 high and
  // it spans 60 to 90.
  for (const double height : {200.0, 150.0}) {
    late.setFrame(Rect(0, 0, 300, height));
    late.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(late.rowSizeForComponent(0).height, height / 5);
    View* selected = late.viewForRow(3, 0);
    ASSERT_NE(selected, nullptr);
    const Rect row = selected->convertRect(selected->bounds(), &late);
    const Rect band = late.selectionBand();
    EXPECT_DOUBLE_EQ(row.midY(), height / 2);
    EXPECT_DOUBLE_EQ(band.minY(), row.minY()) << height;
    EXPECT_DOUBLE_EQ(band.height(), row.height()) << height;
  }
}

TEST_F(PickerViewTest, TheBandBehindTheSelectedRowIsDrawn) {
  show({10});
  const Rect band = picker.selectionBand();
  // Points are used directly as pixel positions below. Row 0 is selected, so no title lies above
  // the band and the pixel there must stay fully transparent.
  const QImage pixels = picker.renderedImage();
  // Left of the centred title, inside the band and just outside it.
  const int x = static_cast<int>(band.minX()) + 4;
  EXPECT_GT(pixels.pixelColor(x, static_cast<int>(band.midY())).alpha(), 0);
  EXPECT_EQ(pixels.pixelColor(x, static_cast<int>(band.minY()) - 4).alpha(), 0);
}

TEST_F(PickerViewTest, SelectRowClampsAndIgnoresMissingComponents) {
  show({5, 0});
  struct Case {
    std::int64_t row;
    std::int64_t component;
    std::int64_t expected;
  };
  // With five rows, 99 clamps to 4 and -2 to 0. Component 1 exists but has no rows and component 7
  // does not exist; both read -1.
  const std::vector<Case> cases = {{3, 0, 3}, {99, 0, 4}, {-2, 0, 0}, {1, 1, -1}, {1, 7, -1}};
  for (const Case& c : cases) {
    picker.selectRow(c.row, c.component, false);
    EXPECT_EQ(picker.selectedRowInComponent(c.component), c.expected) << c.row << " in " << c.component;
  }
}

TEST_F(PickerViewTest, DraggingAComponentSelectsTheRowThatComesToRestAndTellsTheDelegate) {
  show({20, 20});
  const double row = PickerView::defaultRowHeight;
  // The drag goes up from 80 to 11, which is 69 points or a little over two rows of 32, so the
  // wheel must settle back to row 2. An x of 225 is the middle of the second component, which
  // spans 150 to 300.
  input::drag(picker, middle(225), {225, 80 - 2 * row - 5}, 6, clock, 0.02);
  clock.advance(1);
  EXPECT_EQ(picker.selectedRowInComponent(1), 2);
  EXPECT_EQ(picker.selectedRowInComponent(0), 0) << "the other wheel stays";
  EXPECT_EQ(wheels.selections, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 1}}));
  View* rested = picker.viewForRow(2, 1);
  ASSERT_NE(rested, nullptr);
  EXPECT_EQ(rested->convertRect(rested->bounds(), &picker).center(), middle(225));

  // A drag far past the end stops at the last row.
  input::drag(picker, middle(225), {225, 60}, 4, clock, 0.02);
  clock.advance(1);
  // The 20 points moved are more than half of a 32-point row, so the wheel goes on from 2 to 3.
  EXPECT_EQ(picker.selectedRowInComponent(1), 3);
  // 2080 points would be 65 rows, far more than the 16 left after row 3.
  input::drag(picker, middle(225), {225, -2000}, 4, clock, 0.02);
  clock.advance(1);
  EXPECT_EQ(picker.selectedRowInComponent(1), 19);
}

TEST_F(PickerViewTest, TappingARowBelowTheBandSelectsIt) {
  show({20});
  // y is 112, the centre of row 1, which spans 96 to 128. Unlike `selectRow`, a tap is reported to
  // the delegate.
  input::press(picker, {150, 80 + PickerView::defaultRowHeight});
  input::release(picker, {150, 80 + PickerView::defaultRowHeight});
  clock.advance(1);
  EXPECT_EQ(picker.selectedRowInComponent(0), 1);
  EXPECT_EQ(wheels.selections, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 0}}));
}

TEST_F(PickerViewTest, TheMouseWheelTurnsTheComponentUnderThePointerARowPerNotch) {
  show({20, 20});
  // Qt hands a real wheel event that the row under the pointer leaves on to the picker; one sent
  // by hand goes to its receiver only.
  auto turn = [&](double x, int eighths) {
    const QPointF at(x, 90);
    // Qt counts 120 units of angle to a notch, so eight eighths give 8 * 15 = 120. A negative
    // delta turns toward the user and moves to higher rows.
    QWheelEvent event(at, picker.mapToGlobal(at), QPoint(), QPoint(0, eighths * 15), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picker, &event);
    clock.advance(1);
    return event.isAccepted();
  };
  struct Case {
    const char* name;
    double x;
    int eighths; // a notch is eight
    std::int64_t left;
    std::int64_t right;
  };
  const Case cases[] = {
      {"two notches toward the user: two rows on", 225, -16, 0, 2},
      {"one back", 225, 8, 0, 1},
      {"half a notch from a trackpad waits", 225, -4, 0, 1},
      {"its other half completes the row", 225, -4, 0, 2},
      {"the other wheel turns alone", 75, -8, 1, 2},
      {"past the first row stops there", 75, 80, 0, 2},
  };
  // The cases share one picker and build on each other, so their order matters. Each event must be
  // accepted, even the half notch that moves no row and the turn that runs into the first row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(turn(c.x, c.eighths));
    EXPECT_EQ(picker.selectedRowInComponent(0), c.left);
    EXPECT_EQ(picker.selectedRowInComponent(1), c.right);
  }
  // Six turns give five entries, as the first half notch selects nothing. Two notches at once
  // report the row they end on, not the one passed.
  EXPECT_EQ(wheels.selections,
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 1}, {1, 1}, {2, 1}, {1, 0}, {0, 0}}));
  View* rested = picker.viewForRow(2, 1);
  ASSERT_NE(rested, nullptr);
  EXPECT_EQ(rested->convertRect(rested->bounds(), &picker).center(), middle(225));
}

TEST_F(PickerViewTest, RowViewsThatLeaveAreOfferedBackForReuse) {
  wheels.customViews = true;
  show({1000});
  const int shownAtOnce = wheels.made;
  // Steps of 7 exceed the five rows in view, so no row stays from one selection to the next and
  // each step needs a full set of views.
  for (std::int64_t row = 1; row < 1000; row += 7)
    picker.selectRow(row, 0, false);
  // The first layout shows fewer rows than a selection in the middle, with none above row 0, so
  // some more views are allowed for.
  EXPECT_LE(wheels.made, shownAtOnce + 6) << "views are reused, not made per row";
  EXPECT_GT(std::count_if(wheels.offered.begin(), wheels.offered.end(), [](View* v) { return v != nullptr; }),
            100);
  // The last row selected is 1 + 142 * 7 = 995; its tag shows that the view was dressed anew.
  EXPECT_EQ(picker.viewForRow(995, 0)->tag(), 995);
}

TEST_F(PickerViewTest, ReloadKeepsSelectionsWhereTheyStillFit) {
  show({10, 10});
  picker.selectRow(8, 0, false);
  picker.selectRow(4, 1, false);
  wheels.rows = {5, -3};
  picker.reloadAllComponents();
  EXPECT_EQ(picker.selectedRowInComponent(0), 4) << "clamped to the last row";
  EXPECT_EQ(picker.numberOfRowsInComponent(1), 0) << "a negative count is an empty wheel";
  EXPECT_EQ(picker.selectedRowInComponent(1), -1);

  wheels.rows = {7};
  // `rows` now has a single entry, so asking about component 1 here would index past its end.
  picker.reloadComponent(0);
  EXPECT_EQ(picker.numberOfRowsInComponent(0), 7);
  EXPECT_EQ(picker.numberOfComponents(), 2) << "only the component asked for is reloaded";
  picker.reloadAllComponents();
  EXPECT_EQ(picker.numberOfComponents(), 1);
}

TEST_F(PickerViewTest, OnlyTheSelectionLinesAreHairlines) {
  show({10, 10});
  int hairlines = 0;
  for (View* subview : picker.subviews())
    hairlines += subview->frame().height() <= 1 ? 1 : 0;
  EXPECT_EQ(hairlines, 2);
  // Two wheels and two lines make four; the band is painted by the picker itself and adds no
  // subview.
  EXPECT_EQ(picker.subviews().size(), 4u);
}

TEST_F(PickerViewTest, ANewDataSourceIsAskedAtTheFirstQuestion) {
  wheels.rows = {4, 6};
  picker.setDataSource(&wheels);
  picker.setDelegate(&wheels);
  EXPECT_EQ(picker.numberOfComponents(), 2) << "no layout pass needed";
  // Selects before any layout pass has run, so the rows must already be loaded for 5 to be in
  // range, and the pass below must not load them afresh at row 0.
  picker.selectRow(5, 1, false);
  EXPECT_EQ(picker.selectedRowInComponent(1), 5);
  picker.layoutIfNeeded();
  EXPECT_EQ(picker.selectedRowInComponent(1), 5) << "the layout pass keeps the selection";
  EXPECT_NE(picker.viewForRow(5, 1), nullptr);
}

TEST_F(PickerViewTest, WithoutADataSourceThePickerIsEmpty) {
  // `show` is not called, so data source and delegate are both null.
  picker.layoutIfNeeded();
  EXPECT_EQ(picker.numberOfComponents(), 0);
  EXPECT_EQ(picker.selectedRowInComponent(0), -1);
  EXPECT_EQ(picker.viewForRow(0, 0), nullptr);
}

} // namespace
} // namespace platform::ui
