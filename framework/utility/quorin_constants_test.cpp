/*
 * Checks the constant lists and identifiers, then the rule that decides whether a device has a
 * notch. The first two tests read Quorin::constants directly, and the second relies on the default
 * device being in effect. The last test passes devices of its own to deviceHasNotch, so idiom and
 * native height can be varied without touching that default.
 */
#include "framework/utility/quorin.h"

#include "platform/ui/device.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Device;
using platform::ui::UserInterfaceIdiom;

TEST(QuorinConstantsTest, FixedLists) {
  const std::vector<Color> expected{Color::fromRgb255(195, 62, 55), Color::fromRgb255(112, 45, 158),
                                    Color::fromRgb255(51, 119, 204), Color::fromRgb255(241, 194, 78),
                                    Color::fromRgb255(118, 156, 71)};
  EXPECT_EQ(Quorin::constants::stdColors(), expected);
  for (const Color& color : Quorin::constants::stdColors())
    EXPECT_EQ(color.alpha(), 1.0);

  const auto& letters = Quorin::constants::alphabetCharacters();
  ASSERT_EQ(letters.size(), 26u);
  EXPECT_EQ(letters.front(), "A");
  EXPECT_EQ(letters.back(), "Z");
  const auto& characters = Quorin::constants::alphabetNumberCharacters();
  ASSERT_EQ(characters.size(), 36u);
  // The three-iterator std::equal reads 26 elements of characters without knowing where it ends,
  // so the fatal size check has to come first.
  EXPECT_TRUE(std::equal(letters.begin(), letters.end(), characters.begin()));
  EXPECT_EQ(characters[26], "0");
  EXPECT_EQ(characters.back(), "9");

  EXPECT_EQ(Quorin::constants::appName(), "CFBundleName");
  EXPECT_EQ(Quorin::constants::bundleId(), "com.velmora.QuorinFramework");
}

TEST(QuorinConstantsTest, TheDefaultDeviceIsATabletWithoutNotch) {
  EXPECT_EQ(Quorin::constants::model(), "iPad");
  EXPECT_FALSE(Quorin::constants::hasNotch());
}

TEST(QuorinConstantsTest, NotchDecisionByIdiomAndNativeHeight) {
  struct Case {
    UserInterfaceIdiom idiom;
    double nativeHeight;
    bool notched;
  };
  const std::vector<Case> cases{
      {UserInterfaceIdiom::phone, 2436, true},  {UserInterfaceIdiom::phone, 2532, true},
      {UserInterfaceIdiom::phone, 2688, true},  {UserInterfaceIdiom::phone, 1792, true},
      {UserInterfaceIdiom::phone, 2778, true},  {UserInterfaceIdiom::phone, 1334, false},
      {UserInterfaceIdiom::phone, 2796, false}, {UserInterfaceIdiom::pad, 2532, false},
  };
  for (const Case& c : cases) {
    // Only the idiom and the height of the second rectangle change between cases. A height of 2532
    // counts as notched on a phone but not on a pad, so neither value decides alone.
    const Device device(c.idiom, "device", Rect(0, 0, 100, 100), Rect(0, 0, 1000, c.nativeHeight));
    EXPECT_EQ(deviceHasNotch(device), c.notched) << c.nativeHeight;
  }
  EXPECT_TRUE(deviceHasNotch(Device::phone()));
  EXPECT_FALSE(deviceHasNotch(Device::tablet()));
}

} // namespace
} // namespace quorin
