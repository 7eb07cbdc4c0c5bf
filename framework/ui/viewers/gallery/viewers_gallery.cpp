// Renders the table alert and the image viewer (at zoom 1 and 2) in light and dark appearance on
// the phone and the tablet, offscreen into PNG files: viewers_gallery <output folder>.

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/ui/viewers/vl_table_alert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/animator.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace {

using namespace quorin;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Device;
using platform::ui::InterfaceStyle;

const Color kBand = Color::fromRgb255(178, 34, 52);

VLRow row(const std::vector<std::pair<std::string, VLTableSize>>& cells, bool header = false) {
  std::vector<std::shared_ptr<VLEntry>> entries;
  for (const auto& [text, size] : cells)
    entries.push_back(std::make_shared<VLEntry>(text, size));
  return VLRow(std::move(entries), header);
}

// A class table as the compendium shows one: a header, levels, a blank separator, more levels.
std::vector<VLRow> fighterTable() {
  const auto narrow = VLTableSize::VL2, wide = VLTableSize::VL8;
  return {
      row({{"Level", narrow}, {"Bonus", narrow}, {"Features", wide}}, true),
      row({{"1st", narrow}, {"+2", narrow}, {"Fighting Style, Second Wind", wide}}),
      row({{"2nd", narrow}, {"+2", narrow}, {"Action Surge (one use)", wide}}),
      row({{"3rd", narrow}, {"+2", narrow}, {"Martial Archetype", wide}}),
      row({{"", VLTableSize::VL12}}),
      row({{"4th", narrow}, {"+2", narrow}, {"Ability Score Improvement", wide}}),
      row({{"5th", narrow}, {"+3", narrow}, {"Extra Attack", wide}}),
  };
}

// A picture of our own making: a dusk sky over two hills.
platform::graphics::Image landscape() {
  QImage pixels(600, 400, QImage::Format_ARGB32);
  QPainter painter(&pixels);
  QLinearGradient sky(0, 0, 0, 400);
  sky.setColorAt(0, QColor(40, 60, 120));
  sky.setColorAt(1, QColor(240, 150, 90));
  painter.fillRect(pixels.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(250, 230, 160));
  painter.drawEllipse(QPointF(420, 150), 50, 50);
  painter.setBrush(QColor(40, 80, 50));
  painter.drawEllipse(QPointF(150, 460), 320, 160);
  painter.setBrush(QColor(30, 60, 40));
  painter.drawEllipse(QPointF(480, 480), 300, 150);
  return platform::graphics::Image(pixels);
}

// Shows `modal` over the screen at rest (animations skipped), writes the window, takes it back.
template <class Modal>
bool renderModal(std::unique_ptr<Modal> modal, platform::ui::Window& window,
                 platform::ui::ViewController& controller, const std::function<void(Modal&)>& prepare,
                 const std::filesystem::path& file) {
  modal->showUsing(&controller);
  auto& animator = platform::ui::Animator::shared();
  animator.removeAllAnimations(*modal->backgroundView);
  animator.removeAllAnimations(*modal->view);
  modal->backgroundView->setAlpha(ViewerModal::kShownBackgroundAlpha);
  modal->view->setAlpha(1);
  modal->view->setCenter(modal->center());
  modal->view->layoutIfNeeded();
  prepare(*modal);
  window.layoutIfNeeded();
  const bool written = window.renderedImage(1.0).save(QString::fromStdString(file.string()), "PNG");
  modal->removeFromSuperview();
  return written;
}

using Render =
    std::function<bool(platform::ui::Window&, platform::ui::ViewController&, const std::filesystem::path&)>;

const std::vector<std::pair<const char*, Render>>& renders() {
  static const std::vector<std::pair<const char*, Render>> list{
      {"table_alert",
       [](auto& window, auto& controller, const auto& file) {
         auto alert = std::make_unique<VLTableAlert>(
             "Fighter",
             std::vector<std::optional<std::string>>{
                 "Fighters share an unparalleled mastery with weapons and armor.", std::nullopt,
                 "Hit Dice: 1d10 per fighter level."},
             std::vector<std::optional<std::vector<VLRow>>>{std::nullopt, fighterTable(), std::nullopt});
         alert->setColor(kBand);
         return renderModal<VLTableAlert>(
             std::move(alert), window, controller, [](VLTableAlert&) {}, file);
       }},
      {"image_viewer_zoom1",
       [](auto& window, auto& controller, const auto& file) {
         auto viewer = std::make_unique<VLImageViewerAlert>(std::vector{landscape(), landscape()}, "Goblin",
                                                            std::nullopt);
         viewer->setAlert(kBand);
         viewer->setDeletion([](std::int64_t) {});
         viewer->setInfo([] {});
         viewer->setEdit([] {});
         return renderModal<VLImageViewerAlert>(
             std::move(viewer), window, controller, [](VLImageViewerAlert&) {}, file);
       }},
      {"image_viewer_zoom2",
       [](auto& window, auto& controller, const auto& file) {
         auto viewer = std::make_unique<VLImageViewerAlert>(landscape(), "Goblin");
         viewer->setAlert(kBand);
         return renderModal<VLImageViewerAlert>(
             std::move(viewer), window, controller,
             [](VLImageViewerAlert& shown) {
               platform::ui::ScrollView& scroll = *shown.view->scrollview;
               scroll.setZoomScale(2);
               const Size area = scroll.bounds().size;
               scroll.setContentOffset({area.width / 2, area.height / 2});
             },
             file);
       }},
  };
  return list;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: viewers_gallery <output folder>\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::ui::FontLibrary::registerBundledFonts();
  platform::foundation::ScopedUserDefaults defaults;
  platform::foundation::LogCapture quiet;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::vector<std::pair<const char*, Device (*)()>> devices{{"phone", &Device::phone},
                                                                  {"tablet", &Device::tablet}};
  const std::vector<std::pair<const char*, InterfaceStyle>> appearances{{"light", InterfaceStyle::light},
                                                                        {"dark", InterfaceStyle::dark}};
  int written = 0;
  for (const auto& [deviceName, makeDevice] : devices) {
    platform::ui::ScopedDevice scopedDevice(makeDevice());
    const Size screen = Device::current().screenBounds().size;
    for (const auto& [appearanceName, style] : appearances) {
      platform::ui::ScopedInterfaceStyle scopedStyle(style);
      for (const auto& [name, render] : renders()) {
        platform::ui::Window window(screen);
        auto controller = std::make_shared<platform::ui::ViewController>();
        window.setRootViewController(controller);
        window.makeKeyAndVisible();
        controller->view()->setFrame(Rect{{0, 0}, screen});
        controller->view()->setBackgroundColor(Color::fromRgb255(200, 210, 220));
        const std::string file = std::string(name) + "_" + deviceName + "_" + appearanceName + ".png";
        if (!render(window, *controller, folder / file)) {
          std::cerr << "could not write into " << folder << "\n";
          return 1;
        }
        ++written;
      }
    }
  }
  std::cout << written << " viewers rendered into " << folder.string() << "\n";
  return 0;
}
