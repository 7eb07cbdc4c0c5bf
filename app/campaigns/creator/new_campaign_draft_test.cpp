// The new-campaign creator's answers: what stops a save, the days summary, what a save stores, and
// players read from character files (and files of other kinds refused with a sentence).

#include "app/campaigns/creator/new_campaign_draft.h"

#include "app/content-codec/codec.h"
#include "app/store/core_data_manager.h"
#include "app/store/testing/scoped_store.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using Problem = NewCampaignDraft::Problem;

TEST(NewCampaignDraft, NamesThatStopASave) {
  struct Case {
    std::string name;
    bool custom;
    std::optional<std::string> customName;
    std::optional<Problem> expected;
  };
  // A missing custom name counts the same as an empty one, while one space is enough to pass; the
  // last row has no custom name and passes because the adventure is published.
  const Case cases[] = {
      {"", false, std::nullopt, Problem::noName},
      {"", true, std::string("Vell"), Problem::noName},
      {"  ", false, std::nullopt, std::nullopt}, // a name of spaces is a name
      {"Crown", true, std::nullopt, Problem::noCustomAdventureName},
      {"Crown", true, std::string(""), Problem::noCustomAdventureName},
      {"Crown", true, std::string(" "), std::nullopt},
      {"Crown", false, std::nullopt, std::nullopt}, // a published adventure needs no own name
  };
  for (const Case& c : cases) {
    NewCampaignDraft draft;
    draft.tempName = c.name;
    if (c.custom) draft.tempAdventure = DnDCampaign::custom;
    draft.tempCustomAdventureName = c.customName;
    EXPECT_EQ(draft.problem(), c.expected) << "\"" << c.name << "\"";
  }
  EXPECT_EQ(NewCampaignDraft::message(Problem::noName), "Please give your campaign a name!");
  EXPECT_EQ(NewCampaignDraft::message(Problem::noCustomAdventureName),
            "Please give your custom adventure a name or select a standard campaign to play!");
}

// Days are filled in the order 5, 1, 3, yet the text follows the array, so Monday comes before
// Friday.
TEST(NewCampaignDraft, DatesSummaryListsTimedDaysInWeekOrder) {
  NewCampaignDraft draft;
  EXPECT_EQ(draft.datesSummary(), "None");
  draft.tempDates[5] = {true, CampaignPlayDay::Time{5, 8, "00", true}};
  // Hour 12 with isPM false reads "12:45 AM": the hour is printed as held, not converted.
  draft.tempDates[1] = {true, CampaignPlayDay::Time{1, 12, "45", false}};
  draft.tempDates[3] = {true, std::nullopt}; // set without a time: left out
  EXPECT_EQ(draft.datesSummary(), "Monday at 12:45 AM\r\nFriday at 8:00 PM");
}

// Saves a draft that mixes answers to be stored with ones to be left out: a custom name for a
// published adventure and a day without a time.
TEST(NewCampaignDraft, APublishedAdventureStoresItsKeyPlayersTimesAndAFirstSession) {
  testing::ScopedStore store;
  NewCampaignDraft draft;
  draft.tempName = "Barovia Nights";
  draft.tempAdventure = DnDCampaign::curseOfStrahd;
  draft.tempCustomAdventureName = "kept on screen only";
  draft.tempPlayers = {{"Vex", 3, 2, false, std::nullopt}, {"Ilya", 7, 9, false, std::nullopt}};
  draft.tempDates[1] = {true, CampaignPlayDay::Time{1, 12, "45", false}};
  draft.tempDates[2] = {true, std::nullopt};
  platform::foundation::LogCapture console;
  Campaign* campaign = draft.save();
  ASSERT_NE(campaign, nullptr);
  // save() makes no commit of its own, so the absence of pending changes shows that createSession
  // stored the whole campaign.
  EXPECT_FALSE(store.context().hasChanges());

  EXPECT_EQ(campaign->userDefinedName(), "Barovia Nights");
  EXPECT_EQ(campaign->campaignType(), "curseOfStrahd");
  EXPECT_EQ(campaign->customCampaignName(), std::nullopt);
  // The draft's purple is not copied to the campaign, since its colours are stored only for a
  // custom adventure.
  EXPECT_EQ(campaign->color1Index(), 0);
  EXPECT_NE(campaign->createdDate(), platform::store::Date{});
  const auto players = CoreDataManager::getCharacters(campaign);
  ASSERT_EQ(players.size(), 2u);
  // Ilya was added second but comes back first, so the checks on index 0 are for colour 7 and icon
  // 9.
  EXPECT_EQ(players[0]->name(), "Ilya");
  EXPECT_EQ(players[0]->colorIndex(), 7);
  EXPECT_EQ(players[0]->iconIndex(), 9);
  const auto times = CoreDataManager::getPlayTimes(*campaign);
  // Day 2 is set but has no time, so only Monday is stored.
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(times[0]->text(), "Monday at 12:45 AM");

  const auto sessions = CoreDataManager::getSessions(*campaign);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0]->name(), "Introductions");
  EXPECT_EQ(sessions[0]->num(), 0);
  // The session is made after the players are added, and it holds both of them.
  EXPECT_EQ(sessions[0]->characters().size(), 2u);
  const auto purple = quorin::DuDIvozar(quorin::DuDIvozar::warlockPurple).index();
  EXPECT_EQ(sessions[0]->color1(), purple);
  EXPECT_EQ(sessions[0]->color2(), purple);
}

// The counterpart for a custom adventure: colours and icon have distinct values, so that a swapped
// field would show.
TEST(NewCampaignDraft, ACustomAdventureStoresItsOwnNameColoursAndIcon) {
  testing::ScopedStore store;
  NewCampaignDraft draft;
  draft.tempName = "The Sunless Road";
  draft.tempAdventure = DnDCampaign::custom;
  draft.tempCustomAdventureName = "Lanterns of Vell";
  draft.tempColor1 = 4;
  draft.tempColor2 = 11;
  draft.tempIcon = 16;
  Campaign* campaign = draft.save();
  ASSERT_NE(campaign, nullptr);
  EXPECT_EQ(campaign->campaignType(), "Custom");
  EXPECT_EQ(campaign->customCampaignName(), "Lanterns of Vell");
  EXPECT_EQ(campaign->color1Index(), 4);
  EXPECT_EQ(campaign->color2Index(), 11);
  EXPECT_EQ(campaign->iconIndex(), 16);
  EXPECT_EQ(CoreDataManager::getSessions(*campaign)[0]->color2(), 11);

  // This draft lacks both names, so save() returns before it inserts anything and the count stays
  // at one.
  NewCampaignDraft nameless;
  nameless.tempAdventure = DnDCampaign::custom;
  EXPECT_EQ(nameless.save(), nullptr);
  EXPECT_EQ(CoreDataManager::fetchCampaigns().size(), 1u);
}

// Encodes with the codec that playerFromCharacterFile decodes with, so the test needs no
// hand-written bytes.
OpenedContentFile characterFile(const DnDImportDMCharacterInfo& record) {
  return {"Vex.quorin", DnDImportType::characterInfo, record::encodeFile(record), std::nullopt};
}

// playerName and hp have no field of their own in the player object, so they can reach the store
// only through the imported record.
TEST(NewCampaignDraft, ACharacterFileBecomesAnImportedPlayerStoredWhole) {
  testing::ScopedStore store;
  DnDImportDMCharacterInfo record;
  record.name = "Vex the Bold";
  record.playerName = "Sam";
  record.hp = 31;
  auto player = playerFromCharacterFile(characterFile(record));
  ASSERT_TRUE(player) << player.error().message;
  EXPECT_EQ(player->name, "Vex the Bold");
  EXPECT_TRUE(player->isImport);
  // The colour is drawn at random, so only its range can be checked.
  EXPECT_GE(player->color, 0);
  EXPECT_LT(player->color, std::ssize(quorin::DuDIvozar::constants::all()));

  NewCampaignDraft draft;
  draft.tempName = "Crown";
  player->name = "Vex"; // renamed on the players page
  player->color = 5;
  draft.tempPlayers = {*player};
  platform::foundation::LogCapture console;
  Campaign* campaign = draft.save();
  ASSERT_NE(campaign, nullptr);
  const auto players = CoreDataManager::getCharacters(campaign);
  ASSERT_EQ(players.size(), 1u);
  // The new name wins over "Vex the Bold" from the record, while the fields the draft's player
  // does not carry come from the file.
  EXPECT_EQ(players[0]->name(), "Vex");
  EXPECT_EQ(players[0]->playerName(), "Sam");
  EXPECT_EQ(players[0]->hp(), 31);
  EXPECT_EQ(players[0]->colorIndex(), 5);
  EXPECT_FALSE(store.context().hasChanges());
}

TEST(NewCampaignDraft, FilesOfOtherKindsOrUnreadableOnesAreRefusedWithASentence) {
  // These bytes are valid JSON with a name, so the refusal must come from the kind.
  const OpenedContentFile monster{"Goblin.quorin", DnDImportType::customMonster, R"({"name":"Goblin"})",
                                  std::nullopt};
  const auto refused = playerFromCharacterFile(monster);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message.find("\"Goblin.quorin\" holds"), std::string::npos);
  EXPECT_NE(refused.error().message.find("not a character"), std::string::npos);

  // Empty input, cut-off JSON, a number where text belongs, and an array in place of an object.
  for (const char* bytes : {"", "{", R"({"name":12})", "[]"}) {
    const auto broken =
        playerFromCharacterFile({"Vex.quorin", DnDImportType::characterInfo, bytes, std::nullopt});
    ASSERT_FALSE(broken) << bytes;
    EXPECT_EQ(broken.error().message.find("\"Vex.quorin\" could not be read"), 0u) << bytes;
  }
}

TEST(NewCampaignDraft, PlayerRowsMarkWhatIsChosenAndAPlayerGetsTheRestDrawn) {
  struct Case {
    PlayerBoxes boxes;
    std::vector<std::string> rows;
  };
  // The boxes hold colour before icon but the rows show icon first. Ilya's icon 0 counts as
  // chosen, as only -1 means none.
  for (const Case& c : {Case{{"", -1, -1}, {"Name", "Icon ❌", "Color ❌"}},
                        Case{{"Vex", 3, -1}, {"Name - Vex", "Icon ❌", "Color ✅"}},
                        Case{{"Ilya", -1, 0}, {"Name - Ilya", "Icon ✅", "Color ❌"}}})
    EXPECT_EQ(playerRows(c.boxes), c.rows) << c.boxes.name;

  // Editing an imported player must keep its record, or the save would store a plain character
  // instead.
  const VLCampaignCharacterObject imported{"Vex", 1, 1, true, DnDImportDMCharacterInfo{}};
  const VLCampaignCharacterObject edited = playerFrom({"Vex II", 6, 2}, imported);
  EXPECT_EQ(edited.name, "Vex II");
  EXPECT_EQ(edited.color, 6);
  EXPECT_EQ(edited.icon, 2);
  EXPECT_TRUE(edited.isImport);
  EXPECT_TRUE(edited.imported.has_value());
  // Repeated draws make an out-of-range index more likely to show, since each result is random.
  for (int draw = 0; draw < 20; ++draw) {
    const VLCampaignCharacterObject drawn = playerFrom({"Ash", -1, -1});
    EXPECT_GE(drawn.color, 0);
    EXPECT_LT(drawn.color, std::ssize(quorin::DuDIvozar::constants::all()));
    EXPECT_GE(drawn.icon, 0);
    EXPECT_LT(drawn.icon, std::ssize(quorin::ZiVUzeri::constants::classIcons()));
    EXPECT_FALSE(drawn.isImport);
  }
}

} // namespace
} // namespace velmora
