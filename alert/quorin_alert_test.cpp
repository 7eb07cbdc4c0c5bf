/*
 * Runs whole alerts against a hosted window on a virtual clock and checks their layout, text,
 * buttons, keyboard handling, drags and completions. Each test starts on a tablet host built in
 * SetUp, and some call host again to change the device. Animations and timers progress when a test
 * advances the clock, so a check placed before an advance sees the state at the start of an
 * animation and one placed after it sees the result. A shown alert can delete itself during such
 * an advance, which is why tests keep a QPointer beside the reference. Completions depend on
 * performDismissActions, so tests that count them switch it on first.
 */
#include "alert/quorin_alert.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include "alert/quorin_alert_content_views.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/graphics/testing/geometry_printing.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/device.h"
#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin_alert {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Device;
using platform::ui::ScopedDevice;
using platform::ui::input::VirtualTime;

// A key window of the device's screen size with a root controller, so alerts find their host.
class AlertHostFixture : public ::testing::Test {
protected:
  // Replaces the device, window and root controller together, so a test can call it once per table
  // row. The window takes its size from the device and therefore goes first and comes back last.
  void host(const Device& device) {
    window.reset();
    // Without this reset, make_unique would build the new device scope before the assignment
    // destroyed the old one, and the two would overlap and end in the wrong order.
    scopedDevice.reset();
    scopedDevice = std::make_unique<ScopedDevice>(device);
    window = std::make_unique<platform::ui::Window>(device.screenBounds().size);
    controller = std::make_shared<platform::ui::ViewController>();
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    // The root view is given the full screen explicitly, because tests compare the alert's frame
    // and shift with it.
    controller->view()->setFrame(Rect({0, 0}, device.screenBounds().size));
  }

  void SetUp() override { host(Device::tablet()); }

  // Returns a reference to a heap object whose lifetime the test does not fully control: once the
  // alert is shown and then leaves, the reference dangles. Tests that go on after a dismissal have
  // to ask a QPointer first.
  QuorinAlert& message(const std::string& subtitle, QuorinAlertShape shape = QuorinAlertShape::square) {
    auto* alert = new QuorinAlert("Title", subtitle, std::nullopt, QuorinAlertType::message, shape,
                                  QuorinAlertTheme::light, std::nullopt);
    owned.emplace_back(alert);
    return *alert;
  }

  QuorinAlert& textAlert(QuorinAlertType type, QuorinAlertShape shape = QuorinAlertShape::square) {
    auto* alert = new QuorinAlert("Title", "Subtitle", type, shape, QuorinAlertTheme::light, std::nullopt);
    owned.emplace_back(alert);
    return *alert;
  }

  // Members are destroyed from the bottom up, so the controller reference and the window go before
  // the device scope, and the virtual clock and the scoped defaults outlive them all.
  ScopedUserDefaults defaults;
  VirtualTime time;
  std::unique_ptr<ScopedDevice> scopedDevice;
  std::unique_ptr<platform::ui::Window> window;
  std::shared_ptr<platform::ui::ViewController> controller;
  // Alerts not yet shown belong to the test; shown ones to their host.
  std::vector<QPointer<QuorinAlert>> owned;

  // Runs while the window still exists. An alert that already deleted itself has a null pointer
  // here, and one that has a superview is left to the view tree; deleting either would free it
  // twice.
  void TearDown() override {
    for (auto& alert : owned) {
      if (alert && alert->superview() == nullptr) delete alert.data();
    }
  }
};

// Walks three shapes over two devices without showing the alert, so the sizes checked are the ones
// settled during construction.
TEST_F(AlertHostFixture, BodyAndContentHeightFollowTheShapeOnEachDevice) {
  struct Case {
    std::string device;
    QuorinAlertShape shape;
    Size body;
    double content;
  };
  // A square body is three quarters of the screen's shorter side wide and seven eighths of it
  // high: 820 gives 615 by 717.5, and 390 gives 292.5 by 341.25. With no buttons the content gets
  // the body's height less 113, so a full phone body of 844 leaves 731.
  const std::vector<Case> cases{
      {"tablet", QuorinAlertShape::square, {615, 717.5}, 717.5 - 113},
      {"tablet", QuorinAlertShape::padded, {540, 620}, 620 - 113},
      {"tablet", QuorinAlertShape::full, {1180, 820}, 820 - 113},
      {"phone", QuorinAlertShape::square, {292.5, 341.25}, 341.25 - 113},
      {"phone", QuorinAlertShape::padded, {342, 718}, 718 - 113},
      {"phone", QuorinAlertShape::full, {390, 844}, 731},
  };
  for (const Case& c : cases) {
    // The device has to be in place before the alert is built, since the body is measured for the
    // current screen.
    host(c.device == "tablet" ? Device::tablet() : Device::phone());
    QuorinAlert& alert = textAlert(QuorinAlertType::textfield, c.shape);
    EXPECT_EQ(alert.view->frame().size, c.body) << c.device << " " << rawValue(c.shape);
    EXPECT_DOUBLE_EQ(alert.view->contentContainerHeight, c.content) << c.device << " " << rawValue(c.shape);
    // The alert view covers the whole host, and does so before show is called; the body inside it
    // carries the shape's size.
    EXPECT_EQ(alert.frame(), controller->view()->bounds());
    // Nothing advances the clock here, so layout is called directly before the corner radius is
    // read.
    alert.view->layoutSubviews();
    EXPECT_DOUBLE_EQ(alert.view->layer().cornerRadius(), c.shape == QuorinAlertShape::full ? 0 : 16);
  }
}

TEST_F(AlertHostFixture, ButtonAreaAndBackdropFollowTheirSettings) {
  // The full shape starts with a clear backdrop, so the black seen further down can come from
  // nothing but the setter.
  QuorinAlert& alert = textAlert(QuorinAlertType::textfield, QuorinAlertShape::full);
  EXPECT_EQ(alert.backgroundView->backgroundColor(), Color::clear());
  EXPECT_DOUBLE_EQ(alert.backgroundView->alpha(), 0);
  EXPECT_DOUBLE_EQ(alert.view->buttonHeight, 0);
  EXPECT_DOUBLE_EQ(alert.view->buttonSubtitleConstraint, 16);
  EXPECT_TRUE(alert.view->buttons->isHidden());
  // Choosing a style opens the button area: the height goes from 0 to 50 and the subtitle
  // constraint shrinks from 16 to 8. Empty images and an empty completion are accepted for a text
  // style.
  alert.setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, {});
  EXPECT_DOUBLE_EQ(alert.view->buttonHeight, 50);
  EXPECT_DOUBLE_EQ(alert.view->buttonSubtitleConstraint, 8);
  EXPECT_FALSE(alert.view->buttons->isHidden());
  alert.setShouldDarkenAlertBackground(true);
  EXPECT_EQ(alert.backgroundView->backgroundColor(), Color::black());
  alert.setShouldDarkenAlertBackground(false);
  EXPECT_EQ(alert.backgroundView->backgroundColor(), Color::clear());
}

TEST_F(AlertHostFixture, DefaultColourIsTheStoredAppColourWhileTheBodyKeepsOrange) {
  // The channels are stored on a scale of 0 to 255 and must be written before the constructor
  // runs, which reads them into the alert's colour: 0, 0, 255 becomes Color(0, 0, 1).
  defaults.defaults().set("defaultAppColorRed", 0);
  defaults.defaults().set("defaultAppColorGreen", 0);
  defaults.defaults().set("defaultAppColorBlue", 255);
  auto* alert = new QuorinAlert("T", "S", QuorinAlertType::label, QuorinAlertShape::square,
                                QuorinAlertTheme::dark, std::nullopt);
  owned.emplace_back(alert);
  EXPECT_EQ(alert->color, Color(0, 0, 1));
  // A dark body starts in this fixed orange even though the alert's own colour is already blue.
  // Applying the same theme again through set is what paints the body with the stored colour.
  EXPECT_EQ(alert->view->backgroundColor(), Color::fromRgb255(241, 90, 37));
  alert->set(QuorinAlertTheme::dark);
  EXPECT_EQ(alert->view->backgroundColor(), Color(0, 0, 1));
}

// Takes one message from short to long and back, because each change must undo the previous one:
// which of the two subtitle views shows, what text each holds, and how high the body is.
TEST_F(AlertHostFixture, MessageBodyHeightFollowsItsText) {
  QuorinAlert& alert = message("One short line.");
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), 141);
  EXPECT_FALSE(alert.view->subtitle->isHidden());
  EXPECT_TRUE(alert.view->longSubtitle->isHidden());
  alert.setButton(QuorinAlertButtonStyle::singleText, {"Done"}, {}, {});
  // The button area adds its 50 points to the measured height: 141 + 50 = 191.
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), 191);

  std::string longText;
  for (int line = 0; line < 200; ++line)
    longText += "A line of a long message that needs scrolling. ";
  alert.setSubtitleText(longText);
  // Text this long stops growing the body at the square shape's height. From there the scrolling
  // view takes over, and the label is emptied as well as hidden so that it holds no stale text.
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), quorin_alert::size(QuorinAlertShape::square).height);
  EXPECT_FALSE(alert.view->longSubtitle->isHidden());
  EXPECT_TRUE(alert.view->subtitle->isHidden());
  EXPECT_EQ(alert.view->subtitle->text(), "");

  alert.setSubtitleText("Short again.");
  // Back to 191 and not 141, as the button row from before is still open.
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), 191);
  EXPECT_TRUE(alert.view->longSubtitle->isHidden());
  EXPECT_EQ(*alert.subTitleContent, "Short again.");
}

TEST_F(AlertHostFixture, ALongSubtitleFlashesItsScrollBarHalfASecondAfterItShows) {
  std::string longText;
  for (int line = 0; line < 200; ++line)
    longText += "A line of a long message that needs scrolling. ";
  QuorinAlert& alert = message(longText);
  alert.show();
  // The two advances bracket the half second: at 0.45 s the indicator does not exist yet, at 0.55
  // s it does.
  time.advance(0.45);
  EXPECT_EQ(alert.view->longSubtitle->scrollIndicator(), nullptr);
  time.advance(0.1);
  EXPECT_NE(alert.view->longSubtitle->scrollIndicator(), nullptr);
}

TEST_F(AlertHostFixture, ShowFadesTheBackdropAndSettlesTheBody) {
  QuorinAlert& alert = message("Hello");
  alert.show();
  ASSERT_EQ(alert.superview(), controller->view());
  const auto resting = alert.center();
  // The model value is at its final place as soon as show returns, while the presented values are
  // still at the start of the animation: 5 points lower and fully transparent.
  EXPECT_DOUBLE_EQ(alert.view->center().y, resting.y);
  EXPECT_DOUBLE_EQ(alert.view->presentedCenter().y, resting.y + 5);
  EXPECT_DOUBLE_EQ(alert.view->presentedAlpha(), 0);
  // The backdrop has reached 0.66 after 0.21 s, and the body is opaque and in place 0.13 s later,
  // at 0.34 s in all.
  time.advance(0.21);
  EXPECT_NEAR(alert.backgroundView->presentedAlpha(), 0.66, 1e-9);
  time.advance(0.13);
  EXPECT_NEAR(alert.view->presentedAlpha(), 1, 1e-9);
  EXPECT_NEAR(alert.view->presentedCenter().y, resting.y, 1e-9);
}

// Each row builds a host shorter than the tablet's screen and compares the settled body with the
// alert's own centre. For the root view 600 high the shift is -(820 - 600) / 2 = -110, which is
// upwards because y grows downwards.
TEST_F(AlertHostFixture, BodyRisesByHalfTheScreenTheHostLeavesUnlessItIsAnArrowlessPopover) {
  using platform::ui::ModalPresentationStyle;
  enum class Host : std::uint8_t { shortRoot, sheet, anchoredPopover, centredPopover };
  struct Case {
    const char* name;
    Host host;
    bool shifts;
  };
  const Case cases[] = {
      {"root view 600 high", Host::shortRoot, true},
      {"page sheet", Host::sheet, true},
      {"popover with an arrow to its anchor", Host::anchoredPopover, true},
      {"popover without an arrow", Host::centredPopover, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host(Device::tablet());
    const double screenHeight = Device::tablet().screenBounds().height();
    std::shared_ptr<platform::ui::ViewController> presented;
    if (c.host == Host::shortRoot) {
      controller->view()->setFrame(Rect(0, 0, 800, 600));
    } else {
      presented = std::make_shared<platform::ui::ViewController>();
      presented->setModalPresentationStyle(c.host == Host::sheet ? ModalPresentationStyle::pageSheet
                                                                 : ModalPresentationStyle::popover);
      // The source view is what gives this popover an arrow. The centred one is presented without
      // a source and so is the one case that must not shift.
      if (c.host == Host::anchoredPopover)
        presented->popoverPresentationController()->setSourceView(
            &controller->view()->add<platform::ui::View>(Rect(100, 60, 40, 30)));
      // The presentation is finished before the alert is built and shown, so the presented
      // controller is the one the alert has to find as its host.
      controller->present(presented, false);
      time.advance(1);
    }
    QuorinAlert& alert = message("Hello");
    alert.show();
    platform::ui::ViewController& shownOn = presented ? *presented : *controller;
    ASSERT_EQ(alert.superview(), shownOn.view());
    time.advance(0.5);

    const double hostHeight = shownOn.view()->frame().height();
    const double expected = c.shifts ? -(screenHeight - hostHeight) / 2 : 0;
    // Guards the table itself: with a host as high as the screen the expected shift would be 0,
    // and the shifting rows would pass without proving anything.
    EXPECT_NE(hostHeight, screenHeight);
    EXPECT_NEAR(alert.view->presentedCenter().y - alert.center().y, expected, 1e-9);
  }
}

// The switch is on and a completion is set, so the count of 0 shows that dismiss by itself skips
// the completions; dismissActions is the call that runs them.
TEST_F(AlertHostFixture, DismissRemovesTheAlertAfterItsExitAndCallsNoCompletion) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
  int calls = 0;
  alert.performDismissActions = true;
  alert.set([&] { ++calls; });
  // Qt clears this pointer when the alert is destroyed, so it can still be asked after the
  // reference has gone stale.
  QPointer<QuorinAlert> watched = &alert;
  alert.show();
  time.advance(0.4);
  alert.dismiss();
  time.advance(0.2);
  // At 0.2 s the exit is still playing and the alert must stay attached; by 0.5 s it is over, and
  // the queued work is drained before the pointer is read.
  EXPECT_NE(watched->superview(), nullptr);
  time.advance(0.3);
  time.runUntilIdle();
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(calls, 0);
}

TEST_F(AlertHostFixture, BackdropTapDismissesWithActionsOnlyWhenAllowed) {
  // With the refused case last, the alert it leaves on the host cannot lie over another one.
  for (bool allowed : {true, false}) {
    QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
    int calls = 0;
    alert.performDismissActions = true;
    alert.set([&] { ++calls; });
    alert.allowBackgroundDismiss = allowed;
    alert.show();
    alert.didTappedOnBackgroundView();
    // The completion has run by the time the tap handler returns, before any of the exit
    // animation; the alert also stops observing transitions at that moment, so a rotation during
    // the exit finds no listener.
    EXPECT_EQ(calls, allowed ? 1 : 0);
    EXPECT_EQ(alert.isObservingTransitions(), !allowed);
    time.advance(0.5);
  }
}

// At a desktop Esc stands for the backdrop tap and Enter for the button of a one-button row.
TEST_F(AlertHostFixture, EscAnswersAsTheBackdropAndEnterPressesTheOnlyButton) {
  struct Case {
    const char* name;
    int key;
    bool allowBackgroundDismiss;
    QuorinAlertButtonStyle style;
    std::vector<std::string> heard;
    bool closes;
  };
  // Esc runs the completion without reporting a button, and does nothing when the backdrop is off.
  // Enter reports the button first and the completion second, and works with the backdrop off too,
  // as the icon row shows. With two buttons Enter has no single one to press, so nothing is heard
  // and the alert stays.
  const std::vector<Case> cases{
      {"Esc closes with actions",
       Qt::Key_Escape,
       true,
       QuorinAlertButtonStyle::doubleText,
       {"completion"},
       true},
      {"Esc where the backdrop is off", Qt::Key_Escape, false, QuorinAlertButtonStyle::doubleText, {}, false},
      {"Enter on one text button",
       Qt::Key_Return,
       true,
       QuorinAlertButtonStyle::singleText,
       {"singleText", "completion"},
       true},
      {"Enter on one icon button",
       Qt::Key_Enter,
       false,
       QuorinAlertButtonStyle::singleIcon,
       {"singleIcon", "completion"},
       true},
      {"Enter with two buttons and none preferred",
       Qt::Key_Return,
       true,
       QuorinAlertButtonStyle::doubleText,
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuorinAlert& alert = message("Sure?");
    std::vector<std::string> heard;
    alert.performDismissActions = true;
    alert.allowBackgroundDismiss = c.allowBackgroundDismiss;
    alert.set([&] { heard.push_back("completion"); });
    alert.setButton(c.style, {"No", "Yes"}, {platform::graphics::Image(), platform::graphics::Image()},
                    [&](QuorinAlertButton button) { heard.push_back(std::string(rawValue(button))); });
    alert.show();
    time.advance(0.5);
    const QPointer<QuorinAlert> shown(&alert);
    QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
    // The event goes to the native window and not to the alert, so the route from the window to
    // the alert is tested along with the answer.
    QApplication::sendEvent(&window->nativeWindow(), &key);
    time.advance(0.5);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(shown.isNull(), c.closes);
    // Rows that leave the alert open have to close it here, or the next row's key would meet two
    // alerts. It also has to be gone before heard leaves scope, because its completions refer to
    // that vector.
    if (shown) shown->dismiss();
    time.advance(0.5);
  }
}

// The timer and a caller's dismissal used to both run; the alert now leaves once.
TEST_F(AlertHostFixture, DismissTimerAndALaterDismissLeaveOnce) {
  QuorinAlert& alert = message("Bye");
  alert.show();
  alert.setDismissTimer(2);
  // Starting the timer also turns off the backdrop tap, so a timed alert is not closed that way.
  EXPECT_FALSE(alert.allowBackgroundDismiss);
  QPointer<QuorinAlert> watched = &alert;
  // The caller's dismissal comes at 1 s, halfway to the timer's 2 s, so the alert is already
  // destroyed when the timer falls due.
  time.advance(1);
  alert.dismiss();
  time.advance(0.5);
  time.runUntilIdle();
  EXPECT_TRUE(watched.isNull());
  // The timer's turn passes without touching the freed alert (the sanitizer would report it).
  time.advance(2);
  time.runUntilIdle();
}

TEST_F(AlertHostFixture, DismissTimerAloneRemovesTheAlert) {
  QuorinAlert& alert = message("Bye");
  int calls = 0;
  alert.performDismissActions = true;
  alert.set([&] { ++calls; });
  alert.show();
  alert.setDismissTimer(2);
  QPointer<QuorinAlert> watched = &alert;
  // Still there just short of the 2 s; the next advance covers both the timer and the exit that
  // follows it.
  time.advance(1.9);
  EXPECT_FALSE(watched.isNull());
  time.advance(0.5);
  time.runUntilIdle();
  EXPECT_TRUE(watched.isNull());
  // The timer leaves the way dismiss does: the completion is set and allowed, yet it is not
  // called.
  EXPECT_EQ(calls, 0);
}

TEST_F(AlertHostFixture, NumberEntryDeliversWholeNumbersOnly) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> expected;
  };
  // Blanks around the number and a leading plus are accepted, but anything left over, such as the
  // point in 4.2 or the blank in "1 2", rejects the whole text. The twenty-digit number lies above
  // 9223372036854775807, the largest 64-bit value, and is rejected instead of being clamped or
  // wrapped.
  const std::vector<Case> cases{
      {" 42 ", 42},           {"+7", 7},
      {"-13", -13},           {"4.2", std::nullopt},
      {"", std::nullopt},     {"12345678901234567890", std::nullopt},
      {"0x1A", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const Case& c : cases) {
    // The outer optional tells whether the completion was called at all, the inner one what it was
    // given. A single optional could not tell a missing call from a call that delivered no number.
    std::optional<std::optional<std::int64_t>> delivered;
    auto* alert = new QuorinAlert("T", "S", std::optional<std::int64_t>{},
                                  [&](std::optional<std::int64_t> value) { delivered = value; });
    owned.emplace_back(alert);
    alert->performDismissActions = true;
    alert->view->textfieldModule->textfield->setText(c.text);
    // Called directly on an alert that was not shown, which runs the completions without any host
    // or animation; TearDown deletes the alert afterwards.
    alert->dismissActions();
    ASSERT_TRUE(delivered.has_value()) << c.text;
    EXPECT_EQ(*delivered, c.expected) << c.text;
  }
}

// Infinities, NaN and hexadecimal text are not numbers a user meant to enter.
TEST_F(AlertHostFixture, DecimalEntryRefusesNonFiniteAndHexText) {
  struct Case {
    std::string text;
    // What the completion receives and what getDoubleResult returns are kept apart because they
    // treat blanks differently: " 3.5 " is delivered as 3.5 but gives no direct result.
    std::optional<double> delivered;
    std::optional<double> result;
  };
  // Exponents are fine, so 1e3 is 1000, but 1e999 overflows a double and counts as no number. The
  // text must be used up to its end, which is why 3.5kg fails instead of yielding 3.5.
  const std::vector<Case> cases{
      {" 3.5 ", 3.5, std::nullopt},
      {"2.5", 2.5, 2.5},
      {"1e3", 1000, 1000},
      {"inf", std::nullopt, std::nullopt},
      {"-infinity", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"0x1p3", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"3.5kg", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
    std::optional<std::optional<double>> delivered;
    alert.setTextfieldDoubleCompletion([&](std::optional<double> value) { delivered = value; });
    alert.performDismissActions = true;
    alert.view->textfieldModule->textfield->setText(c.text);
    EXPECT_EQ(alert.getDoubleResult(), c.result) << c.text;
    alert.dismissActions();
    ASSERT_TRUE(delivered.has_value()) << c.text;
    EXPECT_EQ(*delivered, c.delivered) << c.text;
  }
}

// Calls dismissActions twice on the same alert, first with the switch at its default and then
// turned on, so the first call must leave the completions in place for the second.
TEST_F(AlertHostFixture, CompletionOrderAndTheSwitchThatAllowsThem) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textview);
  std::vector<std::string> calls;
  alert.set([&] { calls.push_back("plain"); });
  alert.setTextview([&](std::optional<std::string> text) { calls.push_back(*text); });
  alert.view->textviewModule->textview->setText("  two\nlines ");
  alert.dismissActions();
  EXPECT_TRUE(calls.empty());
  // Observation ends even when the completions are held back.
  EXPECT_FALSE(alert.isObservingTransitions());
  alert.performDismissActions = true;
  alert.dismissActions();
  // The plain completion runs before the text one, and the text arrives with its blanks and line
  // break untouched, unlike number entry, which trims.
  EXPECT_EQ(calls, (std::vector<std::string>{"plain", "  two\nlines "}));
  EXPECT_EQ(alert.getStringResult(), "  two\nlines ");
}

TEST_F(AlertHostFixture, NumberCompletionWinsOverTheDecimalOne) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
  int numbers = 0;
  int decimals = 0;
  // The decimal completion is set last and still loses, so the choice does not depend on the order
  // of the setters. The empty field does not prevent the call.
  alert.setTextfieldNumCompletion([&](auto) { ++numbers; });
  alert.setTextfieldDoubleCompletion([&](auto) { ++decimals; });
  alert.performDismissActions = true;
  alert.dismissActions();
  EXPECT_EQ(numbers, 1);
  EXPECT_EQ(decimals, 0);
}

TEST_F(AlertHostFixture, SignKeyNegatesWithinTheIntegerRange) {
  struct Case {
    bool decimals;
    std::string before;
    std::string after;
  };
  // Text that is not a number counts as zero: as a whole number it becomes 0, while as a decimal
  // 0.0 is negated and keeps its sign, giving -0.0. A lone minus is taken away, and an empty field
  // stays empty. Decimals are written with a fraction, so 3 turns into -3.0.
  const std::vector<Case> cases{
      {false, "12", "-12"},
      {false, "-12", "12"},
      {false, "-", ""},
      {false, "", ""},
      {false, "abc", "0"},
      {false, "9223372036854775807", "-9223372036854775807"},
      // The most negative integer has no negation that fits: it stays.
      {false, "-9223372036854775808", "-9223372036854775808"},
      {true, "2.5", "-2.5"},
      {true, "3", "-3.0"},
      {true, "abc", "-0.0"},
  };
  for (const Case& c : cases) {
    QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
    alert.setNumberPad(c.decimals, true);
    auto* field = alert.view->textfieldModule->textfield;
    // The callback is called by hand because nothing in this test focuses the field; it tells the
    // alert which field its keys act on.
    alert.textFieldDidBeginEditing(*field);
    field->setText(c.before);
    alert.sendPlusMinusButtonPressed();
    EXPECT_EQ(field->text(), c.after) << c.before;
  }
}

TEST_F(AlertHostFixture, DecimalKeyInsertsOnePoint) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
  auto* field = alert.view->textfieldModule->textfield;
  alert.textFieldDidBeginEditing(*field);
  field->setText("1.5");
  // The capture has to exist before the key press, since the refusal shows in two places: the text
  // stays at 1.5 and a line is logged.
  LogCapture capture;
  alert.sendDecimalButtonPressed();
  EXPECT_EQ(field->text(), "1.5");
  EXPECT_TRUE(capture.contains("they already have a decimal"));
}

// Keys clicked at a user's pace through the window: 0.2 s apart, the second "0" comes as a double
// click, and still counts.
TEST_F(AlertHostFixture, NumberPadKeysClickedAtAUsersPaceAllCount) {
  // The program's window, which the pad takes its size from.
  struct ProgramWindow : platform::ui::ApplicationDelegate {
    platform::ui::Window* shown = nullptr;
    platform::ui::Window* window() const override { return shown; }
  } program;
  program.shown = window.get();
  // The delegate is declared before the application built on it and so outlives it. Both are
  // locals and are gone before the fixture's window is torn down.
  platform::ui::Application application(program);
  std::optional<std::int64_t> delivered;
  auto* alert = new QuorinAlert("Cost", "In gold", std::optional<std::int64_t>{},
                                [&](std::optional<std::int64_t> value) { delivered = value; });
  alert->performDismissActions = true;
  alert->show();
  time.advance(1);
  auto* field = alert->view->textfieldModule->textfield;
  // Showing the alert may already have focused the field, so it is tapped just when it has no
  // focus; either way its input view is available afterwards.
  if (!field->isFirstResponder()) platform::ui::input::tap(*field);
  time.advance(0.5);
  // The cast gives null for any other kind of input view, and the assertion stops the test before
  // the pad's keys are used.
  auto* pad = dynamic_cast<QuorinAlertNumberPad*>(field->inputView());
  ASSERT_NE(pad, nullptr);
  // Tapping 5, 0, 0 must give 500; if the second 0 were swallowed as part of a double click, the
  // field would read 50.
  for (platform::ui::Button* key : {pad->button5, pad->button0, pad->button0}) {
    platform::ui::input::tap(*key);
    time.advance(0.2);
  }
  EXPECT_EQ(field->text(), "500");
  platform::ui::View* done = platform::ui::input::findVisibleViewWithText(*window, "Done");
  ASSERT_NE(done, nullptr);
  platform::ui::input::tap(*done);
  time.advance(1);
  // One optional is enough here, because a missing call and a call without a number both differ
  // from 500.
  EXPECT_EQ(delivered, 500);
}

TEST_F(AlertHostFixture, PresetNumbersAndToolbarLayouts) {
  auto* numberAlert = new QuorinAlert("T", "S", std::optional<std::int64_t>{-7}, {});
  owned.emplace_back(numberAlert);
  // The preset goes into the field with its sign, and using this constructor is enough to make the
  // completion type a number. The empty completion is allowed.
  EXPECT_EQ(numberAlert->view->textfieldModule->textfield->text(), "-7");
  EXPECT_EQ(numberAlert->completionType(), QuorinAlertCompletionType::number);
  EXPECT_EQ(numberAlert->view->frame().size, quorin_alert::size(QuorinAlertShape::square));

  QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
  // A previous decimal of 0 leaves the field empty but still turns it into a number field, whereas
  // a previous whole number of 0 is written as 0. A non-zero decimal keeps its fraction, so 2.0
  // does not become 2.
  alert.setTextfieldPreviousDouble(0);
  EXPECT_EQ(alert.view->textfieldModule->textfield->text(), "");
  EXPECT_TRUE(alert.view->textfieldModule->isNumberfield);
  alert.setTextfieldPreviousNum(0);
  EXPECT_EQ(alert.view->textfieldModule->textfield->text(), "0");
  alert.setTextfieldPreviousDouble(2.0);
  EXPECT_EQ(alert.view->textfieldModule->textfield->text(), "2.0");
}

// Presses the right-hand button through the row's own handler and checks that the choice is
// reported before the completion, both without any time passing.
TEST_F(AlertHostFixture, BottomButtonPressReportsThenDismissesWithActions) {
  QuorinAlert& alert = message("Sure?");
  std::vector<std::string> order;
  alert.performDismissActions = true;
  alert.set([&] { order.push_back("completion"); });
  alert.setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                  [&](QuorinAlertButton button) { order.push_back(std::string(rawValue(button))); });
  alert.show();
  auto& yes = alert.view->buttons->button(QuorinAlertButton::doubleTextRight);
  // Titles are handed out from left to right in the order given.
  EXPECT_EQ(yes.title(), "Yes");
  EXPECT_EQ(alert.view->buttons->button(QuorinAlertButton::doubleTextLeft).title(), "No");
  alert.view->buttons->buttonPressed(yes);
  EXPECT_EQ(order, (std::vector<std::string>{"doubleTextRight", "completion"}));
  // Plays out the exit while order still exists, as both completions refer to it.
  time.advance(0.5);
}

TEST_F(AlertHostFixture, ButtonsGivenWithoutACompletionShowAndClose) {
  // The form without a completion opens a button area only where the body has none.
  struct Case {
    const char* name;
    QuorinAlertButtonStyle before;
    QuorinAlertButtonStyle given;
    QuorinAlertButton pressed;
  };
  const std::vector<Case> cases{
      {"icon on a bare message", QuorinAlertButtonStyle::none, QuorinAlertButtonStyle::singleIcon,
       QuorinAlertButton::singleIcon},
      {"text after two texts", QuorinAlertButtonStyle::doubleText, QuorinAlertButtonStyle::singleText,
       QuorinAlertButton::singleText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuorinAlert& alert = message("One short line.");
    if (c.before != QuorinAlertButtonStyle::none) alert.setButton(c.before, {"No", "Yes"}, {}, {});
    const double heightBefore = alert.view->frame().height();
    alert.setButton(c.given, {"Done"}, {platform::graphics::Image()});
    EXPECT_FALSE(alert.view->buttons->isHidden());
    EXPECT_DOUBLE_EQ(alert.view->buttonHeight, 50);
    // A bare message grows from 141 to 191 when its first row opens. A message that already has a
    // row keeps its height, so replacing the style does not add another 50 points.
    EXPECT_DOUBLE_EQ(alert.view->frame().height(),
                     c.before == QuorinAlertButtonStyle::none ? 191 : heightBefore);
    alert.show();
    time.advance(0.5);
    const QPointer<QuorinAlert> shown(&alert);
    // No button completion was passed, and the press must still close the alert by the default
    // setting.
    alert.view->buttons->buttonPressed(alert.view->buttons->button(c.pressed));
    time.advance(0.5);
    EXPECT_TRUE(shown.isNull()) << "the button closes the alert";
  }
}

// An alert that stays on presses leaves them to its buttons' completion; with none, its only button
// was dead and Escape the only way out.
TEST_F(AlertHostFixture, AButtonNothingAnswersClosesAnAlertThatStaysOnPresses) {
  struct Case {
    const char* name;
    bool answered;
  };
  for (const Case& c : {Case{"no completion", false}, Case{"a completion", true}}) {
    SCOPED_TRACE(c.name);
    QuorinAlert& alert = message("Pick a look.");
    // With this off, a press closes the alert just when there is no button completion to answer
    // it. The caller who supplies one takes on the closing, as the answered row does below.
    alert.dismissOnButtonPressed = false;
    int answers = 0;
    alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {platform::graphics::Image()},
                    c.answered ? QuorinAlert::ButtonCompletion([&](QuorinAlertButton) { ++answers; })
                               : QuorinAlert::ButtonCompletion());
    alert.show();
    time.advance(0.5);
    const QPointer<QuorinAlert> shown(&alert);
    // A real tap and not a direct call to the handler, so the button must also be reachable by
    // touch.
    platform::ui::input::tap(alert.view->buttons->button(QuorinAlertButton::singleIcon));
    time.advance(0.5);
    EXPECT_EQ(shown.isNull(), !c.answered);
    EXPECT_EQ(answers, c.answered ? 1 : 0);
    if (shown) shown->dismiss();
    time.advance(0.5);
  }
}

TEST_F(AlertHostFixture, TransitionNotificationRecentresTheBody) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textview, QuorinAlertShape::padded);
  alert.show();
  time.advance(0.5);
  // Changing the host's frame is only half of a rotation: the alert follows when the notification
  // below is posted, so the frame has to be right by then.
  controller->view()->setFrame(Rect(0, 0, 820, 1180));
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  time.advance(0.5);
  time.runUntilIdle();
  EXPECT_EQ(alert.frame().size, (Size{820, 1180}));
  EXPECT_EQ(alert.view->frame().size, (Size{540, 620})); // a form sheet on a tablet's screen
  // The new centre is half of 820 by 1180, that is 410 by 590, and the presented position must
  // have arrived there.
  EXPECT_NEAR(alert.view->presentedCenter().x, 410, 1e-9);
  EXPECT_NEAR(alert.view->presentedCenter().y, 590, 1e-9);
}

TEST_F(AlertHostFixture, KeyboardMovesTheBodyAboveItByShapeAndDevice) {
  struct Case {
    std::string device;
    QuorinAlertShape shape;
    double keyboard;
    std::optional<double> y;
    std::optional<double> height;
  };
  // This phone has the same 390 by 844 points as Device::phone(), yet the square body moves to 44
  // here and to 68 there, so the resting place depends on more than the size in points.
  const Device plainPhone(platform::ui::UserInterfaceIdiom::phone, "iPhone", Rect(0, 0, 390, 844),
                          Rect(0, 0, 1170, 2000));
  // An empty optional means the value must stay as it was. The full body keeps its top and shrinks
  // to 844 - 300 = 544. The padded one moves up to 44 and becomes 844 - 300 - 68 = 476 high, so it
  // ends at 520, 24 points above the keyboard. The square phone body is short enough to move
  // without shrinking.
  const std::vector<Case> cases{
      {"plain phone", QuorinAlertShape::full, 300, std::nullopt, 844 - 300},
      {"plain phone", QuorinAlertShape::padded, 300, 44, 844 - 300 - 68},
      {"phone", QuorinAlertShape::square, 300, 68, std::nullopt},
      {"tablet", QuorinAlertShape::square, 300, 44, 820 - 300 - 68},
      {"plain phone", QuorinAlertShape::square, 300, 44, std::nullopt},
  };
  for (const Case& c : cases) {
    host(c.device == "tablet" ? Device::tablet() : c.device == "phone" ? Device::phone() : plainPhone);
    QuorinAlert& alert = textAlert(QuorinAlertType::textfield, c.shape);
    alert.show();
    time.advance(0.5);
    const Rect before = alert.view->frame();
    // The layout uses the height from this frame and not its y: the full phone body ends at 544
    // although y says 500.
    platform::foundation::NotificationCenter::defaultCenter().post(
        platform::ui::KeyboardNotifications::willShowNotification, nullptr,
        {{"frameEnd", {{"x", 0}, {"y", 500}, {"width", 390}, {"height", c.keyboard}}}});
    EXPECT_TRUE(alert.isKeyboardShowing());
    EXPECT_EQ(alert.keyboardHeightCache(), c.keyboard);
    time.advance(0.7);
    const Rect after = alert.view->frame();
    EXPECT_DOUBLE_EQ(after.minY(), c.y.value_or(before.minY())) << c.device << " " << rawValue(c.shape);
    EXPECT_DOUBLE_EQ(after.height(), c.height.value_or(before.height()))
        << c.device << " " << rawValue(c.shape);
    // The body moves and shrinks vertically; its left edge must not change.
    EXPECT_DOUBLE_EQ(after.minX(), before.minX());

    platform::foundation::NotificationCenter::defaultCenter().post(
        platform::ui::KeyboardNotifications::willHideNotification);
    time.advance(0.2);
    EXPECT_FALSE(alert.isKeyboardShowing());
    // Hiding restores the shape's own height. The helper measures for the current device, so the
    // comparison depends on the scope that host set up for this row.
    EXPECT_DOUBLE_EQ(alert.view->frame().height(), quorin_alert::size(c.shape).height);
    if (c.shape != QuorinAlertShape::full) {
      EXPECT_DOUBLE_EQ(alert.view->frame().center().y, alert.backgroundView->center().y);
    }
  }
}

TEST_F(AlertHostFixture, ShapeChangeOnScreenRemovesTheDimmingAndResizes) {
  QuorinAlert& alert = message("Hello");
  alert.show();
  time.advance(0.5);
  alert.set(QuorinAlertShape::padded);
  // The dimming goes by way of the alpha, while the colour stays black for the padded shape;
  // changing to full clears the colour as well.
  EXPECT_DOUBLE_EQ(alert.backgroundView->alpha(), 0);
  EXPECT_EQ(alert.backgroundView->backgroundColor(), Color::black());
  // An explicit shape overrides the height measured from the text: a one-word message now gets the
  // whole padded size.
  EXPECT_EQ(alert.view->frame().size, quorin_alert::size(QuorinAlertShape::padded));
  alert.set(QuorinAlertShape::full);
  EXPECT_EQ(alert.backgroundView->backgroundColor(), Color::clear());
}

TEST_F(AlertHostFixture, TitleUpdatesAfterItsFadeAndFastSetKeepsTheStoredSubtitle) {
  QuorinAlert& alert = message("Hello");
  alert.updateTitle("New");
  // The stored title changes together with the label once the old text has faded out, so straight
  // after the call it still reads as before.
  EXPECT_EQ(alert.titleContent, "Title");
  time.advance(0.25);
  EXPECT_EQ(alert.titleContent, "New");
  EXPECT_EQ(alert.view->title->text(), "New");
  // Writes to the visible view at once and leaves the stored subtitle alone, so what is on screen
  // and subTitleContent differ afterwards.
  alert.fastSet("Quick");
  EXPECT_EQ(alert.view->subtitle->text(), "Quick");
  EXPECT_EQ(alert.subTitleContent, "Hello");
  // With both subtitle views hidden there is nowhere to write, and the call reports that in the
  // log instead of failing silently.
  alert.view->subtitle->setHidden(true);
  alert.view->longSubtitle->setHidden(true);
  LogCapture capture;
  alert.fastSet("Lost");
  EXPECT_TRUE(capture.contains("fastSet(subtitle:) failed, both hidden"));
}

// Measuring the text is for message alerts; a body that holds an entry view keeps its shape's
// height and just gets the new label text.
TEST_F(AlertHostFixture, OtherKindsKeepTheirHeightWhenTheSubtitleChanges) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textview);
  const double height = alert.view->frame().height();
  alert.setSubtitleText("Another subtitle that is somewhat longer than the first one.");
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), height);
  EXPECT_EQ(alert.view->subtitle->text(), "Another subtitle that is somewhat longer than the first one.");
}

// A subtitle whose first word is bold and red, so a view that dropped the styling shows it.
platform::foundation::AttributedString styledSubtitle(const std::string& rest) {
  platform::foundation::TextAttributes emphasis;
  emphasis.bold = true;
  emphasis.foregroundColor = platform::foundation::TextColor{1, 0, 0, 1};
  platform::foundation::AttributedString text("Warning", emphasis);
  text.append(rest);
  return text;
}

// Each sentence starts with a blank, so the text can follow directly after the styled first word.
std::string manyLines() {
  std::string text;
  for (int line = 0; line < 200; ++line)
    text += " A line of a long message that needs scrolling.";
  return text;
}

// The first run must be bold and exactly 7 characters long, the length of "Warning". That catches
// styling that was lost as well as styling that spread over the rest of the text. The check for no
// runs comes first, because front needs at least one.
bool startsBold(const platform::foundation::AttributedString& text) {
  return !text.runs().empty() && text.runs().front().attributes.bold && text.runs().front().length == 7;
}

// Uses a plain message with the same characters as the yardstick, so the test needs no fixed
// heights. Both alerts get a button row, or the comparison would be off by its 50 points.
TEST_F(AlertHostFixture, StyledSubtitleSizesAMessageLikeItsPlainText) {
  struct Case {
    const char* name;
    std::string rest;
    bool scrolls;
  };
  const std::vector<Case> cases = {
      {"short", ": one line.", false},
      {"long", manyLines(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto styled = styledSubtitle(c.rest);
    QuorinAlert& plain = message(styled.string());
    plain.setButton(QuorinAlertButtonStyle::singleText, {"Done"}, {}, {});
    QuorinAlert& alert = message("Placeholder");
    alert.setButton(QuorinAlertButtonStyle::singleText, {"Done"}, {}, {});

    alert.set(styled);

    // The stored subtitle is the bare text; the styling lives in the view that shows it.
    EXPECT_EQ(alert.subTitleContent, styled.string());
    EXPECT_DOUBLE_EQ(alert.view->frame().height(), plain.view->frame().height());
    EXPECT_EQ(alert.view->longSubtitle->isHidden(), !c.scrolls);
    EXPECT_EQ(alert.view->subtitle->isHidden(), c.scrolls);
    if (c.scrolls) {
      EXPECT_EQ(alert.view->longSubtitle->text(), styled.string());
      EXPECT_TRUE(startsBold(alert.view->longSubtitle->attributedText()));
      EXPECT_EQ(alert.view->subtitle->text(), "");
    } else {
      // The label returns an optional, which is empty for plain text, so its presence is asserted
      // before it is read. The view that is not in use must be left without text in either case.
      ASSERT_TRUE(alert.view->subtitle->attributedText().has_value());
      EXPECT_EQ(*alert.view->subtitle->attributedText(), styled);
      EXPECT_EQ(alert.view->longSubtitle->text(), "");
    }
  }
}

// Goes from long and styled to short and plain, so both the view and the attributes have to change
// back. Without a button row the height returns to 141.
TEST_F(AlertHostFixture, StyledThenPlainSubtitleDropsTheStyling) {
  QuorinAlert& alert = message("Hello");
  alert.set(styledSubtitle(manyLines()));
  ASSERT_FALSE(alert.view->longSubtitle->isHidden());
  alert.setSubtitleText("Plain again.");
  EXPECT_TRUE(alert.view->longSubtitle->isHidden());
  EXPECT_EQ(alert.view->subtitle->text(), "Plain again.");
  EXPECT_FALSE(alert.view->subtitle->attributedText().has_value());
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), 141);
}

TEST_F(AlertHostFixture, StyledSubtitleOnOtherKindsOnlyChangesTheLabel) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
  const double height = alert.view->frame().height();
  // This form takes effect at once, title included, whereas update waits for the fade.
  alert.set("New title", styledSubtitle(": check the name."));
  EXPECT_EQ(alert.titleContent, "New title");
  EXPECT_EQ(alert.view->title->text(), "New title");
  EXPECT_EQ(alert.subTitleContent, "Warning: check the name.");
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), height);
  ASSERT_TRUE(alert.view->subtitle->attributedText().has_value());
  EXPECT_TRUE(startsBold(*alert.view->subtitle->attributedText()));
  EXPECT_TRUE(alert.view->longSubtitle->isHidden());
}

TEST_F(AlertHostFixture, StyledSubtitleUpdateLandsAfterTheTitleFades) {
  QuorinAlert& alert = message("Hello");
  alert.show();
  time.advance(1);
  alert.update("Next", styledSubtitle(": now styled."));
  // Right after the call nothing but the fade has begun: the stored texts are the old ones, while
  // the title's alpha already holds its target of 0.
  EXPECT_EQ(alert.titleContent, "Title");
  EXPECT_EQ(alert.subTitleContent, "Hello");
  EXPECT_DOUBLE_EQ(alert.view->title->alpha(), 0);
  time.advance(0.25);
  EXPECT_EQ(alert.titleContent, "Next");
  EXPECT_EQ(alert.subTitleContent, "Warning: now styled.");
  ASSERT_TRUE(alert.view->subtitle->attributedText().has_value());
  EXPECT_TRUE(startsBold(*alert.view->subtitle->attributedText()));
  // By 0.75 s all three text views are opaque again, the hidden one included, so a later switch
  // between label and scrolling view does not bring up a transparent one.
  time.advance(0.5);
  EXPECT_DOUBLE_EQ(alert.view->title->alpha(), 1);
  EXPECT_DOUBLE_EQ(alert.view->subtitle->alpha(), 1);
  EXPECT_DOUBLE_EQ(alert.view->longSubtitle->alpha(), 1);
  // The body is centred on the backdrop again after the new text has been measured.
  EXPECT_EQ(alert.view->center(), alert.backgroundView->center());
}

TEST_F(AlertHostFixture, ToolbarItemsFollowTheKind) {
  struct Case {
    QuorinAlertType type;
    bool numbers;
    std::vector<std::string> titles;
  };
  // Number entry drops the middle key, which matches toolbarPastePressed doing nothing once a
  // field takes numbers.
  const std::vector<Case> cases{
      {QuorinAlertType::textfield, false, {"\U0001F5D1", "\U0001F4CB", "Done"}},
      {QuorinAlertType::textfield, true, {"\U0001F5D1", "Done"}},
      {QuorinAlertType::textview, false, {"\U0001F5D1", "\U0001F4CB", "Done"}},
  };
  for (const Case& c : cases) {
    QuorinAlert& alert = textAlert(c.type);
    // The bar is fetched after this switch, because the switch changes which items it has.
    if (c.numbers) alert.setTextFieldEntryToNumbers();
    platform::ui::View* accessory = c.type == QuorinAlertType::textfield
                                        ? alert.view->textfieldModule->textfield->inputAccessoryView()
                                        : alert.view->textviewModule->textview->inputAccessoryView();
    auto* bar = dynamic_cast<platform::ui::InputAccessoryBar*>(accessory);
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> titles;
    for (const auto& item : bar->items()) {
      // Items without a title carry nothing to compare and are left out, so the expected lists
      // hold titled keys alone.
      if (!item.title()) continue;
      titles.push_back(*item.title());
      EXPECT_DOUBLE_EQ(item.width(), *item.title() == "Done" ? 50 : 30) << *item.title();
    }
    EXPECT_EQ(titles, c.titles) << rawValue(c.type);
  }
}

TEST_F(AlertHostFixture, ToolbarPasteAndClear) {
  QuorinAlert& alert = textAlert(QuorinAlertType::textfield);
  auto* field = alert.view->textfieldModule->textfield;
  field->setText("ab");
  auto& board = platform::services::Pasteboard::general();
  // Text made of blanks alone is not pasted, and the field keeps what it had.
  board.setString(" \t ");
  alert.toolbarPastePressed();
  EXPECT_EQ(field->text(), "ab");
  board.setString("c");
  alert.toolbarPastePressed();
  // Where the pasted text lands depends on the cursor, so the test asks just whether it arrived.
  EXPECT_NE(field->text().find('c'), std::string::npos);
  alert.toolbarClearPressed();
  EXPECT_EQ(field->text(), "");
  // The pasteboard still holds "c" from before, so the field staying empty means the paste was
  // refused and not that there was nothing to paste.
  alert.setTextFieldEntryToNumbers();
  alert.toolbarPastePressed();
  EXPECT_EQ(field->text(), "");
}

TEST_F(AlertHostFixture, AShortHostShiftsTheBodyUpByHalfTheMissingHeight) {
  controller->view()->setFrame(Rect(0, 0, 1180, 600));
  QuorinAlert& alert = message("Hello");
  alert.show();
  time.advance(0.5);
  // The expected shift is (820 - 600) / 2 = 110 points upwards. The host keeps the full width of
  // 1180 here, so the height alone causes it.
  EXPECT_NEAR(alert.view->presentedCenter().y, alert.center().y - (820 - 600) / 2.0, 1e-9);
}

// A pane inside the window, narrower than the window and away from its corner, as a split
// screen's detail or a sheet is: an alert shown on it fits inside it, backdrop and body.
TEST_F(AlertHostFixture, AnAlertShownOnAPaneFitsInsideIt) {
  const Rect paneFrame(240, 60, 560, 760);
  auto pane = std::make_shared<platform::ui::ViewController>();
  controller->addChild(pane);
  controller->view()->addSubview(pane->view());
  pane->view()->setFrame(paneFrame);
  // The alert lives in the pane's coordinates, so the area to fit in has the pane's size but
  // starts at the origin and not at 240, 60.
  const Rect paneArea({0, 0}, paneFrame.size);
  // Touching edges count as inside, which the backdrop needs, since it fills the pane exactly.
  const auto within = [](Rect inner, Rect outer) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
           inner.maxY() <= outer.maxY();
  };

  QuorinAlert& shortMessage = message("Hello");
  shortMessage.setButton(QuorinAlertButtonStyle::singleText, {"Done"}, {}, {});
  QuorinAlert& picker = textAlert(QuorinAlertType::picker);
  picker.setButton(QuorinAlertButtonStyle::singleText, {"Done"}, {}, {});
  for (QuorinAlert* alert : {&shortMessage, &picker}) {
    SCOPED_TRACE(alert->view->type == QuorinAlertType::picker ? "picker" : "message");
    // Taken before the alert knows its pane. A square body measured for this window is 615 points
    // wide and could not fit into the pane's 560, so it has to be measured again on showing.
    const double windowBodyWidth = alert->view->frame().width();
    alert->showUsing(pane.get());
    time.advance(1);
    ASSERT_EQ(alert->superview(), pane->view());
    EXPECT_EQ(alert->frame(), paneArea);
    EXPECT_EQ(alert->backgroundView->frame(), paneArea);
    const Rect body = alert->view->frame();
    EXPECT_LT(body.width(), windowBodyWidth) << "measured in the pane, not the window";
    EXPECT_TRUE(within(body, paneArea)) << ::testing::PrintToString(body);
    EXPECT_NEAR(body.midX(), paneArea.midX(), 1e-9);
    // The row's frame is relative to the body and has to be converted before it can be compared.
    // The body's own frame needs no conversion, because the alert sits at the pane's origin.
    const Rect buttons = alert->view->convertRect(alert->view->buttons->frame(), pane->view());
    // An empty row could pass the containment check below, so it must have some height first.
    EXPECT_GT(buttons.height(), 0);
    EXPECT_TRUE(within(buttons, body)) << ::testing::PrintToString(buttons);
  }
}

TEST_F(AlertHostFixture, ADeviceLyingFlatLeavesTheLayoutAlone) {
  struct NoWindow : platform::ui::ApplicationDelegate {};
  NoWindow delegate;
  platform::ui::Application application(delegate);
  // Lying face up says nothing about portrait or landscape, so the transition handler logs and
  // returns without touching the layout.
  application.setDeviceOrientation(platform::ui::DeviceOrientation::faceUp);
  QuorinAlert& alert = textAlert(QuorinAlertType::textview, QuorinAlertShape::padded);
  const Size before = alert.frame().size;
  // The host really changes size, so an alert that did react to the notification would show it in
  // its frame.
  controller->view()->setFrame(Rect(0, 0, 820, 1180));
  LogCapture capture;
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  time.runUntilIdle();
  EXPECT_TRUE(capture.contains("dont do anything"));
  EXPECT_EQ(alert.frame().size, before);
}

TEST_F(AlertHostFixture, TouchesOnTheBodyReachTheBodyNotTheBackdrop) {
  QuorinAlert& alert = message("Hello");
  alert.show();
  time.advance(0.5);
  // The body lies over the backdrop, and its centre may fall on a child such as a label, so a
  // descendant of the body is accepted as well as the body itself. The alert starts at the host's
  // origin, which makes the body's centre valid as a point in the alert.
  platform::ui::View* hit = alert.hitTest(alert.view->center());
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit == alert.view || hit->isDescendantOf(alert.view));
}

TEST_F(AlertHostFixture, DragsSpringBackWithinHalfTheShorterSideAndDismissBeyondIt) {
  struct Case {
    double step;
    bool allowBackgroundDismiss;
    int completions;
  };
  // The tablet's shorter side is 820 points: the body may wander 410 points from its place.
  const std::vector<Case> cases{{20, true, 0}, {120, true, 1}, {120, false, 0}};
  for (const Case& c : cases) {
    QuorinAlert& alert = textAlert(QuorinAlertType::label);
    int calls = 0;
    alert.performDismissActions = true;
    alert.set([&] { ++calls; });
    alert.allowBackgroundDismiss = c.allowBackgroundDismiss;
    alert.show();
    time.advance(0.5);
    QPointer<QuorinAlert> watched = &alert;
    const auto start = alert.view->center();
    platform::ui::input::press(alert, start);
    // Crossing the limit may destroy the alert in the middle of the drag, so each further move,
    // and the release after the loop, first checks that it still exists.
    for (int move = 1; move <= 5 && watched; ++move) {
      // Gives each move its own time, 0.01 s apart, as a real drag would have.
      time.animationClock().advance(0.01);
      platform::ui::input::moveTo(alert, {start.x, start.y + c.step * move});
    }
    if (watched) platform::ui::input::release(alert, {start.x, start.y + c.step * 5});
    time.advance(1.5);
    time.runUntilIdle();
    EXPECT_EQ(calls, c.completions) << c.step << " " << c.allowBackgroundDismiss;
    if (c.completions > 0) {
      EXPECT_TRUE(watched.isNull());
      // The alert is gone in this case, and the checks below would read it through a dangling
      // reference.
      continue;
    }
    ASSERT_FALSE(watched.isNull());
    EXPECT_NEAR(alert.view->presentedCenter().y, start.y, 1) << c.step;
    // After springing back the alert must be ready for another drag: the snapped flag is cleared
    // and the body takes touches again.
    EXPECT_FALSE(alert.snapped());
    EXPECT_TRUE(alert.view->isUserInteractionEnabled());
  }
}

} // namespace
} // namespace quorin_alert
