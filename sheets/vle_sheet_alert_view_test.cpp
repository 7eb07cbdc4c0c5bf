/*
 * Checks the two alert bodies without their alerts: who hears a backdrop tap, how the panel
 * follows the appearance, when the loader gives touches back, and the frames that the constraints
 * produce. Most bodies are plain locals without a window; only the test that sends real touches
 * puts one in a window. Loader work is queued, so its test runs the virtual clock before it looks
 * at the result.
 */
#include "sheets/vle_sheet_alert_view.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"
#include "sheets/sheet_test_support.h"
#include "sheets/suvle_sheet_alert_view.h"
#include "sheets/vle_loading.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;

using testing::kSlate;

// A single dismissView overrides the one in both delegate interfaces, so one object can count the
// closing requests of either family.
class CountingDismissal : public VLESheetAlertViewDelegate, public SUVLESheetAlertViewDelegate {
public:
  void dismissView() override { ++count; }
  int count = 0;
};

class SheetAlertViewTest : public ::testing::Test {
protected:
  platform::foundation::ScopedUserDefaults defaults;
  // Pins the starting appearance, so the panel begins white whatever the setting outside the test.
  platform::ui::ScopedInterfaceStyle style{InterfaceStyle::light};
  platform::ui::input::VirtualTime time;
  CountingDismissal dismissal;
};

TEST_F(SheetAlertViewTest, BackerTapAsksTheDelegateToClose) {
  platform::ui::Window window(platform::graphics::Size(400, 700));
  window.makeKeyAndVisible();
  auto& body = window.add<VLESheetAlertView>(Rect(0, 0, 400, 700));
  window.layoutIfNeeded();
  // Around the panel, not on it.
  const auto tapAround = [&] {
    // The panel starts 16 points from the side and 48 from the top, so the point 4, 4 falls on the
    // backer alone.
    platform::ui::input::press(*body.backer, {4, 4});
    platform::ui::input::release(*body.backer, {4, 4});
  };
  tapAround();
  EXPECT_EQ(dismissal.count, 0) << "without a delegate nothing happens";
  body.delegate.reset(&dismissal);
  tapAround();
  EXPECT_EQ(dismissal.count, 1);
  platform::ui::input::tap(*body.alertBacker);
  EXPECT_EQ(dismissal.count, 1) << "a tap on the panel does not close";

  SUVLESheetAlertView second(Rect(0, 0, 400, 700));
  second.delegate.reset(&dismissal);
  // Calls the tap's handler directly, since this body is in no window.
  second.didTappedOnBackgroundView();
  EXPECT_EQ(dismissal.count, 2);
}

TEST_F(SheetAlertViewTest, AppearanceRecoloursOnlyThePanel) {
  VLESheetAlertView body(Rect(0, 0, 400, 700));
  SUVLESheetAlertView second(Rect(0, 0, 400, 700));
  EXPECT_EQ(body.alertBacker->backgroundColor(), Color::white());
  // Kept to show that the switch to dark leaves the backer's colour as it was.
  const auto backer = body.backer->backgroundColor();
  // Reaches the bodies through their appearance observation, with no layout pass in between.
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(body.alertBacker->backgroundColor(), kSlate);
  EXPECT_EQ(second.alertBacker->backgroundColor(), kSlate);
  EXPECT_EQ(body.backer->backgroundColor(), backer);
  EXPECT_TRUE(body.alertBacker->clipsToBounds());
  EXPECT_NE(dynamic_cast<VLESoftRoundView*>(body.alertBacker), nullptr);
  EXPECT_NE(dynamic_cast<VLETopSoftRoundView*>(second.alertBacker), nullptr);
}

TEST_F(SheetAlertViewTest, StoppingTheLoaderGivesTouchesBackBeforeTheFadeEnds) {
  VLESheetAlertView body(Rect(0, 0, 400, 700));
  body.startLoader();
  // startLoader only queues its block; until the queue runs, touches are still enabled.
  time.runUntilIdle();
  EXPECT_FALSE(body.isUserInteractionEnabled());
  EXPECT_EQ(body.loader->subtitle->text(), "One moment please...");
  body.stopLoader();
  time.runUntilIdle();
  EXPECT_TRUE(body.isUserInteractionEnabled());
  // Moves past the fade, after which the cover is hidden; touches were already back before this
  // step.
  time.advance(0.3);
  EXPECT_TRUE(body.loader->isHidden());
}

TEST_F(SheetAlertViewTest, ActionStackConstraintMakesRoomForTheButtons) {
  VLESheetAlertView body(Rect(0, 0, 400, 700));
  body.layoutIfNeeded();
  const Rect panel = body.alertBacker->frame();
  // The margins count on both sides: 400 - 2 * 16 = 368 and 700 - 2 * 48 = 604.
  EXPECT_DOUBLE_EQ(panel.width(), 368);
  EXPECT_DOUBLE_EQ(panel.height(), 604);
  EXPECT_DOUBLE_EQ(body.actionStackConstraint->constant(), body.hideButtonsConstant);
  EXPECT_DOUBLE_EQ(body.sheet->frame().height(), panel.height())
      << "hidden buttons leave the panel to the sheet";
  body.actionStackConstraint->setConstant(body.showButtonsConstant);
  body.layoutIfNeeded();
  // The sheet gives up 44 points for the buttons and 8 for the gap above them.
  EXPECT_DOUBLE_EQ(body.sheet->frame().height(), panel.height() - 52);
  EXPECT_DOUBLE_EQ(body.actionStack->frame().maxY(), panel.height());

  body.yAxisAlignment->setConstant(22);
  body.layoutIfNeeded();
  // The panel starts at (700 - 604) / 2 = 48, so a constant of 22 puts its top at 70.
  EXPECT_DOUBLE_EQ(body.alertBacker->frame().minY(), panel.minY() + 22);
}

TEST_F(SheetAlertViewTest, SecondFamilyRisesFromTheBottom) {
  SUVLESheetAlertView body(Rect(0, 0, 400, 700));
  body.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(body.alertBacker->frame().maxY(), 700);
  EXPECT_DOUBLE_EQ(body.alertBacker->frame().width(), 400);
  // In this family the sheet's height comes from a constraint of its own and not from the body's
  // height.
  EXPECT_DOUBLE_EQ(body.sheet->frame().height(), body.viewHeightConstraint->constant());
}

TEST_F(SheetAlertViewTest, BodiesSayGoodbye) {
  // The capture has to exist before the bodies, each of which is destroyed at the end of its own
  // block.
  platform::foundation::LogCapture log;
  { VLESheetAlertView body; }
  { SUVLESheetAlertView body; }
  EXPECT_TRUE(log.contains("deinit VLESheetAlertView"));
  EXPECT_TRUE(log.contains("deinit SUVLESheetAlertView"));
}

} // namespace
} // namespace vle
