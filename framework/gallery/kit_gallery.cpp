// Renders the framework's views offscreen into PNG files: kit_gallery <output folder>.

#include "framework/gallery/kit_gallery.h"

#include <string>

#include "platform/ui/testing/gallery.h"

namespace {

using namespace quorin::gallery;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

using PageSource = std::vector<KitGalleryPage> (*)();

// One line per group of views.
const std::vector<PageSource> kPageSources{&filterViewPages, &searchViewPages};

// A new screen is made for each page, so no view or presented alert carries over to the next
// picture. With a device named "phone" and a mode named "light", the page "tag_lists" is saved as
// "phone_tag_lists_light".
void render(Gallery& gallery, const GalleryPass& pass, const KitGalleryPage& page) {
  GalleryScreen screen(pass.screen);
  page.build(*screen.controller);
  gallery.save(screen.window,
               std::string(pass.device.name) + "_" + page.name + "_" + pass.appearance.modeName);
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "kit_gallery");
  // Without an opened gallery nothing is rendered and the exit code is 2.
  if (!gallery) return 2;
  return gallery->renderEach("views", [&](const GalleryPass& pass) {
    // The page lists are built anew on each pass.
    for (const auto source : kPageSources) {
      for (const auto& page : source())
        render(*gallery, pass, page);
    }
  });
}
