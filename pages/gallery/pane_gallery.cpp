// Renders every pane of the paged form, filled as a host would fill it, in light and dark
// appearance on the phone and the tablet, offscreen into PNG files: pane_gallery <output folder>.

#include <functional>
#include <string>
#include <vector>

#include "pages/vlo_card_pane.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_dropdown_pane.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_icons.h"
#include "pages/vlo_image_button_pane.h"
#include "pages/vlo_multiclass_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_stat_pane.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "pages/vlo_tile_view.h"
#include "platform/services/main_queue.h"
#include "platform/ui/appearance.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view.h"

namespace {

using namespace vlo;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::View;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;

// Defined ahead of `classes`, whose Wizard row copies it: within one file, objects like these are
// initialised in the order they are written.
const Color kAccent = Color::fromRgb255(112, 45, 158);

class Weekdays : public VLOPickerPaneDelegate {
public:
  std::int64_t VLOPickerPaneNumberOfRows(VLOPickerPane&) override {
    return static_cast<std::int64_t>(days.size());
  }
  std::optional<std::string> VLOPickerPaneTitleFor(VLOPickerPane&, std::int64_t row) override {
    // `at` throws for a row outside the list. A negative row fails too, since -1 becomes the
    // largest `size_t`.
    return days.at(static_cast<std::size_t>(row));
  }
  void VLOPickerPaneDidSelect(VLOPickerPane&, std::int64_t) override {}
  // As a host does: the form's text colour, which the pane would otherwise leave white.
  std::optional<Color> VLOPickerPaneTextColorFor(VLOPickerPane&) override {
    // Asked afresh on every call, so the answer follows the appearance current at that moment. A
    // stored colour would keep the one from an earlier pass.
    return platform::ui::Appearance::current().isDark() ? Color::white() : Color::black();
  }
  double VLOPickerPaneFontSize(VLOPickerPane&) override { return 24; }
  // The row count is taken from this list, so a day can be added or removed here without touching
  // a second number.
  std::vector<std::string> days{"Moonday", "Toilday", "Wealday", "Oathday", "Fireday", "Starday", "Sunday"};
};

// A fighter who took levels of rogue and wizard, with one level still to give.
class Classes : public VLOMulticlassPaneDelegate {
public:
  std::int64_t VLOMulticlassNumberOfClasses(VLOMulticlassPane&) override { return 3; }
  std::optional<VLOMulticlassClass> VLOMulticlassClassFor(VLOMulticlassPane&, std::int64_t index) override {
    const auto& row = rows.at(static_cast<std::size_t>(index));
    // The row stores only the icon's case and the image is made on request. Making it in the row
    // would do that work during static initialisation, before `main` runs.
    return VLOMulticlassClass{row.title, row.color, std::nullopt, VLOIcons(row.icon).icon()};
  }
  std::optional<std::int64_t> VLOMulticlassLevelFor(VLOMulticlassPane&, std::int64_t index) override {
    return rows.at(static_cast<std::size_t>(index)).level;
  }
  // The rows below give out 5 + 2 + 1 = 8 levels, so one more makes a ninth-level character.
  std::optional<std::int64_t> VLOMulticlassLevelsToDistribute(VLOMulticlassPane&) override { return 1; }
  // The three press handlers change nothing, so the levels stay at 5, 2 and 1 for every pass.
  bool VLOMulticlassMinusPressed(VLOMulticlassPane&, std::int64_t) override { return false; }
  bool VLOMulticlassPlusPressed(VLOMulticlassPane&, std::int64_t) override { return false; }
  bool VLOMulticlassCoverPressed(VLOMulticlassPane&, std::int64_t) override { return false; }

private:
  struct Row {
    const char* title;
    Color color;
    VLOIcons::Case icon;
    std::int64_t level;
  };
  std::vector<Row> rows{{"Fighter", Color::fromRgb255(241, 90, 37), VLOIcons::fighter, 5},
                        {"Rogue", Color::fromRgb255(51, 119, 204), VLOIcons::rogue, 2},
                        {"Wizard", kAccent, VLOIcons::wizard, 1}};
};

// The multiclass pane is given the address of this object. At namespace scope it outlives every
// page, as pages are locals of `render`.
Classes classes;

// One picture to take: `name` becomes part of the saved picture's name, so it must differ from row
// to row, and `build` fills the empty area it is given.
struct PaneRow {
  const char* name;
  std::function<void(View& area)> build;
};

Weekdays weekdays;

// The list is built on the first call and shared by all later ones. The builders keep no state of
// their own, so the same row can be run again for each pass.
const std::vector<PaneRow>& paneRows() {
  static const std::vector<PaneRow> rows{
      {"textfield",
       [](View& area) {
         area.add<VLOTextfieldPane>(area.bounds()).textfield->setText("Ancient red dragon");
       }},
      {"textbox",
       [](View& area) {
         area.add<VLOTextboxPane>(area.bounds())
             .textbox->setText("The party rests at the inn.\nNext: the crypt.");
       }},
      {"numberfield",
       [](View& area) {
         auto& pane = area.add<VLONumberFieldPane>(area.bounds());
         // -3 lies within the range the label below announces. That range is only label text here;
         // no limits are passed to the pane.
         pane.setIntValue(-3);
         pane.formatNumber();
         pane.setLowerLabel("A modifier from -5 to +10", kAccent);
       }},
      {"picker",
       [](View& area) {
         auto& pane = area.add<VLOPickerPane>(area.bounds());
         // Set before the picker is set up, because the number of rows, their titles, the text
         // colour and the font size all come from the delegate. Its row 2, counted from zero, is
         // "Wealday".
         pane.delegate = &weekdays;
         pane.setUpPicker();
         pane.setUpSelected(2);
       }},
      {"iconPicker_classes", [](View& area) { area.add<VLOIconPickerPane>(area.bounds()).setActive(4); }},
      {"iconPicker_campaigns",
       [](View& area) {
         auto& pane = area.add<VLOIconPickerPane>(area.bounds());
         // Must come before `setActive`: the pane starts with the 14 class icons and this call
         // switches to the 25 campaign ones. With only 14 flags, index 20 would be out of range,
         // so it would be logged and nothing would be selected.
         pane.set(true);
         pane.setActive(20);
       }},
      {"colorPicker", [](View& area) { area.add<VLOColorPickerPane>(area.bounds()).setActive(21); }},
      {"dropdown", [](View& area) { area.add<VLODropdownPane>(area.bounds()); }},
      {"stats_pointBuy",
       [](View& area) {
         auto& pane = area.add<VLOStatPane>(area.bounds());
         pane.setUpFor(VLOStatsType::pointBuy);
         pane.update(kAccent);
       }},
      {"stats_standard",
       [](View& area) {
         auto& pane = area.add<VLOStatPane>(area.bounds());
         pane.setUpFor(VLOStatsType::standard);
         pane.update(kAccent);
       }},
      {"stats_custom",
       [](View& area) {
         auto& pane = area.add<VLOStatPane>(area.bounds());
         pane.setUpFor(VLOStatsType::custom);
         // This overload takes the scores along with the type. All six differ, so two swapped
         // scores would be noticeable in the picture.
         pane.update(VLOStatsType::custom, {15, 12, 14, 8, 10, 13});
         pane.setCustom(false);
       }},
      {"imageButton",
       [](View& area) {
         area.add<VLOImageButtonPane>(area.bounds()).set(VLOIcons(VLOIcons::dragonHeist).icon());
       }},
      {"multiclass",
       [](View& area) {
         auto& pane = area.add<VLOMulticlassPane>(area.bounds());
         pane.delegate = &classes;
         // The reload and the level update both follow the delegate assignment, since `classes`
         // supplies the rows as well as the one level left to give.
         pane.table->reloadData();
         pane.updateLevelsToDistribute();
       }},
      {"review",
       [](View& area) {
         auto& pane = area.add<VLOReviewPane>(area.bounds());
         pane.card->setUp(VLOCardState::long_, "Tess Marshwalker", "Halfling Rogue", "Level 3",
                          std::vector{VLOIcons(VLOIcons::rogue).icon()});
         pane.card->set(kAccent, kAccent.darkened(30));
         // Titles and texts are passed as two separate lists, three entries each. Adding a section
         // means adding to both, at the same position.
         pane.setUpContentFor({"Background", "Personality", "Bonds"},
                              {"Urchin: grew up on the docks of a river town and knows every alley.",
                               "Quick to laugh, slow to trust.", "Owes her life to the temple's healer."});
       }},
      {"card",
       [](View& area) {
         area.add<VLOCardPane>(area.bounds())
             .setCard("Ancient Red Dragon", "Gargantuan dragon", "Challenge 24",
                      VLOIcons(VLOIcons::monster).icon(), Color::fromRgb255(200, 40, 20), std::nullopt);
       }},
  };
  return rows;
}

// Draws one pane for one pass. The page is a local, so each picture starts from an empty view and
// nothing carries over from the pane drawn before.
void render(Gallery& gallery, const GalleryPass& pass, const PaneRow& row) {
  View page(Rect({0, 0}, pass.screen));
  const bool dark = pass.appearance.style == InterfaceStyle::dark;
  page.setBackgroundColor(dark ? Color::fromRgb255(53, 65, 71) : Color::white());
  // Leaves a margin of 120 above and below the pane, hence the 240 taken off the height. On a
  // screen 1000 high the area is 760 high and runs from 120 to 880.
  auto& area = page.add<View>(Rect(0, 120, pass.screen.width, pass.screen.height - 240));
  row.build(area);
  // Layout can queue work on the main queue, and that work can call for layout again, so the two
  // alternate. The count is fixed at three, which keeps a pane that always asks for more from
  // looping forever. The save has to wait until after the last round.
  for (int round = 0; round < 3; ++round) {
    page.layoutIfNeeded();
    platform::services::MainQueue::main().runUntilIdle();
  }
  // With a device named "phone" and a mode named "dark", the picker row is saved as
  // "phone_picker_dark". The first part is made a `std::string` so that `+` joins text instead of
  // working on plain pointers.
  gallery.save(page, std::string(pass.device.name) + "_" + row.name + "_" + pass.appearance.modeName);
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "pane_gallery");
  // Status 2 means that no gallery could be opened from the arguments. Otherwise the exit status
  // is whatever `renderEach` returns.
  if (!gallery) return 2;
  return gallery->renderEach("panes", [&](const GalleryPass& pass) {
    for (const auto& row : paneRows())
      render(*gallery, pass, row);
  });
}
