/*
 * Runs updateCampaign against a scoped store: each test seeds a campaign, builds an import record,
 * calls the update and compares what the campaign or the reopened store then holds. StoredCampaign
 * seeds one of several kinds of child, so that kept, replaced and deleted records can be told
 * apart, and ashfall() gives a record with no lists set, to which a test adds the ones it is
 * about. New sessions are built with newSession and handed over as the third argument; they belong
 * to no campaign until the update adds them. After store.reopen() the tests fetch the records anew
 * and leave earlier pointers alone.
 */
#include "app/content-file/import/campaign_update.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;

// The name is stored exactly as given, spaces included, because the tests use it to try name
// matching. The other values are ones the update accepts, so a refusal can be traced to the value
// a test spoils.
DnDImportDMCharacterInfo character(const std::string& name) {
  DnDImportDMCharacterInfo record;
  record.name = name;
  record.multiclasses = {{"Wizard", 3, std::nullopt}};
  record.race = "Elf";
  record.stats = {10, 10, 10, 10, 10, 10};
  record.hp = 20;
  return record;
}

// Sorted, so that comparisons do not depend on the order in which the store returns the
// characters. A character without a name shows up as an empty string.
std::vector<std::string> names(const std::vector<CampaignCharacter*>& characters) {
  std::vector<std::string> found;
  for (const CampaignCharacter* stored : characters)
    found.push_back(stored->name().value_or(""));
  std::sort(found.begin(), found.end());
  return found;
}

/// A stored campaign with a character, a session, a play time, a note and a web.
struct StoredCampaign {
  // The checks here and in newSession are EXPECT and not ASSERT, because ASSERT returns without a
  // value and so does not compile in a constructor or in a function that returns something.
  explicit StoredCampaign(ScopedStore& store) : context(store.context()) {
    campaign = context.insert<Campaign>();
    EXPECT_TRUE(campaign->setUserDefinedName("Ashfall").ok());
    auto* oldHero = context.insert<CampaignCharacter>();
    EXPECT_TRUE(oldHero->setName("Old Hero").ok());
    EXPECT_TRUE(campaign->addToCharacters(oldHero).ok());
    auto* session = context.insert<Session>();
    EXPECT_TRUE(session->setName("Prologue").ok());
    EXPECT_TRUE(campaign->addToSessions(session).ok());
    EXPECT_TRUE(campaign->addToPlayTimes(context.insert<PlayTime>()).ok());
    EXPECT_TRUE(campaign->addToNotes(context.insert<VLCDNote>()).ok());
    auto* web = context.insert<CWWeb>();
    EXPECT_TRUE(web->setName("Old Web").ok());
    EXPECT_TRUE(campaign->addToWebs(web).ok());
    // Saved before any update runs, so that a refused update has a stored state that can be found
    // again after reopening.
    CoreDataStack::saveContext();
  }

  // Inserts a session that no campaign holds yet, with one player participant that has a name but
  // no character. Whether pc() is set later therefore depends on the update matching that name.
  Session* newSession(std::int64_t num, const std::string& name, const std::string& pcName) {
    auto* session = context.insert<Session>();
    EXPECT_TRUE(session->setNum(num).ok());
    EXPECT_TRUE(session->setName(name).ok());
    auto* participant = context.insert<CDInitiativeParticipant>();
    EXPECT_TRUE(participant->setIsPC(true).ok());
    EXPECT_TRUE(participant->setName(pcName).ok());
    EXPECT_TRUE(session->addToInitiativeParticipants(participant).ok());
    return session;
  }

  // Borrowed from the ScopedStore, which has to be declared before this struct and outlive it.
  platform::store::ObjectContext& context;
  Campaign* campaign = nullptr;
};

// The name differs from the stored "Ashfall" in case and by a trailing space, so a test can tell
// whether the stored name was kept or overwritten.
DnDImportCampaign ashfall() {
  DnDImportCampaign record;
  record.name = "ashfall ";
  record.type = "custom";
  return record;
}

TEST(CampaignUpdate, KeysTheFileLeavesOutKeepWhatIsStored) {
  ScopedStore store;
  StoredCampaign stored(store);
  DnDImportCampaign record = ashfall();
  // The second value is the hour. The seeded play time was given none, so reading back 7 shows
  // that the list was replaced and not merely kept at the same length.
  record.playTimes = std::vector<DnDImportPlayTime>{{2, 7, true, 30, true}};
  ASSERT_TRUE(updateCampaign(*stored.campaign, record, {}));

  EXPECT_EQ(names(stored.campaign->characters()), std::vector<std::string>{"Old Hero"});
  ASSERT_EQ(stored.campaign->sessions().size(), 1u);
  EXPECT_EQ(stored.campaign->sessions()[0]->name(), "Prologue");
  ASSERT_EQ(stored.campaign->webs().size(), 1u);
  EXPECT_EQ(stored.campaign->webs()[0]->name(), "Old Web");
  ASSERT_EQ(stored.campaign->playTimes().size(), 1u);
  EXPECT_EQ(stored.campaign->playTimes()[0]->hour(), 7);
  EXPECT_EQ(stored.campaign->notes().size(), 1u) << "a file without notes keeps the stored ones";
  EXPECT_EQ(stored.campaign->userDefinedName(), "Ashfall");

  // Without play times the stored ones stay too; a list the file gives, even an empty one, replaces.
  DnDImportCampaign withoutPlayTimes = ashfall();
  withoutPlayTimes.notes = std::vector<DnDImportNote>{};
  ASSERT_TRUE(updateCampaign(*stored.campaign, withoutPlayTimes, {}));
  ASSERT_EQ(stored.campaign->playTimes().size(), 1u);
  // Still the 7 from the first update, since this record sets no play times.
  EXPECT_EQ(stored.campaign->playTimes()[0]->hour(), 7);
  EXPECT_TRUE(stored.campaign->notes().empty());
}

TEST(CampaignUpdate, TheFileReplacesSessionsCharactersAndWebAndLinksCharactersByLooseName) {
  ScopedStore store;
  StoredCampaign stored(store);
  // Differs from the imported "Mira" by case, a leading space and a trailing newline, and is still
  // expected to link.
  Session* first = stored.newSession(1, "Into the Ash", " MIRA\n");
  Session* second = stored.newSession(2, "Embers", "Nobody");
  DnDImportCampaign record = ashfall();
  DnDImportSession listed;
  listed.num = 1;
  listed.name = "Into the Ash";
  // " mira " has to resolve to the campaign's "Mira". "Stranger" is not among the campaign's
  // characters, so it must add neither a link nor a stored character.
  listed.characters = std::vector<DnDImportDMCharacterInfo>{character(" mira "), character("Stranger")};
  // The copy keeps number 1 and changes the name by case alone. Its "Tor" must not end up in the
  // first session, which shows that neither the number nor a loosely equal name is enough to match
  // a session.
  DnDImportSession unmatched = listed;
  unmatched.name = "into the ash";
  unmatched.characters = std::vector<DnDImportDMCharacterInfo>{character("Tor")};
  record.sessions = std::vector<DnDImportSession>{listed, unmatched};
  record.characters = std::vector<DnDImportDMCharacterInfo>{character("Mira"), character("Tor")};
  record.web = DnDImportWeb{.name = "Party"};
  ASSERT_TRUE(updateCampaign(*stored.campaign, record, {first, second}));
  store.reopen();

  const auto campaigns = velmora::testing::storedRecords<Campaign>();
  ASSERT_EQ(campaigns.size(), 1u);
  const Campaign& campaign = *campaigns[0];
  EXPECT_EQ(names(campaign.characters()), (std::vector<std::string>{"Mira", "Tor"}));
  EXPECT_EQ(storedCount<CampaignCharacter>(), 2u) << "the old character is deleted, not only unlinked";
  ASSERT_EQ(campaign.sessions().size(), 2u);
  // Counted over the whole store: the two new sessions are there and the seeded "Prologue" is
  // deleted.
  EXPECT_EQ(storedCount<Session>(), 2u);
  for (const Session* session : campaign.sessions()) {
    SCOPED_TRACE(session->name().value_or(""));
    const bool isFirst = session->num() == 1;
    EXPECT_EQ(names(session->characters()),
              isFirst ? std::vector<std::string>{"Mira"} : std::vector<std::string>{})
        << "session names match exactly, character names loosely";
    const auto participants = session->initiativeParticipants();
    ASSERT_EQ(participants.size(), 1u);
    // " MIRA\n" in session 1 gets its character, while "Nobody" in session 2 stays without one.
    EXPECT_EQ(participants[0]->pc() != nullptr, isFirst);
  }
  ASSERT_EQ(campaign.webs().size(), 1u);
  EXPECT_EQ(campaign.webs()[0]->name(), "Party");
  EXPECT_FALSE(campaign.webs()[0]->isMain());
}

// Importing the same campaign file again leaves one copy of each encounter, in the campaign.
TEST(CampaignUpdate, TheReplacedSessionsEncountersGoAndTheNewOnesJoinTheCampaign) {
  ScopedStore store;
  StoredCampaign stored(store);
  // Puts a fresh encounter into the session and sets no campaign on it, so the campaign check
  // further down depends on the update.
  const auto encounterIn = [&stored](Session& session, const std::string& name) {
    auto* encounter = stored.context.insert<CustomPEncounter>();
    EXPECT_TRUE(encounter->setName(name).ok());
    EXPECT_TRUE(session.addToEncounters(encounter).ok());
    return encounter;
  };
  Session* old = stored.campaign->sessions().front();
  encounterIn(*old, "Ambush");
  auto* elsewhere = stored.context.insert<Session>();
  // "Bridge" hangs on three sessions in the end: one outside the campaign, the old one and the
  // replacement. Deleting the old session must not take it along.
  CustomPEncounter* shared = encounterIn(*elsewhere, "Bridge");
  EXPECT_TRUE(old->addToEncounters(shared).ok());
  CoreDataStack::saveContext();

  Session* replacement = stored.newSession(1, "Prologue", "Mira");
  // A second encounter of the same name. Once the old "Ambush" is deleted, exactly one is left in
  // the store.
  encounterIn(*replacement, "Ambush");
  EXPECT_TRUE(replacement->addToEncounters(shared).ok());
  DnDImportCampaign record = ashfall();
  // The empty list is what has the stored sessions replaced; the session that takes their place
  // comes from the third argument.
  record.sessions = std::vector<DnDImportSession>{};
  ASSERT_TRUE(updateCampaign(*stored.campaign, record, {replacement}));
  store.reopen();

  std::vector<std::string> encounters;
  for (const CustomPEncounter* encounter : velmora::testing::storedRecords<CustomPEncounter>()) {
    encounters.push_back(encounter->name().value_or(""));
    EXPECT_NE(encounter->campaign(), nullptr) << encounter->name().value_or("");
  }
  std::ranges::sort(encounters);
  EXPECT_EQ(encounters, (std::vector<std::string>{"Ambush", "Bridge"}))
      << "the old ambush is gone; the encounter the new session still holds stays";
}

TEST(CampaignUpdate, ANumberTheStoreCannotHoldRefusesTheUpdateAndKeepsEverything) {
  // One way to make the record unacceptable: spoil changes the record, and field is the text the
  // error message has to contain.
  struct Case {
    const char* name;
    void (*spoil)(DnDImportCampaign&);
    const char* field;
  };
  const Case cases[] = {
      {"play time",
       [](DnDImportCampaign& r) {
         r.playTimes = std::vector<DnDImportPlayTime>{{1, 40000, false, 0, false}};
       },
       "hour"},
      {"second character",
       [](DnDImportCampaign& r) {
         r.characters = std::vector<DnDImportDMCharacterInfo>{character("Mira"), character("Tor")};
         // The first character is acceptable and the second is not, so a refusal must also leave
         // no trace of the "Mira" that precedes it.
         r.characters->back().hp = 40000;
       },
       "hp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedStore store;
    StoredCampaign stored(store);
    DnDImportCampaign record = ashfall();
    record.notes = std::vector<DnDImportNote>{DnDImportNote{.name = "New"}};
    // With this list an update that stopped halfway could already have removed the seeded session,
    // and the count of 1 below would fail.
    record.sessions = std::vector<DnDImportSession>{};
    c.spoil(record);
    const auto updated = updateCampaign(*stored.campaign, record, {});
    ASSERT_FALSE(updated);
    EXPECT_NE(updated.error().message.find(c.field), std::string::npos) << updated.error().message;
    store.reopen();
    // Read from the whole store and not through the campaign, so that a new character left behind
    // without a link would show up too.
    EXPECT_EQ(names(velmora::testing::storedRecords<CampaignCharacter>()),
              std::vector<std::string>{"Old Hero"});
    EXPECT_EQ(storedCount<Session>(), 1u);
    EXPECT_EQ(storedCount<PlayTime>(), 1u);
    EXPECT_EQ(storedCount<VLCDNote>(), 1u);
  }
}

} // namespace
