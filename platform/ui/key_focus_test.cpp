// The keyboard alone on a screen of every kind of control, keys handed to the window as the window
// system hands them over: what Tab and Shift+Tab reach, what Space, Return, the arrows, Page Up,
// Page Down, Home, End, Ctrl+F and Escape do, the ring, and the focus into a modal and back.

#include "platform/ui/key_focus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/animator.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/page_control.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/slider.h"
#include "platform/ui/static_table_data_source.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

using graphics::Rect;

constexpr int kRows = 30;

class SelectionCounter : public TableViewDelegate {
public:
  void didSelectRowAt(TableView&, IndexPath indexPath) override { selected.push_back(indexPath.row); }
  std::vector<std::int64_t> selected;
};

class KeyFocusTest : public testing::ScreenTest {
public:
  // One screen with a control of each kind, added out of reading order, and a hidden and a
  // disabled button that Tab leaves out:
  //   y 10:  search field
  //   y 60:  button               switch
  //   y 110: (hidden button)      (disabled button)
  //   y 160: segments
  //   y 210: slider
  //   y 260: page control
  //   y 310: list of 30 rows
  void SetUp() override {
    openWindow(testing::ScreenSize::phone);
    pressed = 0;
    selection.selected.clear();
    rows = std::make_unique<StaticTableDataSource>();
    View& screen = *root().view();
    list = &screen.add<TableView>(Rect{10, 310, 300, 200});
    pages = &screen.add<PageControl>(Rect{10, 260, 200, 30});
    pages->setNumberOfPages(3);
    slider = &screen.add<Slider>(Rect{10, 210, 200, 30});
    segments = &screen.add<SegmentedControl>(std::vector<std::string>{"One", "Two", "Three"},
                                             Rect{10, 160, 300, 30});
    segments->setSelectedSegmentIndex(0);
    auto& hidden = screen.add<Button>(Rect{10, 110, 80, 30});
    hidden.setHidden(true);
    auto& disabled = screen.add<Button>(Rect{150, 110, 80, 30});
    disabled.setEnabled(false);
    toggle = &screen.add<SwitchControl>(Rect{150, 60, 60, 30});
    button = &screen.add<Button>(Rect{10, 60, 80, 30});
    button->addTarget(this, ControlEvent::touchUpInside, [this](Control&) { ++pressed; });
    search = &screen.add<SearchBar>(Rect{0, 10, 320, 40});
    for (int row = 0; row < kRows; ++row)
      rows->addRow<TableViewCell>();
    list->setDataSource(rows.get());
    list->setDelegate(&selection);
    settle();
  }

  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window().nativeWindow().windowHandle(), static_cast<Qt::Key>(code), modifiers);
    settle(0.3);
  }
  void tabs(int times) {
    for (int tab = 0; tab < times; ++tab)
      key(Qt::Key_Tab);
  }

  std::vector<View*> stopsInOrder() {
    return {search->searchTextField(), button, toggle, segments, slider, pages, list};
  }

  std::unique_ptr<StaticTableDataSource> rows;
  SelectionCounter selection;
  QPointer<TableView> list;
  QPointer<PageControl> pages;
  QPointer<Slider> slider;
  QPointer<SegmentedControl> segments;
  QPointer<SwitchControl> toggle;
  QPointer<Button> button;
  QPointer<SearchBar> search;
  int pressed = 0;
};

TEST_F(KeyFocusTest, TabMovesThroughEveryShownControlInReadingOrderAndWraps) {
  EXPECT_EQ(KeyFocus::focused(), nullptr);
  EXPECT_FALSE(KeyFocus::showsRing());
  const std::vector<View*> order = stopsInOrder();
  // The search field edits when Tab reaches it; Escape leaves it, and Tab goes on from there.
  key(Qt::Key_Tab);
  EXPECT_EQ(KeyFocus::focused(), order[0]);
  EXPECT_EQ(TextInputSession::current(), order[0]);
  for (std::size_t at = 1; at < order.size(); ++at) {
    key(Qt::Key_Tab);
    EXPECT_EQ(KeyFocus::focused(), order[at]) << "stop " << at;
    EXPECT_EQ(TextInputSession::current(), nullptr) << "stop " << at;
    EXPECT_TRUE(KeyFocus::showsRing());
  }
  key(Qt::Key_Tab);
  EXPECT_EQ(KeyFocus::focused(), order[0]) << "wraps around";
  TextInputSession::endCurrent(true);
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(KeyFocus::focused(), order.back()) << "Shift+Tab wraps back";
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(KeyFocus::focused(), order[order.size() - 2]);
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(KeyFocus::focused(), order[order.size() - 3]) << "Shift+Tab sent as Tab with Shift held";
}

TEST_F(KeyFocusTest, TheRingGoesRoundTheFocusInItsTintUntilTheMouseClicks) {
  tabs(2);
  auto* ring = findSubview<FocusRing>(window());
  ASSERT_NE(ring, nullptr);
  const Rect around = ring->frame();
  const Rect pressedArea = button->convertRect(button->bounds(), nullptr);
  EXPECT_TRUE(around.contains(pressedArea.origin) &&
              around.contains({pressedArea.maxX(), pressedArea.maxY()}));
  EXPECT_EQ(ring->tint(), button->tintColor());
  EXPECT_EQ(ring->superview(), &window()) << "in front of everything, clipped by no cell";
  input::tapRepeatedly(window(), {300, 600}, 1, time(), 0);
  EXPECT_FALSE(KeyFocus::showsRing());
  EXPECT_EQ(pressed, 0);
}

// The ring on a list's row follows the row as the mouse wheel scrolls the list, round as much of
// it as the list shows; a row scrolled out of sight leaves it round the list, and an arrow goes on
// from that row.
TEST_F(KeyFocusTest, TheRingFollowsARowTheWheelScrolls) {
  tabs(7);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  ASSERT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 2}));
  auto* ring = findSubview<FocusRing>(window());
  ASSERT_NE(ring, nullptr);
  const auto ringCenter = [&] { return ring->frame().center(); };
  const auto rowCenter = [&](std::int64_t row) {
    return list->convertRect(list->rectForRow({.section = 0, .row = row}), nullptr).center();
  };
  EXPECT_EQ(ringCenter(), rowCenter(2));
  const graphics::Point over{list->bounds().width() / 2, list->bounds().height() / 2};
  input::wheel(*list, over, {0, -0.5});
  settle(0.3);
  ASSERT_GT(list->contentOffset().y, 0);
  EXPECT_EQ(ringCenter(), rowCenter(2)) << "round the row where the wheel took it";
  EXPECT_TRUE(KeyFocus::showsRing());

  input::wheel(*list, over, {0, -3});
  settle(0.3);
  const Rect listArea = list->convertRect(list->bounds(), nullptr);
  EXPECT_EQ(ringCenter(), listArea.center()) << "round the list, its row out of sight";
  key(Qt::Key_Down);
  EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 3}));
  EXPECT_EQ(ringCenter(), rowCenter(3));
}

// A notch of the wheel over a paged view turns its page in steps of the screen's frames: the ring
// on a button of the page goes along until the turn ends, and the list's ring stays where a notch
// put it.
TEST_F(KeyFocusTest, TheRingGoesAlongWithAPageTheWheelTurns) {
  auto& paged = root().view()->add<ScrollView>(Rect{10, 520, 300, 60});
  paged.setPagingEnabled(true);
  paged.setContentSize({900, 60});
  auto& onThePage = paged.add<Button>(Rect{20, 10, 80, 30});
  settle();
  tabs(8);
  ASSERT_EQ(KeyFocus::focused(), &onThePage);
  auto* ring = findSubview<FocusRing>(window());
  ASSERT_NE(ring, nullptr);
  const auto buttonCenter = [&] { return onThePage.convertRect(onThePage.bounds(), nullptr).center(); };
  settle(2); // long after the Tab
  input::wheel(paged, paged.bounds().center(), {-1, 0});
  settle(1);
  ASSERT_EQ(paged.contentOffset().x, 300) << "the wheel turned a page";
  EXPECT_EQ(ring->frame().center(), buttonCenter()) << "the ring went along with the page";
}

// Each key on the control of its stop, from a fresh screen.
TEST_F(KeyFocusTest, EachKeyDoesOnItsControlWhatATapOrADragWould) {
  struct Case {
    const char* name;
    int stop; // Tabs to reach it
    std::vector<int> keys;
    std::function<void(KeyFocusTest&)> check;
  };
  const Case cases[] = {
      {"Space presses a button", 2, {Qt::Key_Space}, [](KeyFocusTest& t) { EXPECT_EQ(t.pressed, 1); }},
      {"Return presses a button", 2, {Qt::Key_Return}, [](KeyFocusTest& t) { EXPECT_EQ(t.pressed, 1); }},
      {"Space toggles a switch", 3, {Qt::Key_Space}, [](KeyFocusTest& t) { EXPECT_TRUE(t.toggle->isOn()); }},
      {"Right picks the next segment",
       4,
       {Qt::Key_Right, Qt::Key_Right},
       [](KeyFocusTest& t) { EXPECT_EQ(t.segments->selectedSegmentIndex(), 2); }},
      {"Left picks the segment before",
       4,
       {Qt::Key_Right, Qt::Key_Left},
       [](KeyFocusTest& t) { EXPECT_EQ(t.segments->selectedSegmentIndex(), 0); }},
      {"Right moves a slider up a tenth",
       5,
       {Qt::Key_Right},
       [](KeyFocusTest& t) { EXPECT_NEAR(t.slider->value(), 0.1, 1e-9); }},
      {"Left moves it down, not below its least",
       5,
       {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left},
       [](KeyFocusTest& t) { EXPECT_NEAR(t.slider->value(), 0, 1e-9); }},
      {"Right turns a page",
       6,
       {Qt::Key_Right},
       [](KeyFocusTest& t) { EXPECT_EQ(t.pages->currentPage(), 1); }},
      {"Down moves in a list, Return selects",
       7,
       {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
       [](KeyFocusTest& t) {
         EXPECT_EQ(t.selection.selected, std::vector<std::int64_t>{1});
         EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 1}));
       }},
      {"Up stops at the first row",
       7,
       {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up},
       [](KeyFocusTest&) { EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 0})); }},
      {"End scrolls a list to its end, Home back",
       7,
       {Qt::Key_End},
       [](KeyFocusTest& t) {
         EXPECT_DOUBLE_EQ(t.list->contentOffset().y,
                          t.list->contentSize().height - t.list->bounds().height());
         t.key(Qt::Key_Home);
         EXPECT_DOUBLE_EQ(t.list->contentOffset().y, 0);
       }},
      {"Page Down scrolls a list by its height",
       7,
       {Qt::Key_PageDown},
       [](KeyFocusTest& t) { EXPECT_DOUBLE_EQ(t.list->contentOffset().y, t.list->bounds().height()); }},
      {"a letter on a list does nothing",
       7,
       {Qt::Key_A},
       [](KeyFocusTest& t) {
         EXPECT_TRUE(t.selection.selected.empty());
         EXPECT_EQ(KeyFocus::focused(), t.list.data());
       }},
      {"Space on a list with no row picked selects none",
       7,
       {Qt::Key_Space},
       [](KeyFocusTest& t) { EXPECT_TRUE(t.selection.selected.empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    tabs(c.stop);
    // The search field takes the first Tab's editing; Tab leaves it for the next control.
    ASSERT_EQ(KeyFocus::focused(), stopsInOrder()[static_cast<std::size_t>(c.stop - 1)]);
    for (const int code : c.keys)
      key(code);
    c.check(*this);
  }
}

TEST_F(KeyFocusTest, CtrlFEditsTheSearchField) {
  tabs(3);
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(TextInputSession::current(), search->searchTextField());
}

// The field the keys brought the ring to edits: what is typed into it, Space and the arrows too, is its
// own, not the ring's.
TEST_F(KeyFocusTest, ASearchFieldThatEditsKeepsItsKeys) {
  tabs(1);
  key(Qt::Key_F, Qt::ControlModifier);
  TextField& field = *search->searchTextField();
  ASSERT_EQ(TextInputSession::current(), &field);
  ASSERT_TRUE(KeyFocus::showsRing());
  for (const int code : {Qt::Key_D, Qt::Key_Space, Qt::Key_E, Qt::Key_Down, Qt::Key_PageDown})
    key(code);
  EXPECT_EQ(field.text(), "d e");
  EXPECT_EQ(TextInputSession::current(), &field);
  EXPECT_EQ(KeyFocus::focused(), &field);
}

// A modal of the platform's own kind: a backdrop that closes it, and a button on it.
struct Modal {
  QPointer<View> view;
  QPointer<Button> button;
};
Modal openModal(View& host) {
  auto& modal = host.add<View>(host.bounds());
  auto& backdrop = modal.add<View>(modal.bounds());
  QPointer<View> shown = &modal;
  backdrop.addGestureRecognizer(std::make_shared<BackdropTapGestureRecognizer>([shown](auto&) {
    if (shown) shown->removeFromSuperview();
    if (shown) shown->deleteLater();
  }));
  auto& button = modal.add<Button>(Rect{100, 300, 80, 40});
  return {&modal, &button};
}

TEST_F(KeyFocusTest, AModalAKeyOpensTakesTheFocusAndEscapeGivesItBack) {
  Modal modal;
  button->addTarget(this, ControlEvent::touchUpInside, [&](Control&) { modal = openModal(*root().view()); });
  tabs(2);
  key(Qt::Key_Space);
  ASSERT_NE(modal.view, nullptr);
  EXPECT_EQ(KeyFocus::focused(), modal.button.data()) << "into the modal";
  key(Qt::Key_Tab);
  EXPECT_EQ(KeyFocus::focused(), modal.button.data()) << "Tab stays inside the modal";
  key(Qt::Key_Escape);
  EXPECT_EQ(modal.view, nullptr) << "Escape closes it as a click beside it does";
  EXPECT_EQ(KeyFocus::focused(), button.data()) << "back to the control that opened it";
}

// A modal a key opened that goes without a key (a prompt its own field's Return closes) gives the
// focus and the ring back to the control that opened it.
TEST_F(KeyFocusTest, AModalThatGoesWithoutAKeyGivesTheFocusBack) {
  Modal modal;
  button->addTarget(this, ControlEvent::touchUpInside, [&](Control&) { modal = openModal(*root().view()); });
  tabs(2);
  key(Qt::Key_Space);
  ASSERT_EQ(KeyFocus::focused(), modal.button.data());
  modal.view->removeFromSuperview();
  modal.view->deleteLater();
  settle();
  EXPECT_EQ(KeyFocus::focused(), button.data());
  auto* ring = findSubview<FocusRing>(window());
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(KeyFocus::showsRing());
  EXPECT_EQ(ring->frame().center(), button->convertRect(button->bounds(), nullptr).center())
      << "round the control that opened it, not where the modal's button was";
}

// A modal over another that a key answers and that then leaves for a moment (its exit animation)
// gives the focus back to the control under it that opened it, not to the screen under both.
TEST_F(KeyFocusTest, AModalLeavingOverAnotherGivesTheFocusToTheOneUnder) {
  auto creator = std::make_shared<ViewController>();
  auto& back = creator->view()->add<Button>(Rect{10, 10, 40, 40});
  root().present(creator, false);
  settle();
  View& host = *window().rootView();
  Modal under;
  Modal over;
  back.addTarget(this, ControlEvent::touchUpInside, [&](Control&) {
    under = openModal(host);
    under.button->addTarget(this, ControlEvent::touchUpInside, [&](Control&) {
      over = openModal(host);
      over.button->addTarget(this, ControlEvent::touchUpInside,
                             [&](Control&) { over.view->setLeaving(true); });
    });
  });
  key(Qt::Key_Tab);
  key(Qt::Key_Space);
  key(Qt::Key_Space);
  ASSERT_EQ(KeyFocus::focused(), over.button.data());
  key(Qt::Key_Space);
  EXPECT_EQ(KeyFocus::focused(), under.button.data()) << "while the modal on top leaves, not the screen's";
  over.view->removeFromSuperview();
  over.view->deleteLater();
  settle();
  EXPECT_EQ(KeyFocus::focused(), under.button.data()) << "once it has gone";
}

// The ring goes along with its control whatever moves it after a key, and the window steps no frames
// for it once all stands still: a Tab that moves nothing; a modal's button, pressed by Space, that
// turns a page (which carries the modal's opener along, as a page control's thumb) while the modal
// leaves over its exit animation, the focus back on the opener meanwhile; a layout that moves the
// focused button at once, long after the key, in the window's next picture.
TEST_F(KeyFocusTest, TheRingGoesAlongWithWhatMovesItsControlAndAsksNoFrameOnceAllStandsStill) {
  struct Carried : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView& paged) override {
      along->setFrame(Rect{10 + paged.contentOffset().x / 10, 60, 80, 30});
    }
    QPointer<Button> along;
  };
  const struct {
    const char* name;
    std::vector<int> keys;
    double turned;
    bool laidOutLater;
  } cases[] = {{"a Tab onto a button", {Qt::Key_Tab, Qt::Key_Tab}, 0, false},
               {"a modal's button that turns a page",
                {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space},
                600,
                false},
               {"a layout long after the Tab", {Qt::Key_Tab, Qt::Key_Tab}, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& paged = root().view()->add<ScrollView>(Rect{10, 520, 300, 60});
    paged.setPagingEnabled(true);
    paged.setContentSize({900, 60});
    Carried carried;
    carried.along = button;
    paged.setDelegate(&carried);
    Modal modal;
    button->addTarget(this, ControlEvent::touchUpInside, [&](Control&) {
      modal = openModal(*root().view());
      modal.button->addTarget(this, ControlEvent::touchUpInside, [&](Control&) {
        paged.setContentOffset({600, 0}, true);
        modal.view->setLeaving(true);
        Animator::shared().animate(
            0.3, 0, {}, [&] { modal.view->setAlpha(0); },
            [&](bool) {
              modal.view->removeFromSuperview();
              modal.view->deleteLater();
            });
      });
    });
    settle();
    for (const int code : c.keys)
      key(code);
    settle(1);
    ASSERT_EQ(paged.contentOffset().x, c.turned);
    EXPECT_EQ(KeyFocus::focused(), button.data());
    EXPECT_FALSE(Animator::shared().stepsFrames()) << "a frame a turn with nothing moving";
    if (c.laidOutLater) {
      button->setFrame(Rect{120, 200, 80, 30});
      // The picture the window draws next, as the platform asks for it.
      QEvent drawn(QEvent::UpdateRequest);
      QApplication::sendEvent(&window().nativeWindow(), &drawn);
    }
    auto* ring = findSubview<FocusRing>(window());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->frame().center(), button->convertRect(button->bounds(), nullptr).center())
        << "round the button where it went";
    paged.setDelegate(nullptr);
  }
}

TEST_F(KeyFocusTest, EscapeGoesBackOneScreenWhereTheScreenShowsItsBackButton) {
  auto first = std::make_shared<ViewController>();
  auto navigation = std::make_shared<NavigationController>(first);
  window().setRootViewController(navigation);
  settle();
  navigation->pushViewController(std::make_shared<ViewController>(), true);
  settle();
  key(Qt::Key_Escape);
  EXPECT_EQ(navigation->topViewController(), first.get());
  key(Qt::Key_Escape);
  EXPECT_EQ(navigation->topViewController(), first.get()) << "no screen under the first";
}

} // namespace
} // namespace platform::ui
