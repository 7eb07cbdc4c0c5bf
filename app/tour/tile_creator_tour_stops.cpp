/*
 * Opens the creators for the compendium's tiles, one function for each kind of tile, and fills
 * them with sample content. They share one path: home screen, compendium list, then the creator on
 * top of a presented navigation controller. Most then write the sample into the creator's fields,
 * fill the panes and go to the requested page, in that order. The pasted table differs, as it
 * feeds text to the creator on its table page. Combined roll tables need stored tables to refer
 * to, so that stop also writes to the store, reusing tables from an earlier visit.
 */
#include "app/tour/tile_creator_tour_stops.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/tiles/custom_compendium_group_vc.h"
#include "app/creators/tiles/custom_glossary_dropdown_vc.h"
#include "app/creators/tiles/custom_information_table_vc.h"
#include "app/creators/tiles/custom_pdf_location_vc.h"
#include "app/creators/tiles/custom_roll_table_vc.h"
#include "app/creators/tiles/custom_scrollable_image_vc.h"
#include "app/creators/tiles/custom_simple_text_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "platform/ui/navigation_controller.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace velmora {

namespace {

// The creator the compendium list presents for `segue`.
template <class Creator>
Creator* openFromCompendium(MainTableVC& home, DnDSegue segue) {
  // Null from here means that a step did not lead where it should: no navigation controller, no
  // list on top after the first segue, or a presented creator of another type. The callers turn it
  // into false.
  platform::ui::NavigationController* root = home.navigationController();
  if (root == nullptr) return nullptr;
  home.performSegue(segue::toCreatorFromMain);
  auto* list = dynamic_cast<CustomCreatorTableVC*>(root->topViewController());
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(segue);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root->presentedViewController());
  return navigation != nullptr ? dynamic_cast<Creator*>(navigation->topViewController()) : nullptr;
}

// Builds a table from the lowest face of each result; each range ends one below the next result's
// start, and the last runs to `faces`. With 8 faces and starts 1, 3, 5 and 8 the ranges are 1 to
// 2, 3 to 4, 5 to 7 and 8 alone. The results must therefore be in ascending order, with no start
// above `faces`.
std::shared_ptr<VLCustomRollTable>
tourRollTable(std::int64_t faces, const std::vector<std::pair<std::int64_t, std::string>>& results) {
  auto table = std::make_shared<VLCustomRollTable>("Result", faces,
                                                   std::vector<std::shared_ptr<VLCustomRollTableOption>>{});
  for (std::size_t at = 0; at < results.size(); ++at) {
    const std::int64_t lower = results[at].first;
    const std::int64_t upper = at + 1 < results.size() ? results[at + 1].first - 1 : faces;
    // A result that covers a single face, such as the 8 above, carries no upper bound instead of
    // one equal to its lower bound.
    table->options.push_back(std::make_shared<VLCustomRollTableOption>(
        lower, upper != lower ? std::optional(upper) : std::nullopt, results[at].second, nullptr));
  }
  return table;
}

// A stored plain table of that name, made once for every visit of the tour.
UVLObjectPtr tourStoredRollTable(const std::string& name, const std::shared_ptr<VLCustomRollTable>& table) {
  // The match is by name alone, so a table stored earlier is returned as it is, even if `table`
  // now holds other results.
  for (CDMSRollTable* stored : fetchRollTables())
    if (stored->name() == name)
      return UVLDMScreenOption{.isCustom = true, .customRollTable = stored}.uvlObject();
  auto stored = saveRollTableTile(nullptr, {name, "", 0, 0}, table.get(), false, {});
  // A failed save gives null, which the caller takes as a table to leave out.
  return stored ? UVLDMScreenOption{.isCustom = true, .customRollTable = *stored}.uvlObject() : nullptr;
}

} // namespace

bool openSimpleTextCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator = openFromCompendium<CustomSimpleTextVC>(home, DnDSegue::toCreateSimpleTextFromCreator);
  if (creator == nullptr) return false;
  if (filled) {
    // All the basics are replaced at once, so the color the creator started with is read back and
    // put in again.
    creator->basics = {"Table Rules",
                       "Every player rolls their own dice in the open, and a natural 1 on a "
                       "saving throw always fails.",
                       creator->basics.colorIndex, 3};
    creator->fillPanes();
  }
  creator->goToPage(page);
  return true;
}

bool openScrollableImageCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator =
      openFromCompendium<CustomScrollableImageVC>(home, DnDSegue::toCreateScrollableImageFromCreator);
  if (creator == nullptr) return false;
  if (filled) {
    creator->basics.name = "Harbour of Vell";
    creator->basics.description = "The smugglers' boats tie up at the third pier after dark.";
    // A small chart of the harbour: water, the quay and three piers.
    QImage chart(480, 320, QImage::Format_RGB32);
    chart.fill(QColor::fromRgb(70, 120, 170));
    QPainter painter(&chart);
    // The quay fills the sheet from y 220 down, and the piers, at x 80, 210 and 340, run from y 90
    // to 220 so that they end exactly at its edge.
    painter.fillRect(0, 220, 480, 100, QColor::fromRgb(190, 170, 120));
    for (int pier = 0; pier < 3; ++pier)
      painter.fillRect(80 + pier * 130, 90, 24, 130, QColor::fromRgb(120, 90, 60));
    // Painting ends before the chart is wrapped as an image, so no painter is still active on it
    // when it is copied.
    painter.end();
    creator->tempImage = platform::graphics::Image(chart);
    creator->fillPanes();
  }
  creator->goToPage(page);
  return true;
}

bool openGlossaryDropdownCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator =
      openFromCompendium<CustomGlossaryDropdownVC>(home, DnDSegue::toCreateDropdownGlossaryFromCreator);
  if (creator == nullptr) return false;
  if (filled) {
    creator->basics.name = "House Conditions";
    // Each entry is a pair of the term and its explanation.
    creator->tempEntries = {{"Winded", "After a hard run you have disadvantage on your next Strength check."},
                            {"Soaked", "Fire damage you take is halved until you dry off by a fire."}};
    creator->fillPanes();
  }
  creator->goToPage(page);
  return true;
}

bool openPDFLocationCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator = openFromCompendium<CustomPDFLocationVC>(home, DnDSegue::toCreatePDFLocationFromCreator);
  if (creator == nullptr) return false;
  // Without a library document there is no file to point at, so the creator stays unfilled; the
  // stop still goes to the page and returns true.
  if (filled && !creator->files.empty()) {
    creator->basics.name = "Dragon's Lair";
    creator->basics.description = "The lair is behind the falls; the party enters by the river cave.";
    creator->fillPanes();
    // The file is chosen before the location is reported, since a location is a place within a
    // chosen file.
    creator->chooseFile(0);
    // The picture the viewer would hand back: a corner of the page with its title.
    QImage place(320, 200, QImage::Format_RGB32);
    place.fill(QColor::fromHsv(35, 30, 245));
    QPainter painter(&place);
    painter.setPen(QColor::fromHsv(35, 160, 90));
    painter.drawText(QRect(16, 16, 288, 40), Qt::AlignLeft, "Atlas of the Marches");
    painter.end();
    // Page, rectangle and zoom are the same as the reading position the library's fixture stores
    // for its atlas. The picture is drawn here and not rendered from the file, so its title does
    // not depend on which file is first.
    creator->didSelectLocation(3, platform::graphics::Image(place), {0, 120, 400, 500}, 1.3);
  }
  creator->goToPage(page);
  return true;
}

bool openCompendiumGroupCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator =
      openFromCompendium<CustomCompendiumGroupVC>(home, DnDSegue::toCreateCompendiumGroupFromCreator);
  if (creator == nullptr) return false;
  if (filled) {
    creator->basics.name = "Graveyard Night";
    creator->basics.description = "Everything the party may meet among the barrows after midnight.";
    // Names are compared exactly and the order is that of allObjects. A name that no object has is
    // left out, and one that several objects have is added for each of them.
    for (const UVLObjectPtr& object : allObjects())
      if (object->name() == "Ghoul" || object->name() == "Zombie" || object->name() == "Spare the Dying")
        creator->tempItems.push_back(object);
    creator->fillPanes();
  }
  creator->goToPage(page);
  return true;
}

bool openInformationTableCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator =
      openFromCompendium<CustomInformationTableVC>(home, DnDSegue::toCreateInformationTableFromCreator);
  if (creator == nullptr) return false;
  if (filled) {
    using quorin::VLEntry;
    using quorin::VLTableSize;
    // Every row, the header included, gets the same two sizes, VL3 for the level and VL9 for the
    // spells, which keeps the columns aligned.
    const auto row = [](std::string level, std::string spells, bool isHeader) {
      return quorin::VLRow({std::make_shared<VLEntry>(std::move(level), VLTableSize::VL3),
                            std::make_shared<VLEntry>(std::move(spells), VLTableSize::VL9)},
                           isHeader);
    };
    creator->basics.name = "Oath of Embers Spells";
    creator->basics.description = "Always prepared; they do not count against the spells you prepare.";
    creator->tempRows = {
        row("Level", "Additional Spells", true), row("3rd", "Burning Hands, Shield of Faith", false),
        row("5th", "Flaming Sphere, Scorching Ray", false), row("9th", "Fireball, Daylight", false)};
    creator->fillPanes();
  }
  creator->goToPage(page);
  return true;
}

bool openPastedInformationTable(MainTableVC& home) {
  auto* creator =
      openFromCompendium<CustomInformationTableVC>(home, DnDSegue::toCreateInformationTableFromCreator);
  if (creator == nullptr) return false;
  creator->basics.name = "Wild Magic Surges";
  // Two rows are added before the paste, so the text arrives in a table that already has some,
  // while it brings four of its own: a heading and three results.
  creator->addRows(2);
  creator->goToPage("tableCreation");
  creator->handlePastedText("d4###Surge\n3@@@9\nbold\n&&&\n1###You turn blue for a minute.\n3@@@9\n&&&\n"
                            "2###A fireball centred on you.\n3@@@9\n&&&\n3###You grow a beard of feathers."
                            "\n3@@@9");
  return true;
}

bool openRollTableCreator(MainTableVC& home, const std::string& page, bool filled, bool combination) {
  auto* creator = openFromCompendium<CustomRollTableVC>(home, DnDSegue::toCreateRollTableFromCreator);
  if (creator == nullptr) return false;
  // `combination` counts only together with `filled`; an unfilled creator opens the same way
  // whatever it says.
  if (filled && combination) {
    creator->basics.name = "Travel Day";
    creator->basics.description = "Roll at dawn for each day on the road.";
    creator->combinationTableWrapper.state = true;
    // Both tables have 6 faces. Weather becomes 1 to 3 clear, 4 to 5 rain and 6 storm; the
    // encounters become 1 to 2 and 3 to 6. A table that could not be stored is skipped, and the
    // combination holds the other one.
    for (const auto& [name, results] :
         {std::pair{
              "Weather",
              std::vector<std::pair<std::int64_t, std::string>>{{1, "Clear"}, {4, "Rain"}, {6, "Storm"}}},
          std::pair{"Road Encounters", std::vector<std::pair<std::int64_t, std::string>>{
                                           {1, "Merchants"}, {3, "###1d6### wolves"}}}})
      if (const UVLObjectPtr stored = tourStoredRollTable(name, tourRollTable(6, results)))
        creator->tempTables.push_back(stored);
  } else if (filled) {
    creator->basics.name = "Tavern Rumours";
    creator->basics.description = "Ask the barkeep and roll a d8.";
    // A plain table is handed to the creator directly and is not stored, unlike the parts of a
    // combination.
    creator->tempTable = tourRollTable(8, {{1, "The mill is haunted."},
                                           {3, "A dragon was seen over the pass."},
                                           {5, "The baron owes the guild ###2d100### gold."},
                                           {8, "Nothing new; the ale is watered."}});
  }
  // Serves both kinds of table, and runs before the page is chosen, once the name and the tables
  // are in place.
  if (filled) creator->fillPanes();
  creator->goToPage(page);
  return true;
}

} // namespace velmora
