// Renders the quick-roll composer (its list and a rolled result), the result card alone and the
// three forms of the dice picker on the phone and the tablet, light and dark, offscreen into PNG
// files: app_dice_gallery <output folder>.

#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/quick_rolls/testing/sample_longsword_roll.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"
#include "app/ui/quick_rolls/vl_quick_roll_results_view.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::ui::ViewController;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// Scenes present dice views on a view controller, and main saves one picture per scene and pass.
// The two composer scenes share composer(), which fills a quick-roll alert and returns it after
// presenting, so the result scene can go on to press its roll button. The other scenes build their
// views from fixed values. roll() makes a damage roll from a die count, a face count and a base,
// leaving the other fields empty: 3, 10 and -1 stand for 3d10 - 1.
std::shared_ptr<quorin::VLDiceRoll> roll(std::int64_t num, std::int64_t faces, std::int64_t base,
                                         quorin::DnDDamageTypes type) {
  return std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(num, faces, base), type, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// A longsword attack, with its damage in the second group.
VLQuickRollAlert& composer(ViewController& host) {
  // The view is filled while the modal is still owned here. present takes the ownership, so later
  // changes go through the reference it returns.
  auto modal = std::make_unique<VLQuickRollAlert>();
  modal->view->objects = testing::sampleLongswordRoll();
  modal->view->title->setText("Longsword");
  // These two calls follow the assignment of objects, so that the buttons and the table are
  // refreshed with the longsword rows in place.
  modal->view->updateButtons();
  modal->view->table->reloadData();
  return VLQuickRollAlert::present(std::move(modal), &host);
}

struct Scene {
  const char* name;
  std::function<void(ViewController&)> show;
};

const std::vector<Scene>& scenes() {
  // The fixed seed makes the rolled numbers repeat from run to run. The source is shared by all
  // passes and never reset, so each pass continues the sequence, and a change in the order of
  // passes changes the pictures. Being static, it needs no capture in the lambda and outlives the
  // views that keep its address.
  static platform::foundation::SeededRandomSource dice(52);
  static const std::vector<Scene> all{
      {"quick_roll_composer", [](ViewController& host) { composer(host); }},
      {"quick_roll_result",
       [](ViewController& host) {
         auto& modal = composer(host);
         // The source must be set before rollPressed, or the roll would not draw on the seeded
         // sequence.
         modal.view->randomSource = &dice;
         modal.view->rollPressed();
         modal.view->hideConfetti();
       }},
      {"quick_roll_result_card",
       [](ViewController& host) {
         const auto bounds = host.view()->bounds();
         // The card starts 16 points from the left and leaves 16 on the right until it reaches 420
         // points: a 390-point screen gives 358, and an 820-point screen gives 420.
         auto& card = host.view()->add<VLQuickRollResultsView>(
             platform::graphics::Rect{16, 80, std::min(bounds.width() - 32, 420.0), 420});
         // Nothing is rolled here, so the numbers and the text must be kept in step by hand: 18 is
         // 13 + 5, and 11 is an 8 on the d8 plus 3.
         card.show(18, std::string("To-Hit"), 9, 11, std::string("Dice"), std::nullopt,
                   std::string(
                       "Roll 1 Breakdown\r\nTo-Hit : 13 (✅ Advantage)\r\nModifier : STR Mod + Prof. Bonus "
                       "(5 = 3 + 2)\r\n18 = 13 + 5\r\n\r\nRoll 2 Breakdown\r\n1d8 + 3 Slashing Damage (11)"));
       }},
      {"dice_picker_dice",
       [](ViewController& host) {
         quorin_alert::QuorinAlert::present(
             QuorinDicePickerAlert::make(std::make_shared<quorin::VLDice>(2, 6, 3), nullptr), &host);
       }},
      {"dice_picker_damage",
       [](ViewController& host) {
         quorin_alert::QuorinAlert::present(
             QuorinDicePickerAlert::make(std::make_shared<quorin::VLDice>(1, 8),
                                         quorin::DnDDamageTypes::slashing, nullptr),
             &host);
       }},
      {"dice_picker_options",
       [](ViewController& host) {
         // This form takes a whole roll instead of bare dice, and its base of -1 puts a negative
         // modifier in the picture.
         quorin_alert::QuorinAlert::present(
             QuorinDicePickerAlert::make(&host, roll(3, 10, -1, quorin::DnDDamageTypes::fire), true, true,
                                         nullptr),
             &host);
       }},
  };
  return all;
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_dice_gallery");
  if (!gallery) return 2;
  return gallery->renderEach("dice views", [&](const GalleryPass& pass) {
    for (const Scene& scene : scenes()) {
      // A new screen for each scene keeps the presented alerts apart; it is destroyed after the
      // save.
      GalleryScreen screen(pass.screen);
      scene.show(*screen.controller);
      gallery->save(screen.window,
                    std::string(scene.name) + "_" + pass.device.name + "_" + pass.appearance.modeName);
    }
  });
}
