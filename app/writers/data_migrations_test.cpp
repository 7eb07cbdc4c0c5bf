/*
 * Checks the updates mostly as a launch would run them, through runDataMigrations on a scoped
 * store. Each test inserts its entities, saves them, runs the updates and then looks at the stored
 * values, the done marks or the captured log. The done marks are settings and not part of the
 * scoped store, so the fixture clears them before each test, and a test that needs a second fresh
 * run has to clear them itself.
 */
#include "app/writers/data_migrations.h"

#include "app/services/dm_screens/dm_screen_store.h"
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

class DataMigrationsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Saving no value makes the key unset again. A mark left by an earlier test would make
    // runDataMigrations skip the update under test.
    for (const SettingsKey key : dataMigrationOrder())
      saveBoolSetting(std::nullopt, key.key());
  }

  // A feature whose one charges slot is restored by a short rest or not.
  CustomPNSpecialEffectObject& chargesSlot(testing::ScopedStore& store, bool shortRest) {
    auto& context = store.context();
    auto* feature = context.insert<CustomPFeature>();
    EXPECT_TRUE(feature->setName(std::string("Ember Ward")).ok());
    auto* effects = context.insert<CustomPEffects>();
    EXPECT_TRUE(effects->setFeature(feature).ok());
    auto* slot = context.insert<CustomPNSpecialEffectObject>();
    EXPECT_TRUE(slot->setB5(shortRest).ok());
    // The update reaches slots through the charges of their effects, so without this link the slot
    // would never be visited.
    EXPECT_TRUE(slot->setChargeEffect(effects).ok());
    EXPECT_TRUE(CoreDataStack::saveContext());
    return *slot;
  }

  static bool isDone(SettingsKey key) { return getOptionalBoolSetting(key) == true; }
};

TEST_F(DataMigrationsTest, ChargesTakeTheirRestKindFromTheShortRestFlag) {
  struct Case {
    bool shortRest;
    std::int64_t restKind;
  };
  for (const Case c : {Case{true, 0}, Case{false, 1}}) {
    testing::ScopedStore store;
    CustomPNSpecialEffectObject& slot = chargesSlot(store, c.shortRest);
    runDataMigrations();
    EXPECT_EQ(slot.i5(), c.restKind) << c.shortRest;
    EXPECT_TRUE(isDone(SettingsKey::CDUpdate_restingIndexUpdate));
    // The first case has marked all its updates done. Without this reset the second case would
    // skip them, and its slot would not get the expected 1.
    SetUp();
  }
}

TEST_F(DataMigrationsTest, ASecondLaunchRunsNoUpdateAgain) {
  testing::ScopedStore store;
  CustomPNSpecialEffectObject& slot = chargesSlot(store, true);
  runDataMigrations();
  // The update writes only 0 or 1, so a 7 that survives the second launch shows that the slot was
  // not rewritten.
  EXPECT_TRUE(slot.setI5(7).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());

  // Capturing starts after the first launch, whose own lines would otherwise be counted below.
  platform::foundation::LogCapture log;
  runDataMigrations();
  EXPECT_EQ(slot.i5(), 7);
  for (const SettingsKey key : {SettingsKey(SettingsKey::CDUpdate_restingIndexUpdate),
                                SettingsKey(SettingsKey::CDUpdate_webRelationshipColors)})
    EXPECT_NE(std::ranges::find(log.lines(), "Complete : " + std::string(key.key())), log.lines().end())
        << key.key();
  // The lower-case prefix matches the lines that the resting update logs for each slot. The
  // launch's own "Updating : " begins with a capital and is not counted here.
  EXPECT_EQ(std::ranges::count_if(log.lines(),
                                  [](const std::string& line) { return line.starts_with("updating"); }),
            0);
}

TEST_F(DataMigrationsTest, AnUpdateThatFailsOrIsNotBuiltStaysUndone) {
  platform::store::PersistentContainer::Options options;
  // With no busy timeout the write against the held lock fails at once instead of waiting for it.
  options.busyTimeout = std::chrono::milliseconds(0);
  testing::ScopedStore store(options);
  chargesSlot(store, false);
  {
    // The inner block ends both the capture and the lock, so the second launch below is able to
    // write.
    platform::foundation::LogCapture quiet;
    testing::WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());
    runDataMigrations();
  }
  EXPECT_FALSE(isDone(SettingsKey::CDUpdate_restingIndexUpdate));

  // Reopening stands for the next launch. The settings are left alone, so the updates that failed
  // are still unmarked and run now.
  store.reopen();
  runDataMigrations();
  // Since a key without a table entry never succeeds, this also shows that each key in the order
  // has its update.
  for (const SettingsKey key : dataMigrationOrder())
    EXPECT_TRUE(isDone(key)) << key.key();
}

// What each update of the screens keeps and removes, over one store holding a case of each.
TEST_F(DataMigrationsTest, TheScreenUpdatesRewriteOnlyWhatTheyAreFor) {
  testing::ScopedStore store;
  auto& context = store.context();
  const auto option = [&context](Screen* screen, const std::string& name, const std::string& type,
                                 bool userCreated, const std::string& recoveryName) {
    auto* made = context.insert<ScreenOption>();
    EXPECT_TRUE(made->setName(name).ok());
    EXPECT_TRUE(made->setType(type).ok());
    EXPECT_TRUE(made->setIsUserCreated(userCreated).ok());
    EXPECT_TRUE(made->setRecoveryName(recoveryName).ok());
    if (screen != nullptr) EXPECT_TRUE(screen->addToOptions(made).ok());
    return made;
  };
  auto* main = context.insert<Screen>();
  EXPECT_TRUE(main->setIsMain(true).ok());
  auto* campaignScreen = context.insert<Screen>();
  EXPECT_TRUE(campaignScreen->setCampaign(context.insert<Campaign>()).ok());
  // This screen gets no main flag, campaign or session, which is the case cleanScreens deletes.
  auto* orphan = context.insert<Screen>();
  // The names come from the program's own tile lists, so they match whatever titles those lists
  // hold first.
  const std::string glossary = DnDDMScreenDropdownTile::allCases().front().title();
  const std::string encounters = DnDDMScreenEncounterTableTiles::allCases().front().displayName();
  ScreenOption* builtInGlossary = option(main, glossary, "tableTile", false, glossary);
  // It has the same name and type as the built-in option above and differs in being the user's
  // own, which has to keep it from being retyped.
  ScreenOption* ownGlossary = option(campaignScreen, glossary, "tableTile", true, glossary);
  ScreenOption* builtInEncounters = option(main, encounters, "tableTile", false, encounters);
  ScreenOption* calculator = option(main, "Calculator", "appLocationTile", false, "calculator");
  option(main, "Nowhere", "appLocationTile", false, "nowhere");
  option(main, "Old table", "vuvarEdidedaduduRollTable", false, "Old table");
  option(campaignScreen, "Content", "quorinDMContent", false, "Content");
  ASSERT_TRUE(CoreDataStack::saveContext());
  ASSERT_NE(orphan, nullptr);

  runDataMigrations();

  const auto types = [](Screen& screen) {
    std::vector<std::string> found;
    for (ScreenOption* kept : getScreenOptions(screen))
      found.push_back(kept->recoveryName().value_or("") + ":" + kept->type().value_or(""));
    // Both sides are sorted so that the comparison does not depend on the order in which options
    // are returned.
    std::ranges::sort(found);
    return found;
  };
  // Of the five options put on the main screen three remain: two with new types and the
  // calculator. The unknown place and the retired table are gone.
  std::vector<std::string> mainExpected{glossary + ":dropdownGlossary", encounters + ":encounterTable",
                                        "calculator:appLocationTile"};
  std::ranges::sort(mainExpected);
  EXPECT_EQ(types(*main), mainExpected);
  EXPECT_EQ(types(*campaignScreen), std::vector<std::string>{glossary + ":tableTile"});
  EXPECT_EQ(getAllScreens().size(), 2U); // the screen of nothing is gone
  EXPECT_EQ(builtInGlossary->type(), "dropdownGlossary");
  EXPECT_EQ(ownGlossary->type(), "tableTile");
  EXPECT_EQ(builtInEncounters->type(), "encounterTable");
  EXPECT_EQ(calculator->type(), "appLocationTile");
  for (const SettingsKey key : dataMigrationOrder())
    EXPECT_TRUE(isDone(key)) << key.key();
}

} // namespace
} // namespace velmora
