#include "platform/ui/switch_control.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

TEST(SwitchControlTest, TapFlipsAndReportsCodeDoesNotReport) {
  View root({0, 0, 200, 200});
  auto* toggle = new SwitchControl;
  root.addSubview(toggle);
  std::vector<bool> reported;
  toggle->addTarget(nullptr, ControlEvent::valueChanged, [&reported](Control& sender) {
    reported.push_back(static_cast<SwitchControl&>(sender).isOn());
  });
  input::tap(*toggle);
  input::tap(*toggle);
  toggle->setOn(true);
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->isOn());
  toggle->setEnabled(false);
  input::tap(*toggle);
  EXPECT_TRUE(toggle->isOn());
}

TEST(SwitchControlTest, ReleaseOutsideDoesNotFlip) {
  View root({0, 0, 200, 200});
  auto* toggle = new SwitchControl;
  root.addSubview(toggle);
  input::press(*toggle, {10, 10});
  input::moveTo(*toggle, {150, 150});
  input::release(*toggle, {150, 150});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(toggle->intrinsicContentSize(), SwitchControl::kSize);
}

TEST(SwitchControlTest, TrackShowsTheOnTint) {
  SwitchControl toggle;
  toggle.setOnTintColor(graphics::Color::fromRgb255(241, 90, 37));
  toggle.setOn(true);
  // Left end of the track, clear of the thumb (which sits on the right when on).
  EXPECT_EQ(toggle.renderedImage().pixelColor(8, 15), QColor(241, 90, 37));
}

TEST(SwitchControlTest, TrackShowsTheOffTintWhileOff) {
  SwitchControl toggle;
  toggle.setOffTintColor(graphics::Color::fromRgb255(90, 90, 90));
  // Right end of the track, clear of the thumb (which sits on the left when off).
  EXPECT_EQ(toggle.renderedImage().pixelColor(43, 15), QColor(90, 90, 90));
  toggle.setOn(true);
  EXPECT_EQ(toggle.renderedImage().pixelColor(8, 15), QColor(52, 199, 89));
}

} // namespace
} // namespace platform::ui
