/*
 * Sets up a program that draws views to PNG files without a display, and runs its drawing once for
 * each pairing of device and appearance. The open call checks the command line and builds the
 * surroundings, renderEach puts each pairing in force and calls back, and save, called from that
 * callback, brings a view to rest and writes it. A failed write is only noted in a flag, which
 * renderEach reads after the callback returns.
 */
#include "platform/ui/testing/gallery.h"

#include <array>
#include <iostream>

#include <QApplication>

#include "platform/ui/font_library.h"
#include "platform/ui/view_controller.h"

namespace platform::ui::testing {

namespace {

const std::array<GalleryDevice, 2> kDevices{{{"phone", &Device::phone}, {"tablet", &Device::tablet}}};
const std::array<GalleryAppearance, 2> kAppearances{
    {{"light", "lightmode", InterfaceStyle::light}, {"dark", "darkmode", InterfaceStyle::dark}}};

// The program stores its font family at launch; the libraries read it from the user defaults.
constexpr std::string_view kFontFamilyKey = "defaultFontFamily";
constexpr std::string_view kProgramFontFamily = "Montserrat";
// Longer than any fade or transition the views run (the longest, a banner's, ends after 0.6
// seconds), so each picture shows the resting state.
constexpr double kSettleSeconds = 1;

} // namespace

graphics::Color galleryBackdrop() {
  return graphics::Color::fromRgb255(200, 210, 220);
}

GalleryScreen::GalleryScreen(graphics::Size size, std::optional<graphics::Color> backdrop)
    : window(size), controller(std::make_shared<ViewController>()) {
  window.setRootViewController(controller);
  window.makeKeyAndVisible();
  controller->view()->setFrame({{0, 0}, size});
  if (backdrop) controller->view()->setBackgroundColor(*backdrop);
}

std::unique_ptr<Gallery> Gallery::open(int& argc, char** argv, std::string_view program) {
  // The program's own name counts as one, so exactly one folder is accepted: none or two both
  // print the usage.
  if (argc != 2) {
    std::cerr << "usage: " << program << " <output folder>\n";
    return nullptr;
  }
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<Gallery>(new Gallery(argc, argv, argv[1]));
}

Gallery::Gallery(int& argc, char** argv, std::filesystem::path folder) : folder_(std::move(folder)) {
  // Qt chooses its platform plugin while the application object is constructed, so this has to
  // come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QApplication>(argc, argv);
  FontLibrary::registerBundledFonts();
  defaults_.emplace();
  // Set after the scoped defaults are in place, so the font family goes into those.
  foundation::UserDefaults::standard().set(kFontFamilyKey, std::string(kProgramFontFamily));
  quiet_.emplace();
  time_.emplace();
  std::filesystem::create_directories(folder_);
}

Gallery::~Gallery() = default;

int Gallery::renderEach(std::string_view pictures, const std::function<void(const GalleryPass&)>& render) {
  for (const GalleryDevice& device : kDevices) {
    ScopedDevice scopedDevice(device.make());
    for (const GalleryAppearance& appearance : kAppearances) {
      ScopedInterfaceStyle scopedStyle(appearance.style);
      render({device, appearance, Device::current().screenBounds().size});
      // Looked at once per pass: after a failed write, the callback's remaining pictures are still
      // attempted before the loop ends.
      if (failed_) {
        std::cerr << "could not write into " << folder_ << "\n";
        return 1;
      }
    }
  }
  std::cout << written_ << " " << pictures << " rendered into " << folder_.string() << "\n";
  return 0;
}

void Gallery::save(View& view, const std::string& name, double zoom) {
  // Layout can queue work and start animations, and these can ask for layout again, so layout and
  // the queue are run both before and after the time is advanced.
  view.layoutIfNeeded();
  time_->runUntilIdle();
  time_->advance(kSettleSeconds);
  view.layoutIfNeeded();
  time_->runUntilIdle();
  view.layoutIfNeeded();
  const std::filesystem::path file = folder_ / (name + ".png");
  if (view.renderedImage(zoom).save(QString::fromStdString(file.string()), "PNG"))
    ++written_;
  else
    failed_ = true;
}

} // namespace platform::ui::testing
