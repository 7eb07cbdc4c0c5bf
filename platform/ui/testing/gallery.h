#pragma once

// The frame of the offscreen gallery programs (`make gallery`): each renders its views on the
// phone and the tablet, in light and dark appearance, into PNG files of the folder named on its
// command line, so that a person can look the views over. The views are shown as a user would see
// them: in the program's font family, once queued work has run and animations have ended.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/graphics/color.h"
#include "platform/ui/appearance.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

class QApplication;

namespace platform::ui::testing {

struct GalleryDevice {
  const char* name;
  Device (*make)();
};

// The galleries name the appearances in two ways ("light" and "lightmode"); both stay, so that the
// files keep their names.
struct GalleryAppearance {
  const char* name;
  const char* modeName;
  InterfaceStyle style;
};

/// The device and appearance in force while a gallery renders.
struct GalleryPass {
  const GalleryDevice& device;
  const GalleryAppearance& appearance;
  graphics::Size screen;
};

/// The grey the galleries show their views on.
graphics::Color galleryBackdrop();

/// A window of `size` showing a plain controller, as an app's first screen would.
struct GalleryScreen {
  explicit GalleryScreen(graphics::Size size, std::optional<graphics::Color> backdrop = galleryBackdrop());
  Window window;
  std::shared_ptr<ViewController> controller;
};

class Gallery {
public:
  /// The offscreen application with the bundled fonts, user defaults holding only the font family
  /// the program stores at launch, virtual time and a quiet log, writing into the folder named by
  /// the one argument; null (the usage line printed) when there is none.
  static std::unique_ptr<Gallery> open(int& argc, char** argv, std::string_view program);
  ~Gallery();
  Gallery(const Gallery&) = delete;
  Gallery& operator=(const Gallery&) = delete;

  /// Calls `render` once per device and appearance, each in force; stops at the first pass whose
  /// pictures could not be written. Gives the program's exit status, having said how many
  /// `pictures` were written, or into which folder they could not be.
  int renderEach(std::string_view pictures, const std::function<void(const GalleryPass&)>& render);

  /// Runs the main queue and lets time pass until the animations started so far have ended (a
  /// repeating one stops wherever it is), lays `view` out and writes it at `zoom` as `name`.png
  /// into the output folder.
  void save(View& view, const std::string& name, double zoom = 1.0);

private:
  Gallery(int& argc, char** argv, std::filesystem::path folder);

  std::unique_ptr<QApplication> application_;
  std::optional<foundation::ScopedUserDefaults> defaults_;
  std::optional<foundation::LogCapture> quiet_;
  std::optional<input::VirtualTime> time_;
  std::filesystem::path folder_;
  std::size_t written_ = 0;
  bool failed_ = false;
};

} // namespace platform::ui::testing
