/*
 * Checks how the truth-value settings are read, defaulted, replaced and removed, and when they
 * reach the disk. The fixture tests run boolSetting and setBoolSetting against a scoped store and
 * look at the raw JSON value behind the key. The file tests open a second store on the same file
 * while the first is alive, so they see what has been written and not what is merely held in
 * memory.
 */
#include "framework/support/settings.h"

#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace quorin {
namespace {

// The functions under test take no store and use the standard one, so each test relies on scoped_
// standing in for it during its lifetime.
class BoolSettingTest : public ::testing::Test {
protected:
  platform::foundation::ScopedUserDefaults scoped_;
  platform::foundation::UserDefaults& defaults() { return scoped_.defaults(); }
};

TEST_F(BoolSettingTest, MissingKeyWithoutDefaultGivesAndStoresNothing) {
  EXPECT_EQ(boolSetting("flag", std::nullopt), std::nullopt);
  EXPECT_FALSE(defaults().object("flag").has_value());
}

TEST_F(BoolSettingTest, MissingKeyStoresTheDefaultForLaterReads) {
  EXPECT_EQ(boolSetting("flag", true), true);
  EXPECT_EQ(defaults().object("flag"), nlohmann::json(true));
  EXPECT_EQ(boolSetting("flag", std::nullopt), true);
  // The default stored by the first call now counts as a real value, so a different default no
  // longer has any effect.
  EXPECT_EQ(boolSetting("flag", false), true);
}

TEST_F(BoolSettingTest, StoredValueWinsOverTheDefault) {
  defaults().set("flag", false);
  EXPECT_EQ(boolSetting("flag", true), false);
  EXPECT_EQ(boolSetting("flag", std::nullopt), false);
  EXPECT_EQ(defaults().object("flag"), nlohmann::json(false));
}

TEST_F(BoolSettingTest, StoredNumbersConvertAndOtherKindsAreNotTruthValues) {
  defaults().set("number", 1);
  EXPECT_EQ(boolSetting("number", false), true);
  defaults().set("text", "yes please");
  // Text counts as absent for a truth value. Without a default it stays in the store; the next
  // call, which has one, overwrites it with false.
  EXPECT_EQ(boolSetting("text", std::nullopt), std::nullopt);
  EXPECT_EQ(boolSetting("text", false), false);
  EXPECT_EQ(defaults().object("text"), nlohmann::json(false));
}

TEST_F(BoolSettingTest, SetStoresAndNoValueRemovesTheKey) {
  setBoolSetting(true, "flag");
  EXPECT_EQ(defaults().object("flag"), nlohmann::json(true));
  setBoolSetting(false, "flag");
  // A stored false is a value and not an absence: the read without a default still finds it.
  EXPECT_EQ(boolSetting("flag", std::nullopt), false);
  setBoolSetting(std::nullopt, "flag");
  EXPECT_FALSE(defaults().object("flag").has_value());
}

TEST(BoolSettingFile, SetWritesTheSettingsToDiskAtOnce) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "settings_bool_setting.json";
  std::filesystem::remove(file);
  {
    platform::foundation::ScopedUserDefaults scoped(platform::foundation::UserDefaults::atFile(file));
    setBoolSetting(true, "flag");
    // Read back through a second store while the first one is still alive (no write on exit yet).
    EXPECT_EQ(platform::foundation::UserDefaults::atFile(file)->object("flag"), nlohmann::json(true));
    setBoolSetting(std::nullopt, "flag");
    EXPECT_FALSE(platform::foundation::UserDefaults::atFile(file)->object("flag").has_value());
  }
  std::filesystem::remove(file);
}

// Another setting changed and not yet written, as the launch's count is until its first frame.
TEST(BoolSettingFile, ASettingSetAsItIsWritesNoOtherSettingToDisk) {
  struct Case {
    const char* what;
    nlohmann::json stored;
    std::optional<bool> set;
    bool written;
  };
  // A null stored value means the key is not set beforehand, and std::nullopt as the value to set
  // means removal. The number 1 reads as true but is written as 1 and not true, so setting true
  // over it does count as a change.
  const Case cases[] = {
      {"true set again", true, true, false},
      {"false set again", false, false, false},
      {"a setting never stored removed", nullptr, std::nullopt, false},
      {"true set over false", false, true, true},
      {"a stored setting removed", true, std::nullopt, true},
      {"true set over the number 1", 1, true, true},
  };
  const auto file = std::filesystem::path(::testing::TempDir()) / "settings_bool_setting_again.json";
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    // A file left by the previous row could already hold "launches" and make an unwritten change
    // look written.
    std::filesystem::remove(file);
    platform::foundation::ScopedUserDefaults scoped(platform::foundation::UserDefaults::atFile(file));
    if (!one.stored.is_null()) {
      scoped.defaults().set("flag", one.stored);
      // Brings "flag" to the disk first, so that "launches" is the only change still pending when
      // the setting is set.
      ASSERT_TRUE(scoped.defaults().synchronize());
    }
    // Serves as a marker: it is set without synchronising, so it appears in the file only if
    // setBoolSetting writes the store.
    scoped.defaults().set("launches", 7);
    setBoolSetting(one.set, "flag");
    const auto onDisk = platform::foundation::UserDefaults::atFile(file);
    EXPECT_EQ(onDisk->object("launches").has_value(), one.written);
    // The setting itself is on the disk as the settings hold it either way.
    EXPECT_EQ(onDisk->object("flag"), scoped.defaults().object("flag"));
  }
  std::filesystem::remove(file);
}

} // namespace
} // namespace quorin
