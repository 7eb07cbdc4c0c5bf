// Renders the program's alerts over content (the published-book pickers, the alert of a content
// file that cannot be imported, a card's table picker and a monster card's missing picture) on the
// phone and the tablet, light and dark, offscreen into PNG files:
// app_content_alerts_gallery <output folder>.

#include "app/ui/card_actions/detail_tables.h"
#include "app/ui/card_actions/monster_card_actions.h"
#include "app/ui/content_alerts/import_problem_alert.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "platform/ui/testing/gallery.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;
using quorin::DnDBooks;

// Each scene pairs a file name with a function that opens one alert over the view controller it is
// given. main runs the whole list in each gallery pass, with a new GalleryScreen per scene, and
// saves the window as soon as the scene function returns. Three of the scenes hand on
// host.weak_from_this(), so the controller has to be owned by a shared_ptr when they run. Nothing
// is passed from one scene to the next.
struct Scene {
  const char* name;
  std::function<void(platform::ui::ViewController&)> show;
};

const std::vector<Scene>& scenes() {
  // Built on the first call and kept until the program ends, so the same functions run again in
  // every pass and must create their own data each time.
  static const std::vector<Scene> all{
      {"source_books",
       [](platform::ui::ViewController& host) {
         // The scene takes the entries at index 1 and 3, so the list of books must hold at least
         // four.
         const auto& books = DnDBooks::constants::all();
         quorin::VLSearchAlert::present(
             velmora::VLSearchSourceBookAlert::make(std::vector<DnDBooks>{books[1], books[3]}, {}), &host);
       }},
      {"source_book_none",
       [](platform::ui::ViewController& host) {
         // The empty optional is spelled out with its type so that the call matches the
         // single-book form of make, not the list form used above.
         quorin::VLSearchAlert::present(velmora::VLSearchSourceBookAlert::make(std::optional<DnDBooks>(), {}),
                                        &host);
       }},
      {"import_problem",
       [](platform::ui::ViewController& host) {
         velmora::presentImportProblemAlert(host.weak_from_this(), {},
                                            std::string("The file holds no known kind of content.\n"
                                                        "Expected the key \"type\" at the top level."));
       }},
      {"table_picker",
       [](platform::ui::ViewController& host) {
         std::vector<velmora::DetailTable> tables;
         for (const char* title :
              {"Wizard Features", "Wizard Spell Table", "Arcane Recovery", "Spell Mastery"})
           tables.push_back({title, std::nullopt, {}});
         velmora::showTablePicker(tables, host.weak_from_this());
       }},
      {"monster_no_picture",
       [](platform::ui::ViewController& host) {
         auto goblin = std::make_shared<velmora::UVLMonster>();
         goblin->monster = quorin::DnDMonster::goblin;
         quorin::QuorinCardAlert card;
         velmora::setMonsterCardActions(std::nullopt, goblin, host.weak_from_this(), card);
         // Calling the completion directly opens the alert without a tap. setMonsterCardActions
         // has to run first, because it receives the card by reference along with the goblin and
         // the host.
         card.completion(quorin::QuorinCardActions::camera);
       }},
  };
  return all;
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_content_alerts_gallery");
  if (!gallery) return 2;
  return gallery->renderEach("content alerts", [&](const GalleryPass& pass) {
    for (const Scene& scene : scenes()) {
      // The screen lives for one loop step, so an alert left open by one scene cannot show up in
      // the next picture.
      GalleryScreen screen(pass.screen);
      scene.show(*screen.controller);
      gallery->save(screen.window,
                    std::string(scene.name) + "_" + pass.device.name + "_" + pass.appearance.modeName);
    }
  });
}
