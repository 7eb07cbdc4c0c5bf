/*
 * Takes alerts through showing, tapping, resizing and closing over a tablet-sized key window, with
 * time moved by hand. A test usually shows an alert, advances 0.5 seconds, which is longer than
 * the entrance or the close, and then checks where the alert is. Completions and the stack
 * delegate write to one shared `calls` list, so its order shows who was told first. The fixture
 * has no application object, which makes alerts horizontal; tests of window shape create an
 * application with a delegate window of their own.
 */
#include "framework/ui/cards/quorin_card_alert.h"

#include "framework/ui/cards/card_palette.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/main_queue.h"
#include "platform/ui/appearance.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/device.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>

namespace quorin {
namespace {

using Action = QuorinCardActions;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Device;

// The program's delegate, whose window decides the alert's layout.
struct WindowDelegate : platform::ui::ApplicationDelegate {
  // Not owned. It must be set before an alert is made, since the alert's constructor already
  // chooses the layout from this window.
  platform::ui::Window* shown = nullptr;
  platform::ui::Window* window() const override { return shown; }
};

struct RecordingStackDelegate : QuorinCardAlertDelegate {
  std::vector<std::string>* calls = nullptr;
  void cardAlertStackButtonPressed(std::int64_t index) override {
    calls->push_back("delegate " + std::to_string(index));
  }
};

// A key window of the tablet's screen with a root controller, the host of the alerts.
struct CardAlertFixture : ::testing::Test {
  // Built in this order and destroyed in reverse: the virtual clock and the scoped device are in
  // place before the window and outlast it.
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  platform::ui::ScopedDevice device{Device::tablet()};
  platform::ui::Window window{Device::tablet().screenBounds().size};
  std::shared_ptr<platform::ui::ViewController> controller = std::make_shared<platform::ui::ViewController>();
  std::vector<std::string> calls;

  void SetUp() override {
    window.setRootViewController(controller);
    window.makeKeyAndVisible();
    // A new alert is framed like this view, so the alerts take the tablet's screen size.
    controller->view()->setFrame(Rect{{0, 0}, Device::tablet().screenBounds().size});
  }
  // Keeps the pointer, not the text, so `name` must outlive the completion; a literal does.
  QuorinCardAlert::ActionCompletion recorder(const char* name) {
    return [this, name](const Action& action) { calls.push_back(std::string(name) + " " + action.proper()); };
  }
  // Both alphas matter: closing clears the alert, while the entrance starts by clearing the card.
  bool onScreen(const QuorinCardAlert& alert) const {
    return alert.superview() == controller->view() && alert.alpha() == 1 && alert.view->alpha() == 1;
  }
};

TEST_F(CardAlertFixture, ShowsOverTheTopMostScreenAndFadesIn) {
  QuorinCardAlert alert;
  EXPECT_EQ(alert.frame(), controller->view()->bounds());
  alert.show();
  EXPECT_EQ(alert.superview(), controller->view());
  // The frame drawn next already shows the entrance's first step, not a wholly clear card.
  EXPECT_GT(alert.view->presentedAlpha(), 0);
  EXPECT_LT(alert.view->presentedAlpha(), 0.05);
  // The card starts 5 below its resting place, so after the first step it must be between 4.9 and
  // 5 below.
  EXPECT_GT(alert.view->presentedCenter().y, alert.center().y + 4.9);
  EXPECT_LT(alert.view->presentedCenter().y, alert.center().y + 5);
  EXPECT_GT(alert.backgroundView->presentedAlpha(), 0);
  EXPECT_LT(alert.backgroundView->presentedAlpha(), 0.05);
  time.advance(0.5);
  EXPECT_EQ(alert.backgroundView->alpha(), 0.66);
  EXPECT_EQ(alert.view->alpha(), 1);
  EXPECT_EQ(alert.view->center(), alert.center());
}

// The card fades in on a picture of its own, whose pixels go back to the system in the frame that
// ends its entrance, not on a later idle turn that a window busy with a list may not have for a
// second, nor on another thread that a busy processor keeps waiting. What went back is not needed
// after: the card draws on as it came in, and so does another card shown once it closed, and the
// first shown again.
TEST_F(CardAlertFixture, TheCardsFadePictureGoesBackInTheFrameThatEndsItsEntrance) {
  platform::ui::FadePictureMemory& pictures = platform::ui::FadePictureMemory::shared();
  // The picture memory is shared, so leftovers are cleared first; otherwise the zero counts below
  // could fail over pictures from another test.
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks()); // what tests before left
  pictures.dropReady();
  ASSERT_EQ(pictures.unusedBytes(), 0u);
  ASSERT_EQ(pictures.mappedBytes(), 0u);
  QWidget& native = window.nativeWindow();
  QuorinCardAlert first;
  QuorinCardAlert second;
  const std::vector<std::pair<const char*, QuorinCardAlert*>> entrances{
      {"a first card", &first}, {"another card once it closed", &second}, {"the first shown again", &first}};
  QImage cameIn;
  for (const auto& [name, alert] : entrances) {
    SCOPED_TRACE(name);
    alert->show();
    std::size_t heldMost = 0;
    std::size_t mappedOnceIn = 0;
    // At 60 frames a second the 0.33-second entrance takes about 20 turns. `mappedOnceIn` is
    // overwritten on each, so it ends up with the reading from just before the last frame is
    // drawn.
    while (alert->view->presentedAlpha() < 1) {
      time.advance(1.0 / 60);
      // Read as the frame that ends the entrance is about to be drawn, before anything else runs.
      mappedOnceIn = pictures.mappedBytes();
      (void)native.grab();
      // The peak is kept because the count is back at zero once the loop ends.
      heldMost = std::max(heldMost, pictures.takenBytes());
    }
    EXPECT_GE(heldMost, platform::ui::FadePictureMemory::bytesFor(alert->view->size()))
        << "the card faded in on no picture of its own";
    EXPECT_EQ(pictures.takenBytes(), 0u);
    EXPECT_EQ(pictures.unusedBytes(), 0u);
    EXPECT_EQ(mappedOnceIn, 0u) << "still mapped as the frame that ends the entrance is drawn";
    EXPECT_EQ(pictures.mappedBytes(), 0u);
    const QImage shown = native.grab().toImage();
    // The first entrance supplies the picture that the other two must match pixel for pixel.
    if (cameIn.isNull()) cameIn = shown;
    EXPECT_TRUE(shown == cameIn) << "the card draws otherwise once its picture went";
    alert->dismiss();
    time.advance(0.5);
    (void)native.grab();
    ASSERT_EQ(alert->superview(), nullptr);
  }
}

// An alert made ahead is the next one while the window and the appearance are those it was made
// for, and draws as a new one does; made for another, it gives way to a new one.
TEST_F(CardAlertFixture, TheAlertMadeAheadIsTheNextOneOnlyWhereItIsAsANewOne) {
  const auto shownPicture = [this](QuorinCardAlert& alert) {
    alert.setButton({Action::roll, Action::dismiss}, nullptr);
    alert.show();
    time.advance(0.5);
    const QImage picture = window.nativeWindow().grab().toImage();
    alert.dismiss();
    time.advance(0.5);
    return picture;
  };
  QuorinCardAlert::makeSpare();
  std::unique_ptr<QuorinCardAlert> kept = QuorinCardAlert::made();
  QuorinCardAlert fresh;
  EXPECT_EQ(shownPicture(*kept), shownPicture(fresh));

  // Idle turns above may already have made a spare, in which case this does nothing; either way
  // the one kept was made for the full-size window.
  QuorinCardAlert::makeSpare();
  const Size narrower{700, 1000};
  controller->view()->setFrame(Rect{{0, 0}, narrower});
  // The host is now 700 by 1000, so the frame noted with the spare no longer matches and `made`
  // builds a new alert.
  EXPECT_EQ(QuorinCardAlert::made()->frame().size, narrower) << "made for the window before";

  const platform::ui::ScopedInterfaceStyle light(platform::ui::InterfaceStyle::light);
  // `made` above emptied the slot and no idle turn has passed, so this spare is made now, in
  // light. Its frame still matches below, leaving the appearance as the sole difference.
  QuorinCardAlert::makeSpare();
  const platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  EXPECT_EQ(QuorinCardAlert::made()->view->horz()->contentView->backgroundColor(), kCardDarkSurface)
      << "made in the light appearance";
}

TEST_F(CardAlertFixture, ANewAlertOffersDismissWhichReportsAndCloses) {
  QuorinCardAlert alert;
  alert.setButton(recorder("completion"));
  alert.show();
  time.advance(0.5);
  // No buttons were set, so the `dismiss` given at construction fills the first slot.
  EXPECT_FALSE(alert.view->vertAction[0]->isHidden());
  EXPECT_TRUE(alert.view->vertAction[1]->isHidden());
  alert.view->vertButtonActionPressed(*alert.view->vertAction[0]);
  EXPECT_EQ(calls, (std::vector<std::string>{"completion dismiss"}));
  time.advance(0.5);
  EXPECT_EQ(alert.superview(), nullptr);
  EXPECT_EQ(alert.alpha(), 0);
}

TEST_F(CardAlertFixture, OtherActionsReportAndLeaveTheAlertOpen) {
  QuorinCardAlert alert;
  alert.setButton({Action::roll, Action::dismiss}, recorder("completion"));
  alert.show();
  time.advance(0.5);
  alert.view->horzActionPressed(0);
  // Without a secondary completion, secondary actions reach the main one.
  alert.setButtonSecondary({Action::titled("Edit"), Action::dismiss}, nullptr);
  alert.view->horzSecondaryActionPressed(0);
  time.advance(0.5);
  EXPECT_TRUE(onScreen(alert));
  // The second entry, `dismiss`, reports to the main completion too and then closes.
  alert.view->horzSecondaryActionPressed(1);
  time.advance(0.5);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"completion roll", "completion text (Edit)", "completion dismiss"}));
  EXPECT_EQ(alert.superview(), nullptr);
}

TEST_F(CardAlertFixture, SecondaryCompletionTakesSecondaryActions) {
  QuorinCardAlert alert;
  alert.setButton({Action::roll}, recorder("primary"));
  alert.setButtonSecondary({Action::pencil}, recorder("secondary"));
  // The alert is not shown here: reporting needs no host. The calls come in the order pressed, not
  // the order set.
  alert.view->horzSecondaryActionPressed(0);
  alert.view->horzActionPressed(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"secondary pencil", "primary roll"}));
}

TEST_F(CardAlertFixture, BackgroundTapsCloseWithoutACompletion) {
  QuorinCardAlert alert;
  alert.setButton(recorder("completion"));
  alert.show();
  time.advance(0.5);
  // The close taps sit on the vertical card's views, and this alert starts horizontal.
  alert.view->switchToVertical();
  // Above the card, on the scroll view's content.
  platform::ui::input::press(*alert.view->vertContentView, {10, 10});
  platform::ui::input::release(*alert.view->vertContentView, {10, 10});
  time.advance(0.5);
  EXPECT_EQ(alert.superview(), nullptr);
  EXPECT_TRUE(calls.empty());
  // One close tap per view and none on the horizontal card; for the scroll view, having one is
  // enough.
  EXPECT_EQ(alert.view->vert()->gestureRecognizers().size(), 1u);
  EXPECT_EQ(alert.view->vertContentView->gestureRecognizers().size(), 1u);
  EXPECT_FALSE(alert.view->vertScrollview->gestureRecognizers().empty());
  EXPECT_TRUE(alert.view->horz()->gestureRecognizers().empty());
}

TEST_F(CardAlertFixture, AClosedAlertShownAgainIsVisible) {
  QuorinCardAlert alert;
  alert.show();
  time.advance(0.5);
  alert.dismiss();
  time.advance(0.5);
  ASSERT_EQ(alert.superview(), nullptr);
  ASSERT_EQ(alert.alpha(), 0);
  // Null falls back to `show()`. The closed alert's own alpha of 0 has to be reset, as fading the
  // card in would not undo it.
  alert.showUsing(nullptr);
  time.advance(0.5);
  EXPECT_TRUE(onScreen(alert));
}

TEST_F(CardAlertFixture, APresentedAlertBelongsToItsHostThenFreesItselfOnceClosed) {
  const std::vector<std::pair<const char*, void (QuorinCardAlert::*)()>> closings{
      {"dismiss", &QuorinCardAlert::dismiss},
      {"background tap", &QuorinCardAlert::didTappedOnBackgroundView}};
  for (const auto& [name, close] : closings) {
    // Weak, because the alert is freed during the loop; turning null is how the test sees that.
    const QPointer<QuorinCardAlert> shown = &QuorinCardAlert::present(std::make_unique<QuorinCardAlert>());
    time.advance(0.5);
    ASSERT_FALSE(shown.isNull()) << name;
    EXPECT_TRUE(onScreen(*shown)) << name;
    ((*shown).*close)();
    // Covers the 0.33-second close and the later queue turn that deletes the alert.
    time.advance(0.5);
    EXPECT_TRUE(shown.isNull()) << name << ": a closed presented alert is freed";
  }
}

TEST_F(CardAlertFixture, ShowUsingAControllerCoversItsView) {
  auto other = std::make_shared<platform::ui::ViewController>();
  other->view()->setFrame(Rect{{0, 0}, {600, 400}});
  // Smaller than its host: the alert grows from 300 by 200 to 600 by 400, while the backdrop,
  // which `showUsing` does not resize here, stays.
  QuorinCardAlert alert(Rect{{0, 0}, {300, 200}});
  alert.showUsing(other.get());
  EXPECT_EQ(alert.superview(), other->view());
  EXPECT_EQ(alert.frame(), (Rect{{0, 0}, {600, 400}}));
  EXPECT_EQ(alert.backgroundView->frame(), (Rect{{0, 0}, {300, 200}})) << "the backdrop keeps its frame";
  alert.removeFromSuperview();
}

TEST_F(CardAlertFixture, CardStackButtonsReportToTheDelegateThenTheCompletion) {
  QuorinCardAlert alert;
  auto delegate = std::make_shared<RecordingStackDelegate>();
  delegate->calls = &calls;
  alert.delegate = delegate;
  alert.setUpCardStackButtonsWith(
      "Variants", {"Young", "Adult"}, {Color::black(), Color::white()},
      [this](std::int64_t index) { calls.push_back("completion " + std::to_string(index)); });
  for (platform::ui::StackView* stack : {alert.view->vert()->cardStack, alert.view->horz()->cardStack}) {
    EXPECT_FALSE(stack->isHidden());
    ASSERT_EQ(stack->arrangedSubviews().size(), 2u);
  }
  EXPECT_EQ(alert.view->vert()->cardStackTitle->text(), "Variants");
  EXPECT_EQ(alert.view->horz()->cardStackTitle->text(), "Variants");
  platform::ui::View* second = alert.view->horz()->cardStack->arrangedSubviews()[1];
  EXPECT_EQ(second->tag(), 1);
  EXPECT_EQ(second->backgroundColor(), Color::white());
  alert.show();
  // Constraints become frames in a layout pass, and both the height check and the tap need one.
  window.layoutIfNeeded();
  EXPECT_EQ(second->frame().height(), 36);
  platform::ui::input::tap(*second);
  EXPECT_EQ(calls, (std::vector<std::string>{"delegate 1", "completion 1"}));
  alert.removeFromSuperview();
}

TEST_F(CardAlertFixture, MismatchedCardStackListsHideBothStacks) {
  QuorinCardAlert alert;
  // Two names against three colours: unequal lengths, so `setUpCardStackButtonsWith` returns
  // before storing the completion.
  alert.setUpCardStackButtonsWith("Variants", {"Young", "Adult"},
                                  {Color::black(), Color::white(), Color::black()}, [](std::int64_t) {});
  EXPECT_TRUE(alert.view->vert()->cardStack->isHidden());
  EXPECT_TRUE(alert.view->horz()->cardStack->isHidden());
  EXPECT_FALSE(alert.indexCompletion);
}

TEST_F(CardAlertFixture, LayoutFollowsTheWindowShapeAndSplitScreen) {
  struct Case {
    const char* name;
    Device device;
    Size window;
    bool vertical;
  };
  // The split case is wider than tall, yet vertical because 900 by 820 is not the tablet's screen
  // size. The phone is vertical by shape alone, as split screen applies to the iPad.
  const std::vector<Case> cases{
      {"tablet landscape", Device::tablet(), {1180, 820}, false},
      {"tablet portrait", Device::tablet(), {820, 1180}, true},
      {"tablet split, wide", Device::tablet(), {900, 820}, true},
      {"phone portrait", Device::phone(), {390, 844}, true},
  };
  for (const Case& c : cases) {
    // Device, window and application come before the alert, which reads them while being
    // constructed.
    platform::ui::ScopedDevice scoped(c.device);
    platform::ui::Window appWindow(c.window);
    WindowDelegate programDelegate;
    programDelegate.shown = &appWindow;
    platform::ui::Application application(programDelegate);
    QuorinCardAlert alert;
    EXPECT_EQ(alert.view->horz()->isHidden(), c.vertical) << c.name;
    EXPECT_EQ(alert.view->vertScrollview->isHidden(), !c.vertical) << c.name;
  }
  QuorinCardAlert withoutWindow;
  EXPECT_FALSE(withoutWindow.view->horz()->isHidden()) << "no window: the horizontal layout";
}

TEST_F(CardAlertFixture, SizeChangesCoverTheNewWindowUnlessTheDeviceLiesFlat) {
  platform::ui::Window appWindow(Size{1180, 820});
  WindowDelegate programDelegate;
  programDelegate.shown = &appWindow;
  platform::ui::Application application(programDelegate);
  // The fixture's key window hosts the alert, while `appWindow` supplies the size it is laid out
  // for.
  QuorinCardAlert alert;
  alert.show();
  time.advance(0.5);

  // Lying flat, the alert ignores the notification and keeps 1180 by 820, although the window is
  // already 820 by 1180.
  application.setDeviceOrientation(platform::ui::DeviceOrientation::faceUp);
  appWindow.setFrame(Rect{{0, 0}, {820, 1180}});
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  time.advance(0.5);
  EXPECT_EQ(alert.frame().size, (Size{1180, 820}));
  EXPECT_FALSE(alert.view->horz()->isHidden());

  application.setDeviceOrientation(platform::ui::DeviceOrientation::portrait);
  // The window is not resized again: the relayout reads its present size, so posting once the
  // device is upright is enough.
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  time.advance(0.5);
  EXPECT_EQ(alert.frame().size, (Size{820, 1180}));
  EXPECT_EQ(alert.backgroundView->frame().size, (Size{820, 1180}));
  EXPECT_EQ(alert.view->frame().size, (Size{820, 1180}));
  EXPECT_EQ(alert.view->center(), alert.backgroundView->center());
  EXPECT_TRUE(alert.view->horz()->isHidden());
  alert.removeFromSuperview();
}

} // namespace
} // namespace quorin
