/*
 * Checks the mapping from device to interface orientation and the mask's bits and preference
 * order, with tables of cases. The numbers are written out because masks are stored and passed
 * around as raw values, so a changed bit must fail here.
 */
#include "platform/ui/interface_orientation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform::ui {
namespace {

// The table runs through all seven device orientations, including the three that have no interface
// orientation and must give none.
TEST(InterfaceOrientation, DeviceOrientationsTurnTheInterfaceTheOtherWayInLandscape) {
  struct Case {
    DeviceOrientation device;
    std::optional<InterfaceOrientation> interface;
  };
  const std::vector<Case> cases{
      {DeviceOrientation::portrait, InterfaceOrientation::portrait},
      {DeviceOrientation::portraitUpsideDown, InterfaceOrientation::portraitUpsideDown},
      {DeviceOrientation::landscapeLeft, InterfaceOrientation::landscapeRight},
      {DeviceOrientation::landscapeRight, InterfaceOrientation::landscapeLeft},
      {DeviceOrientation::faceUp, std::nullopt},
      {DeviceOrientation::faceDown, std::nullopt},
      {DeviceOrientation::unknown, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(interfaceOrientationFor(c.device), c.interface) << static_cast<int>(c.device);
}

TEST(InterfaceOrientation, MasksKeepTheirStoredValues) {
  EXPECT_EQ(InterfaceOrientationMask::portrait().rawValue(), 2u);
  EXPECT_EQ(InterfaceOrientationMask::all().rawValue(), 30u);
  EXPECT_EQ(InterfaceOrientationMask::landscape().rawValue(), 24u);

  struct Case {
    std::uint32_t mask;
    std::vector<InterfaceOrientation> contained;
    std::optional<InterfaceOrientation> preferred;
  };
  // A mask's bit is 1 shifted by the orientation's raw value: landscape right is 3, hence 8, and
  // landscape left is 4, hence 16. The 24 case holds both and so tests the preference order; 0
  // tests the empty set.
  const std::vector<Case> cases{
      {2, {InterfaceOrientation::portrait}, InterfaceOrientation::portrait},
      {4, {InterfaceOrientation::portraitUpsideDown}, InterfaceOrientation::portraitUpsideDown},
      {8, {InterfaceOrientation::landscapeRight}, InterfaceOrientation::landscapeRight},
      {16, {InterfaceOrientation::landscapeLeft}, InterfaceOrientation::landscapeLeft},
      {24,
       {InterfaceOrientation::landscapeRight, InterfaceOrientation::landscapeLeft},
       InterfaceOrientation::landscapeRight},
      {0, {}, std::nullopt},
  };
  const std::vector<InterfaceOrientation> every{
      InterfaceOrientation::portrait, InterfaceOrientation::portraitUpsideDown,
      InterfaceOrientation::landscapeRight, InterfaceOrientation::landscapeLeft};
  for (const Case& c : cases) {
    const InterfaceOrientationMask mask(c.mask);
    // Each mask is asked about all four orientations, so a bit that is wrongly present fails as
    // well as one that is missing.
    for (InterfaceOrientation orientation : every) {
      const bool expected =
          std::find(c.contained.begin(), c.contained.end(), orientation) != c.contained.end();
      EXPECT_EQ(mask.contains(orientation), expected) << c.mask << " " << static_cast<int>(orientation);
      // 30 is 2 + 4 + 8 + 16, so the full mask must hold each orientation whatever the case.
      EXPECT_TRUE(InterfaceOrientationMask::all().contains(orientation));
    }
    EXPECT_EQ(mask.preferred(), c.preferred) << c.mask;
  }
}

} // namespace
} // namespace platform::ui
