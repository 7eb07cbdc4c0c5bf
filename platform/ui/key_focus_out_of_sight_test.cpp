// Tab reaches only what a paged view shows: the controls of its other pages, laid out beside the
// page in view and clipped by it, are out of sight and out of reach until a page turn shows them.

#include "platform/ui/key_focus.h"

#include <gtest/gtest.h>

#include <QWindow>
#include <QtTest/qtestkeyboard.h>

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"

namespace platform::ui {
namespace {

using graphics::Rect;

class KeyFocusOutOfSightTest : public testing::ScreenTest {
protected:
  // Two pages side by side in a paged view the width of one: a field and a button on each.
  void SetUp() override {
    openWindow(testing::ScreenSize::phone);
    View& screen = *root().view();
    pages = &screen.add<ScrollView>(Rect{0, 100, 390, 300});
    pages->setPagingEnabled(true);
    pages->setContentSize({780, 300});
    for (int page = 0; page < 2; ++page) {
      fields[page] = &pages->add<TextField>(Rect{390.0 * page + 20, 20, 200, 40});
      buttons[page] = &pages->add<Button>(Rect{390.0 * page + 20, 100, 100, 40});
    }
    settle();
  }

  View* tab() {
    QTest::keyClick(window().nativeWindow().windowHandle(), Qt::Key_Tab);
    settle(0.3);
    return KeyFocus::focused();
  }

  ScrollView* pages = nullptr;
  TextField* fields[2] = {};
  Button* buttons[2] = {};
};

TEST_F(KeyFocusOutOfSightTest, TabReachesOnlyThePageInView) {
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    pages->setContentOffset({390.0 * page, 0});
    settle();
    std::vector<View*> reached;
    for (int step = 0; step < 4; ++step)
      reached.push_back(tab());
    EXPECT_EQ(reached, (std::vector<View*>{fields[page], buttons[page], fields[page], buttons[page]}));
    EXPECT_FALSE(fields[1 - page]->isFirstResponder()) << "a field out of sight began editing";
    window().endEditing();
  }
}

} // namespace
} // namespace platform::ui
