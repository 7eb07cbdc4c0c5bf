/*
 * Checks the panel's corner radius, shadow, clipping and background colour. The tests build a
 * panel 200 wide and 40 high, set its properties or the interface style, force a layout pass and
 * read the result from the view and its layer.
 */
#include "app/ui/views/quorin_dark_mode_view.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;

const Color kLight = Color::fromRgb255(241, 242, 246);
const Color kDark = Color::fromRgb255(83, 95, 101);

TEST(QuorinDarkModeView, RadiusIsTheCustomOneOnlyWhenFlaggedAndSet) {
  struct Case {
    bool isCustomRadius;
    std::optional<double> customRadius;
    double expected;
  };
  // Half the height of 40 gives the capsule radius of 20, which stays unless both the flag and a
  // value are present. The last row shows that 0 is a value, not a missing one.
  const std::vector<Case> cases{
      {false, std::nullopt, 20}, {true, std::nullopt, 20}, {false, 6.0, 20}, {true, 6.0, 6}, {true, 0.0, 0}};
  for (const Case& c : cases) {
    velmora::QuorinDarkModeView view(Rect(0, 0, 200, 40));
    // Both properties are plain fields read during layout, so they are set before the pass.
    view.isCustomRadius = c.isCustomRadius;
    view.customRadius = c.customRadius;
    view.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(view.layer().cornerRadius(), c.expected)
        << c.isCustomRadius << " " << c.customRadius.value_or(-1);
  }
}

TEST(QuorinDarkModeView, EndsEachPassUnclippedWithTheStandardShadow) {
  velmora::QuorinDarkModeView view(Rect(0, 0, 200, 40));
  view.isCustomRadius = true;
  view.customRadius = 8;
  view.layoutIfNeeded();
  // Clipping would cut off the shadow, which lies outside the bounds.
  EXPECT_FALSE(view.clipsToBounds());
  EXPECT_EQ(view.layer().shadowOffset(), (platform::graphics::Size{0, 3}));
  EXPECT_DOUBLE_EQ(view.layer().shadowRadius(), 3);
  EXPECT_DOUBLE_EQ(view.layer().shadowOpacity(), 0.3);
  EXPECT_EQ(view.layer().shadowColor(), Color::black());
}

TEST(QuorinDarkModeView, BackgroundFollowsTheAppearanceFromConstructionAndAtEachPass) {
  platform::foundation::ScopedUserDefaults defaults; // no local display choice: the system decides
  // Optional, so that one style's scope can end before the next begins.
  std::optional<ScopedInterfaceStyle> style;
  style.emplace(InterfaceStyle::dark);
  velmora::QuorinDarkModeView view(Rect(0, 0, 200, 40));
  // No layout has run yet, so this colour comes from construction.
  EXPECT_EQ(view.backgroundColor(), kDark);

  style.reset();
  style.emplace(InterfaceStyle::light);
  // Asks for a new pass, as the background is checked after layout.
  view.setNeedsLayout();
  view.layoutIfNeeded();
  EXPECT_EQ(view.backgroundColor(), kLight);

  style.reset();
  style.emplace(InterfaceStyle::dark);
  view.setNeedsLayout();
  view.layoutIfNeeded();
  EXPECT_EQ(view.backgroundColor(), kDark);
}

} // namespace
