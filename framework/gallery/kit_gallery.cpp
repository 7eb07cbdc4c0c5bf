// Renders the framework's views offscreen into PNG files: kit_gallery <output folder>.

#include "framework/gallery/kit_gallery.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include <QApplication>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/animator.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/main_queue.h"
#include "platform/ui/window.h"

namespace {

using namespace quorin::gallery;
using platform::ui::Device;
using platform::ui::InterfaceStyle;

using PageSource = std::vector<KitGalleryPage> (*)();

// One line per group of views.
const std::vector<PageSource> kPageSources{&filterViewPages, &searchViewPages};

struct DeviceRow {
  const char* name;
  Device (*make)();
};

const std::vector<DeviceRow> kDevices{{"phone", &Device::phone}, {"tablet", &Device::tablet}};
const std::vector<std::pair<const char*, InterfaceStyle>> kAppearances{{"lightmode", InterfaceStyle::light},
                                                                       {"darkmode", InterfaceStyle::dark}};

bool render(const std::filesystem::path& folder, const DeviceRow& device, const KitGalleryPage& page,
            const std::pair<const char*, InterfaceStyle>& appearance) {
  platform::ui::ScopedDevice scopedDevice(device.make());
  platform::ui::ScopedInterfaceStyle style(appearance.second);
  const auto screen = Device::current().screenBounds().size;
  platform::ui::Window window(screen);
  auto controller = std::make_shared<platform::ui::ViewController>();
  window.setRootViewController(controller);
  window.makeKeyAndVisible();
  controller->view()->setFrame({{0, 0}, screen});
  controller->view()->setBackgroundColor(platform::graphics::Color::fromRgb255(200, 210, 220));
  // The clock runs from before the page is built, so that animations started while showing
  // (an alert coming in) can be run to their ends.
  platform::ui::TestClock clock;
  page.build(*controller);
  // Show the resting state: queued work done, animations at their ends.
  platform::ui::MainQueue::main().runUntilIdle();
  clock.advance(5);
  window.layoutIfNeeded();
  const auto file = folder / (std::string(device.name) + "_" + page.name + "_" + appearance.first + ".png");
  return window.renderedImage(1.0).save(QString::fromStdString(file.string()), "PNG");
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kit_gallery <output folder>\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::ui::FontLibrary::registerBundledFonts();
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  int written = 0;
  for (const auto source : kPageSources) {
    for (const auto& page : source()) {
      for (const auto& device : kDevices) {
        for (const auto& appearance : kAppearances) {
          if (!render(folder, device, page, appearance)) {
            std::cerr << "could not write into " << folder << "\n";
            return 1;
          }
          ++written;
        }
      }
    }
  }
  std::cout << written << " views rendered into " << folder.string() << "\n";
  return 0;
}
