#include "platform/ui/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

using graphics::Rect;

void expectSameDevice(const Device& actual, const Device& expected) {
  EXPECT_EQ(actual.idiom(), expected.idiom());
  EXPECT_EQ(actual.model(), expected.model());
  EXPECT_EQ(actual.screenBounds(), expected.screenBounds());
  EXPECT_EQ(actual.nativeBounds(), expected.nativeBounds());
}

TEST(DeviceTest, TheProgramIsATabletUnlessToldOtherwise) {
  expectSameDevice(Device::current(), Device::tablet());
  EXPECT_EQ(Device::tablet().idiom(), UserInterfaceIdiom::pad);
  EXPECT_EQ(Device::tablet().model(), "iPad");

  const Device phone = Device::phone();
  EXPECT_EQ(phone.idiom(), UserInterfaceIdiom::phone);
  EXPECT_EQ(phone.screenBounds(), Rect(0, 0, 390, 844));
  EXPECT_EQ(phone.nativeBounds().height(), 2532);
}

TEST(DeviceTest, ScopedDeviceRestoresThePreviousOne) {
  {
    ScopedDevice phone(Device::phone());
    expectSameDevice(Device::current(), Device::phone());
    {
      ScopedDevice custom(Device(UserInterfaceIdiom::pad, "Test", Rect(0, 0, 10, 20), Rect(0, 0, 30, 40)));
      EXPECT_EQ(Device::current().model(), "Test");
    }
    expectSameDevice(Device::current(), Device::phone());
  }
  expectSameDevice(Device::current(), Device::tablet());
}

TEST(DeviceTest, CommandLineChoosesTheDevice) {
  struct Case {
    std::vector<std::string> arguments;
    bool accepted;
    UserInterfaceIdiom idiom;
  };
  const std::vector<Case> cases{
      {{"VelmoraDM"}, true, UserInterfaceIdiom::pad},
      {{"VelmoraDM", "--device", "phone"}, true, UserInterfaceIdiom::phone},
      {{"VelmoraDM", "--device=phone"}, true, UserInterfaceIdiom::phone},
      {{"VelmoraDM", "notes.quorin", "--device", "tablet"}, true, UserInterfaceIdiom::pad},
      {{"VelmoraDM", "--device", "laptop"}, false, UserInterfaceIdiom::pad},
      {{"VelmoraDM", "--device"}, false, UserInterfaceIdiom::pad},
  };
  for (const Case& c : cases) {
    ScopedDevice restore(Device::tablet());
    EXPECT_EQ(Device::configureFromArguments(c.arguments), c.accepted) << c.arguments.back();
    EXPECT_EQ(Device::current().idiom(), c.idiom) << c.arguments.back();
  }
}

TEST(AppInfoTest, TheProgramsDictionaryCanBeReplacedForATest) {
  EXPECT_EQ(AppInfo::value("CFBundleName"), "Velmora");
  EXPECT_EQ(AppInfo::value("CFBundleDisplayName"), "VelmoraDM");
  EXPECT_TRUE(AppInfo::value("CFBundleShortVersionString"));
  EXPECT_TRUE(AppInfo::value("CFBundleVersion"));
  {
    ScopedAppInfo info(AppInfo::Dictionary{{"CFBundleName", "Other"}});
    EXPECT_EQ(AppInfo::value("CFBundleName"), "Other");
    EXPECT_EQ(AppInfo::value("CFBundleVersion"), std::nullopt);
  }
  EXPECT_EQ(AppInfo::value("CFBundleName"), "Velmora");
}

} // namespace
} // namespace platform::ui
