#pragma once

// The framework's gallery: each group of views gives its pages; the program renders every page on
// the phone and the tablet, in light and dark appearance, offscreen into PNG files.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/view_controller.h"

namespace quorin::gallery {

struct KitGalleryPage {
  std::string name;
  /// Fills `screen`, a controller showing in a window of the device's size.
  std::function<void(platform::ui::ViewController& screen)> build;
};

/// Filter sheet, dropdowns, tag lists and wrapping buttons.
std::vector<KitGalleryPage> filterViewPages();
std::vector<KitGalleryPage> searchViewPages();

} // namespace quorin::gallery
