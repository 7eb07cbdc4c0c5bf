// The orientation policy: what a phone-shaped screen allows on each device model, and the later,
// logged turn of the device that the home screen asks for.

#include "app/ui/orientation_lock.h"

#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::ui::Device;
using platform::ui::InterfaceOrientationMask;

class OrientationLockTest : public platform::ui::testing::ScreenTest {
protected:
  // The lock is the process's; other screens' tests may have left it narrowed.
  OrientationLockTest() { setOrientationLock(InterfaceOrientationMask::all()); }
  ~OrientationLockTest() override { setOrientationLock(InterfaceOrientationMask::all()); }
};

TEST_F(OrientationLockTest, PortraitExceptOnIPadFollowsTheModel) {
  const struct {
    std::string model;
    InterfaceOrientationMask lock;
  } cases[] = {
      {"iPhone", InterfaceOrientationMask::portrait()},
      {"iPad", InterfaceOrientationMask::all()},
      {"iPod", InterfaceOrientationMask::portrait()},
      {"ipad", InterfaceOrientationMask::portrait()},
  };
  for (const auto& [model, lock] : cases) {
    const Device base = Device::phone();
    const platform::ui::ScopedDevice device(
        Device(base.idiom(), model, base.screenBounds(), base.nativeBounds()));
    EXPECT_EQ(portraitExceptOnIPad(), lock) << model;
  }
}

TEST_F(OrientationLockTest, TheLockTakesEffectLaterAndSaysWhichWay) {
  EXPECT_EQ(orientationLock(), InterfaceOrientationMask::all());
  platform::foundation::LogCapture log;
  lockOrientation(InterfaceOrientationMask::portrait(), platform::ui::DeviceOrientation::landscapeLeft);
  EXPECT_EQ(orientationLock(), InterfaceOrientationMask::all());
  runUntilIdle();
  EXPECT_EQ(orientationLock(), InterfaceOrientationMask::portrait());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"rotating to : isLandscape (true)"});
  setOrientationLock(InterfaceOrientationMask::all());
  EXPECT_EQ(orientationLock(), InterfaceOrientationMask::all());
}

} // namespace
} // namespace velmora
