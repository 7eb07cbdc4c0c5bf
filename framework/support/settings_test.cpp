#include "framework/support/settings.h"

#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorin {
namespace {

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
  EXPECT_EQ(boolSetting("text", std::nullopt), std::nullopt);
  EXPECT_EQ(boolSetting("text", false), false);
  EXPECT_EQ(defaults().object("text"), nlohmann::json(false));
}

TEST_F(BoolSettingTest, SetStoresAndNoValueRemovesTheKey) {
  setBoolSetting(true, "flag");
  EXPECT_EQ(defaults().object("flag"), nlohmann::json(true));
  setBoolSetting(false, "flag");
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

} // namespace
} // namespace quorin
