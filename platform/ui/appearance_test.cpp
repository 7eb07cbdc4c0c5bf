/*
 * Checks that the process-wide Appearance tells observers of real changes only, that handles and
 * scopes undo what they set up, and that a new desktop palette changes the style. The tests share
 * the one Appearance::current(), so each puts the old style back through ScopedInterfaceStyle and
 * ends any observer it added before the captured variables go. Observers run inside setStyle(), so
 * results are checked without turning the event loop.
 */
#include "platform/ui/appearance.h"
#include "platform/ui/appearance_observation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QPalette>

namespace platform::ui {
namespace {

TEST(AppearanceTest, ObserversHearOnlyRealChanges) {
  Appearance& appearance = Appearance::current();
  ScopedInterfaceStyle restore(InterfaceStyle::light);
  std::vector<InterfaceStyle> heard;
  const auto id = appearance.addObserver([&](InterfaceStyle style) { heard.push_back(style); });
  appearance.setStyle(InterfaceStyle::light);
  appearance.setStyle(InterfaceStyle::dark);
  appearance.setStyle(InterfaceStyle::dark);
  EXPECT_TRUE(appearance.isDark());
  appearance.setStyle(InterfaceStyle::light);
  EXPECT_EQ(heard, (std::vector<InterfaceStyle>{InterfaceStyle::dark, InterfaceStyle::light}));
  appearance.removeObserver(id);
  appearance.setStyle(InterfaceStyle::dark);
  EXPECT_EQ(heard.size(), 2u);
}

// setStyle() calls copies of the observers, so erasing the map's entry from inside the call leaves
// the running one intact. The second change finds nobody to call.
TEST(AppearanceTest, AnObserverMayRemoveItselfWhileBeingTold) {
  Appearance& appearance = Appearance::current();
  ScopedInterfaceStyle restore(InterfaceStyle::light);
  int calls = 0;
  Appearance::ObserverId id = 0;
  id = appearance.addObserver([&](InterfaceStyle) {
    ++calls;
    appearance.removeObserver(id);
  });
  appearance.setStyle(InterfaceStyle::dark);
  appearance.setStyle(InterfaceStyle::light);
  EXPECT_EQ(calls, 1);
}

// The handle is the observation: it hears while it lives, a moved-to handle takes it over, and
// one assigned anew or gone hears nothing more.
TEST(AppearanceTest, AnObservationEndsWithItsHandle) {
  ScopedInterfaceStyle restore(InterfaceStyle::light);
  int first = 0;
  int second = 0;
  AppearanceObservation kept;
  EXPECT_FALSE(kept.isActive());
  {
    AppearanceObservation observation([&](InterfaceStyle) { ++first; });
    Appearance::current().setStyle(InterfaceStyle::dark);
    kept = std::move(observation);
  }
  EXPECT_TRUE(kept.isActive());
  Appearance::current().setStyle(InterfaceStyle::light);
  // Two changes: dark, heard before the move, and light, heard after the emptied `observation` had
  // gone.
  EXPECT_EQ(first, 2);
  // The new observer is registered before the assignment removes the old one; no change falls
  // between the two.
  kept = AppearanceObservation([&](InterfaceStyle) { ++second; });
  Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  { const AppearanceObservation gone = std::move(kept); }
  EXPECT_FALSE(kept.isActive());
  Appearance::current().setStyle(InterfaceStyle::light);
  EXPECT_EQ(second, 1);
}

TEST(AppearanceTest, ScopedStyleRestoresThePreviousOne) {
  Appearance& appearance = Appearance::current();
  const InterfaceStyle before = appearance.style();
  {
    ScopedInterfaceStyle dark(InterfaceStyle::dark);
    EXPECT_TRUE(appearance.isDark());
  }
  EXPECT_EQ(appearance.style(), before);
}

TEST(AppearanceTest, FollowsTheDesktopPalette) {
  Appearance& appearance = Appearance::current();
  const QPalette original = QGuiApplication::palette();
  ScopedInterfaceStyle restore(InterfaceStyle::light);
  std::vector<InterfaceStyle> heard;
  const auto id = appearance.addObserver([&](InterfaceStyle style) { heard.push_back(style); });

  QPalette dark = original;
  // Lightness 30 is below the limit of 128, so it reads as dark; 240 further down reads as light.
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  QGuiApplication::setPalette(dark);
  EXPECT_EQ(Appearance::desktopStyle(), InterfaceStyle::dark);
  EXPECT_TRUE(appearance.isDark());

  QPalette light = original;
  light.setColor(QPalette::Window, QColor(240, 240, 240));
  QGuiApplication::setPalette(light);
  EXPECT_FALSE(appearance.isDark());
  EXPECT_EQ(heard, (std::vector<InterfaceStyle>{InterfaceStyle::dark, InterfaceStyle::light}));

  // The observer must go before the test ends: `heard` is destroyed before `restore`, whose
  // destructor may change the style once more.
  appearance.removeObserver(id);
  QGuiApplication::setPalette(original);
}

} // namespace
} // namespace platform::ui
