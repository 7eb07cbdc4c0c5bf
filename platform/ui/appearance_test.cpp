#include "platform/ui/appearance.h"

#include <gtest/gtest.h>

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
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  QGuiApplication::setPalette(dark);
  EXPECT_EQ(Appearance::desktopStyle(), InterfaceStyle::dark);
  EXPECT_TRUE(appearance.isDark());

  QPalette light = original;
  light.setColor(QPalette::Window, QColor(240, 240, 240));
  QGuiApplication::setPalette(light);
  EXPECT_FALSE(appearance.isDark());
  EXPECT_EQ(heard, (std::vector<InterfaceStyle>{InterfaceStyle::dark, InterfaceStyle::light}));

  appearance.removeObserver(id);
  QGuiApplication::setPalette(original);
}

} // namespace
} // namespace platform::ui
