// Renders the DM screens' built-in reference and roll tables as their tiles show them, in the table
// alert: every table on the tablet in light appearance, and a sample of each kind of layout on the
// phone and the tablet, light and dark, offscreen into PNG files:
// app_reference_tables_gallery <output folder>.

#include "app/ui/nvl_table_alert.h"
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.h"
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.h"
#include "platform/ui/testing/gallery.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;
using velmora::DnDDMScreenRollTableTiles;
using velmora::DnDDMScreenTableTiles;

// One table of each layout: fixed texts, two-line cells, sections, a class progression with the
// narrowest columns, a long-text roll table, a wide list of names and a table of one header.
const std::set<std::string, std::less<>> kSample{"standardArmor", "encounterDistance", "bardClass",
                                                 "rogueClass",    "chimeraHead1",      "humanNames",
                                                 "loxodonNames",  "simicHybridNames",  "shortTermMadness"};

bool isFullPass(const GalleryPass& pass) {
  return std::string_view(pass.device.name) == "tablet" && std::string_view(pass.appearance.name) == "light";
}

void show(Gallery& gallery, const GalleryPass& pass, const std::string& rawValue, const std::string& title,
          const std::vector<quorin::VLRow>& rows) {
  if (!isFullPass(pass) && !kSample.contains(rawValue)) return;
  GalleryScreen screen(pass.screen);
  vle::VLESheetAlert::present(velmora::NVLTableAlert::make(title, std::nullopt, rows),
                              screen.controller.get());
  gallery.save(screen.window, rawValue + "_" + pass.device.name + "_" + pass.appearance.modeName);
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_reference_tables_gallery");
  if (!gallery) return 2;
  return gallery->renderEach("reference and roll tables", [&](const GalleryPass& pass) {
    for (const DnDDMScreenTableTiles table : DnDDMScreenTableTiles::allCases()) {
      show(*gallery, pass, table.rawValue(), table.title(), table.tableRows());
    }
    for (const DnDDMScreenRollTableTiles table : DnDDMScreenRollTableTiles::allCases()) {
      show(*gallery, pass, table.rawValue(), table.title(), table.tableRows());
    }
  });
}
