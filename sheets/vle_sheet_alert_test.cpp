/*
 * Runs whole alerts of both families in a 400 by 800 window under virtual time, from opening
 * through button presses and keyboard changes to deletion. Alerts are created with new and watched
 * through a QPointer, so a null pointer shows that closing deleted them. A test that does not
 * close its alert deletes it by hand. Animations and queued work move on only when a test advances
 * the clock, so the checks depend on the advance before them.
 */
#include "sheets/vle_sheet_alert.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/device.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "sheets/sheet_test_support.h"
#include "sheets/suvle_sheet_alert.h"
#include "sheets/vle_button.h"
#include "sheets/vle_internal_test_alert.h"

namespace vle {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::input::VirtualTime;
using testing::Interaction;
using testing::RecordingSheetDelegate;

// Gives each test a visible key window with a root controller, which is the host that an alert
// measures itself against and is shown over.
class SheetAlertTest : public ::testing::Test {
protected:
  SheetAlertTest() : window(Size(400, 800)) {
    window.setRootViewController(root);
    window.makeKeyAndVisible();
  }

  /// A keyboard 300 points high over the bottom of the 800-point screen.
  static void postKeyboardShown() {
    // The y of 500 is the keyboard's top edge, and it is the body height that the keyboard tests
    // expect.
    platform::foundation::NotificationCenter::defaultCenter().post(
        platform::ui::KeyboardNotifications::willShowNotification, nullptr,
        {{platform::ui::KeyboardNotifications::frameEndKey,
          {{"x", 0}, {"y", 500}, {"width", 400}, {"height", 300}}}});
  }
  static void postKeyboardHidden() {
    platform::foundation::NotificationCenter::defaultCenter().post(
        platform::ui::KeyboardNotifications::willHideNotification);
  }

  // Members are destroyed in reverse order, so the window goes first, while the root controller,
  // the clock and the defaults still exist.
  platform::foundation::ScopedUserDefaults defaults;
  VirtualTime time;
  std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
  platform::ui::Window window;
};

TEST_F(SheetAlertTest, ShowsOverTheTopControllerAndClosesOnce) {
  QPointer<VLESheetAlert> alert = new VLESheetAlert();
  // The default constructor takes its size from the host, here the root controller's view filling
  // the window.
  EXPECT_EQ(alert->frame().size, Size(400, 800));
  int completions = 0;
  alert->setDismiss([&] { ++completions; });
  alert->show();
  // Lets the opening animation finish, so that the alpha and position below are the final ones.
  time.advance(0.35);
  EXPECT_EQ(alert->superview(), root->view());
  EXPECT_DOUBLE_EQ(alert->backgroundView->alpha(), 0.66);
  EXPECT_DOUBLE_EQ(alert->view->center().y, 400);

  // A double tap on the background closes once.
  alert->didTappedOnBackgroundView();
  alert->didTappedOnBackgroundView();
  alert->dismissView();
  // Three requests to close have been made by now, two by background taps and one directly, yet
  // the completion ran once.
  EXPECT_EQ(completions, 1);
  // The completion runs at once, but the alert is deleted only after the closing animation, so the
  // clock has to move before the null check.
  time.advance(0.4);
  EXPECT_TRUE(alert.isNull()) << "a dismissed alert is removed and deleted";
}

TEST_F(SheetAlertTest, ActionPagesReachTheHostedSheetsDelegate) {
  QPointer<VLESheetAlert> alert = new VLESheetAlert();
  RecordingSheetDelegate delegate;
  alert->view->sheet->configureSheet(&delegate, 1);
  // A tag other than 0 proves that the sheet's own tag is reported.
  alert->view->sheet->setTag(3);
  alert->addPage(std::vector<VLEActionType>{}, std::nullopt, std::nullopt);
  EXPECT_TRUE(alert->view->actionStack->isHidden());
  EXPECT_DOUBLE_EQ(alert->view->actionStackConstraint->constant(), -52)
      << "an empty page leaves the constraint";

  alert->addPage({{VLEActionType::text{"Cancel"}}, {VLEActionType::text{"Save"}}}, std::nullopt,
                 Color::white());
  const auto& buttons = alert->view->actionStack->arrangedSubviews();
  ASSERT_EQ(buttons.size(), 2U);
  EXPECT_FALSE(alert->view->actionStack->isHidden());
  EXPECT_DOUBLE_EQ(alert->view->actionStackConstraint->constant(), 0);
  // No button colour was given, so the slate fallback applies.
  EXPECT_EQ(buttons[0]->backgroundColor(), Color::fromRgb255(53, 65, 71));
  dynamic_cast<VLEButton*>(buttons[1])->sendActions(platform::ui::ControlEvent::touchUpInside);
  // Read as sheet tag 3, no section, no element, and position 1 for the second button, Save.
  EXPECT_EQ(delegate.interactions, (std::vector<Interaction>{{3, -1, -1, 1}}));

  alert->addPage(std::vector<VLEActionWithColors>{
      VLEActionWithColors{VLEActionType{VLEActionType::text{"Done"}}, Color(1, 0, 0), std::nullopt}});
  // One button where there were two shows that a new page replaces the old one and does not add to
  // it.
  ASSERT_EQ(alert->view->actionStack->arrangedSubviews().size(), 1U);
  auto* done = dynamic_cast<VLEButton*>(alert->view->actionStack->arrangedSubviews()[0]);
  // The missing highlight became white through value_or in the overload with colours for each
  // button.
  EXPECT_EQ(done->titleColor(), Color::white());
  // The alert was never shown or closed, so nothing else would delete it.
  delete alert.data();
}

TEST_F(SheetAlertTest, KeyboardShrinksTheBodyAndOnlyANotchMovesItsAlignment) {
  // A tablet has no notch, so alignBodyForKeyboard leaves the constraint alone.
  platform::ui::ScopedDevice device(platform::ui::Device::tablet());
  QPointer<VLESheetAlert> alert = new VLESheetAlert();
  // This family reacts to the keyboard only after this call, unlike the second family in the next
  // test.
  alert->keyboardSetup();
  alert->show();
  time.advance(0.35);
  postKeyboardShown();
  time.advance(0.35);
  EXPECT_DOUBLE_EQ(alert->view->frame().minY(), 0);
  // The keyboard covers 300 of the 800 points, which leaves 500.
  EXPECT_DOUBLE_EQ(alert->view->frame().height(), 500);
  EXPECT_DOUBLE_EQ(alert->view->yAxisAlignment->constant(), 0) << "no notch: the alignment stays";
  postKeyboardHidden();
  time.advance(0.35);
  EXPECT_DOUBLE_EQ(alert->view->frame().height(), 800);
  delete alert.data();
}

TEST_F(SheetAlertTest, SecondFamilyFollowsTheKeyboardFromTheStart) {
  QPointer<SUVLESheetAlert> alert = new SUVLESheetAlert();
  alert->show();
  time.advance(0.35);
  postKeyboardShown();
  time.advance(0.45);
  EXPECT_DOUBLE_EQ(alert->view->frame().minY(), 0);
  EXPECT_DOUBLE_EQ(alert->view->frame().height(), 500) << "no keyboardSetup() call is needed";
  postKeyboardHidden();
  time.advance(0.35);
  EXPECT_DOUBLE_EQ(alert->view->frame().height(), 800);
  delete alert.data();
}

// Both families clip what they show to their bounds and say when they are released.
TEST_F(SheetAlertTest, BothFamiliesClipAndLogTheirRelease) {
  // Pairs the expected log line with a factory. The factory returns the shared modal base and the
  // sheet separately, because the two alerts have different body types and the loop could not
  // reach the sheet through the base.
  struct Family {
    const char* deinitLine;
    std::function<std::pair<VLESheetModal*, VLESheet*>()> make;
  };
  const Family families[] = {
      {"deinit VLESheetAlert",
       [] {
         auto* alert = new VLESheetAlert();
         return std::pair<VLESheetModal*, VLESheet*>{alert, alert->view->sheet};
       }},
      {"deinit SUVLESheetAlert",
       [] {
         auto* alert = new SUVLESheetAlert();
         return std::pair<VLESheetModal*, VLESheet*>{alert, alert->view->sheet};
       }},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.deinitLine);
    // A fresh capture for each family keeps the first one's release line from satisfying the
    // second one's check.
    LogCapture log;
    auto [made, sheet] = family.make();
    QPointer<VLESheetModal> alert = made;
    alert->show();
    time.advance(0.35);
    // Forces a layout pass, so that clipping is read from views that have been laid out.
    alert->setNeedsLayout();
    alert->layoutIfNeeded();
    EXPECT_TRUE(alert->clipsToBounds());
    EXPECT_TRUE(sheet->clipsToBounds());
    // The line has to be absent while the alert lives; otherwise finding it later would not tie it
    // to the deletion.
    EXPECT_FALSE(log.contains(family.deinitLine));
    alert->dismiss();
    time.advance(0.4);
    EXPECT_TRUE(alert.isNull());
    EXPECT_TRUE(log.contains(family.deinitLine));
  }
}

TEST_F(SheetAlertTest, TestAlertPrintsWhatTheUserDoes) {
  LogCapture log;
  QPointer<VLEInternalTestAlert> alert = new VLEInternalTestAlert();
  auto& sheet = *alert->view->sheet;
  ASSERT_EQ(sheet.elements[0].size(), 22U);
  // Index 21 is the last of the 22 elements.
  EXPECT_EQ(sheet.elements[0][21].height, 200);
  alert->show();
  time.advance(0.35);
  // An integer where the printer wants a string, which gives the ERR text expected below; the next
  // call passes a real string.
  alert->VLESheetUserEdited(0, 0, 20, 0, VLEValue(std::int64_t{4}));
  alert->VLESheetUserEdited(0, 0, 20, 0, VLEValue(std::string("blah!")));
  alert->VLESheetUserInteractedWith(0, 0, 3, 2);
  EXPECT_TRUE(
      log.contains("VLEInternalTestAlert Edit : sheet 0, section 0, element 20, value ERR value not string"));
  EXPECT_TRUE(log.contains("VLEInternalTestAlert Edit : sheet 0, section 0, element 20, value blah!"));
  EXPECT_TRUE(log.contains("VLETestAlert Interact: sheet 0, section 0, element 3"));
  EXPECT_FALSE(alert.isNull()) << "a press on an element only prints";

  int completions = 0;
  alert->setDismiss([&] { ++completions; });
  auto* done = dynamic_cast<VLEButton*>(alert->view->actionStack->arrangedSubviews().at(0));
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->title(), "Done");
  // The press travels through actionButtonPressed to the sheet's delegate, which is the alert
  // itself, and that closes it.
  done->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(completions, 1);
  time.advance(0.4);
  EXPECT_TRUE(alert.isNull());

  QPointer<SUVLEInternalTestAlert> second = new SUVLEInternalTestAlert();
  EXPECT_EQ(second->view->sheet->elements[0].size(), 22U);
  // Section -1 and element -1 are what a real action press sends, so the button can be bypassed.
  // The alert was never shown, and closing still deletes it.
  second->VLESheetUserInteractedWith(0, -1, -1, 0);
  time.advance(0.4);
  EXPECT_TRUE(second.isNull()) << "an action closes the second family too";
}

} // namespace
} // namespace vle
