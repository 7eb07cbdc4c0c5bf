// Opening an entry of the DM screen: a folder's list, or what a tile stands for.

#include "app/dm_screens/dm_screen_main_collection_vc.h"

#include "alert/quorin_alert.h"
#include "app/content-file/compendium_groups.h"
#include "app/dm_screens/folders/vl_search_edit_dm_screen_folder_options_alert.h"
#include "app/dm_screens/folders/vl_search_view_dm_screen_folder_options_alert.h"
#include "app/dm_screens/tiles/dm_screen_encounter_table_alert.h"
#include "app/dm_screens/tiles/ndm_screen_dropdown_view_alert.h"
#include "app/dm_screens/tiles/ndm_screen_info_table_alert.h"
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creation_review/tile_reviews.h"
#include "app/universal/dm_tiles/dnd_app_location_tiles.h"
#include "app/universal/object/content_lists.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using platform::foundation::log;

// None when the option has no `screenOption`. `openEncounterTable` then stops at once, while
// `openAppLocation` hands the missing name on to `matching` and stops if no location comes back.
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

// The rows are indexed by the numeric value of a `DnDAppLocationTiles`, so their order must follow
// those values. A new location needs a row at its own position and a larger array size, because
// the lookup does not check the index.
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

// The image viewer's info button: the tile's description, "None" when it has none.
void showAdditionalInformation(const std::optional<std::string>& text) {
  using namespace quorin_alert;
  auto alert = QuorinAlert::message("Additional Information", text.value_or("None"));
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, nullptr);
  QuorinAlert::present(std::move(alert));
}

// The creator of each kind of the user's tiles, in the order a tile's entity is looked for.
struct TileCreator {
  // A plain function pointer, so the tests in the table below must be lambdas without captures.
  bool (*holds)(const UVLDMScreenOption&);
  DnDSegue segue;
};

// The single list of user tile kinds: `edit` picks its creator here and `isCreatorSegue`
// recognises segues from the same rows, so one added row serves both. The first row whose test
// holds wins.
const std::array<TileCreator, 7>& tileCreators() {
  static const std::array<TileCreator, 7> creators{{
      {[](const UVLDMScreenOption& o) { return o.customInformationTable != nullptr; },
       DnDSegue::toCreateInformationTableFromScreen},
      {[](const UVLDMScreenOption& o) { return o.customRollTable != nullptr; },
       DnDSegue::toCreateRollTableFromScreen},
      {[](const UVLDMScreenOption& o) { return o.customSimpleText != nullptr; },
       DnDSegue::toCreateSimpleTextFromScreen},
      {[](const UVLDMScreenOption& o) { return o.customGlossaryDropdown != nullptr; },
       DnDSegue::toCreateDropdownGlossaryFromScreen},
      {[](const UVLDMScreenOption& o) { return o.customScrollableImage != nullptr; },
       DnDSegue::toCreateScrollableImageFromScreen},
      {[](const UVLDMScreenOption& o) { return o.customPDFLocation != nullptr; },
       DnDSegue::toCreatePDFLocationFromScreen},
      {[](const UVLDMScreenOption& o) { return o.customCompendiumGroup != nullptr; },
       DnDSegue::toCreateCompendiumGroupFromScreen},
  }};
  return creators;
}

// Turns the option's colour pair into the list the tile alerts take, keeping first before second.
std::vector<platform::graphics::Color> colorsOf(const UVLDMScreenOption& option) {
  const auto [first, second] = option.colors();
  return {first, second};
}

// One table with a row is enough: an empty list or two empty tables give false, an empty table
// beside one with a single row gives true.
bool hasRows(const std::vector<std::vector<quorin::VLRow>>& tables) {
  return std::ranges::any_of(tables, [](const auto& rows) { return !rows.empty(); });
}

// Each table becomes a present entry, even one without rows. That differs from the empty optionals
// `openSimpleText` passes, which mean there is no table at all. Taking the tables by value lets
// the rows be moved instead of copied.
std::vector<std::optional<std::vector<quorin::VLRow>>>
presentTables(std::vector<std::vector<quorin::VLRow>> tables) {
  std::vector<std::optional<std::vector<quorin::VLRow>>> present;
  for (auto& rows : tables)
    present.emplace_back(std::move(rows));
  return present;
}

} // namespace

// An entry flagged as a folder but holding none, or a tile without an option, opens nothing.
// `sender` may be null here; it is passed along because an encounter table is placed by the tapped
// cell.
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
  // Tested ahead of the switch because every class kind shares the table view, so the class cases
  // further down do no work of their own.
  if (kind->isClassTable()) {
    log("class table");
    return openTables(option);
  }
  switch (kind->value()) {
  case DnDDMScreenTileType::simpleText:
    return openSimpleText(option);
  case DnDDMScreenTileType::informationTable:
    return openTables(option);
  case DnDDMScreenTileType::rollTable:
    return openRollTable(option);
  case DnDDMScreenTileType::dropdownGlossary:
    return openGlossary(option);
  case DnDDMScreenTileType::scrollableImage:
    return openScrollableImage(option);
  case DnDDMScreenTileType::encounterTable:
    return openEncounterTable(option, sender);
  case DnDDMScreenTileType::pdfLocation:
    // Stored before the segue starts, since the segue call carries only an identifier and the
    // viewer finds its option through this member.
    targetOption = option;
    return performSegue(segue::toPDFLocationViewerFromScreen);
  case DnDDMScreenTileType::appLocationTile:
    return openAppLocation(option);
  case DnDDMScreenTileType::compendiumGroup:
    return openCompendiumGroup(option);
  // These kinds are recognised but have no content view: a tap on them ends here without a log
  // line.
  case DnDDMScreenTileType::equipmentTable:
  case DnDDMScreenTileType::monsterGroup:
  case DnDDMScreenTileType::quorinDMContent:
  case DnDDMScreenTileType::vuvarEdidedaduduRollTable:
    return;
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
  case DnDDMScreenTileType::rogueClass:
    // The class kinds were opened above.
    return;
  }
}

void DMScreenMainCollectionVC::edit(const UVLDMScreenObject& entry) {
  if (entry.isFolder || !entry.option) return;
  const auto creator = std::ranges::find_if(
      tileCreators(), [&entry](const TileCreator& candidate) { return candidate.holds(*entry.option); });
  // A built-in tile holds none of the seven custom entities, so the search runs to the end and
  // nothing opens.
  if (creator == tileCreators().end()) return;
  // Must precede the segue: `targetOption` is how the creator learns which tile to edit, and
  // without it the creator would be opened for a new tile or for the option set last.
  targetOption = entry.option;
  performDeclaredSegue(creator->segue);
}

bool DMScreenMainCollectionVC::isCreatorSegue(const std::string& identifier) {
  return std::ranges::any_of(tileCreators(), [&identifier](const TileCreator& creator) {
    return creator.segue.rawValue() == identifier;
  });
}

// The option is copied into both closures because the button may be pressed long after the
// caller's reference has gone. `close` is copied into the inner one, so the outer closure keeps
// its own and can run again.
std::function<void()> DMScreenMainCollectionVC::editorFor(const UVLDMScreenOption& option,
                                                          std::function<void()> close) {
  return [this, option, close = std::move(close)] {
    later([this, option, close] {
      // The creator is started before `close` dismisses the alert. The entry is built by hand as a
      // tile, not a folder, which is the form `edit` accepts.
      edit(UVLDMScreenObject{false, option, nullptr});
      close();
    });
  };
}

void DMScreenMainCollectionVC::openSimpleText(const UVLDMScreenOption& option) {
  const auto descriptions = option.tableDescriptions();
  if (descriptions.empty()) return;
  // Passes one empty optional per description, so the two lists stay the same length: three
  // paragraphs go with three absent tables.
  auto alert = NDMScreenInfoTableAlert::make(
      option.name(), colorsOf(option), descriptions,
      std::vector<std::optional<std::vector<quorin::VLRow>>>(descriptions.size()));
  showTileAlert(std::move(alert), option);
}

void DMScreenMainCollectionVC::openTables(const UVLDMScreenOption& option) {
  auto tables = option.tables();
  // Checked before the tables are moved into the alert. When no table has a row, only the log
  // tells that the tap was received.
  if (!hasRows(tables)) return log("no values, " + option.name());
  auto alert = NDMScreenInfoTableAlert::make(option.name(), colorsOf(option), option.tableDescriptions(),
                                             presentTables(std::move(tables)), option.tablePadding());
  showTileAlert(std::move(alert), option);
}

void DMScreenMainCollectionVC::openRollTable(const UVLDMScreenOption& option) {
  auto rows = option.rollTableRows();
  if (rows.empty()) return log("no values, " + option.name());
  auto descriptions = option.tableDescriptions();
  // The alert gets exactly one table here, so it must get exactly one description. With none, or
  // with two, the list is replaced by a single absent description; with one, it is kept.
  if (descriptions.size() != 1) descriptions = {std::nullopt};
  auto alert = NDMScreenInfoTableAlert::make(option.name(), colorsOf(option), descriptions,
                                             {std::optional(std::move(rows))});
  // Has to happen while this function still owns the alert, as the next call moves it away.
  alert->configure(option);
  showTileAlert(std::move(alert), option);
}

void DMScreenMainCollectionVC::showTileAlert(std::unique_ptr<NDMScreenInfoTableAlert> alert,
                                             const UVLDMScreenOption& option) {
  // Only the user's own tiles get an edit button. The guarded pointer is taken before ownership
  // moves to `present`; it turns null once the alert is destroyed, so closing an alert that has
  // already gone does nothing.
  if (option.isCustom)
    alert->setEdit(editorFor(option, [shown = QPointer<NDMScreenInfoTableAlert>(alert.get())] {
      if (shown) shown->dismiss(true);
    }));
  NDMScreenTileModal::present(std::move(alert));
}

void DMScreenMainCollectionVC::openGlossary(const UVLDMScreenOption& option) {
  // Missing titles or contents become empty lists, so unlike the table kinds a glossary opens its
  // alert even when it has nothing to list.
  auto alert = NDMScreenDropdownViewAlert::make(
      option.name(), colorsOf(option), option.glossaryTitles().value_or(std::vector<std::string>{}),
      option.glossaryContents().value_or(std::vector<std::vector<std::string>>{}));
  if (option.isCustom)
    alert->setEdit(editorFor(option, [shown = QPointer<NDMScreenDropdownViewAlert>(alert.get())] {
      if (shown) shown->dismiss(true);
    }));
  NDMScreenTileModal::present(std::move(alert));
}

void DMScreenMainCollectionVC::openScrollableImage(const UVLDMScreenOption& option) {
  const auto image = option.scrollableImage();
  if (!image) return;
  auto viewer = std::make_unique<quorin::VLImageViewerAlert>(*image, option.name());
  const auto descriptions = option.tableDescriptions();
  // The info button appears only if there is at least one description, and only the first is
  // shown. That first one may itself be absent, in which case the message reads "None".
  if (!descriptions.empty())
    viewer->setInfo(
        [this, text = descriptions.front()] { later([text] { showAdditionalInformation(text); }); });
  viewer->setAlert(option.colors().first);
  if (option.isCustom)
    viewer->setEdit(editorFor(option, [shown = QPointer<quorin::VLImageViewerAlert>(viewer.get())] {
      if (shown) shown->dismiss();
    }));
  quorin::VLImageViewerAlert::present(std::move(viewer));
}

void DMScreenMainCollectionVC::openCompendiumGroup(const UVLDMScreenOption& option) {
  if (!option.isCustom || option.customCompendiumGroup == nullptr) return;
  CDMSCompendiumGroup* group = option.customCompendiumGroup;
  // Queued before anything else, so that the `stopLoading` queued by `showList` comes after it
  // even for an empty group, where `showList` is called straight away.
  later([this] { startLoading(); });
  // Both ways of gathering end here. The work is put off to a later turn, where the loader is
  // stopped before the list is built and presented.
  const auto showList = [this, option, group](const UVLObjectList& objects) {
    later([this, option, group, objects] {
      stopLoading();
      auto list = VLSearchUVLObjectAlert::make(weak_from_this(), objects);
      // The count is of the objects listed: a group named "Undead" with 12 objects found is titled
      // "Undead (12)", and a nameless empty one "ERR (0)".
      list->set(group->name().value_or("ERR") + " (" + std::to_string(objects.size()) + ")");
      list->setOption({"Edit"},
                      [this, option, shown = QPointer<VLSearchUVLObjectAlert>(list.get())](std::int64_t) {
                        later([this, option, shown] {
                          edit(UVLDMScreenObject{false, option, nullptr});
                          if (shown) shown->dismiss();
                        });
                      });
      quorin::VLSearchAlert::present(std::move(list), navigationController());
    });
  };
  // An empty group shows its empty list directly and spares the gathering of all content.
  if (group->items().empty()) return showList({});
  // The group's items are read before the gathering starts and kept in the callback. Only the
  // items found among the gathered objects are shown, so the title's number can be lower than the
  // number of items stored in the group.
  getAllObjects([items = storedCompendiumGroupItems(group->items()), showList](const UVLObjectList& objects) {
    showList(findCompendiumGroupItems(items, objects).found);
  });
}

void DMScreenMainCollectionVC::openEncounterTable(const UVLDMScreenOption& option,
                                                  platform::ui::CollectionViewCell* sender) {
  const auto recoveryName = recoveryNameOf(option);
  // Without a cell there is no rectangle to present from, so the table does not open. This also
  // happens when a folder's cell was destroyed before an entry of its list was chosen.
  if (!recoveryName || sender == nullptr) return;
  // Only the Underdark table has rows; the other names open nothing.
  if (DnDDMScreenEncounterTableTiles::from(*recoveryName) != DnDDMScreenEncounterTableTiles::underdark)
    return;
  // The colours are those of the encounter table kind, not of this particular option.
  const auto colors = DnDDMScreenTileType(DnDDMScreenTileType::encounterTable).colors();
  auto alert = std::make_unique<DMScreenEncounterTableAlert>(option.name(), colors, *recoveryName);
  alert->delegate = this;
  // The cell's corner is converted into this screen's view, while the size comes from the cell's
  // content. A cell whose corner lies at (16, 120) in the view, with content of 100 by 80, gives a
  // rectangle at (16, 120) of 100 by 80.
  const platform::graphics::Rect tile{sender->convertPoint({0, 0}, view()),
                                      sender->contentView()->bounds().size};
  DMScreenEncounterTableAlert::presentIn(std::move(alert), navigationController(), colors.first, tile);
}

void DMScreenMainCollectionVC::openAppLocation(const UVLDMScreenOption& option) {
  const auto tile = DnDAppLocationTiles::matching(recoveryNameOf(option));
  if (!tile) return;
  // A tile of value 4 takes the fifth row: nothing is logged, `targetCompendiumType` keeps its
  // value and the calculator opens. A tile of value 0 logs its line, selects spells and opens the
  // compendium.
  const AppLocationRow& row = appLocationRows()[static_cast<std::size_t>(tile->value())];
  if (row.line != nullptr) log(row.line);
  if (row.list) targetCompendiumType = *row.list;
  performDeclaredSegue(row.segue);
}

// The callback can run after this screen has gone, so it holds a weak reference and tests it
// inside the queued block, just before `reloadOptions` would touch the screen.
std::function<void()> DMScreenMainCollectionVC::reloader() {
  return [self = weak_from_this(), this] {
    platform::services::MainQueue::main().async([self, this] {
      if (!self.expired()) reloadOptions();
    });
  };
}

void DMScreenMainCollectionVC::openFolder(ScreenFolder& folder, platform::ui::CollectionViewCell* sender) {
  // The entry is a temporary wrapper, built only to ask for the folder's options. A folder without
  // any goes straight to the editor, where tiles can be added, instead of showing an empty list.
  if (UVLDMScreenObject{true, std::nullopt, &folder}.folderOptions().empty()) {
    auto editor = VLSearchEditDMScreenFolderOptionsAlert::make(folder, folderEntryOpener(sender));
    editor->setDismissCompletion(reloader());
    quorin::VLSearchAlert::present(std::move(editor));
    return;
  }
  auto list = VLSearchViewDMScreenFolderOptionsAlert::make(
      folder, folderOptionOpener(sender), folderTilesEditor(folder, sender), folderDeleter(folder));
  // The grid is composed again after either alert closes, since the folder's contents may have
  // changed while it was open.
  list->setDismissCompletion(reloader());
  quorin::VLSearchAlert::present(std::move(list));
}

DMScreenMainCollectionVC::EntryAction
DMScreenMainCollectionVC::folderOptionOpener(platform::ui::CollectionViewCell* sender) {
  // The cell is held by a guarded pointer because the grid may destroy it while the list is open;
  // `open` then receives null. The entry is copied so that it lasts until the later turn.
  return [this, cell = QPointer<platform::ui::CollectionViewCell>(sender)](const UVLDMScreenObject& entry) {
    later([this, cell, entry] { open(entry, cell.data()); });
  };
}

DMScreenMainCollectionVC::EntryAction
DMScreenMainCollectionVC::folderEntryOpener(platform::ui::CollectionViewCell* sender) {
  return [this, cell = QPointer<platform::ui::CollectionViewCell>(sender)](const UVLDMScreenObject& entry) {
    later([this, cell, entry] {
      // A folder, having no option, and a tile without a type both compare as not leaving and take
      // the usual way through `open`.
      const bool leaves = entry.option && entry.option->tileType() == DnDDMScreenTileType::appLocationTile;
      if (!leaves) return open(entry, cell.data());
      // Inside the editor a quick link only says where it leads.
      using namespace quorin_alert;
      auto alert =
          QuorinAlert::message(entry.name(), "This tile will take you to a specified location in the app");
      alert->setButton(QuorinAlertButtonStyle::singleIcon, {},
                       {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, nullptr);
      showAlert(std::move(alert));
    });
  };
}

// The editor opened from the list uses `folderEntryOpener`, just as the one for an empty folder
// does, so in both a quick link is explained instead of followed.
std::function<void()> DMScreenMainCollectionVC::folderTilesEditor(ScreenFolder& folder,
                                                                  platform::ui::CollectionViewCell* sender) {
  return [this, &folder, sender] {
    later([this, &folder, opener = folderEntryOpener(sender)] {
      auto editor = VLSearchEditDMScreenFolderOptionsAlert::make(folder, opener);
      editor->setDismissCompletion(reloader());
      quorin::VLSearchAlert::present(std::move(editor));
    });
  };
}

std::function<void()> DMScreenMainCollectionVC::folderDeleter(ScreenFolder& folder) {
  return [this, &folder] {
    later([this, &folder] {
      // A failed deletion is only logged: the save and the reload follow either way, so the grid
      // shows whatever the store then holds.
      if (!folder.context().deleteObject(&folder).ok()) log("error deleting the folder");
      CoreDataStack::saveContext();
      reloadOptions();
    });
  };
}

} // namespace velmora
