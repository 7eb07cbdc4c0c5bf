#include "app/writers/data_migrations.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

class DataMigrationsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const SettingsKey key : dataMigrationOrder())
      saveBoolSetting(std::nullopt, key.key());
  }

  // A feature whose one charges slot is restored by a short rest or not.
  CustomPNSpecialEffectObject& chargesSlot(testing::ScopedStore& store, bool shortRest) {
    auto& context = store.context();
    auto* feature = context.insert<CustomPFeature>();
    (void)feature->setName(std::string("Ember Ward"));
    auto* effects = context.insert<CustomPEffects>();
    (void)effects->setFeature(feature);
    auto* slot = context.insert<CustomPNSpecialEffectObject>();
    (void)slot->setB5(shortRest);
    (void)slot->setChargeEffect(effects);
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
    SetUp();
  }
}

TEST_F(DataMigrationsTest, ASecondLaunchRunsNoUpdateAgain) {
  testing::ScopedStore store;
  CustomPNSpecialEffectObject& slot = chargesSlot(store, true);
  runDataMigrations();
  (void)slot.setI5(7);
  ASSERT_TRUE(CoreDataStack::saveContext());

  platform::foundation::LogCapture log;
  runDataMigrations();
  EXPECT_EQ(slot.i5(), 7);
  for (const SettingsKey key : {SettingsKey(SettingsKey::CDUpdate_restingIndexUpdate),
                                SettingsKey(SettingsKey::CDUpdate_webRelationshipColors)})
    EXPECT_NE(std::ranges::find(log.lines(), "Complete : " + std::string(key.key())), log.lines().end())
        << key.key();
  EXPECT_EQ(std::ranges::count_if(log.lines(),
                                  [](const std::string& line) { return line.starts_with("updating"); }),
            0);
}

TEST_F(DataMigrationsTest, AnUpdateThatFailsOrIsNotBuiltStaysUndone) {
  platform::store::PersistentContainer::Options options;
  options.busyTimeout = std::chrono::milliseconds(0);
  testing::ScopedStore store(options);
  chargesSlot(store, false);
  {
    platform::foundation::LogCapture quiet;
    testing::WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());
    runDataMigrations();
  }
  EXPECT_FALSE(isDone(SettingsKey::CDUpdate_restingIndexUpdate));

  store.reopen();
  runDataMigrations();
  EXPECT_TRUE(isDone(SettingsKey::CDUpdate_restingIndexUpdate));
  EXPECT_FALSE(isDone(SettingsKey::CDUpdate_cleanScreens));
}

} // namespace
} // namespace velmora
