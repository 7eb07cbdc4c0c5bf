#include "sheets/vle_sheet_vc.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"
#include "sheets/vle_helpers.h"

namespace vle {
namespace {

using platform::foundation::NotificationCenter;
using platform::graphics::Color;
using platform::graphics::Size;
using platform::ui::ViewController;

// A subclass of the app's kind, made through the same guard.
class QuickSheet : public VLESheetVC {};

class SheetVCTest : public ::testing::Test {
protected:
  SheetVCTest() : window(Size(800, 600)) {
    window.setRootViewController(root);
    window.makeKeyAndVisible();
  }
  std::optional<bool> flag() const { return getStoredBool(std::nullopt, VLESheetVC::kClosingFlagKey); }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  platform::foundation::LogCapture log;
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  platform::ui::Window window;
};

TEST_F(SheetVCTest, CreationIsRefusedOnceWhileASheetCloses) {
  auto first = VLESheetVC::safeInit();
  ASSERT_TRUE(first);
  EXPECT_EQ(flag(), std::nullopt) << "creating stores nothing";
  root->present(first, false);
  root->dismiss(false);
  EXPECT_EQ(flag(), true) << "the dismissed sheet is still being torn down";
  EXPECT_FALSE(VLESheetVC::safeInit<QuickSheet>());
  EXPECT_EQ(flag(), false);
  EXPECT_TRUE(VLESheetVC::safeInit<QuickSheet>());

  first.reset();
  EXPECT_TRUE(log.contains("deinit VLESheetVC"));
  EXPECT_EQ(flag(), false);
}

TEST_F(SheetVCTest, ACoveredSheetDoesNotBlockTheNextOne) {
  auto sheet = VLESheetVC::safeInit();
  root->present(sheet, false);
  sheet->present(std::make_shared<ViewController>(), false);
  EXPECT_NE(flag(), true) << "covered is not closing";
  auto next = VLESheetVC::safeInit();
  EXPECT_TRUE(next);
  sheet->dismiss(false);
  EXPECT_NE(flag(), true) << "the sheet is on screen again";
  EXPECT_TRUE(VLESheetVC::safeInit());
}

TEST_F(SheetVCTest, KeyboardMovesTheTableInset) {
  auto controller = VLESheetVC::safeInit();
  root->present(controller, false);
  controller->sheet->addPage({{VLEActionType::text{"Save"}}}, std::nullopt, std::nullopt);
  auto& center = NotificationCenter::defaultCenter();
  center.post(platform::ui::KeyboardNotifications::willShowNotification, nullptr,
              {{platform::ui::KeyboardNotifications::frameEndKey,
                {{"x", 0}, {"y", 300}, {"width", 800}, {"height", 300}}}});
  EXPECT_DOUBLE_EQ(controller->sheet->table->contentInset().bottom, 300);
  center.post(platform::ui::KeyboardNotifications::willHideNotification);
  EXPECT_DOUBLE_EQ(controller->sheet->table->contentInset().bottom, 80);
}

TEST_F(SheetVCTest, ForwardsToTheSheetAndFollowsTheAppearance) {
  platform::ui::ScopedInterfaceStyle style(platform::ui::InterfaceStyle::dark);
  auto controller = VLESheetVC::safeInit();
  controller->configureSheet(nullptr, 2);
  controller->addElement(1, VLEElement::Kind::title, std::nullopt, {{"title", std::string("Name")}});
  controller->update(1, VLEContent{{"title", std::string("Renamed")}}, 0, false, true);
  controller->redraw();
  ASSERT_EQ(controller->sheet->elements.size(), 2U);
  EXPECT_EQ(*contentValue<std::string>(controller->sheet->elements[1][0].content, "title"), "Renamed");
  EXPECT_EQ(controller->view()->backgroundColor(), Color::fromRgb255(53, 65, 71));
  platform::ui::Appearance::current().setStyle(platform::ui::InterfaceStyle::light);
  controller->traitCollectionDidChange(platform::ui::InterfaceStyle::dark);
  EXPECT_EQ(controller->view()->backgroundColor(), Color::white());
}

} // namespace
} // namespace vle
