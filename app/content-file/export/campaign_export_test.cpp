/*
 * Checks campaign export by sending a sample campaign through the store, out to a file, and back
 * in through the importer. The builders at the top make plain records, ashfall combines them, and
 * storedAndExported stores and exports one. Because stored lists have no fixed order, canonical
 * sorts records before they are compared. Each test opens a FreshImportStore first, since creating
 * campaigns and counting stored objects work on the store it sets up.
 */
#include "app/content-file/export/campaign_export.h"

#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/batch/testing/fresh_import_store.h"
#include "app/content-file/import/campaign_import.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/stored_records.h"
#include "platform/foundation/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
namespace campaign_round_trip {

using namespace velmora;
using namespace velmora::testing;

// A fixed instant with no fraction of a second. It is both the sample's created date and the `now`
// passed to campaignRecord, so comparisons do not depend on the clock.
const platform::foundation::Date exportDay{std::chrono::microseconds{1'700'000'000'000'000}};

// Player characters and custom creatures are exact opposites here: isCustom is the negation of
// isPC.
DnDImportInitiativeParticipant participant(const std::string& name, bool isPC, std::int64_t initiative) {
  DnDImportInitiativeParticipant record;
  record.name = name;
  record.isPC = isPC;
  record.isCustom = !isPC;
  record.initiative = initiative;
  record.hitpoints = 12;
  record.totalHP = 12;
  // Only non-player rows get conditions, so the sample covers both a filled and a missing
  // conditions object.
  if (!isPC)
    record.conditions =
        std::make_shared<DnDImportConditions>(DnDImportConditions::from({quorin::DnDConditions::poisoned}));
  return record;
}

// Some values derive from the level so that characters differ. Mira at level 3 has 23 hit points
// and no inspiration; Vex at level 4 has 24 and inspiration.
DnDImportDMCharacterInfo character(const std::string& name, const std::string& className,
                                   std::int64_t level) {
  DnDImportDMCharacterInfo record;
  record.name = name;
  record.multiclasses = {{className, level, std::nullopt}};
  record.race = "Elf";
  record.subrace = "High Elf";
  record.ac = 14;
  record.stats = {10, 14, 12, 16, 11, 8};
  record.hp = 20 + level;
  record.playerName = name + "'s player";
  record.inspiration = level % 2 == 0;
  return record;
}

// characterNames must not be empty, because the first name also becomes the player row of the
// tracker. Session 1 gets time 90, session 2 gets 180.
DnDImportSession session(std::int64_t num, const std::string& name, std::vector<std::string> characterNames) {
  DnDImportSession record;
  record.name = name;
  record.num = num;
  record.beforeNote = "Before " + name;
  record.duringNote = "During " + name;
  record.afterNote = "After " + name;
  record.color1 = 2;
  record.time = 90 * num;
  record.initiativeParticipants =
      std::vector{participant(characterNames.front(), true, 15), participant("Ash Wight", false, 9)};
  // Present but empty, the same form sessionRecord gives a session without encounters.
  record.encounters = std::vector<DnDImportEncounter>{};
  std::vector<DnDImportDMCharacterInfo> characters;
  // These are separate level 1 records, not references to the campaign's characters of the same
  // name, which have higher levels.
  for (const std::string& characterName : characterNames)
    characters.push_back(character(characterName, "Wizard", 1));
  record.characters = characters;
  return record;
}

DnDImportWeb web() {
  DnDImportWeb record;
  record.name = "Ashfall Web";
  record.zoom = 1.5;
  DnDImportWebToken mira;
  mira.index = 0;
  mira.name = "Mira";
  mira.xPos = 10;
  mira.tokenRelationships = std::vector<std::int64_t>{1};
  mira.lineRelationships = std::vector<std::int64_t>{0};
  DnDImportWebToken vex;
  vex.index = 1;
  vex.name = "Vex";
  vex.lineRelationships = std::vector<std::int64_t>{0};
  // A nested web with empty lists rather than absent ones. The cycle test later adds a token to
  // its stored form.
  auto deeper = std::make_shared<DnDImportWeb>();
  deeper->name = "Vex's kin";
  deeper->tokens = std::vector<DnDImportWebToken>{};
  deeper->lines = std::vector<DnDImportWebLine>{};
  vex.deepWeb = deeper;
  record.tokens = std::vector{mira, vex};
  record.lines = std::vector{DnDImportWebLine{0, "rivals", "Enemy", 3}};
  return record;
}

/// A campaign with two sessions, an encounter, three characters, a web, a DM screen, notes and
/// play times.
DnDImportCampaign ashfall() {
  DnDImportCampaign record;
  record.name = "Ashfall";
  record.type = "custom";
  record.customCampaignName = "Ashfall";
  record.color1 = 3;
  record.color2 = 5;
  record.icon = 7;
  record.createdDate = exportDay;
  // Day 5 at 7:30 PM with a reminder, and day 6 at 2:00 PM without one. The days differ because
  // canonical sorts play times by day.
  record.playTimes =
      std::vector{DnDImportPlayTime{5, 7, true, 30, true}, DnDImportPlayTime{6, 2, true, 0, false}};
  record.notes = std::vector{DnDImportNote{"Rumours", "", "The mill burns", 1, 2, std::nullopt, 0},
                             DnDImportNote{"Debts", "", "Vex owes 40 gp", 0, 0, std::nullopt, 0}};
  DnDImportScreen screen;
  screen.options =
      std::vector{DnDImportScreenOption{false, false, false, "Conditions", 0, "conditions", "conditions"}};
  screen.folders = std::vector{DnDImportScreenFolder{
      4, 0, "Combat", 1,
      std::vector{DnDImportScreenOption{false, true, false, "Cover", 0, "cover", "cover"}}}};
  record.screen = screen;
  auto first = session(1, "The Mill", {"Mira", "Vex"});
  // The folders are nullopt, not an empty vector, because that is what the export gives for a
  // screen without folders; otherwise the later comparison of this screen would fail.
  first.screen = DnDImportScreen{
      std::vector{DnDImportScreenOption{false, false, false, "Mill map", 0, "mapTile", "Mill map"}},
      std::nullopt};
  DnDImportEncounter ambush;
  ambush.name = "Ambush";
  ambush.participants = std::vector{participant("Bandit", false, 11)};
  // Replaces the empty list set by session(), so one session has an encounter and the other has
  // none.
  first.encounters = std::vector{ambush};
  record.sessions = std::vector{first, session(2, "The Debt", {"Oona"})};
  record.web = web();
  record.characters = std::vector{character("Mira", "Wizard", 3), character("Vex", "Rogue", 4),
                                  character("Oona", "Cleric", 2)};
  return record;
}

// Leaves an absent list absent. The sort is not stable, so keys must be unique within a list for
// the order to be fixed.
template <class Record, class Key>
void sortBy(std::optional<std::vector<Record>>& list, Key key) {
  if (list) std::ranges::sort(*list, {}, key);
}

/// The record with every list in a fixed order: the store keeps sets, the file their members.
DnDImportCampaign canonical(DnDImportCampaign record) {
  sortBy(record.playTimes, &DnDImportPlayTime::dayOfWeek);
  sortBy(record.notes, &DnDImportNote::name);
  sortBy(record.sessions, &DnDImportSession::num);
  sortBy(record.characters, &DnDImportDMCharacterInfo::name);
  // Screen options, folder options and encounter participants keep the order they arrive in. The
  // sample has at most one in each such list; a second would make comparisons depend on store
  // order.
  if (record.screen) sortBy(record.screen->folders, &DnDImportScreenFolder::index);
  if (record.sessions)
    for (DnDImportSession& session : *record.sessions) {
      sortBy(session.initiativeParticipants, &DnDImportInitiativeParticipant::name);
      sortBy(session.encounters, &DnDImportEncounter::name);
      sortBy(session.characters, &DnDImportDMCharacterInfo::name);
    }
  if (record.web) {
    sortBy(record.web->tokens, &DnDImportWebToken::index);
    sortBy(record.web->lines, &DnDImportWebLine::index);
  }
  return record;
}

// Binary mode keeps the bytes as written, with no line ending translation. A file that cannot be
// opened gives an empty string.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The stored campaign of the record, exported, as a file's text.
std::string storedAndExported(const DnDImportCampaign& record, DnDImportCampaign& exported) {
  auto stored = createCampaign(record);
  // EXPECT is used with an explicit return because the fatal ASSERT macros only work in functions
  // that return void.
  EXPECT_TRUE(stored) << (stored ? "" : stored.error().message);
  if (!stored) return "";
  // Dereferencing is fine once creation succeeded: campaignRecord returns nullopt only for a null
  // campaign.
  exported = canonical(*campaignRecord(*stored, exportDay));
  std::optional<std::filesystem::path> path;
  // The lambda may capture a local by reference because the completion runs before the call
  // returns, so path is already set on the next line.
  exportStoredCampaign(*stored,
                       [&](std::optional<std::filesystem::path> written) { path = std::move(written); });
  EXPECT_TRUE(path);
  return path ? fileText(*path) : "";
}

TEST(CampaignExport, ACampaignExportsAndImportsIntoAFreshDataFolderEqualEntityByEntity) {
  DnDImportCampaign first;
  std::string text;
  {
    // The inner scope ends the first store before the second opens. Only the file text and the
    // plain record outlive it, so the second campaign can come from nothing but the file.
    FreshImportStore fresh;
    text = storedAndExported(ashfall(), first);
  }
  const auto parsed = DnDImporter::parseCampaign(text);
  ASSERT_TRUE(parsed.record) << parsed.error.value_or("");
  DnDImportCampaign second;
  FreshImportStore fresh;
  // The returned text is not needed here; the call is made for the record it puts into second.
  storedAndExported(*parsed.record, second);

  EXPECT_EQ(second.name, "Ashfall");
  EXPECT_EQ(std::tie(second.type, second.customCampaignName, second.color1, second.color2, second.icon,
                     second.createdDate),
            std::tie(first.type, first.customCampaignName, first.color1, first.color2, first.icon,
                     first.createdDate));
  EXPECT_EQ(second.playTimes, first.playTimes);
  EXPECT_EQ(second.notes, first.notes);
  EXPECT_EQ(second.screen, first.screen);
  EXPECT_EQ(second.web, first.web);
  ASSERT_TRUE(first.characters && second.characters);
  // Fatal, because the loop below indexes three elements and would read past the end of a shorter
  // list.
  ASSERT_EQ(second.characters->size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ((*second.characters)[i], (*first.characters)[i]) << (*first.characters)[i].name;
  ASSERT_TRUE(first.sessions && second.sessions);
  ASSERT_EQ(second.sessions->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_EQ((*second.sessions)[i], (*first.sessions)[i]) << (*first.sessions)[i].name;

  // And the first export carried what was stored.
  const DnDImportCampaign original = canonical(ashfall());
  // Both sides went through canonical, so this compares content and not order.
  EXPECT_EQ(first.playTimes, original.playTimes);
  EXPECT_EQ(first.screen, original.screen);
  EXPECT_EQ(first.web->tokens->size(), 2u);
  EXPECT_EQ(namesOf(*first.sessions), (std::vector<std::string>{"The Mill", "The Debt"}));
  EXPECT_EQ(namesOf(*(*first.sessions)[0].characters), (std::vector<std::string>{"Mira", "Vex"}));
  EXPECT_EQ((*first.sessions)[0].encounters->size(), 1u);
  EXPECT_EQ((*first.sessions)[0].screen, (*original.sessions)[0].screen); // a session's own screen too
  EXPECT_FALSE((*first.sessions)[1].screen);
  // Sorted by name the characters are Mira, Oona, Vex, so index 2 is Vex the Rogue, although
  // ashfall lists Vex second.
  EXPECT_EQ((*first.characters)[2].multiclasses,
            (std::vector<DnDImportDMClassObject>{{"Rogue", 4, std::nullopt}}));
  // Counts only the second store: one import made exactly one campaign.
  EXPECT_EQ(storedCount<Campaign>(), 1u);
}

TEST(CampaignExport, MissingPartsAreLeftOutAndNoCampaignGivesNoFile) {
  FreshImportStore fresh;
  // Starts with a value so that the check below proves the completion ran and delivered nullopt.
  // An initially empty path would pass even if it was never called.
  std::optional<std::filesystem::path> path{"unset"};
  exportStoredCampaign(nullptr,
                       [&](std::optional<std::filesystem::path> written) { path = std::move(written); });
  EXPECT_FALSE(path);

  DnDImportCampaign bare;
  bare.name = "Bare";
  auto stored = createCampaign(bare);
  ASSERT_TRUE(stored);
  // Adds a note with no title set, so the missing notes below come from leaving it out and not
  // from a campaign without notes.
  ASSERT_TRUE((*stored)->addToNotes(fresh.store.context().insert<VLCDNote>()).ok());
  const auto record = campaignRecord(*stored, exportDay);
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->sessions);
  EXPECT_FALSE(record->characters);
  EXPECT_FALSE(record->playTimes);
  EXPECT_FALSE(record->notes) << "a note without a title is not exported";
  EXPECT_FALSE(record->web);
  // campaignRecord does not set this field, so it keeps its default.
  EXPECT_FALSE(record->necessaryContent);
}

TEST(CampaignExport, AWebThatLeadsBackIntoItselfStopsWhereItWouldRepeat) {
  FreshImportStore fresh;
  auto stored = createCampaign(ashfall());
  ASSERT_TRUE(stored);
  CWWeb* top = (*stored)->webs().front();
  CWWeb* kin = nullptr;
  // In the sample only Vex has a deeper web, so the loop finds exactly that one.
  for (CWToken* token : top->tokens())
    if (token->deepWeb()) kin = token->deepWeb();
  ASSERT_NE(kin, nullptr);
  auto* back = fresh.store.context().insert<CWToken>();
  ASSERT_TRUE(back->setName("Way back").ok());
  ASSERT_TRUE(back->setIndex(0).ok());
  ASSERT_TRUE(kin->addToTokens(back).ok());
  // Closes the loop: top web, Vex, kin web, Way back, top web. Following deeper webs without a
  // stop would never end.
  ASSERT_TRUE(back->setDeepWeb(top).ok());

  const auto record = campaignRecord(*stored, exportDay);
  ASSERT_TRUE(record && record->web && record->web->tokens);
  // Points into the record, so it is valid only as long as the record lives.
  const DnDImportWeb* deeper = nullptr;
  for (const DnDImportWebToken& token : *record->web->tokens)
    if (token.deepWeb) deeper = token.deepWeb.get();
  ASSERT_NE(deeper, nullptr);
  ASSERT_TRUE(deeper->tokens);
  // The token that leads back is still exported; only its link to the top web is dropped.
  ASSERT_EQ(deeper->tokens->size(), 1u);
  EXPECT_EQ((*deeper->tokens)[0].name, "Way back");
  EXPECT_FALSE((*deeper->tokens)[0].deepWeb) << "the way back into the top web is cut";
}

TEST(CampaignImport, ANumberThatDoesNotFitRefusesTheWholeCampaign) {
  FreshImportStore fresh;
  // The sample is otherwise unchanged, and the other tests store it successfully, so the number
  // set on the second session is the sole cause of the refusal.
  auto record = ashfall();
  (*record.sessions)[1].num = 70000;
  auto refused = createCampaign(record);
  ASSERT_FALSE(refused);
  // The message must name the field, so the user can tell which value was refused.
  EXPECT_NE(refused.error().message.find("num"), std::string::npos) << refused.error().message;
  // Nothing may remain from the parts that were valid, such as the first session or the three
  // characters.
  EXPECT_EQ(storedCount<Campaign>(), 0u);
  EXPECT_EQ(storedCount<Session>(), 0u);
  EXPECT_EQ(storedCount<CampaignCharacter>(), 0u);
}

} // namespace campaign_round_trip
} // namespace
