/*
 * Checks the positions in the key table and how the readers treat present, missing and mistyped
 * values. The tests put raw values in through ScopedUserDefaults, call the velmora functions and
 * then look at the raw values again, so they cover what a read stores as well as what it answers.
 * They count on the scoped defaults starting without the keys they use. LogCapture lets them check
 * the messages.
 */
#include "app/universal/settings/settings_key.h"

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using velmora::SettingsKey;

TEST(SettingsKey, KeysKeepTheirPositionsBecauseDataUpdatesAreNumberedByThem) {
  struct Case {
    std::int64_t code;
    std::string_view key;
  };
  // Samples spread over the table: a key inserted or removed ahead of one of them moves it and
  // fails its row. The size check below also catches a key added after the last sample.
  const std::vector<Case> cases{{0, "hasImportedCustomItem"},
                                {1, "isAdmin"},
                                {11, "appOpenCount"},
                                {23, "patchCount"},
                                {26, "CDUpdate_updatedGlossaryOptionTypes"},
                                {31, "CDUpdate_removePatreonAndSpecialTiles"},
                                {33, "isShowingCustomCreatorFolders"},
                                {34, "CDUpdate_webRelationshipColors"}};
  ASSERT_EQ(SettingsKey::allCases().size(), 35U);
  for (const Case& c : cases)
    EXPECT_EQ(SettingsKey::allCases()[static_cast<std::size_t>(c.code)].key(), c.key);
}

TEST(SettingsKey, AMissingTruthValueReadsAsItsDefaultAndOnlyDefaultOnKeysStoreIt) {
  struct Case {
    SettingsKey key;
    bool expected;
    bool stored;
  };
  // The first three keys default on, so reading them stores true; the last two default off, so
  // reading them must leave the key absent.
  const std::vector<Case> cases{{SettingsKey::shouldShowRollTables, true, true},
                                {SettingsKey::shouldShowEquipmentReference, true, true},
                                {SettingsKey::isShowingSquareTiles, true, true},
                                {SettingsKey::isShowingSpellCards, false, false},
                                {SettingsKey::patchCount, false, false}};
  for (const Case& c : cases) {
    // Each row gets new defaults and a new capture, so a value or message left by one key cannot
    // satisfy the check for the next.
    ScopedUserDefaults defaults;
    LogCapture capture;
    EXPECT_EQ(velmora::getBoolSetting(c.key), c.expected) << c.key.key();
    EXPECT_TRUE(capture.contains("Error: key " + std::string(c.key.key())));
    EXPECT_EQ(defaults.defaults().object(c.key.key()).has_value(), c.stored) << c.key.key();
  }
}

TEST(SettingsKey, MistypedValuesReadAsMissing) {
  ScopedUserDefaults defaults;
  // Each value has a type its reader rejects: text for a truth value, text for a number, and a
  // fraction for a whole number.
  defaults.defaults().set("isShowingSquareTiles", "yes");
  defaults.defaults().set("optionFontSize", "big");
  defaults.defaults().set("appOpenCount", 2.5);
  LogCapture capture;
  EXPECT_EQ(velmora::getOptionalBoolSetting(SettingsKey::isShowingSquareTiles), std::nullopt);
  EXPECT_TRUE(capture.contains("key doesn't exist"));
  EXPECT_EQ(velmora::getDoubleSetting(SettingsKey::optionFontSize), std::nullopt);
  EXPECT_EQ(velmora::appOpenCount(), 0);
  // The mistyped 2.5 is replaced, not just ignored, because appOpenCount stores 0 when it finds no
  // integer.
  EXPECT_EQ(defaults.defaults().object("appOpenCount"), nlohmann::json(0));
}

TEST(SettingsKey, FirstOpenIsTrueExactlyOncePerInstallation) {
  ScopedUserDefaults defaults;
  LogCapture capture;
  EXPECT_TRUE(velmora::checkFirstOpen());
  EXPECT_TRUE(capture.contains("is first time opening app"));
  // The first call stored false, and a stored false makes the later calls return early.
  EXPECT_FALSE(velmora::checkFirstOpen());
  EXPECT_FALSE(velmora::checkFirstOpen());
  // A flag still holding true (an older install) counts once more, then never again.
  defaults.defaults().set("isFirstOpen", true);
  EXPECT_TRUE(velmora::checkFirstOpen());
  EXPECT_FALSE(velmora::checkFirstOpen());
}

TEST(SettingsKey, LaunchCountGrowsByOneAndStopsAtTheLargestNumber) {
  ScopedUserDefaults defaults;
  LogCapture capture;
  // The first call finds no count, stores 0 and then sets 1; the second reads 1 and sets 2, which
  // gives the message "count: 1, newCount: 2".
  velmora::incrementAppOpenCount();
  velmora::incrementAppOpenCount();
  EXPECT_EQ(velmora::appOpenCount(), 2);
  EXPECT_TRUE(capture.contains("count: 1, newCount: 2"));
  defaults.defaults().set("appOpenCount", std::numeric_limits<std::int64_t>::max());
  // Here the old and the new count are equal, so the value is written back unchanged instead of
  // wrapping to a negative number.
  velmora::incrementAppOpenCount();
  EXPECT_EQ(velmora::appOpenCount(), std::numeric_limits<std::int64_t>::max());
}

TEST(SettingsKey, AdminIsAStoredPreferenceThatDefaultsOff) {
  ScopedUserDefaults defaults;
  EXPECT_FALSE(velmora::isAdmin());
  // Reading alone put this false there.
  EXPECT_EQ(defaults.defaults().object("isAdmin"), nlohmann::json(false));
  // This writes through the text-key function and reads back through isAdmin(), so both have to
  // use the same stored value.
  velmora::saveBoolSetting(true, "isAdmin");
  EXPECT_TRUE(velmora::isAdmin());
}

TEST(SettingsKey, GenericReadersStoreTheirDefaultOnlyWhenOneIsGiven) {
  ScopedUserDefaults defaults;
  EXPECT_EQ(velmora::getStringSetting("CCDTags", std::nullopt), std::nullopt);
  EXPECT_FALSE(defaults.defaults().object("CCDTags"));
  // With a default given, the same read that left the key absent above both returns the text and
  // stores it.
  EXPECT_EQ(velmora::getStringSetting("CCDTags", "Undead#####Boss"), "Undead#####Boss");
  EXPECT_EQ(defaults.defaults().object("CCDTags"), nlohmann::json("Undead#####Boss"));
  velmora::saveStringSetting(std::nullopt, "CCDTags");
  EXPECT_FALSE(defaults.defaults().object("CCDTags"));
  // This read stores its default of true, so the next line has a value to remove and the last read
  // must find none again.
  EXPECT_EQ(velmora::getBoolSetting("custom", std::optional<bool>(true)), true);
  velmora::saveBoolSetting(std::nullopt, "custom");
  EXPECT_EQ(velmora::getBoolSetting("custom", std::nullopt), std::nullopt);
}

} // namespace
