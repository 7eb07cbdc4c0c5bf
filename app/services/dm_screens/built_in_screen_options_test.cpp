/*
 * Checks the built-in tile list, the making of a main screen and its top-up against a scoped store
 * and scoped user defaults. Most tests build a complete screen, remove or add something, run the
 * top-up and compare the names, visibility and number of stored options. Running the top-up again
 * must find nothing to do, because otherwise repeated calls would keep adding tiles.
 */
#include "app/services/dm_screens/built_in_screen_options.h"

#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using testing::ScopedStore;
using testing::storedCount;

// The assertion leaves only this helper when it fails: the test is marked as failed but carries on
// after the call.
void check(const platform::foundation::Status& status) {
  ASSERT_TRUE(status.ok()) << status.error().message;
}

TEST(BuiltInScreenOptions, TheListHoldsEveryBuiltInTileOnceInScreenOrder) {
  const auto& options = builtInScreenOptions();
  // The nine glossary dropdowns take indexes 111 to 119 and the encounter table 120, which makes
  // 121 options. A new built-in tile changes this number and may shift the rows below.
  ASSERT_EQ(options.size(), 121u);
  std::unordered_set<std::string> keys;
  // Keys must be unique because the top-up finds built-ins by key alone: if two tiles shared one,
  // the presence of either would hide the absence of the other.
  for (const auto& option : options)
    EXPECT_TRUE(keys.insert(option.recoveryName).second) << option.recoveryName;

  using K = SettingsKey;
  // Samples from each group, many of them at its edges, such as 42 for the last class table and 43
  // for the first roll table. A tile inserted earlier in the list shifts the rows after it.
  const struct {
    std::size_t order;
    const char* name;
    const char* key;
    DnDDMScreenTileType::Case kind;
    std::optional<SettingsKey> setting;
  } rows[] = {
      {0, "Spell Cards", "spellCards", DnDDMScreenTileType::appLocationTile, K::shouldShowQuickNav},
      {4, "Calculator", "calculator", DnDDMScreenTileType::appLocationTile, K::shouldShowQuickNav},
      {6, "Donning/Doffing Armor", "donningDoffingArmorTable", DnDDMScreenTileType::informationTable,
       K::shouldShowEquipmentReference},
      {8, "Potions", "potionsTable", DnDDMScreenTileType::informationTable, K::shouldShowReferenceTables},
      {26, "Martial Ranged Weapons", "martialRangedWeapons", DnDDMScreenTileType::informationTable,
       K::shouldShowEquipmentReference},
      {42, "Wizard Class Table", "wizardClassTable", DnDDMScreenTileType::wizardClass,
       K::shouldShowClassTables},
      {43, "Chimera Roll Table", "chimeraRollTable", DnDDMScreenTileType::rollTable, K::shouldShowRollTables},
      {48, "Tavern Name Generator", "tavernNameGenerator", DnDDMScreenTileType::rollTable,
       K::shouldShowRollTables},
      {100, "Short-Term Madness", "shortTermMadness", DnDDMScreenTileType::rollTable,
       K::shouldShowRollTables},
      {107, "Things Players can do on their turn", "thingsPlayersCanDoOnTheirTurn",
       DnDDMScreenTileType::simpleText, K::shouldShowGlossaryContent},
      {110, "Falling", "falling", DnDDMScreenTileType::simpleText, K::shouldShowGlossaryContent},
      {111, "Conditions", "conditions", DnDDMScreenTileType::dropdownGlossary, K::shouldShowGlossaryContent},
      {112, "Weapon Properties", "weaponProperties", DnDDMScreenTileType::dropdownGlossary,
       K::shouldShowEquipmentReference},
      {119, "Movement", "movement", DnDDMScreenTileType::dropdownGlossary, K::shouldShowGlossaryContent},
      {120, "Underdark Encounters", "underDarkEncounters", DnDDMScreenTileType::encounterTable, std::nullopt},
  };
  for (const auto& row : rows) {
    // Names the row in a failure message, since the expectations below are the same for each row.
    SCOPED_TRACE(row.order);
    const BuiltInScreenOption& option = options[row.order];
    EXPECT_EQ(option.name, row.name);
    EXPECT_EQ(option.recoveryName, row.key);
    EXPECT_EQ(option.kind, row.kind);
    EXPECT_EQ(option.setting, row.setting);
  }
}

// Gives each test its own user defaults and its own store, so settings and screens do not leak
// between tests.
class MainScreenContentTest : public ::testing::Test {
protected:
  CDMSSimpleText* storedText(const std::string& name) {
    auto* text = store_.context().insert<CDMSSimpleText>();
    check(text->setName(name));
    return text;
  }

  static std::vector<ScreenOption*> optionsByOrder(Screen& screen) { return getScreenOptions(screen); }

  // The main screen without the built-in options whose keys are given.
  Screen* mainScreenWithout(const std::set<std::string>& keys) {
    // Starts from a complete screen and deletes from it, so exactly the given keys are missing and
    // everything else is as the program makes it.
    Screen* screen = defaultScreenOptions();
    for (ScreenOption* option : getScreenOptions(*screen)) {
      // Works through the stack's current context and not through store_, so it also serves a test
      // that opens another store of its own.
      if (keys.contains(option->recoveryName().value_or("")))
        check(CoreDataStack::persistentContainer().viewContext().deleteObject(option));
    }
    // Saves the deletions, so the top-up starts without pending changes and a later hasChanges
    // check concerns the top-up alone.
    EXPECT_TRUE(CoreDataStack::saveContext());
    return screen;
  }

  ScopedUserDefaults defaults_;
  ScopedStore store_;
};

TEST_F(MainScreenContentTest, ANewMainScreenHoldsEveryBuiltInThenEveryUserTileVisible) {
  storedText("Zebra notes");
  storedText("Apple notes");
  // Roll tables are switched off on purpose: a new screen must show them all the same, as the loop
  // below and option 43 confirm.
  saveSetting(SettingsKey::shouldShowRollTables, false);
  Screen* screen = defaultScreenOptions();
  // defaultScreenOptions has to save its own work; the test does not save for it.
  EXPECT_FALSE(store_.context().hasChanges());
  ASSERT_EQ(getMainScreen(), screen);
  const std::vector<ScreenOption*> options = optionsByOrder(*screen);
  // 121 built-ins and the two stored texts.
  ASSERT_EQ(options.size(), 123u);
  for (std::size_t order = 0; order < options.size(); ++order) {
    EXPECT_EQ(options[order]->order(), static_cast<std::int16_t>(order));
    EXPECT_FALSE(options[order]->isHidden()) << order;
    EXPECT_EQ(options[order]->isUserCreated(), order >= 121) << order;
  }
  EXPECT_EQ(options[43]->name(), "Chimera Roll Table");
  EXPECT_EQ(options[43]->type(), "rollTable");
  EXPECT_FALSE(options[43]->isCustom());
  // Zebra was stored first, yet Apple comes first on the screen, so these tiles follow their names
  // and not the order in which they were stored.
  EXPECT_EQ(options[121]->name(), "Apple notes");
  EXPECT_EQ(options[121]->type(), "simpleText");
  // A user's tile carries its type as recovery name, so this field does not tell two texts apart;
  // the link to the text does.
  EXPECT_EQ(options[121]->recoveryName(), "simpleText");
  EXPECT_TRUE(options[121]->isCustom());
  EXPECT_NE(options[122]->customSimpleText(), nullptr);
}

// A complete screen must be seen as complete: nothing made, nothing saved, no news.
TEST_F(MainScreenContentTest, ACompleteScreenIsReportedCompleteAndLeftAlone) {
  storedText("Notes");
  Screen* screen = defaultScreenOptions();
  // The second pass would catch a first check that quietly changed something.
  for (int launch = 0; launch < 2; ++launch) {
    LogCapture log;
    const ContentCheck result = hasAllContentBeenCreatedFor(*screen);
    EXPECT_TRUE(result.hasEverything);
    EXPECT_FALSE(result.createdNames);
    EXPECT_EQ(result.message, "The user has all of the most up to date content options.");
    // Compares the whole log, so a line about creating a tile would fail the test too.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"They have everything, all is good"});
    EXPECT_FALSE(store_.context().hasChanges());
  }
  // 121 built-ins and one user text, the same as before the two checks.
  EXPECT_EQ(storedCount<ScreenOption>(), 122u);
}

TEST_F(MainScreenContentTest, MissingBuiltInsComeBackHiddenWhenTheirGroupIsSwitchedOff) {
  // Each row removes one tile, sets one switch and states whether the tile comes back hidden. The
  // fourth row turns off the glossary setting, yet Weapon Properties stays visible because it
  // follows the equipment setting. The Underdark row stays visible too, because that tile has no
  // setting at all.
  const struct {
    const char* key;
    const char* name;
    SettingsKey setting;
    bool switchedOn;
    bool hidden;
  } cases[] = {
      {"npcFlawsTable", "NPC Flaws", SettingsKey::shouldShowRollTables, false, true},
      {"npcFlawsTable", "NPC Flaws", SettingsKey::shouldShowRollTables, true, false},
      {"weaponProperties", "Weapon Properties", SettingsKey::shouldShowEquipmentReference, false, true},
      {"weaponProperties", "Weapon Properties", SettingsKey::shouldShowGlossaryContent, false, false},
      {"resting", "Resting", SettingsKey::shouldShowGlossaryContent, false, true},
      {"underDarkEncounters", "Underdark Encounters", SettingsKey::shouldShowEncounterTables, false, false},
      {"calculator", "Calculator", SettingsKey::shouldShowQuickNav, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.switchedOn ? " on" : " off"));
    // Each row gets new defaults and a new store; otherwise the switch and the main screen of the
    // previous row would still count.
    ScopedUserDefaults defaults;
    ScopedStore store;
    saveSetting(c.setting, c.switchedOn);
    // The switch is already set at this point, which does no harm because a new screen ignores it;
    // only the top-up reads it.
    Screen* screen = mainScreenWithout({c.key});
    const ContentCheck result = hasAllContentBeenCreatedFor(*screen);
    EXPECT_FALSE(result.hasEverything);
    EXPECT_EQ(result.message, "There is new content with this update!");
    EXPECT_EQ(result.createdNames, (std::set<std::string>{c.name}));
    EXPECT_FALSE(store.context().hasChanges());
    ScreenOption* added = getMainScreenOption(c.key);
    // The option is looked up again by key, so this also shows that it was linked to the main
    // screen.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->isHidden(), c.hidden);
    EXPECT_EQ(added->name(), c.name);
    EXPECT_FALSE(added->isUserCreated());
    // The added option must be recognised by the next check even when it is hidden.
    EXPECT_TRUE(hasAllContentBeenCreatedFor(*screen).hasEverything);
  }
}

TEST_F(MainScreenContentTest, TheTopUpAddsBuiltInsInItsOwnGroupOrder) {
  // One tile each from the glossaries, encounters, reference tables and simple texts, so the
  // result shows how the groups are ordered.
  Screen* screen = mainScreenWithout({"conditions", "underDarkEncounters", "coverTable", "falling"});
  LogCapture log;
  hasAllContentBeenCreatedFor(*screen);
  // Only reference tables are announced.
  EXPECT_EQ(std::ranges::count_if(log.lines(),
                                  [](const std::string& line) { return line.starts_with("creating "); }),
            1);
  EXPECT_TRUE(log.contains("creating coverTable"));
  std::vector<std::string> added;
  for (ScreenOption* option : getScreenOptions(*screen)) {
    // Topped-up options are given no order and read as 0, which tells them apart from the numbered
    // ones. Spell Cards is the exception, since 0 is its proper place on a new screen.
    if (option->order() == 0 && option->recoveryName() != "spellCards")
      added.push_back(*option->recoveryName());
  }
  // The encounter table comes before the glossary, the reverse of a new screen, where Conditions
  // has index 111 and the encounter table 120.
  EXPECT_EQ(added, (std::vector<std::string>{"coverTable", "falling", "underDarkEncounters", "conditions"}));
}

TEST_F(MainScreenContentTest, UserTilesAreAddedOnceMatchedByNameOrByTheTileItself) {
  CDMSSimpleText* kept = storedText("Notes");
  Screen* screen = defaultScreenOptions();
  // The user renamed the tile in letter case only: still the same tile.
  check(kept->setName("NOTES"));
  // An option whose type cannot be read any more still shows its tile.
  CDMSSimpleText* unreadable = storedText("Unreadable");
  // Built by hand with an unknown type and no name; only its link to the text can show that the
  // tile is already on the screen.
  auto* broken = store_.context().insert<ScreenOption>();
  check(broken->setIsUserCreated(true));
  check(broken->setType("noSuchKind"));
  check(broken->setCustomSimpleText(unreadable));
  check(broken->setMainScreen(screen));
  storedText("Fresh");
  // A trailing blank makes another name.
  storedText("Notes ");

  LogCapture log;
  const ContentCheck first = hasAllContentBeenCreatedFor(*screen);
  EXPECT_FALSE(first.hasEverything);
  // Neither NOTES nor Unreadable is in the set: the first matches by name without regard to case,
  // the second through the linked text.
  EXPECT_EQ(first.createdNames, (std::set<std::string>{"Fresh", "Notes "}));
  EXPECT_TRUE(log.contains("hasAllContentBeenCreatedFor(screen:) creating : Fresh"));
  // Counted after the first top-up, so the checks that follow must leave the number as it is.
  const std::size_t count = storedCount<ScreenOption>();
  for (int launch = 0; launch < 2; ++launch)
    EXPECT_TRUE(hasAllContentBeenCreatedFor(*screen).hasEverything);
  EXPECT_EQ(storedCount<ScreenOption>(), count);
  // The text still has just the unreadable option, so no second one was made for it.
  EXPECT_EQ(unreadable->screenOptions().size(), 1u);
}

} // namespace
} // namespace velmora
