/*
 * Checks that a campaign with its optional parts filled survives encoding and decoding, that a
 * bare one gains no keys, and that bad files are refused at the expected path. Most files are
 * built by with(), which changes one key of a smallest valid campaign, so a refusal can be traced
 * to that key.
 */
#include "app/content-file/records/dnd_import_campaign.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

constexpr const char* requiredCampaign = R"({"name": "Ashfall", "type": "custom", "customCampaignName": "Ash",
  "color1": 1, "color2": 2, "icon": 3, "createdDate": 0})";

// The value is JSON text, so a string needs its own quotes inside the literal, and malformed text
// makes parse throw. An existing key is overwritten and a new one added.
std::string with(const char* key, const char* value) {
  auto json = nlohmann::json::parse(requiredCampaign);
  json[key] = nlohmann::json::parse(value);
  return json.dump();
}

TEST(CampaignRecord, EveryFieldReadsBackAndOnlyTheSevenRequiredKeysAreNeeded) {
  DnDImportCampaign full = *record::decodeFile<DnDImportCampaign>(requiredCampaign);
  // A negative date with a fraction, so the round trip covers both the sign and the part after the
  // point.
  full.createdDate = record::decodeFile<DnDImportCampaign>(with("createdDate", "-86400.5"))->createdDate;
  full.playTimes = std::vector<DnDImportPlayTime>{};
  full.notes = std::vector<DnDImportNote>{DnDImportNote{.name = "Lore"}};
  full.screen = DnDImportScreen{};
  DnDImportSession session;
  session.name = "One";
  full.sessions = std::vector<DnDImportSession>{session};
  full.web = DnDImportWeb{.name = "Party"};
  DnDImportDMCharacterInfo mira;
  mira.name = "Mira";
  full.characters = std::vector<DnDImportDMCharacterInfo>{mira};
  DnDImportBatch content;
  content.languages = std::vector{DnDImportCustomLanguage{"Brine", "", std::nullopt, false, std::nullopt}};
  full.necessaryContent = content;
  expectRoundTrip(full);

  const auto bare = record::decodeFile<DnDImportCampaign>(requiredCampaign);
  ASSERT_TRUE(bare.ok()) << bare.error().message;
  EXPECT_FALSE(bare->playTimes || bare->notes || bare->screen || bare->sessions || bare->web ||
               bare->characters || bare->necessaryContent);
  // Compares parsed values, so spacing does not count, and a date written as 0.0 would still equal
  // 0.
  EXPECT_EQ(record::encode(*bare), nlohmann::json::parse(requiredCampaign));
  const auto emptyList = record::decodeFile<DnDImportCampaign>(with("playTimes", "[]"));
  ASSERT_TRUE(emptyList.ok());
  EXPECT_EQ(record::encode(*emptyList)["playTimes"], nlohmann::json::array())
      << "an empty list is written back";
}

TEST(CampaignRecord, BadFilesAreRefusedAtTheFirstFailingKey) {
  struct Case {
    // Owns its text because with() returns a temporary, which a const char* into it would outlive.
    std::string file;
    const char* failingKey;
  };
  const Case cases[] = {
      {with("createdDate", R"("2024-01-01T00:00:00Z")"), "createdDate"},
      {with("icon", "2.5"), "icon"},
      {with("color1", R"("red")"), "color1"},
      {with("playTimes", R"({"hour": 1})"), "playTimes"},
      {with("playTimes", R"([{"dayOfWeek": 1, "hour": 7, "isPM": true, "minute": 0}])"),
       "playTimes[0].shouldRemind"},
      {with("screen", R"({"options": [{"isCustom": false}]})"), "screen.options[0].isHidden"},
      {with("sessions", R"([{"name": "One"}])"), "sessions[0].afterNote"},
      {with("web", R"({"name": 1})"), "web.name"},
      {with("necessaryContent", "[]"), "necessaryContent"},
      {with("necessaryContent", R"({"races": []})"), "necessaryContent.spells"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportCampaign>(c.file, c.failingKey);
  // with() can only set keys, so a missing one has to be made by erasing it here.
  auto missing = nlohmann::json::parse(requiredCampaign);
  missing.erase("customCampaignName");
  expectRefused<DnDImportCampaign>(missing.dump(), "customCampaignName");
}

} // namespace
