/*
 * Rewrites stored screens, charges, monsters and web lines into the form the program now reads,
 * one update per settings key. runDataMigrations walks the keys of dataMigrationOrder, skips those
 * marked done and passes the others to runDataMigration, which finds the function in the updates
 * table and returns its result. The updates make their changes through a StoreEdit and return what
 * its commit returns, and only a true result marks the key done. A new update therefore needs an
 * entry both in the order and in the table.
 */
#include "app/writers/data_migrations.h"

#include "app/services/dm_screens/dm_screen_store.h"
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/store/velmora_model.h"
#include "app/store/view_context.h"
#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "app/universal/dm_tiles/dnd_app_location_tiles.h"
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "framework/look/du_di_vozar.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <functional>
#include <string>

namespace velmora {

namespace {

using platform::foundation::log;

struct Update {
  SettingsKey key;
  std::function<bool()> run;
};

// Gives the entities of one type in the view context. A failed fetch is logged and gives an empty
// list, which a caller sees just as it would a store holding none.
template <class Entity>
std::vector<Entity*> fetchAll() {
  platform::store::FetchRequest request{std::string(Entity::entityName())};
  auto objects = CoreDataStack::persistentContainer().viewContext().template fetch<Entity>(request);
  if (!objects) {
    log("error");
    return {};
  }
  return std::move(*objects);
}

// Serves log lines only: the walk from slot to effects to feature to name may stop at any step,
// and "error" then stands for the name.
std::string featureNameOf(const CustomPNSpecialEffectObject& slot) {
  const CustomPEffects* effects = slot.chargeEffect();
  const CustomPFeature* feature = effects ? effects->feature() : nullptr;
  const auto name = feature ? feature->name() : std::nullopt;
  return name.value_or("error");
}

bool isGlossaryDropdownName(const std::optional<std::string>& name) {
  return DnDDMScreenDropdownTile::getTileFrom(name).has_value();
}

// The name has to be tested first, because an option without one leaves nothing to dereference.
bool isEncounterTableName(const std::optional<std::string>& name) {
  return name && DnDDMScreenEncounterTableTiles::from(*name).has_value();
}

// Built-in options whose name names one of the kind's tiles get the kind's word.
bool retypeBuiltInOptions(const std::string& word, bool (*namesTile)(const std::optional<std::string>&)) {
  StoreEdit edit("updating the kinds of the screens' options");
  // Only the standard options are visited, so a user's own option keeps its type even when its
  // name equals a tile's title.
  for (ScreenOption* option : getStandardScreenOptions())
    if (namesTile(option->name())) edit.change(option->setType(word));
  return edit.commit();
}

bool giveMonstersAlignments() {
  // Reading a home-made monster's alignments makes its alignment record when it has none.
  for (const std::shared_ptr<UVLMonster>& monster : allMonsters())
    if (monster->isCustom) static_cast<void>(monster->alignments());
  // The changes come from the calls in the loop, whose results are dropped on purpose, so removing
  // those calls as unused would undo the update. The edit is opened afterwards just to commit.
  return StoreEdit("giving monsters their alignments").commit();
}

bool refreshAppLocations() {
  StoreEdit edit("removing places the program no longer has");
  for (ScreenOption* option : getScreenOptions(DnDDMScreenTileType::appLocationTile)) {
    // The recovery name decides, not the displayed one: an option recovered as "calculator" stays
    // while that place exists, whatever its title says.
    if (const auto place = DnDAppLocationTiles::matching(option->recoveryName())) {
      log("found " + place->name());
      continue;
    }
    log("deleting");
    edit.change(viewContext().deleteObject(option));
  }
  return edit.commit();
}

// The updates the program has, by key.
const std::array<Update, 8>& updates() {
  // Built on the first call and kept. The position of an entry has no effect on when it runs, as
  // the table is searched by key.
  static const std::array<Update, 8> table{{
      {SettingsKey::CDUpdate_removePatreonAndSpecialTiles, removeSpecialTiles},
      {SettingsKey::CDUpdate_cleanScreens, cleanScreens},
      {SettingsKey::CDUpdate_restingIndexUpdate, restingIndexUpdate},
      {SettingsKey::CDUpdate_updatedGlossaryOptionTypes,
       [] { return retypeBuiltInOptions("dropdownGlossary", isGlossaryDropdownName); }},
      {SettingsKey::CDUpdate_customMonsterAlignments, giveMonstersAlignments},
      {SettingsKey::CDUpdate_updatedEncounterOptionTypes,
       [] { return retypeBuiltInOptions("encounterTable", isEncounterTableName); }},
      {SettingsKey::CDUpdate_refreshAppLocations, refreshAppLocations},
      {SettingsKey::CDUpdate_webRelationshipColors, updateWebLineColors},
  }};
  return table;
}

} // namespace

bool removeSpecialTiles() {
  // One edit covers both retired kinds, so a single commit decides whether the update counts as
  // done.
  StoreEdit edit("removing retired tiles");
  for (const DnDDMScreenTileType retired :
       {DnDDMScreenTileType(DnDDMScreenTileType::vuvarEdidedaduduRollTable),
        DnDDMScreenTileType(DnDDMScreenTileType::quorinDMContent)})
    for (ScreenOption* option : getScreenOptions(retired))
      edit.change(viewContext().deleteObject(option));
  return edit.commit();
}

bool cleanScreens() {
  const std::vector<Screen*> screens = getAllScreens();
  log("screens : " + std::to_string(screens.size()));
  std::array<std::size_t, 3> parented{}; // main, campaign, session
  std::vector<Screen*> unparented;
  for (Screen* screen : screens) {
    cleanScreenOptions(*screen);
    // The tests go from main to campaign to session and the first match wins, so a main screen
    // that also has a campaign counts once, as main. An unset main flag is treated like false.
    if (screen->isMain() == true)
      ++parented[0];
    else if (screen->campaign() != nullptr)
      ++parented[1];
    else if (screen->session() != nullptr)
      ++parented[2];
    else
      unparented.push_back(screen);
  }
  log("Main Screens : " + std::to_string(parented[0]));
  log("Campaign Screens : " + std::to_string(parented[1]));
  log("Session Screens : " + std::to_string(parented[2]));
  log("Unparented Screens : " + std::to_string(unparented.size()));
  // Deleting waits until the counting loop has ended, so that no screen is removed while its links
  // are still being read.
  StoreEdit edit("removing screens that belong to nothing");
  for (Screen* screen : unparented)
    edit.change(viewContext().deleteObject(screen));
  return edit.commit();
}

const std::vector<SettingsKey>& dataMigrationOrder() {
  static const std::vector<SettingsKey> order{
      SettingsKey::CDUpdate_removePatreonAndSpecialTiles, SettingsKey::CDUpdate_cleanScreens,
      SettingsKey::CDUpdate_restingIndexUpdate,           SettingsKey::CDUpdate_updatedGlossaryOptionTypes,
      SettingsKey::CDUpdate_customMonsterAlignments,      SettingsKey::CDUpdate_updatedEncounterOptionTypes,
      SettingsKey::CDUpdate_refreshAppLocations,          SettingsKey::CDUpdate_webRelationshipColors};
  return order;
}

void runDataMigrations() {
  for (const SettingsKey key : dataMigrationOrder()) {
    const std::string text(key.key());
    // The setting is optional, and both an unset value and a stored false differ from true, so
    // either one lets the update run.
    if (getOptionalBoolSetting(key) == true) {
      log("Complete : " + text);
      continue;
    }
    log("Updating : " + text);
    if (runDataMigration(key)) saveSetting(key, true);
  }
}

bool runDataMigration(SettingsKey code) {
  for (const Update& update : updates())
    if (update.key == code) return update.run();
  // A key without a table entry ends here, stays unmarked and is tried again at each launch.
  return false;
}

bool restingIndexUpdate() {
  StoreEdit edit("updating the rests of charges");
  for (CustomPEffects* effects : fetchAll<CustomPEffects>()) {
    for (CustomPNSpecialEffectObject* slot : effects->charges()) {
      // The flag is read and never changed, so a repeated run gives the same values: true gives 0
      // and false gives 1. A run after the value was changed elsewhere would overwrite it, which
      // the done mark prevents.
      const bool shortRest = slot->b5();
      if (shortRest) log("updating to short/long rest : " + featureNameOf(*slot));
      edit.change(slot->setI5(shortRest ? 0 : 1));
      if (!shortRest) log("updating to long rest : " + featureNameOf(*slot));
    }
  }
  return edit.commit();
}

bool updateWebLineColors() {
  using platform::graphics::Color;
  const auto& colors = quorin::DuDIvozar::actions();
  struct Relationship {
    const char* word;
    std::optional<std::int64_t> colorIndex;
  };
  // The friend and enemy indexes are looked up by colour and may be absent, while neutral has a
  // fixed index. The words must stay in lower case, as the line's type is lowercased before the
  // comparison: "Friend" matches "friend".
  const std::array<Relationship, 3> relationships{{
      {"friend", colors.indexFrom(Color::fromRgb255(118, 156, 71))},
      {"neutral", 7},
      {"enemy", colors.indexFrom(Color::fromRgb255(195, 62, 55))},
  }};
  std::int64_t coloured = 0;
  StoreEdit edit("colouring the web's lines");
  for (CWLine* line : fetchAll<CWLine>()) {
    const auto type = line->type();
    if (!type) continue;
    const std::string word = platform::foundation::lowercased(*type);
    for (const Relationship& relationship : relationships) {
      if (word != relationship.word) continue;
      // When the palette has no such colour the line keeps its present index and is left out of
      // the logged count.
      if (relationship.colorIndex) {
        edit.change(line->setColorIndex(static_cast<std::int16_t>(*relationship.colorIndex)));
        ++coloured;
      }
      break;
    }
  }
  log("updateWebLineColors : " + std::to_string(coloured));
  return edit.commit();
}

} // namespace velmora
