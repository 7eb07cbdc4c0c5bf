// Renders the program's alerts over content (the published-book pickers and the alert of a
// content file that cannot be imported) on the phone and the tablet, light and dark, offscreen
// into PNG files: app_content_alerts_gallery <output folder>.

#include "app/ui/content_alerts/import_problem_alert.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "platform/ui/testing/gallery.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;
using quorin::DnDBooks;

// One alert to render: the name begins its image's file name, and show presents it on the
// controller it is given.
struct Scene {
  const char* name;
  std::function<void(platform::ui::ViewController&)> show;
};

const std::vector<Scene>& scenes() {
  // Built on the first call and reused by the later passes.
  static const std::vector<Scene> all{
      {"source_books",
       [](platform::ui::ViewController& host) {
         // Indices 1 and 3 need a list of at least four books.
         const auto& books = DnDBooks::constants::all();
         velmora::VLSearchSourceBookAlert::make(std::vector<DnDBooks>{books[1], books[3]}, {})
             ->showUsing(&host);
       }},
      {"source_book_none",
       [](platform::ui::ViewController& host) {
         velmora::VLSearchSourceBookAlert::make(std::optional<DnDBooks>(), {})->showUsing(&host);
       }},
      {"import_problem",
       [](platform::ui::ViewController& host) {
         velmora::presentImportProblemAlert(host.weak_from_this(), {},
                                            std::string("The file holds no known kind of content.\n"
                                                        "Expected the key \"type\" at the top level."));
       }},
  };
  return all;
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_content_alerts_gallery");
  // Without a gallery nothing is rendered and the program exits with 2; otherwise the exit code is
  // what renderEach returns.
  if (!gallery) return 2;
  return gallery->renderEach("content alerts", [&](const GalleryPass& pass) {
    for (const Scene& scene : scenes()) {
      // Each scene gets its own screen in each pass, so an alert presented for one does not appear
      // in the next one's image.
      GalleryScreen screen(pass.screen);
      scene.show(*screen.controller);
      // The scene, device and appearance names together keep the files of different passes apart,
      // as in source_books_ followed by the device and the mode.
      gallery->save(screen.window,
                    std::string(scene.name) + "_" + pass.device.name + "_" + pass.appearance.modeName);
    }
  });
}
