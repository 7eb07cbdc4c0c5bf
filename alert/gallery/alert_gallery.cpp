// Renders every alert kind in every shape and theme, in light and dark appearance, on the phone
// and the tablet, offscreen into PNG files: alert_gallery <output folder>.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "alert/quorin_alert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/animator.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace {

using namespace quorin_alert;
using platform::ui::Device;
using platform::ui::InterfaceStyle;

constexpr std::size_t kKindCount = 10;

struct DeviceRow {
  const char* name;
  Device (*make)();
};

const std::vector<DeviceRow> kDevices{{"phone", &Device::phone}, {"tablet", &Device::tablet}};
const std::vector<std::pair<const char*, QuorinAlertTheme>> kThemes{{"light", QuorinAlertTheme::light},
                                                                    {"dark", QuorinAlertTheme::dark}};
const std::vector<std::pair<const char*, InterfaceStyle>> kAppearances{{"lightmode", InterfaceStyle::light},
                                                                       {"darkmode", InterfaceStyle::dark}};

// Gives each kind the content a caller would.
void fill(QuorinAlert& alert, QuorinAlertType type) {
  switch (type) {
  case QuorinAlertType::textfield:
    alert.setTextfield(std::optional<std::string>("Ancient red dragon"));
    break;
  case QuorinAlertType::textview:
    alert.setTextview(std::optional<std::string>("The party rests at the inn.\nNext session: the crypt."));
    break;
  case QuorinAlertType::buttonList:
    alert.setButtonList(
        std::vector<std::string>{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom"},
        std::vector<std::int64_t>{0, 1, 0, 0, 1});
    break;
  case QuorinAlertType::picker:
    alert.setPicker(std::vector<std::vector<std::string>>{{"1", "2", "3", "4"}, {"d4", "d6", "d8", "d20"}},
                    std::nullopt);
    break;
  case QuorinAlertType::collection:
    alert.setCollection(std::int64_t{3});
    break;
  case QuorinAlertType::wrappingButtons:
  case QuorinAlertType::actionButton:
  case QuorinAlertType::label:
  case QuorinAlertType::message:
  case QuorinAlertType::imageButton:
    break;
  }
}

bool render(const std::filesystem::path& folder, const DeviceRow& device, QuorinAlertType type,
            QuorinAlertShape shape, const std::pair<const char*, QuorinAlertTheme>& theme,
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
  auto* alert = new QuorinAlert(
      "Gallery", "A " + std::string(rawValue(type)) + " alert, " + std::string(rawValue(shape)), type, shape,
      theme.second, std::nullopt);
  fill(*alert, type);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"Cancel", "Done"}, {}, {});
  alert->show();
  // Show the resting state at once.
  auto& animator = platform::ui::Animator::shared();
  animator.removeAllAnimations(*alert->backgroundView);
  animator.removeAllAnimations(*alert->view);
  window.layoutIfNeeded();
  const auto file =
      folder / (std::string(device.name) + "_" + std::string(rawValue(type)) + "_" +
                std::string(rawValue(shape)) + "_" + theme.first + "_" + appearance.first + ".png");
  return window.renderedImage(1.0).save(QString::fromStdString(file.string()), "PNG");
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: alert_gallery <output folder>\n";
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
  for (const auto& device : kDevices) {
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
      for (auto shape : {QuorinAlertShape::full, QuorinAlertShape::padded, QuorinAlertShape::square}) {
        for (const auto& theme : kThemes) {
          for (const auto& appearance : kAppearances) {
            if (!render(folder, device, static_cast<QuorinAlertType>(kind), shape, theme, appearance)) {
              std::cerr << "could not write into " << folder << "\n";
              return 1;
            }
            ++written;
          }
        }
      }
    }
  }
  std::cout << written << " alerts rendered into " << folder.string() << "\n";
  return 0;
}
