// Opening an entry of the DM screen: a folder's list, or what a tile stands for.

#include "app/dm_screens/dm_screen_main_collection_vc.h"

#include "alert/quorin_alert.h"
#include "app/dm_screens/folders/vl_search_edit_dm_screen_folder_options_alert.h"
#include "app/dm_screens/folders/vl_search_view_dm_screen_folder_options_alert.h"
#include "app/dm_screens/tiles/dm_screen_encounter_table_alert.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/ui/nvl_table_alert.h"
#include "app/universal/dm_tiles/dnd_app_location_tiles.h"
#include "app/universal/dm_tiles/dnd_dm_screen_simple_text_tiles.h"
#include "app/universal/dm_tiles/encounter_tables/dnd_dm_screen_encounter_table_tiles.h"
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.h"
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.h"
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

using platform::foundation::log;

std::optional<std::string> recoveryNameOf(const UVLDMScreenOption& option) {
  if (option.screenOption == nullptr) return std::nullopt;
  return option.screenOption->recoveryName();
}

// Where each quick link leads: the console line (none for some), the compendium list it opens
// with (none: unchanged) and the segue.
struct AppLocationRow {
  const char* line;
  std::optional<DnDCompendiumTypes> list;
  DnDSegue segue;
};

const std::array<AppLocationRow, 6>& appLocationRows() {
  static const std::array<AppLocationRow, 6> rows{{
      {"spell cards pressed", DnDCompendiumTypes::spells, DnDSegue::toCreatorFromScreen},
      {"equipment cards pressed", DnDCompendiumTypes::equipment, DnDSegue::toCreatorFromScreen},
      {"monster cards pressed", DnDCompendiumTypes::monsters, DnDSegue::toCreatorFromScreen},
      {nullptr, DnDCompendiumTypes::compendium, DnDSegue::toCreatorFromScreen},
      {nullptr, std::nullopt, DnDSegue::toCalculatorFromScreen},
      {"feature cards pressed", DnDCompendiumTypes::features, DnDSegue::toCreatorFromScreen},
  }};
  return rows;
}

// A built-in table's rows by its key: reference tables, then roll tables.
std::vector<quorin::VLRow> builtInTableRows(const std::optional<std::string>& key) {
  if (const auto table = DnDDMScreenTableTiles::matching(key)) return table->tableRows();
  if (const auto table = DnDDMScreenRollTableTiles::matching(key)) return table->tableRows();
  return {};
}

// Text blocks, or titled entries, as sections of the table alert.
std::vector<NVLTableAlert::Section> textSections(const std::vector<std::string>& titles,
                                                 const std::vector<std::string>& texts) {
  std::vector<NVLTableAlert::Section> sections;
  for (std::size_t index = 0; index < texts.size(); ++index) {
    std::optional<std::string> title;
    if (index < titles.size()) title = titles[index];
    sections.push_back({title, texts[index], {}});
  }
  return sections;
}

std::vector<std::string> simpleTexts(const UVLDMScreenOption& option) {
  if (option.customSimpleText != nullptr) {
    const std::string content = option.customSimpleText->content().value_or("");
    return content.empty() ? std::vector<std::string>{} : std::vector<std::string>{content};
  }
  if (const auto tile = DnDDMScreenSimpleTextTiles::matching(recoveryNameOf(option))) return tile->texts();
  return {};
}

} // namespace

void DMScreenMainCollectionVC::open(const UVLDMScreenObject& entry,
                                    platform::ui::CollectionViewCell* sender) {
  if (entry.isFolder) {
    if (entry.folder != nullptr) openFolder(*entry.folder, sender);
    return;
  }
  if (entry.option) openOption(*entry.option, sender);
}

void DMScreenMainCollectionVC::openOption(const UVLDMScreenOption& option,
                                          platform::ui::CollectionViewCell* sender) {
  const auto kind = option.tileType();
  if (!kind) return log("type is nil");
  const std::string name = option.name();
  platform::ui::ViewController& host = topMostController(*this);
  const auto showSections = [&](const std::vector<NVLTableAlert::Section>& sections) {
    if (sections.empty()) return log("no values, " + name);
    NVLTableAlert::make(name, std::nullopt, sections)->showUsing(host);
  };
  if (kind->isClassTable()) log("class table");
  switch (kind->value()) {
  case DnDDMScreenTileType::simpleText:
    return showSections(textSections({}, simpleTexts(option)));
  case DnDDMScreenTileType::informationTable:
  case DnDDMScreenTileType::rollTable:
  case DnDDMScreenTileType::bardClass:
  case DnDDMScreenTileType::barbarianClass:
  case DnDDMScreenTileType::clericClass:
  case DnDDMScreenTileType::druidClass:
  case DnDDMScreenTileType::paladinClass:
  case DnDDMScreenTileType::monkClass:
  case DnDDMScreenTileType::fighterClass:
  case DnDDMScreenTileType::sorcererClass:
  case DnDDMScreenTileType::wizardClass:
  case DnDDMScreenTileType::warlockClass:
  case DnDDMScreenTileType::rangerClass:
  case DnDDMScreenTileType::rogueClass: {
    const auto rows = builtInTableRows(recoveryNameOf(option));
    if (rows.empty()) return log("no values, " + name);
    NVLTableAlert::make(name, std::nullopt, rows)->showUsing(host);
    return;
  }
  case DnDDMScreenTileType::dropdownGlossary: {
    const auto tile = DnDDMScreenDropdownTile::getTileFrom(recoveryNameOf(option));
    if (!tile) return log("no values, " + name);
    return showSections(textSections(tile->names(), tile->contents()));
  }
  case DnDDMScreenTileType::encounterTable:
    return openEncounterTable(option, sender);
  case DnDDMScreenTileType::pdfLocation:
    targetOption = option;
    return performDeclaredSegue(DnDSegue::toPDFLocationViewerFromScreen);
  case DnDDMScreenTileType::appLocationTile:
    return openAppLocation(option);
  case DnDDMScreenTileType::scrollableImage:
  case DnDDMScreenTileType::compendiumGroup:
    // The user's pictures and compendium groups open in viewers still to be built.
    return log("no viewer yet for " + name);
  case DnDDMScreenTileType::equipmentTable:
  case DnDDMScreenTileType::monsterGroup:
  case DnDDMScreenTileType::quorinDMContent:
  case DnDDMScreenTileType::vuvarEdidedaduduRollTable:
    return;
  }
  platform::foundation::unreachable("every tile kind is handled");
}

void DMScreenMainCollectionVC::openEncounterTable(const UVLDMScreenOption& option,
                                                  platform::ui::CollectionViewCell* sender) {
  const auto recoveryName = recoveryNameOf(option);
  if (!recoveryName || sender == nullptr) return;
  // Only the Underdark table has rows; the other names open nothing.
  if (DnDDMScreenEncounterTableTiles::from(*recoveryName) != DnDDMScreenEncounterTableTiles::underdark)
    return;
  const auto colors = DnDDMScreenTileType(DnDDMScreenTileType::encounterTable).colors();
  auto alert = std::make_unique<DMScreenEncounterTableAlert>(option.name(), colors, *recoveryName);
  alert->delegate = this;
  const platform::graphics::Rect tile{sender->convertPoint({0, 0}, view()),
                                      sender->contentView()->bounds().size};
  alert.release()->showIn(navigationController(), colors.first, tile);
}

void DMScreenMainCollectionVC::openAppLocation(const UVLDMScreenOption& option) {
  const auto tile = DnDAppLocationTiles::matching(recoveryNameOf(option));
  if (!tile) return;
  const AppLocationRow& row = appLocationRows()[static_cast<std::size_t>(tile->value())];
  if (row.line != nullptr) log(row.line);
  if (row.list) targetCompendiumType = *row.list;
  performDeclaredSegue(row.segue);
}

std::function<void()> DMScreenMainCollectionVC::reloader() {
  return [self = weak_from_this(), this] {
    platform::ui::MainQueue::main().async([self, this] {
      if (!self.expired()) reloadOptions();
    });
  };
}

void DMScreenMainCollectionVC::openFolder(ScreenFolder& folder, platform::ui::CollectionViewCell* sender) {
  if (UVLDMScreenObject{true, std::nullopt, &folder}.folderOptions().empty()) {
    auto* editor = VLSearchEditDMScreenFolderOptionsAlert::make(folder, folderEntryOpener(sender));
    editor->setDismissCompletion(reloader());
    editor->show();
    return;
  }
  auto* list = VLSearchViewDMScreenFolderOptionsAlert::make(
      folder, folderOptionOpener(sender), folderTilesEditor(folder, sender), folderDeleter(folder));
  list->setDismissCompletion(reloader());
  list->show();
}

DMScreenMainCollectionVC::EntryAction
DMScreenMainCollectionVC::folderOptionOpener(platform::ui::CollectionViewCell* sender) {
  return [this, cell = QPointer<platform::ui::CollectionViewCell>(sender)](const UVLDMScreenObject& entry) {
    later([this, cell, entry] { open(entry, cell.data()); });
  };
}

DMScreenMainCollectionVC::EntryAction
DMScreenMainCollectionVC::folderEntryOpener(platform::ui::CollectionViewCell* sender) {
  return [this, cell = QPointer<platform::ui::CollectionViewCell>(sender)](const UVLDMScreenObject& entry) {
    later([this, cell, entry] {
      const bool leaves = entry.option && entry.option->tileType() == DnDDMScreenTileType::appLocationTile;
      if (!leaves) return open(entry, cell.data());
      // Inside the editor a quick link only says where it leads.
      using namespace quorin_alert;
      auto& alert = makeAlert<QuorinAlert>(
          entry.name(), "This tile will take you to a specified location in the app",
          QuorinAlertType::message, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
      alert.setButton(QuorinAlertButtonStyle::singleIcon, {},
                      {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, nullptr);
      alert.show();
    });
  };
}

std::function<void()> DMScreenMainCollectionVC::folderTilesEditor(ScreenFolder& folder,
                                                                  platform::ui::CollectionViewCell* sender) {
  return [this, &folder, sender] {
    later([this, &folder, opener = folderEntryOpener(sender)] {
      auto* editor = VLSearchEditDMScreenFolderOptionsAlert::make(folder, opener);
      editor->setDismissCompletion(reloader());
      editor->show();
    });
  };
}

std::function<void()> DMScreenMainCollectionVC::folderDeleter(ScreenFolder& folder) {
  return [this, &folder] {
    later([this, &folder] {
      if (!folder.context().deleteObject(&folder).ok()) log("error deleting the folder");
      (void)CoreDataStack::saveContext();
      reloadOptions();
    });
  };
}

} // namespace velmora
