// Gallery pages of the search alert in its selection modes, the banner and the add row.

#include <memory>

#include "framework/gallery/kit_gallery.h"
#include "framework/ui/quorin_banner_ad.h"
#include "framework/ui/vl_add_cell_view.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/ui/text_field.h"

namespace quorin::gallery {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::ViewController;
using States = VLSearchAlert::States;

// This list and the two below are parallel: position 1 is "Black dragon", "14" and "Dragon". All
// three hold ten entries, so a monster must be added to or removed from all of them at the same
// position.
const std::vector<std::string> kNames{"Aboleth",   "Black dragon", "Bugbear",    "Dragon turtle", "Goblin",
                                      "Green hag", "Orc",          "Red dragon", "Troll",         "Wyvern"};
const std::vector<std::string> kShorts{"10", "14", "1", "17", "1/4", "3", "1/2", "17", "5", "6"};
const std::vector<std::string> kSubtitles{"Aberration", "Dragon",   "Humanoid", "Dragon", "Humanoid",
                                          "Fey",        "Humanoid", "Dragon",   "Giant",  "Dragon"};

// Shows the alert over the screen, which owns it from then on.
VLSearchAlert& present(std::unique_ptr<VLSearchAlert> made, ViewController& screen) {
  // The pointer is empty after the move, so a caller that still needs the alert must use the
  // returned reference.
  return VLSearchAlert::present(std::move(made), &screen);
}

void singleChoice(ViewController& screen) {
  auto made =
      std::make_unique<VLSearchAlert>(kNames, std::nullopt, kShorts, std::nullopt, kSubtitles, std::nullopt);
  made->set("Add a monster");
  present(std::move(made), screen);
}

void multipleChoice(ViewController& screen) {
  // One state per entry of kNames; the true ones fall on Aboleth, Bugbear, Green hag and Red
  // dragon.
  const States states{true, false, true, false, false, true, false, true, false, false};
  const std::vector<Color> colours{Color::fromRgb255(37, 120, 241), Color::fromRgb255(255, 214, 0),
                                   Color::fromRgb255(46, 160, 90)};
  auto made = std::make_unique<VLSearchAlert>(kNames, states, kShorts, colours, kSubtitles,
                                              std::vector<std::int64_t>{2, 0, 1, 0, 4});
  made->set("Encounter");
  // These settings are made while the page still owns the alert, before present() hands it over.
  made->setHasExpandedCells(true);
  made->setCanSelectMultiple(true);
  made->setOption({"All", "None", "Invert"}, {});
  present(std::move(made), screen);
}

void filtered(ViewController& screen) {
  auto made =
      std::make_unique<VLSearchAlert>(kNames, std::nullopt, kShorts, std::nullopt, kSubtitles, std::nullopt);
  made->set("Add a monster");
  VLSearchAlert& alert = present(std::move(made), screen);
  // Typed after presenting, through the returned reference. "drag" occurs, apart from case, in the
  // names Black dragon, Dragon turtle and Red dragon. Wyvern has it in its subtitle but not in its
  // name, so the picture tells whether subtitles are searched.
  alert.view->searchBar->searchTextField()->insertText("drag");
}

// The banner covers 60 to 120 and the add row starts at 160, which leaves a gap of 40 points
// between them.
void banner(ViewController& screen) {
  const double width = screen.view()->bounds().width();
  screen.view()->add<QuorinBannerAd>(Rect(16, 60, width - 32, 60));
  screen.view()->add<VLAddCellView>(Rect(16, 160, width - 32, 60));
}

} // namespace

// The names go into the PNG file names and must stay distinct from those of filterViewPages().
std::vector<KitGalleryPage> searchViewPages() {
  return {{"search_alert_single", &singleChoice},
          {"search_alert_multiple", &multipleChoice},
          {"search_alert_filtered", &filtered},
          {"banner_and_add_row", &banner}};
}

} // namespace quorin::gallery
