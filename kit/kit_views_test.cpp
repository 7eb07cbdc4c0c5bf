/*
 * Checks the kit's surfaces, dark appearance and gradients by giving a view a frame, running its
 * layout and reading the layer back. Tables hold one row per surface or rule, and the name or
 * input streamed into a check tells which row failed. Stored settings, app name and system
 * appearance are replaced by scoped objects, which must be alive while the view is laid out
 * because the appearance is read then. One test shows a real window and runs the event loop to
 * count paint events.
 */
#include "kit/quorin_views.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include "kit/dark_appearance.h"
#include "kit/gradient_operations.h"
#include "kit/kit_style.h"
#include "kit/quorin_dark_mode_view.h"
#include "kit/quorin_round_gradient_view.h"
#include "kit/quorin_round_image_view.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"

namespace VELMORA_KIT_NAMESPACE {
namespace {

using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::AppInfo;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedAppInfo;
using platform::ui::ScopedInterfaceStyle;
using platform::ui::View;

// Lays `view` out at `height` and gives it back.
template <class T>
T& laidOut(T& view, double height) {
  // The frame has to be set before the layout, which takes the radius from its height.
  view.setFrame(Rect(0, 0, 200, height));
  view.layoutSubviews();
  return view;
}

TEST(KitStyleTest, CornerRadiusByHeight) {
  struct Case {
    KitCornerRadius radius;
    double height;
    double expected;
  };
  // 72 is where a sixth reaches the cap of 12 exactly. At 90 the capped rule stays at 12 while the
  // plain sixth goes on to 15.
  const std::vector<Case> cases{
      {KitCornerRadius::capsule, 0, 0}, {KitCornerRadius::capsule, 40, 20}, {KitCornerRadius::soft, 0, 0},
      {KitCornerRadius::soft, 60, 10},  {KitCornerRadius::soft, 72, 12},    {KitCornerRadius::soft, 90, 12},
      {KitCornerRadius::sixth, 90, 15}, {KitCornerRadius::sixth, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(kitCornerRadius(c.radius, c.height), c.expected) << c.height;
  }
}

// Each plain surface: radius at height 60, whether it clips afterwards and whether it casts the
// standard shadow.
TEST(KitViewsTest, EachSurfaceLooksAsItsRowSays) {
  struct Case {
    std::string name;
    std::function<std::unique_ptr<View>()> make;
    double radius;
    bool clips;
    bool shadow;
  };
  // At height 60 a capsule gives 30 and both sixth rules give 10; the cap itself is covered by the
  // radius test above.
  const std::vector<Case> cases{
      {"QuorinStdGryView", [] { return std::make_unique<QuorinStdGryView>(); }, 10, false, true},
      {"QuorinView", [] { return std::make_unique<QuorinView>(); }, 30, false, true},
      {"QuorinRoundView", [] { return std::make_unique<QuorinRoundView>(); }, 30, true, false},
      {"QuorinSoftRoundView", [] { return std::make_unique<QuorinSoftRoundView>(); }, 10, true, false},
      {"QuorinSoftRoundShadowView", [] { return std::make_unique<QuorinSoftRoundShadowView>(); }, 10, false,
       true},
      {"QuorinDarkModeView", [] { return std::make_unique<QuorinDarkModeView>(); }, 30, false, true},
      {"QuorinRoundGradientView", [] { return std::make_unique<QuorinRoundGradientView>(); }, 30, true,
       false},
      {"QuorinRoundImageView", [] { return std::make_unique<QuorinRoundImageView>(); }, 30, true, false},
  };
  for (const Case& c : cases) {
    auto view = c.make();
    laidOut(*view, 60);
    EXPECT_DOUBLE_EQ(view->layer().cornerRadius(), c.radius) << c.name;
    EXPECT_EQ(view->clipsToBounds(), c.clips) << c.name;
    // A row without a shadow passes with an opacity other than 0.3; it need not be 0 here.
    EXPECT_EQ(view->layer().shadowOpacity() == 0.3, c.shadow) << c.name;
    if (c.shadow) {
      EXPECT_EQ(view->layer().shadowOffset(), (platform::graphics::Size{0, 3})) << c.name;
      EXPECT_DOUBLE_EQ(view->layer().shadowRadius(), 3) << c.name;
    }
    // The second layout, at height 0, shows that the radius is worked out anew and does not keep
    // the 30 or 10 of the first.
    laidOut(*view, 0);
    EXPECT_DOUBLE_EQ(view->layer().cornerRadius(), 0) << c.name;
  }
}

// The shadowed surfaces (a search row's tile is one) are styled again at every layout pass: with
// nothing changed, a pass repaints nothing, as a list laid out again paints no row anew.
TEST(KitViewsTest, AShadowedSurfaceLaidOutAgainRepaintsNothing) {
  struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      // False lets the event go on to the widget, so counting does not change how it paints.
      return false;
    }
    int paints = 0;
  };
  const std::vector<std::pair<std::string, std::function<std::unique_ptr<View>()>>> surfaces{
      {"QuorinSoftRoundShadowView", [] { return std::make_unique<QuorinSoftRoundShadowView>(); }},
      {"QuorinStdGryView", [] { return std::make_unique<QuorinStdGryView>(); }},
  };
  for (const auto& [name, make] : surfaces) {
    SCOPED_TRACE(name);
    View window(Rect(0, 0, 240, 100));
    auto view = make();
    // The reference is taken before `release` empties `view` on the next line.
    View& surface = *view;
    window.addSubview(view.release());
    surface.setBackgroundColor(Color::white());
    surface.setFrame(Rect(10, 10, 200, 60));
    window.show();
    surface.layoutSubviews();
    // The first paints must be over before the filters go in, or they would be counted as
    // repaints.
    QApplication::processEvents();
    // Declared after the window, the counter is destroyed first; Qt then drops it as an event
    // filter by itself.
    PaintCount count;
    surface.installEventFilter(&count);
    // The window is watched too, since a change in the surface can repaint the area behind it.
    window.installEventFilter(&count);
    for (int pass = 0; pass < 3; ++pass)
      surface.layoutSubviews();
    // Qt delivers requested repaints through the event loop, so without this call the count would
    // be 0 whatever the passes did.
    QApplication::processEvents();
    EXPECT_EQ(count.paints, 0);
    EXPECT_FALSE(surface.clipsToBounds());
  }
}

TEST(KitViewsTest, TopRoundedViewRoundsOnlyTheTopCorners) {
  QuorinTopRoundedView view;
  laidOut(view, 40);
  EXPECT_DOUBLE_EQ(view.layer().cornerRadius(), 10);
  using platform::ui::Corner;
  // y grows downwards, so the two `MinY` corners are the top ones.
  EXPECT_EQ(view.layer().maskedCorners(), Corner::minXMinY | Corner::maxXMinY);
  EXPECT_TRUE(view.clipsToBounds());
}

TEST(KitViewsTest, ShadowViewKeepsItsRadiusAndClipping) {
  QuorinShadowView view;
  // 7 matches none of the kit's rules at height 60 (30 or 10), so finding it afterwards proves the
  // layout left the radius alone.
  view.layer().setCornerRadius(7);
  laidOut(view, 60);
  EXPECT_DOUBLE_EQ(view.layer().cornerRadius(), 7);
  EXPECT_DOUBLE_EQ(view.layer().shadowOpacity(), 0.3);
}

TEST(KitDarkAppearanceTest, LocalChoiceInsideTheProductElseTheSystem) {
  struct Case {
    std::string bundleName;
    std::optional<bool> followsPhone;
    std::optional<bool> localDark;
    InterfaceStyle system;
    bool expected;
  };
  // Row by row: nothing stored follows the light system; following the phone takes the dark system
  // over a local false; not following with no local choice means dark; a local false beats a dark
  // system; under another bundle name the local true is ignored and the light system counts.
  const std::vector<Case> cases{
      {"Velmora", std::nullopt, std::nullopt, InterfaceStyle::light, false},
      {"Velmora", true, false, InterfaceStyle::dark, true},
      {"Velmora", false, std::nullopt, InterfaceStyle::light, true},
      {"Velmora", false, false, InterfaceStyle::dark, false},
      {"VelmoraDM", false, true, InterfaceStyle::light, false},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so an unset optional means a missing key and not the value of the
    // row before.
    ScopedUserDefaults scoped;
    if (c.followsPhone) scoped.defaults().set("isUsingPhoneDisplaySettings", *c.followsPhone);
    if (c.localDark) scoped.defaults().set("isUsingLocalDarkModeSettings", *c.localDark);
    ScopedAppInfo info(AppInfo::Dictionary{{"CFBundleName", c.bundleName}});
    ScopedInterfaceStyle style(c.system);
    EXPECT_EQ(usesDarkAppearance(), c.expected) << c.bundleName;
  }
  // A stored text counts as absent; a stored number reads as a truth value, as the settings do.
  ScopedAppInfo info(AppInfo::Dictionary{{"CFBundleName", "Velmora"}});
  ScopedInterfaceStyle style(InterfaceStyle::light);
  {
    ScopedUserDefaults scoped;
    scoped.defaults().set("isUsingPhoneDisplaySettings", "no");
    // Were the text read as false, the missing local choice would give dark, as in the third row
    // above. A light result therefore shows that the key counted as absent.
    EXPECT_FALSE(usesDarkAppearance());
  }
  {
    ScopedUserDefaults scoped;
    scoped.defaults().set("isUsingPhoneDisplaySettings", 0);
    scoped.defaults().set("isUsingLocalDarkModeSettings", 1);
    // 0 turns following the phone off and 1 chooses dark, against a light system.
    EXPECT_TRUE(usesDarkAppearance());
  }
}

TEST(KitViewsTest, DarkModeViewFollowsTheAppearanceAtLayout) {
  ScopedUserDefaults scoped;
  // The local settings count only under this bundle name; the last part of the test depends on it.
  ScopedAppInfo info(AppInfo::Dictionary{{"CFBundleName", "Velmora"}});
  QuorinDarkModeView view;
  {
    ScopedInterfaceStyle style(InterfaceStyle::light);
    // One view goes through all three layouts, so each must choose its colour afresh.
    laidOut(view, 40);
    EXPECT_EQ(view.backgroundColor(), Color::fromRgb255(241, 242, 246));
  }
  {
    ScopedInterfaceStyle style(InterfaceStyle::dark);
    laidOut(view, 40);
    EXPECT_EQ(view.backgroundColor()->red255(), 83);
    EXPECT_EQ(view.backgroundColor()->green255(), 95);
    EXPECT_EQ(view.backgroundColor()->blue255(), 101);
  }
  // The local choice wins over a light system.
  scoped.defaults().set("isUsingPhoneDisplaySettings", false);
  // No local dark choice is stored, and switching off the phone's setting is enough to give dark.
  ScopedInterfaceStyle style(InterfaceStyle::light);
  laidOut(view, 40);
  EXPECT_EQ(view.backgroundColor(), view.darkModeBackgroundColor);
}

TEST(KitViewsTest, RoundGradientDrawsOnlyWhenSwitchedOnWithBothColours) {
  QuorinRoundGradientView view;
  laidOut(view, 40);
  EXPECT_EQ(existingGradientLayer(view), nullptr);
  view.useCachedColor = true;
  // With one colour missing the switch alone draws nothing, yet the corners are still rounded:
  // half of 40 is 20.
  view.color2.reset();
  laidOut(view, 40);
  EXPECT_EQ(existingGradientLayer(view), nullptr);
  EXPECT_DOUBLE_EQ(view.layer().cornerRadius(), 20);

  view.color2 = Color::black();
  laidOut(view, 40);
  laidOut(view, 50);
  ASSERT_EQ(view.layer().sublayers().size(), 1U) << "each pass replaces the gradient";
  const auto gradient = existingGradientLayer(view);
  // The frame has the second height, 50. A gradient kept from the first pass would still be 40
  // high.
  EXPECT_EQ(gradient->frame(), Rect(0, 0, 200, 50));
  EXPECT_EQ(gradient->colors(), (std::vector{*view.color1, Color::black()}));
  // Two colours step by 1.25 / 2 = 0.625.
  EXPECT_EQ(gradient->locations(), (std::vector{0.0, 0.625}));
}

TEST(KitGradientTest, LocationsStepByAQuarterAndAHalfOverTheCount) {
  struct Case {
    std::size_t count;
    std::vector<double> expected;
  };
  // No colours still give a layer, only without locations. Five colours end exactly at 1, and six
  // run past it to 6.25 / 6, about 1.04, which is not clamped.
  const std::vector<Case> cases{
      {0, {}},
      {2, {0, 0.625}},
      {5, {0, 0.25, 0.5, 0.75, 1.0}},
      {6, {0, 1.25 / 6, 2.5 / 6, 3.75 / 6, 5.0 / 6, 6.25 / 6}},
  };
  for (const Case& c : cases) {
    View view(Rect(0, 0, 100, 20));
    addGradient(view, std::vector<Color>(c.count, Color::white()));
    const auto gradient = existingGradientLayer(view);
    ASSERT_NE(gradient, nullptr);
    ASSERT_EQ(gradient->locations().size(), c.expected.size());
    for (std::size_t index = 0; index < c.expected.size(); ++index) {
      EXPECT_NEAR(gradient->locations()[index], c.expected[index], 1e-12) << c.count;
    }
    EXPECT_EQ(gradient->startPoint(), (platform::graphics::Point{1, 0.5}));
    EXPECT_EQ(gradient->endPoint(), (platform::graphics::Point{0, 0.5}));
  }
}

TEST(KitGradientTest, TwoColourGradientPutsTheSecondFirstAndGoesUnderTheRest) {
  View view(Rect(0, 0, 100, 20));
  addGradient(view, std::vector{Color::black()});
  // The second gradient goes in below the first, so the lookup, which takes the first gradient
  // sublayer, finds the newer one.
  addGradient(view, Color::white(), Color::black());
  const auto gradient = existingGradientLayer(view);
  // The gradient starts at the right edge, so the colour for the left, white, comes last.
  EXPECT_EQ(gradient->colors(), (std::vector{Color::black(), Color::white()}));
  EXPECT_EQ(gradient->locations(), (std::vector{0.2, 0.8}));
  EXPECT_EQ(view.layer().sublayers().size(), 2U);
  removeGradientLayers(view);
  EXPECT_TRUE(view.layer().sublayers().empty());
  // Removing again from a view with no gradient left must be accepted.
  removeGradientLayers(view);
  EXPECT_EQ(existingGradientLayer(view), nullptr);
}

} // namespace
} // namespace VELMORA_KIT_NAMESPACE
