// A modal on its way out (an alert, a card, a picker, a sheet) takes a second click that comes a
// moment after the one that closed it, even one handled only after it has gone: nothing of it or
// of the screen under it answers. The second click of a double click whose first closed the modal
// reaches nothing at all, neither the screen nor a modal that opened meanwhile; nor does the second
// click of one whose first opened a modal reach it. Any other double click reaches what it lands on.

#include "alert/quorin_alert.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/ui/button.h"
#include "platform/ui/testing/desktop_program.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "sheets/vle_sheet_alert.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Point;
using platform::ui::View;
using platform::ui::ViewController;

// Where a click on `view` lands in the window: its middle, or the middle of its top edge (a
// backdrop, whose middle the body covers).
Point middleOf(View& view) {
  return view.convertPoint(view.bounds().center(), nullptr);
}
Point topOf(View& view) {
  return view.convertPoint(Point{view.bounds().width() / 2, 12}, nullptr);
}

// A modal shown: the view that leaves when it closes, and where in the window, once it is in, a
// click closes it.
struct Shown {
  QPointer<View> modal;
  std::function<Point()> closer;
};

// The four kinds of modal.
struct Modal {
  const char* name;
  std::function<Shown(ViewController& host)> show;
};
const Modal kModals[] = {
    {"alert",
     [](ViewController& host) {
       auto& alert = quorin_alert::QuorinAlert::present(
           quorin_alert::QuorinAlert::message("Saved", "The tile is saved."), &host);
       return Shown{&alert, [&alert] { return topOf(*alert.backgroundView); }};
     }},
    {"card",
     [](ViewController& host) {
       auto& card = quorin::QuorinCardAlert::present(std::make_unique<quorin::QuorinCardAlert>(), &host);
       return Shown{&card, [&card] { return middleOf(*card.view->vertAction[0]); }};
     }},
    {"picker",
     [](ViewController& host) {
       auto& picker = quorin::VLSearchModal::present(
           VLSearchSourceBookAlert::make(std::optional<quorin::DnDBooks>(), [](auto) {}), &host);
       return Shown{&picker, [&picker] { return middleOf(*picker.view->cancel); }};
     }},
    {"sheet",
     [](ViewController& host) {
       auto& sheet = vle::VLESheetModal::present(
           NVLTableAlert::make("Table", std::nullopt, std::vector<quorin::VLRow>{}), &host);
       return Shown{&sheet, [&sheet] { return topOf(*sheet.backgroundView); }};
     }},
};

// The mouse events the window system hands the window, by kind: read before the program's own
// filters of the application's events, which may take them.
class WindowMouseEvents : public QObject {
public:
  explicit WindowMouseEvents(QWindow& window) : window_(&window) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~WindowMouseEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
  std::vector<QEvent::Type> kinds;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    for (QEvent::Type kind :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick})
      if (event->type() == kind) kinds.push_back(kind);
    return false;
  }

private:
  QPointer<QWindow> window_;
};

const std::vector<QEvent::Type> kDoubleClick = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                                QEvent::MouseButtonRelease};

class ModalsOnTheirWayOutTest : public platform::ui::testing::ScreenTest {
protected:
  // The screen under the modal: one button over all of it, counting its presses.
  void fillRootWithAButton() {
    auto& button = root().view()->add<platform::ui::Button>(root().view()->bounds());
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this](platform::ui::Control&) { ++pressedUnder; });
  }

  // A window whose screen is one button.
  void openOverAButton() {
    openWindow(platform::ui::testing::ScreenSize::phone);
    fillRootWithAButton();
    pressedUnder = 0;
  }

  // The same, the modal shown over it: where a click closes the modal.
  Point showOverAButton(const Modal& modal) {
    openOverAButton();
    const Shown shown = modal.show(root());
    settle();
    return shown.closer();
  }

  int pressedUnder = 0;
};

TEST_F(ModalsOnTheirWayOutTest, ASecondClickOnAClosingModalReachesNothingUnderIt) {
  for (const Modal& c : kModals) {
    SCOPED_TRACE(c.name);
    const Point spot = showOverAButton(c);
    // Two clicks at a user's pace on one spot of the window: the first closes the modal.
    tapRepeatedly(window(), spot, 2, 0.2);
    settle();
    EXPECT_EQ(pressedUnder, 0);
    tapRepeatedly(window(), spot, 1, 0);
    EXPECT_EQ(pressedUnder, 1) << "once the modal is gone, the screen answers";
  }
}

// A slow frame: the second click is made 0.2 s after the one that closed the modal, while it
// leaves, but handed to the program only once the modal has gone. It does nothing; a click made
// after that presses the screen.
TEST_F(ModalsOnTheirWayOutTest, AClickMadeDuringTheExitAndHandledAfterItReachesNothingUnderIt) {
  for (const Modal& c : kModals) {
    SCOPED_TRACE(c.name);
    const Point spot = showOverAButton(c);
    tapRepeatedly(window(), spot, 1, 0);
    time().advance(0.2);
    platform::ui::input::HeldClick held(window(), spot);
    time().advance(0.4);
    ASSERT_NE(dynamic_cast<platform::ui::Button*>(window().hitTest(spot)), nullptr) << "the modal has gone";
    held.deliver();
    settle();
    EXPECT_EQ(pressedUnder, 0);
    tapRepeatedly(window(), spot, 1, 0);
    EXPECT_EQ(pressedUnder, 1) << "a click after the exit reaches the screen";
  }
}

// A double click as the window system hands it over (press, release, press, double click,
// release), its second click `gap` seconds after the first: the first closes the modal, and the
// second falls on the screen under it or on the next modal, which the answer opened meanwhile (one
// of the same kind, whose closing spot is where the first was). Neither answers.
TEST_F(ModalsOnTheirWayOutTest, TheSecondClickOfADoubleClickThatClosedAModalReachesNothing) {
  for (const Modal& c : kModals) {
    for (const double gap : {0.2, 0.3}) {
      for (const bool nextOpens : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(gap) +
                     (nextOpens ? " over the next" : ""));
        const Point spot = showOverAButton(c);
        WindowMouseEvents events(*window().nativeWindow().windowHandle());
        platform::ui::input::press(window(), spot);
        platform::ui::input::release(window(), spot);
        const Shown next = nextOpens ? c.show(root()) : Shown{};
        time().advance(gap);
        platform::ui::input::press(window(), spot);
        platform::ui::input::release(window(), spot);
        settle();
        ASSERT_EQ(events.kinds, kDoubleClick);
        EXPECT_EQ(pressedUnder, 0);
        if (nextOpens) {
          const bool open = next.modal && next.modal->superview() != nullptr && !next.modal->isLeaving();
          EXPECT_TRUE(open) << "the next modal was answered";
          if (!open) continue;
          // A click of its own closes it.
          platform::ui::input::press(window(), next.closer());
          platform::ui::input::release(window(), next.closer());
          settle();
          EXPECT_EQ(next.modal, nullptr);
        }
        tapRepeatedly(window(), spot, 1, 0);
        EXPECT_EQ(pressedUnder, 1) << "a click after the double click reaches the screen";
      }
    }
  }
}

// The second click of a double click reaches what it lands on when the first closed no modal: a
// button it presses again, and the screen once an alert that left on its own (a timer, a moment
// after a click on it that did nothing) has gone.
TEST_F(ModalsOnTheirWayOutTest, TheSecondClickOfADoubleClickThatClosedNoModalReachesTheScreen) {
  struct Case {
    const char* name;
    double timer; // the alert's, none at 0
  };
  for (const Case c : {Case{"a plain button", 0}, Case{"after a timed alert", 0.5}}) {
    SCOPED_TRACE(c.name);
    openOverAButton();
    QPointer<View> alert;
    if (c.timer > 0) {
      auto timed = quorin_alert::QuorinAlert::message("Copied", "12 copied to your clipboard");
      timed->setDismissTimer(c.timer);
      alert = &quorin_alert::QuorinAlert::present(std::move(timed), &root());
      settle(c.timer - 0.03);
    }
    const Point spot = middleOf(*root().view());
    WindowMouseEvents events(*window().nativeWindow().windowHandle());
    platform::ui::input::press(window(), spot);
    platform::ui::input::release(window(), spot);
    time().advance(0.38);
    ASSERT_EQ(alert, nullptr) << "the alert is still there";
    platform::ui::input::press(window(), spot);
    platform::ui::input::release(window(), spot);
    settle();
    ASSERT_EQ(events.kinds, kDoubleClick);
    EXPECT_EQ(pressedUnder, c.timer > 0 ? 1 : 2);
  }
}

// A double click on a button that opens a modal of each kind: the second click, on the modal
// entering, does nothing to it, so the modal stays open.
TEST_F(ModalsOnTheirWayOutTest, TheSecondClickOfADoubleClickThatOpenedAModalReachesNothingOfIt) {
  for (const Modal& c : kModals) {
    for (const double gap : {0.15, 0.3}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(gap));
      openWindow(platform::ui::testing::ScreenSize::phone);
      Shown shown;
      auto& button = root().view()->add<platform::ui::Button>(root().view()->bounds());
      button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                       [&](platform::ui::Control&) { shown = c.show(root()); });
      settle();
      time().advance(0.01);
      // Where a click closes it, the first click lands, so the second lands there too.
      const Shown probe = c.show(root());
      settle();
      const Point spot = probe.closer();
      tapRepeatedly(window(), spot, 1, 0);
      settle();
      ASSERT_EQ(probe.modal, nullptr);
      WindowMouseEvents events(*window().nativeWindow().windowHandle());
      tapRepeatedly(window(), spot, 2, gap);
      settle();
      ASSERT_EQ(events.kinds, kDoubleClick);
      ASSERT_NE(shown.modal, nullptr) << "the second click closed what the first opened";
      EXPECT_FALSE(shown.modal->isLeaving()) << "the second click closed what the first opened";
      tapRepeatedly(window(), shown.closer(), 1, 0);
      settle();
      EXPECT_EQ(shown.modal, nullptr) << "a click of its own closes it";
    }
  }
}

// Modals that open editing a field, closed by a click while it edits: on the desktop the keyboard
// goes as the field's editing ends, and the modal slides out all the same. A click beside the spot,
// 0.2 s or 0.3 s later (no double click), reaches nothing under it.
const Modal kEditingModals[] = {
    {"number prompt",
     [](ViewController& host) {
       auto prompt = std::make_unique<quorin_alert::QuorinAlert>("New Rows", "How many rows?", std::nullopt,
                                                                 [](std::optional<std::int64_t>) {});
       prompt->performDismissActions = true;
       prompt->setButton(quorin_alert::QuorinAlertButtonStyle::singleText, {"Add"}, {}, {});
       auto& alert = quorin_alert::QuorinAlert::present(std::move(prompt), &host);
       alert.startEditing();
       return Shown{&alert, [&alert] {
                      return middleOf(*platform::ui::input::findVisibleViewWithText(*alert.view, "Add"));
                    }};
     }},
    {"picker", kModals[2].show},
};

TEST_F(ModalsOnTheirWayOutTest, AModalClosedWhileItsFieldEditsStillTakesAClickWhileItLeaves) {
  for (const Modal& c : kEditingModals) {
    for (const double gap : {0.2, 0.3}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(gap));
      openOverAButton();
      const platform::ui::testing::DesktopProgram desktop(window());
      const Shown shown = c.show(root());
      settle();
      WindowMouseEvents events(*window().nativeWindow().windowHandle());
      const Point beside = {12, 12};
      tapRepeatedly(window(), shown.closer(), 1, 0);
      time().advance(gap);
      EXPECT_NE(shown.modal, nullptr) << "the modal went at once";
      tapRepeatedly(window(), beside, 1, 0);
      settle();
      ASSERT_EQ(events.kinds, (std::vector{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                           QEvent::MouseButtonPress, QEvent::MouseButtonRelease}))
          << "no double click";
      EXPECT_EQ(pressedUnder, 0);
      tapRepeatedly(window(), beside, 1, 0);
      EXPECT_EQ(pressedUnder, 1) << "once the modal is gone, the screen answers";
    }
  }
}

} // namespace
} // namespace velmora
