// Renders the program's own alerts (table, name and description, the school, ability and
// source-type pickers, the banner, the monster action and the search autofill) on the phone and
// the tablet, light and dark, offscreen into PNG files: app_alerts_gallery <output folder>.

#include "app/ui/creator/page_wrappers/vl_ability_boost_alert.h"
#include "app/ui/nvl_monster_action_alert.h"
#include "app/ui/nvl_name_description_alert.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/quorin_school_of_magic_picker_alert.h"
#include "app/ui/quorin_source_type_alert.h"
#include "app/ui/quorin_stat_picker_alert.h"
#include "app/ui/vl_banner_alert.h"
#include "app/ui/vl_search_autofill_alert.h"
#include "platform/ui/testing/gallery.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// Makes a row of two cells, the roll and then its result. The sizes are fixed here, so the header
// and the rows below it use the same ones for their columns.
vle::VLERow row(const std::string& roll, const std::string& result, bool isHeader = false) {
  return {{std::make_shared<vle::VLEEntry>(roll, vle::VLETableSize::VL2),
           std::make_shared<vle::VLEEntry>(result, vle::VLETableSize::VL10)},
          isHeader};
}

// The banner brings no look of its own: a dimmed screen and a white dialog with one line, as a
// screen that used it would fill it.
void showBanner(platform::ui::ViewController& host) {
  using platform::graphics::Color;
  // The banner is added straight to the host's view at its full bounds, while the other alerts are
  // presented on the host through their own calls.
  auto& banner = host.view()->add<velmora::VLBannerAlert>(host.view()->bounds());
  // Black at 0.4 lets 60 percent of the screen behind it through.
  banner.backgroundView.setBackgroundColor(Color::black().withAlpha(0.4));
  banner.dialogView.setBackgroundColor(Color::white());
  banner.dialogView.layer().setCornerRadius(12);
  // The label starts 16 from the dialog's left edge and is 268 wide, which leaves 300 - 16 - 268 =
  // 16 on the right. Both are 64 high, so the line of text has the dialog's whole height.
  banner.dialogView.setFrame({0, 0, 300, 64});
  banner.contentLabel.setFrame({16, 0, 268, 64});
  banner.contentLabel.setText("Saved to your library");
  // Called last, so that it finds the frames and the text already in place.
  banner.rotated();
}

// The name begins the picture's file name, so no two scenes may share one. The function gets a
// host made for that one picture.
struct Scene {
  const char* name;
  std::function<void(platform::ui::ViewController&)> show;
};

// The list is built once, but each function makes its alert anew when called, because every pass
// shows it on another host.
const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all{
      {"table",
       [](platform::ui::ViewController& host) {
         // The first row is the header, and the roll of 3 in the message belongs to the row
         // "Rain".
         vle::VLESheetAlert::present(
             velmora::NVLTableAlert::make("Weather", std::string("You rolled 3"),
                                          std::vector<vle::VLERow>{row("d4", "Sky", true), row("1", "Clear"),
                                                                   row("2", "Overcast"), row("3", "Rain"),
                                                                   row("4", "Storm")}),
             &host);
       }},
      {"name_description",
       [](platform::ui::ViewController& host) {
         vle::VLESheetAlert::present(velmora::NVLNameDescriptionAlert::make(
                                         std::string("Torch"), std::string("Sheds bright light for an hour."),
                                         "Edit Simple Option", "Name", "Content", {}),
                                     &host);
       }},
      {"school_picker",
       [](platform::ui::ViewController& host) {
         quorin_alert::QuorinAlert::present(
             velmora::QuorinSchoolOfMagicPickerAlert::make({quorin::DnDSpellSchools::evocation},
                                                           quorin::DnDSpellSchools::allCases(), {}),
             &host);
       }},
      {"ability_bonus",
       [](platform::ui::ViewController& host) {
         velmora::VLAbilityBoostAlert::present(
             host, velmora::VLAbilityBoost(2, 1, {quorin::DnDStats::strength, quorin::DnDStats::dexterity}),
             {}, {});
       }},
      {"stat_picker",
       [](platform::ui::ViewController& host) {
         quorin_alert::QuorinAlert::present(
             velmora::QuorinStatPickerAlert::make(std::vector<quorin::DnDStats>{quorin::DnDStats::dexterity},
                                                  {}),
             &host);
       }},
      {"source_type",
       [](platform::ui::ViewController& host) {
         quorin_alert::QuorinAlert::present(velmora::QuorinSourceTypeAlert::make({}), &host);
       }},
      {"banner", showBanner},
      // The monster action and search autofill alerts.
      {"monster_action",
       [](platform::ui::ViewController& host) {
         // Two six-sided dice plus 3 average 2 × 3.5 + 3 = 10, the number given after the damage
         // type. The list is local to the function because it is moved into the attack below, so
         // each call needs a new one.
         std::vector<std::shared_ptr<quorin::VLDiceRoll>> damage{std::make_shared<quorin::VLDiceRoll>(
             std::make_shared<quorin::VLDice>(2, 6, 3), quorin::DnDDamageTypes::slashing, 10)};
         vle::VLESheetAlert::present(
             velmora::NVLMonsterActionAlert::make(
                 &host,
                 quorin::VLMonsterAction("Scimitar", "",
                                         quorin::VLMonsterAttack(quorin::DnDMonsterAttackType::melee, 4,
                                                                 "5 ft.", "",
                                                                 quorin::DnDMonsterAttackShape::singleTarget,
                                                                 std::move(damage), "")),
                 {}, [] {}),
             &host);
       }},
      {"search_autofill",
       [](platform::ui::ViewController& host) {
         quorin::VLSearchAlert::present(
             velmora::VLSearchAutofillAlert::make(velmora::VLAutofillType::duration, {}), &host);
       }},
  };
  return all;
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_alerts_gallery");
  // Without an open gallery nothing is drawn and the program ends with 2; otherwise the result of
  // renderEach is the exit code.
  if (!gallery) return 2;
  return gallery->renderEach("app alerts", [&](const GalleryPass& pass) {
    for (const Scene& scene : scenes()) {
      // Each scene gets a new screen, so an alert from the scene before cannot appear in this
      // picture. The window is saved while the screen and its controller still exist.
      GalleryScreen screen(pass.screen);
      scene.show(*screen.controller);
      // The file name joins scene, device and mode, which keeps the passes from writing over each
      // other's pictures. The scene "banner" on a device named "phone" in a mode named "dark"
      // would give "banner_phone_dark".
      gallery->save(screen.window,
                    std::string(scene.name) + "_" + pass.device.name + "_" + pass.appearance.modeName);
    }
  });
}
