#include "app/shell/main_window.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ui/device.h"

namespace {

using platform::graphics::Size;
using platform::ui::Device;
using platform::ui::ScopedDevice;

TEST(MainWindow, OpensTitledAtTheDevicesSizeAndClosesCleanly) {
  struct Case {
    Device device;
    Size size;
  };
  const std::vector<Case> cases{{Device::tablet(), {1180, 820}}, {Device::phone(), {390, 844}}};
  for (const Case& c : cases) {
    ScopedDevice device(c.device);
    velmora::MainWindow window;
    window.makeKeyAndVisible();
    QWidget& native = window.nativeWindow();
    EXPECT_EQ(window.title(), "VelmoraDM");
    EXPECT_EQ(native.windowTitle().toStdString(), "VelmoraDM");
    EXPECT_EQ(window.bounds().size, c.size) << c.device.model();
    EXPECT_TRUE(window.isKeyWindow());
    EXPECT_TRUE(native.isVisible());
    EXPECT_TRUE(native.close());
    EXPECT_FALSE(native.isVisible());
  }
}

} // namespace
