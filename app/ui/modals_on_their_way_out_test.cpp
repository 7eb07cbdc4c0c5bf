// A modal on its way out (an alert, a card, a picker, a sheet) takes a second click that comes a
// moment after the one that closed it, even one handled only after it has gone: nothing of it or
// of the screen under it answers.

#include "alert/quorin_alert.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/ui/button.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "sheets/vle_sheet_alert.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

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

// The four kinds of modal.
struct Modal {
  const char* name;
  // Shows the modal over `host`; gives where in the window, once it is in, a click closes it.
  std::function<std::function<Point()>(ViewController& host)> show;
};
const Modal kModals[] = {
    {"alert",
     [](ViewController& host) {
       auto& alert = quorin_alert::QuorinAlert::present(
           quorin_alert::QuorinAlert::message("Saved", "The tile is saved."), &host);
       return [&alert] { return topOf(*alert.backgroundView); };
     }},
    {"card",
     [](ViewController& host) {
       auto& card = quorin::QuorinCardAlert::present(std::make_unique<quorin::QuorinCardAlert>(), &host);
       return [&card] { return middleOf(*card.view->vertAction[0]); };
     }},
    {"picker",
     [](ViewController& host) {
       auto& picker = quorin::VLSearchModal::present(
           VLSearchSourceBookAlert::make(std::optional<quorin::DnDBooks>(), [](auto) {}), &host);
       return [&picker] { return middleOf(*picker.view->cancel); };
     }},
    {"sheet",
     [](ViewController& host) {
       auto& sheet = vle::VLESheetModal::present(
           NVLTableAlert::make("Table", std::nullopt, std::vector<quorin::VLRow>{}), &host);
       return [&sheet] { return topOf(*sheet.backgroundView); };
     }},
};

class ModalsOnTheirWayOutTest : public platform::ui::testing::ScreenTest {
protected:
  // The screen under the modal: one button over all of it, counting its presses.
  void fillRootWithAButton() {
    auto& button = root().view()->add<platform::ui::Button>(root().view()->bounds());
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this](platform::ui::Control&) { ++pressedUnder; });
  }

  // A window whose screen is one button, the modal shown over it: where a click closes the modal.
  Point showOverAButton(const Modal& modal) {
    openWindow(platform::ui::testing::ScreenSize::phone);
    fillRootWithAButton();
    pressedUnder = 0;
    const auto closer = modal.show(root());
    settle();
    return closer();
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

} // namespace
} // namespace velmora
