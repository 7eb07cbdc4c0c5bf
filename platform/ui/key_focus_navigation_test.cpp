// The keyboard's focus across screens of a navigation, keys handed to the window as the window system
// hands them over: a screen a key pushed takes the focus to its first control, and going back gives
// it to the row or button that pushed it; a screen pushed by the mouse leaves the focus alone.

#include "platform/ui/key_focus.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/static_table_data_source.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/window.h"

namespace platform::ui {
namespace {

using graphics::Rect;

// A screen whose button stands below a label-only header, so that its first control is the button.
class PushedScreen : public ViewController {
public:
  void viewDidLoad() override {
    ViewController::viewDidLoad();
    view()->add<View>(Rect{0, 0, 300, 40});
    button = &view()->add<Button>(Rect{10, 60, 100, 40});
  }
  QPointer<Button> button;
};

class Pusher : public TableViewDelegate {
public:
  explicit Pusher(std::function<void()> push) : push_(std::move(push)) {}
  void didSelectRowAt(TableView&, IndexPath) override { push_(); }

private:
  std::function<void()> push_;
};

class KeyFocusNavigationTest : public testing::ScreenTest {
public:
  // The first screen: a button, then a list of three rows; each pushes a new screen.
  void SetUp() override {
    openWindow(testing::ScreenSize::phone);
    first = std::make_shared<ViewController>();
    navigation = std::make_shared<NavigationController>(first);
    window().setRootViewController(navigation);
    settle();
    View& screen = *first->view();
    button = &screen.add<Button>(Rect{10, 20, 100, 40});
    button->addTarget(this, ControlEvent::touchUpInside, [this](Control&) { push(); });
    list = &screen.add<TableView>(Rect{10, 80, 300, 200});
    for (int row = 0; row < 3; ++row)
      rows.addRow<TableViewCell>();
    list->setDataSource(&rows);
    list->setDelegate(&pusher);
    settle();
  }

  void push() {
    pushed = std::make_shared<PushedScreen>();
    navigation->pushViewController(pushed, true);
  }

  std::shared_ptr<ViewController> first;
  std::shared_ptr<NavigationController> navigation;
  std::shared_ptr<PushedScreen> pushed;
  StaticTableDataSource rows;
  Pusher pusher{[this] { push(); }};
  QPointer<Button> button;
  QPointer<TableView> list;
};

TEST_F(KeyFocusNavigationTest, APushedScreenTakesTheFocusAndGoingBackGivesItToWhatPushedIt) {
  struct Case {
    const char* name;
    std::vector<int> toPush;
    std::vector<int> back;
    bool onRow;
  };
  const Case cases[] = {
      {"a button, back by Escape", {Qt::Key_Tab, Qt::Key_Space}, {Qt::Key_Escape}, false},
      {"the second row of a list, back by Escape",
       {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
       {Qt::Key_Escape},
       true},
      {"a button, back by the bar's back button",
       {Qt::Key_Tab, Qt::Key_Return},
       {Qt::Key_Backtab, Qt::Key_Return},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    keys(c.toPush);
    settle();
    ASSERT_EQ(navigation->topViewController(), pushed.get());
    EXPECT_EQ(KeyFocus::focused(), pushed->button.data()) << "the pushed screen's first control";
    EXPECT_TRUE(KeyFocus::showsRing());
    keys(c.back);
    settle();
    ASSERT_EQ(navigation->topViewController(), first.get());
    if (c.onRow) {
      EXPECT_EQ(KeyFocus::focused(), list.data());
      EXPECT_EQ(KeyFocus::focusedRow(), (IndexPath{.section = 0, .row = 1}));
    } else {
      EXPECT_EQ(KeyFocus::focused(), button.data());
    }
    EXPECT_TRUE(KeyFocus::showsRing());
  }
}

TEST_F(KeyFocusNavigationTest, AScreenPushedByTheMouseLeavesTheFocusAlone) {
  key(Qt::Key_Tab);
  tap(*button);
  settle();
  ASSERT_EQ(navigation->topViewController(), pushed.get());
  EXPECT_FALSE(KeyFocus::showsRing());
  EXPECT_NE(KeyFocus::focused(), pushed->button.data());
}

} // namespace
} // namespace platform::ui
