/*
 * Keeps the list of built-in tiles and uses it both to fill a new main screen and to top up an
 * existing one. The list is built once and then shared by reference. A new screen takes the whole
 * list in order, followed by the user's tiles, all visible and numbered. A top-up compares stored
 * options with the list by recovery name and compares user tiles through ShownTiles, then inserts
 * what is lacking, hiding built-ins according to the settings. Both paths insert into the shared
 * view context and save once at the end.
 */
#include "app/services/dm_screens/built_in_screen_options.h"

#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/dm_tiles/dnd_app_location_tiles.h"
#include "app/universal/dm_tiles/dnd_dm_screen_simple_text_tiles.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.h"
#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <unordered_set>

namespace velmora {

namespace foundation = platform::foundation;

namespace {

using ScreenOptionsGroup = BuiltInScreenOption::Group;

// Tables that follow the equipment setting instead of the general reference setting. A key that
// does not match a table's key exactly leaves that table under the general setting.
constexpr std::array<std::string_view, 6> kEquipmentTableKeys{
    "donningDoffingArmorTable", "standardArmorTable",  "simpleMeleeWeapons",
    "simpleRangedWeapons",      "martialMeleeWeapons", "martialRangedWeapons",
};

struct NamedTile {
  std::string_view name;
  std::string_view recoveryName;
};

// The glossary dropdowns by the names and keys their stored options carry.
constexpr std::array<NamedTile, 9> kGlossaryTiles{{
    {"Conditions", "conditions"},
    {"Weapon Properties", "weaponProperties"},
    {"Resting", "resting"},
    {"Damage Types", "damageTypes"},
    {"Actions in Combat", "actionsInCombat"},
    {"Poison Types", "poisonTypes"},
    {"Spell Components", "spellComponents"},
    {"Schools of Magic", "schoolsOfMagic"},
    {"Movement", "movement"},
}};

// Of the encounter tables only the Underdark one is a tile.
constexpr NamedTile kEncounterTile{"Underdark Encounters", "underDarkEncounters"};

SettingsKey referenceSetting(DnDDMScreenTableTiles table) {
  // The class test comes first, so a class table follows its own setting whatever its key is.
  if (table.tileType().isClassTable()) return SettingsKey::shouldShowClassTables;
  return std::ranges::find(kEquipmentTableKeys, table.tableKey()) != kEquipmentTableKeys.end()
             ? SettingsKey::shouldShowEquipmentReference
             : SettingsKey::shouldShowReferenceTables;
}

// The order of these blocks is the order of a new screen, since defaultScreenOptions numbers the
// options as they come. Moving a block changes the positions on new screens, but not the order of
// a top-up, which topUpRank decides.
std::vector<BuiltInScreenOption> makeBuiltInOptions() {
  std::vector<BuiltInScreenOption> options;
  for (DnDAppLocationTiles tile : DnDAppLocationTiles::all())
    options.push_back({tile.name(), tile.rawValue(), DnDDMScreenTileType::appLocationTile,
                       ScreenOptionsGroup::appLocations, SettingsKey::shouldShowQuickNav});
  // These tables bring their own tile type, because class tables have types of their own; the
  // other blocks give one type to the whole group.
  for (DnDDMScreenTableTiles table : DnDDMScreenTableTiles::allCases())
    options.push_back({table.title(), table.tableKey(), table.tileType(), ScreenOptionsGroup::referenceTables,
                       referenceSetting(table)});
  for (DnDDMScreenRollTableTiles table : DnDDMScreenRollTableTiles::allCases())
    options.push_back({table.title(), table.tableKey(), DnDDMScreenTileType::rollTable,
                       ScreenOptionsGroup::rollTables, SettingsKey::shouldShowRollTables});
  for (DnDDMScreenSimpleTextTiles tile : DnDDMScreenSimpleTextTiles::allCases())
    options.push_back({tile.title(), tile.key(), DnDDMScreenTileType::simpleText,
                       ScreenOptionsGroup::simpleTexts, SettingsKey::shouldShowGlossaryContent});
  // Weapon Properties is shown as a glossary but is switched with the equipment reference, so
  // turning off the glossary setting does not hide it.
  for (const NamedTile& tile : kGlossaryTiles)
    options.push_back({std::string(tile.name), std::string(tile.recoveryName),
                       DnDDMScreenTileType::dropdownGlossary, ScreenOptionsGroup::glossaries,
                       tile.recoveryName == "weaponProperties" ? SettingsKey::shouldShowEquipmentReference
                                                               : SettingsKey::shouldShowGlossaryContent});
  // Without a setting the encounter table is added visible, whatever is switched off.
  options.push_back({std::string(kEncounterTile.name), std::string(kEncounterTile.recoveryName),
                     DnDDMScreenTileType::encounterTable, ScreenOptionsGroup::encounters, std::nullopt});
  return options;
}

// A top-up adds the encounter table before the glossary dropdowns.
int topUpRank(ScreenOptionsGroup group) {
  constexpr std::array<ScreenOptionsGroup, 6> kTopUpOrder{
      ScreenOptionsGroup::appLocations, ScreenOptionsGroup::referenceTables, ScreenOptionsGroup::rollTables,
      ScreenOptionsGroup::simpleTexts,  ScreenOptionsGroup::encounters,      ScreenOptionsGroup::glossaries};
  // The rank is the position in the array: encounters 4, glossaries 5. A group left out of the
  // array would rank 6 and sort last.
  return static_cast<int>(std::ranges::find(kTopUpOrder, group) - kTopUpOrder.begin());
}

// Fills in a built-in option and links it to the screen, but sets no order and does not save. The
// caller does both where needed: defaultScreenOptions numbers the option, while the top-up leaves
// the order alone.
ScreenOption* insertBuiltInOption(Screen& screen, const BuiltInScreenOption& builtIn, bool hidden) {
  auto* option = CoreDataStack::persistentContainer().viewContext().insert<ScreenOption>();
  using foundation::checkSucceeded;
  checkSucceeded(option->setIsHidden(hidden), "a built-in option");
  checkSucceeded(option->setIsUserCreated(false), "a built-in option");
  checkSucceeded(option->setName(builtIn.name), "a built-in option");
  checkSucceeded(option->setType(builtIn.kind.rawValue()), "a built-in option");
  checkSucceeded(option->setRecoveryName(builtIn.recoveryName), "a built-in option");
  // A failed link is only logged, and the option is still returned, so callers can use the result
  // without a null check.
  if (!option->setMainScreen(&screen).ok()) foundation::log("error adding a built-in option to its screen");
  return option;
}

// Hidden when its group is switched off; otherwise as the main screen's option of the same key.
bool startsHidden(const BuiltInScreenOption& builtIn) {
  if (!builtIn.setting) return false;
  // The group's switch is asked before the stored option, so a switched-off group hides the tile
  // even if the main screen shows one with the same key.
  if (!getBoolSetting(*builtIn.setting)) return true;
  const ScreenOption* same = getMainScreenOption(builtIn.recoveryName);
  // With no option of that key on the main screen the tile starts visible.
  return same != nullptr && same->isHidden();
}

// Lists the built-ins whose recovery names do not occur among the present options, in top-up
// order. The pointers lead into the static list and stay valid for as long as it does.
std::vector<const BuiltInScreenOption*> missingBuiltIns(const std::vector<ScreenOption*>& present) {
  std::unordered_set<std::string> keys;
  for (const ScreenOption* option : present) {
    // An option without a recovery name cannot stand for a built-in and is left out of the
    // comparison.
    if (auto key = option->recoveryName()) keys.insert(*key);
  }
  std::vector<const BuiltInScreenOption*> missing;
  for (const BuiltInScreenOption& builtIn : builtInScreenOptions()) {
    if (!keys.contains(builtIn.recoveryName)) missing.push_back(&builtIn);
  }
  // The stable sort moves whole groups only; within a group the tiles keep their order from the
  // list.
  std::ranges::stable_sort(missing, {},
                           [](const BuiltInScreenOption* builtIn) { return topUpRank(builtIn->group); });
  return missing;
}

UVLObjectList missingTiles(Screen& screen) {
  // Names match without regard to letter case, so a tile renamed from Notes to NOTES is not added
  // a second time.
  const ShownTiles shown(screen, quorin::MatchRule::caseInsensitive);
  UVLObjectList missing;
  for (const UVLObjectPtr& tile : allDMScreenTileObjects(DMScreenTileKinds::all())) {
    if (!shown.contains(*tile)) missing.push_back(tile);
  }
  return missing;
}

void screenOptionsSave() {
  // A failed save is logged and reported by the stack and keeps the changes for the next one.
  CoreDataStack::saveContext();
}

} // namespace

const std::vector<BuiltInScreenOption>& builtInScreenOptions() {
  // Built on the first call and not changed afterwards, which is what lets missingBuiltIns hand
  // out pointers to its elements.
  static const std::vector<BuiltInScreenOption> options = makeBuiltInOptions();
  return options;
}

Screen* defaultScreenOptions() {
  auto* screen = CoreDataStack::persistentContainer().viewContext().insert<Screen>();
  foundation::checkSucceeded(screen->setIsMain(true), "the main screen's flag");
  // Built-ins and user tiles share one counter: with 121 built-ins they take 0 to 120, and the
  // first user tile gets 121.
  std::int16_t order = 0;
  // Passing false makes each option visible; the visibility settings play no part on a new screen.
  for (const BuiltInScreenOption& builtIn : builtInScreenOptions())
    foundation::checkSucceeded(insertBuiltInOption(*screen, builtIn, false)->setOrder(order++),
                               "an option's order");
  for (const UVLObjectPtr& tile : allDMScreenTileObjects(DMScreenTileKinds::all())) {
    insertUserTileOption(*screen, *tile, order);
    // Past the largest stored order the remaining tiles share it rather than wrap.
    if (order < std::numeric_limits<std::int16_t>::max()) ++order;
  }
  screenOptionsSave();
  return screen;
}

// Finds everything that is missing before inserting anything, so the new options cannot affect the
// comparison. A second call after a successful top-up therefore reports a complete screen.
ContentCheck hasAllContentBeenCreatedFor(Screen& screen) {
  const UVLObjectList tiles = missingTiles(screen);
  // The built-ins are compared with the stored main screen's options and not with those of the
  // argument, so the caller must pass the main screen.
  const std::vector<const BuiltInScreenOption*> builtIns = missingBuiltIns(getMainScreenStandardOptions());
  // Returns before the save, so a complete screen causes no write.
  if (tiles.empty() && builtIns.empty()) {
    foundation::log("They have everything, all is good");
    return {true, std::nullopt, "The user has all of the most up to date content options."};
  }
  // A set of names, so two new tiles of the same name appear once and the set can be smaller than
  // the number of options made.
  std::set<std::string> created;
  for (const UVLObjectPtr& tile : tiles) {
    foundation::log("hasAllContentBeenCreatedFor(screen:) creating : " + tile->name());
    // User tiles are added without an order, unlike on a new screen.
    insertUserTileOption(screen, *tile, std::nullopt);
    created.insert(tile->name());
  }
  for (const BuiltInScreenOption* builtIn : builtIns) {
    if (builtIn->group == ScreenOptionsGroup::referenceTables)
      foundation::log("creating " + builtIn->recoveryName);
    insertBuiltInOption(screen, *builtIn, startsHidden(*builtIn));
    created.insert(builtIn->name);
  }
  screenOptionsSave();
  return {false, std::move(created), "There is new content with this update!"};
}

} // namespace velmora
