// The keys on the kinds of control the focus test's screen does not hold, keys handed to the window
// as the window system hands them over: text fields and a text view that Tab edits and typing fills,
// a grid of tiles, a picker of several wheels, a list whose rows hold buttons, a button beside a list
// (a menu's title over its rows), a paged form and a scroll view that holds controls out of view or
// moves them.
// (The modals are in the program's own keys_on_modals test, a pushed screen in the navigation one.)

#include "platform/ui/key_focus.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/static_table_data_source.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/text_view.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

using graphics::Rect;

// Nine tiles, three to a line; records what the grid tells.
class Tiles : public CollectionViewDataSource, public CollectionViewDelegate {
public:
  std::int64_t numberOfItemsInSection(CollectionView&, std::int64_t) override { return 9; }
  CollectionViewCell* cellForItemAt(CollectionView& view, IndexPath indexPath) override {
    // The name must be the one the grid's cell class was registered under.
    return &view.dequeue<CollectionViewCell>("tile", indexPath);
  }
  void didSelectItemAt(CollectionView&, IndexPath indexPath) override { selected.push_back(indexPath.row); }
  std::vector<std::int64_t> selected;
};

// An hour, a ":" that does not turn, and a minute; records what the picker tells.
class HourWheels : public PickerViewDataSource, public PickerViewDelegate {
public:
  std::int64_t numberOfComponentsInPickerView(PickerView&) override { return 3; }
  std::int64_t numberOfRowsInComponent(PickerView&, std::int64_t component) override {
    // One row is what marks the ":" as a wheel that does not turn: the arrows stop only at wheels
    // of more than one row.
    return component == 1 ? 1 : 12;
  }
  std::optional<std::string> titleForRow(PickerView&, std::int64_t row, std::int64_t) override {
    return std::to_string(row);
  }
  void didSelectRow(PickerView&, std::int64_t row, std::int64_t component) override {
    told.emplace_back(row, component);
  }
  // Each pair is the row first, then the component: {2, 2} is row 2 of the minutes.
  std::vector<std::pair<std::int64_t, std::int64_t>> told;
};

// Holds the sources that the controls are given by address, so they last through the whole test.
// SetUp runs again for each case, which opens a new window and points first at the new button; the
// sources are not reset between cases.
class KeyControlsTest : public testing::ScreenTest {
public:
  // The screen: a button first, so that the first Tab lands on it and the second on the control.
  void SetUp() override {
    openWindow(testing::ScreenSize::phone);
    first = &root().view()->add<Button>(Rect{10, 10, 80, 30});
  }

  // For the cases' steps.
  using ScreenTest::key;
  using ScreenTest::keys;
  using ScreenTest::type;
  using ScreenTest::window;
  View& screen() { return *root().view(); }
  void wait() { settle(); }

  // Goes null with its button when a screen is destroyed, so it cannot dangle between cases.
  QPointer<Button> first;
  Tiles tiles;
  HourWheels wheels;
  StaticTableDataSource rows;
};

TEST_F(KeyControlsTest, EachKeyDoesOnItsKindOfControlWhatATapOrTypingWould) {
  // build adds controls beside the button SetUp made, keys sends the keys, and check looks at the
  // outcome. A check may send more keys, which go on from the focus the earlier ones left, so the
  // order of its steps matters.
  struct Case {
    const char* name;
    std::function<void(KeyControlsTest&)> build;
    std::function<void(KeyControlsTest&)> keys;
    std::function<void(KeyControlsTest&)> check;
  };
  // The lambdas capture these by reference, because build sets them only when its case runs.
  // Several cases reuse the same pointer, and each build that does so overwrites it.
  QPointer<TextField> field;
  QPointer<TextField> nextField;
  QPointer<TextView> textView;
  QPointer<CollectionView> grid;
  QPointer<PickerView> picker;
  QPointer<TableView> list;
  std::vector<int> rowPressed;
  QPointer<Button> below;
  // Apart from the fixture's rows, which already hold three rows with buttons when the menu case
  // runs. With buttons in the rows, Tab would go into the picked row instead of leaving the list.
  StaticTableDataSource menuRows;
  QPointer<Button> onFirstPage;
  QPointer<Button> onSecondPage;
  QPointer<ScrollView> pages;
  QPointer<ScrollView> scroll;
  const Case cases[] = {
      {"Tab edits a text field, typing fills it, and Tab takes editing and the ring to the next",
       [&](KeyControlsTest& t) {
         field = &t.screen().add<TextField>(Rect{10, 60, 200, 30});
         nextField = &t.screen().add<TextField>(Rect{10, 100, 200, 30});
       },
       [&](KeyControlsTest& t) {
         // With nothing focused, the first Tab takes the first stop, the button; the second takes
         // the field and begins editing in it.
         t.keys({Qt::Key_Tab, Qt::Key_Tab});
         t.type("Mara");
         t.wait();
         // The field is editing now, so the key focus's event filter lets this Tab by and the text
         // input itself has to answer it.
         t.key(Qt::Key_Tab);
       },
       [&](KeyControlsTest&) {
         EXPECT_EQ(field->text(), "Mara");
         EXPECT_EQ(TextInputSession::current(), nextField.data());
         EXPECT_EQ(KeyFocus::focused(), nextField.data()) << "the ring follows the editing";
       }},
      {"Tab edits a text view, typing fills it, and Tab and Shift+Tab move on, typing no tab",
       [&](KeyControlsTest& t) {
         textView = &t.screen().add<TextView>(Rect{10, 60, 200, 80});
         textView->setEditable(true);
         nextField = &t.screen().add<TextField>(Rect{10, 150, 200, 30});
       },
       [&](KeyControlsTest& t) {
         t.keys({Qt::Key_Tab, Qt::Key_Tab});
         t.type("The ford");
         t.wait();
         // Looked at here and not in check, since the last Tab below moves the editing away.
         EXPECT_EQ(TextInputSession::current(), textView.data());
         // Ctrl+Tab must neither type a tab nor move on. Had it moved the editing to nextField,
         // the plain Tab after it would have left that field and the check for it would fail.
         t.key(Qt::Key_Tab, Qt::ControlModifier);
         t.key(Qt::Key_Tab);
       },
       [&](KeyControlsTest& t) {
         EXPECT_EQ(textView->text(), "The ford");
         EXPECT_EQ(TextInputSession::current(), nextField.data());
         EXPECT_EQ(KeyFocus::focused(), nextField.data());
         t.key(Qt::Key_Backtab, Qt::ShiftModifier);
         EXPECT_EQ(TextInputSession::current(), textView.data()) << "Shift+Tab goes back";
         EXPECT_EQ(KeyFocus::focused(), textView.data());
       }},
      {"Right and Down move over a grid of tiles, Return opens the tile",
       [&](KeyControlsTest& t) {
         auto layout = std::make_shared<CollectionViewFlowLayout>();
         // Tiles of 100 without spacing fill the grid's width of 300 exactly, so the lines are 0
         // to 2, 3 to 5 and 6 to 8.
         layout->setItemSize({100, 100});
         layout->setMinimumInteritemSpacing(0);
         layout->setMinimumLineSpacing(0);
         grid = &t.screen().add<CollectionView>(Rect{10, 60, 300, 300}, layout);
         grid->registerClass<CollectionViewCell>("tile");
         grid->setDataSource(&t.tiles);
         grid->setDelegate(&t.tiles);
       },
       [&](KeyControlsTest& t) {
         // The first Right only picks tile 0, as no row is picked yet; the next two reach 1 and 2.
         // Down then takes the nearest tile of the line below, 5, which lies in the same column.
         // Return taps its cell.
         t.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
                 Qt::Key_Return});
       },
       [&](KeyControlsTest& t) {
         EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 5}));
         // A single entry also shows that the arrows move the ring without selecting.
         EXPECT_EQ(t.tiles.selected, std::vector<std::int64_t>{5});
       }},
      {"Down turns a picker's wheel, Right goes to the next that turns",
       [&](KeyControlsTest& t) {
         picker = &t.screen().add<PickerView>(Rect{10, 60, 300, 160});
         picker->setDataSource(&t.wheels);
         picker->setDelegate(&t.wheels);
       },
       [&](KeyControlsTest& t) {
         // Down turns the hours from 0 to 1. Right skips component 1, which has one row, and lands
         // on 2. Down, Down and Up take the minutes to 1, 2 and back to 1.
         t.keys(
             {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
       },
       [&](KeyControlsTest& t) {
         EXPECT_EQ(picker->selectedRowInComponent(0), 1);
         EXPECT_EQ(picker->selectedRowInComponent(2), 1) << "the \":\" is passed over";
         // Each turn is told once and in order, with the way back included; going across to
         // another wheel tells nothing.
         EXPECT_EQ(t.wheels.told,
                   (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 0}, {1, 2}, {2, 2}, {1, 2}}));
       }},
      {"Tab goes through the buttons of the row the arrows picked, Space presses them",
       [&](KeyControlsTest& t) {
         list = &t.screen().add<TableView>(Rect{10, 60, 300, 200});
         for (int row = 0; row < 3; ++row) {
           auto& cell = t.rows.addRow<TableViewCell>();
           auto& done = cell.contentView()->add<Button>(Rect{200, 5, 60, 30});
           // row is captured by value, as the loop variable is gone by the time the button is
           // pressed.
           done.addTarget(&t, ControlEvent::touchUpInside,
                          [&rowPressed, row](Control&) { rowPressed.push_back(row); });
         }
         list->setDataSource(&t.rows);
       },
       [&](KeyControlsTest& t) {
         // The second Tab reaches the list with no row picked. The two Downs pick row 0 and then
         // row 1, the third Tab goes to that row's button, and Space taps it.
         t.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space});
       },
       [&](KeyControlsTest& t) {
         EXPECT_EQ(rowPressed, std::vector<int>{1});
         t.key(Qt::Key_Backtab, Qt::ShiftModifier);
         EXPECT_EQ(KeyFocus::focused(), list.data()) << "Shift+Tab goes back to the row";
         EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 1}));
         // The first Tab enters the row's button again. The second finds no further control in the
         // row, goes on from the list as a whole, and wraps round to the first button.
         t.keys({Qt::Key_Tab, Qt::Key_Tab});
         EXPECT_EQ(KeyFocus::focused(), t.first.data()) << "past the row's last button, Tab leaves the list";
       }},
      {"Down on a button just above a list goes into it at its first row, Up on one below at its last",
       [&](KeyControlsTest& t) {
         list = &t.screen().add<TableView>(Rect{10, 60, 300, 150});
         for (int row = 0; row < 3; ++row)
           menuRows.addRow<TableViewCell>();
         list->setDataSource(&menuRows);
         below = &t.screen().add<Button>(Rect{10, 230, 80, 30});
       },
       [&](KeyControlsTest& t) {
         // Entering the list clears any picked row, and the same arrow is then applied to it: Down
         // with no row picks the first, and Up the last.
         t.keys({Qt::Key_Tab, Qt::Key_Down});
       },
       [&](KeyControlsTest& t) {
         EXPECT_EQ(KeyFocus::focused(), list.data());
         EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 0}));
         // These rows hold no controls, so Tab leaves the list at once for the button below it.
         t.keys({Qt::Key_Tab, Qt::Key_Up});
         EXPECT_EQ(KeyFocus::focused(), list.data());
         EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 2}));
         // The arrows do not wrap as Tab does: at the last stop, Down finds nothing beside it and
         // the focus stays.
         t.keys({Qt::Key_Tab, Qt::Key_Down});
         EXPECT_EQ(KeyFocus::focused(), below.data()) << "no list below it: Down does nothing";
       }},
      {"Tab reaches the controls of a paged form's page on view alone",
       [&](KeyControlsTest& t) {
         pages = &t.screen().add<ScrollView>(Rect{0, 60, 320, 200});
         pages->setPagingEnabled(true);
         // Two pages of 320; the button at x 330 lies on the second.
         pages->setContentSize({640, 200});
         onFirstPage = &pages->add<Button>(Rect{10, 10, 80, 30});
         onSecondPage = &pages->add<Button>(Rect{330, 10, 80, 30});
       },
       [&](KeyControlsTest& t) {
         t.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
       },
       [&](KeyControlsTest& t) {
         EXPECT_EQ(KeyFocus::focused(), t.first.data())
             << "from the first page's button, past the second's, back to the first";
         // The focus is still on the first button. Paged scroll views are not scrolled by the
         // focus, so the page is turned here, and the next stop is now the second page's button.
         pages->setContentOffset({320, 0}, false);
         t.wait();
         t.key(Qt::Key_Tab);
         EXPECT_EQ(KeyFocus::focused(), onSecondPage.data());
       }},
      {"Tab scrolls a control a scroll view holds out of view into view, and passes one of no width",
       [&](KeyControlsTest& t) {
         scroll = &t.screen().add<ScrollView>(Rect{0, 60, 320, 100});
         scroll->setContentSize({320, 400});
         // At 300 in a view 100 high, it shows whole only at an offset from 230 to 300.
         below = &scroll->add<Button>(Rect{10, 300, 80, 30});
         // Were this a stop, it would take one of the Tabs, and the focus would not go from the
         // first button to below and straight back.
         t.screen().add<Button>(Rect{200, 10, 0, 30});
       },
       [&](KeyControlsTest& t) {
         t.keys({Qt::Key_Tab, Qt::Key_Tab});
       },
       [&](KeyControlsTest& t) {
         EXPECT_EQ(KeyFocus::focused(), below.data());
         // Both rects are in the scroll view's own coordinates, so they can be compared once it
         // has scrolled.
         const Rect shown = below->convertRect(below->bounds(), scroll);
         EXPECT_TRUE(shown.minY() >= scroll->bounds().minY() && shown.maxY() <= scroll->bounds().maxY())
             << "the scroll view shows the control the ring is on";
         t.key(Qt::Key_Tab);
         EXPECT_EQ(KeyFocus::focused(), t.first.data()) << "past the control of no width";
       }},
      {"The ring follows a control that what Space did moves",
       [&](KeyControlsTest& t) {
         scroll = &t.screen().add<ScrollView>(Rect{0, 60, 320, 200});
         scroll->setContentSize({320, 400});
         below = &scroll->add<Button>(Rect{10, 100, 80, 30});
         // Animated, so the button goes on moving after Space has been answered, and the ring has
         // to follow it from frame to frame.
         below->addTarget(&t, ControlEvent::touchUpInside, [&scroll](Control&) {
           scroll->setContentOffset({0, 80}, true);
         });
       },
       [&](KeyControlsTest& t) {
         t.keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space});
         // Lets the scroll finish; before that the control would still be on its way from 160 to
         // 80 in the window.
         t.wait();
       },
       [&](KeyControlsTest& t) {
         auto* ring = findSubview<FocusRing>(t.window());
         ASSERT_NE(ring, nullptr);
         // Converting to nullptr gives window coordinates, the ones the ring is placed in.
         EXPECT_EQ(ring->frame().center(), below->convertRect(below->bounds(), nullptr).center())
             << "the ring stands round the control where it now is";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run this once for the whole test; running it again gives each
    // case a window of its own. A focus left on an earlier screen is not among the new window's
    // stops, so the first Tab starts at the front.
    SetUp();
    c.build(*this);
    settle();
    c.keys(*this);
    c.check(*this);
    // The editing session is shared by the whole program. Left open, it would make the key focus
    // pass by the next case's keys as ones meant for a text input.
    TextInputSession::endCurrent(true);
  }
}

} // namespace
} // namespace platform::ui
