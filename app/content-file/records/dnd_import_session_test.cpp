/*
 * Runs a session record through the store and through JSON. ambush() is the shared sample: the
 * store tests import it whole or with one number spoiled, while the codec tests extend it or start
 * from requiredSession, a text with just the required keys. Tests that touch the store open a
 * ScopedStore first, because createSession() takes no context and works on the shared one.
 */
#include "app/content-file/records/dnd_import_session.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::foundation::Data;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;

// Copies one byte per character, without a terminating zero.
Data bytes(const std::string& text) {
  return Data(text.begin(), text.end());
}

DnDImportInitiativeParticipant goblin(const std::string& name, std::int64_t hitpoints) {
  DnDImportInitiativeParticipant participant;
  participant.name = name;
  participant.npc = "Goblin";
  participant.hitpoints = hitpoints;
  participant.totalHP = 7;
  participant.initiative = 12;
  return participant;
}

// Two of the formatted notes stay unset and the second encounter has no participants, so importing
// this sample also meets absent notes and an encounter that gets dropped. "Road" must stay first,
// since the tests reach it with at(0).
DnDImportSession ambush() {
  DnDImportSession session;
  session.afterNote = "They fled.";
  session.beforeNote = "Prepare the goblins.";
  session.beforeNoteAttributed = bytes("<html><body><p><b>Prepare</b> the goblins.</p></body></html>");
  session.duringNote = "";
  session.color1 = 3;
  session.color2 = 11;
  session.imageData = Data{1, 2, 3};
  session.name = "Ambush";
  session.num = 4;
  session.time = 95;
  session.initiativeParticipants = std::vector<DnDImportInitiativeParticipant>{goblin("Goblin 1", 5)};
  session.encounters = std::vector<DnDImportEncounter>{
      {"Road", std::vector<DnDImportInitiativeParticipant>{goblin("Goblin 2", 7), goblin("Goblin 3", 7)}},
      {"Empty", std::nullopt}};
  return session;
}

TEST(SessionRecord, AStoredSessionExportsWhatItWasImportedFrom) {
  ScopedStore store;
  MonsterStandIns standIns;
  const auto stored = createSession(ambush(), standIns);
  ASSERT_TRUE(stored) << stored.error().message;
  CoreDataStack::saveContext();
  // Saving and reopening makes the records below come from the stored data, not from the objects
  // createSession() left in memory.
  store.reopen();
  const auto sessions = storedRecords<Session>();
  ASSERT_EQ(sessions.size(), 1u);

  DnDImportSession exported = DnDImportSession::fromStored(*sessions[0]);
  ASSERT_TRUE(exported.beforeNoteAttributed);
  const std::string html(exported.beforeNoteAttributed->begin(), exported.beforeNoteAttributed->end());
  EXPECT_NE(html.find("Prepare"), std::string::npos) << html;
  EXPECT_FALSE(exported.afterNoteAttributed) << "no formatted notes, no key; the plain text stays";
  ASSERT_TRUE(exported.encounters);
  // The store's order is not relied on: descending names put "Road" ahead of "Empty", the order
  // used in ambush().
  std::sort(exported.encounters->begin(), exported.encounters->end(),
            [](const auto& a, const auto& b) { return a.name > b.name; });
  DnDImportSession expected = ambush();
  expected.encounters->pop_back(); // "Empty" has no participants: it is not kept
  // The HTML may come back with other markup than it went in with, so the exported bytes are taken
  // as expected; the search for "Prepare" above checks the content.
  expected.beforeNoteAttributed = exported.beforeNoteAttributed;
  // Only the number of the encounter's participants is compared. Their list is then overwritten,
  // so the final comparison does not depend on their order or contents.
  EXPECT_EQ(exported.encounters->at(0).participants->size(), 2u);
  exported.encounters->at(0).participants = expected.encounters->at(0).participants;
  EXPECT_EQ(exported, expected);
}

TEST(SessionRecord, ANumberTheStoreCannotHoldRefusesTheSessionAndLeavesNothing) {
  struct Case {
    const char* field;
    void (*spoil)(DnDImportSession&);
  };
  // 40000 and -40000 fall outside -32768 to 32767, and 1 << 20 is 1048576. The last case spoils
  // the second participant of an encounter, so the refusal has to come from deep in the record and
  // still leave no session behind.
  const Case cases[] = {
      {"num", [](DnDImportSession& s) { s.num = 40000; }},
      {"time", [](DnDImportSession& s) { s.time = -40000; }},
      {"hitpoints",
       [](DnDImportSession& s) { s.encounters->at(0).participants->back().hitpoints = 1 << 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    ScopedStore store;
    DnDImportSession session = ambush();
    c.spoil(session);
    MonsterStandIns standIns;
    const auto stored = createSession(session, standIns);
    ASSERT_FALSE(stored);
    EXPECT_NE(stored.error().message.find(c.field), std::string::npos) << stored.error().message;
    EXPECT_EQ(storedCount<Session>(), 0u);
    EXPECT_EQ(storedCount<CustomPEncounter>(), 0u);
    EXPECT_EQ(storedCount<CDInitiativeParticipant>(), 0u);
  }
}

TEST(SessionRecord, AStoredSessionWithoutTextsExportsEmptyTexts) {
  ScopedStore store;
  // No setter is called, so the texts keep the state a new row starts with.
  auto* session = store.context().insert<Session>();
  const DnDImportSession exported = DnDImportSession::fromStored(*session);
  EXPECT_EQ(exported.name, "");
  EXPECT_EQ(exported.afterNote, "");
  EXPECT_FALSE(exported.initiativeParticipants || exported.encounters || exported.imageData);
}

constexpr const char* requiredSession = R"({"afterNote": "", "beforeNote": "", "duringNote": "", "color1": 1,
  "color2": 2, "name": "Ambush", "num": 4, "time": 0})";

TEST(SessionRecord, EveryFieldReadsBackAndOnlyTheEightRequiredKeysAreNeeded) {
  DnDImportSession full = ambush();
  full.afterNoteAttributed = full.duringNoteAttributed = bytes("<p>x</p>");
  full.screen = DnDImportScreen{
      std::vector<DnDImportScreenOption>{{false, false, false, "Dice", 0, "dice", "dice"}}, std::nullopt};
  DnDImportDMCharacterInfo mira;
  mira.name = "Mira";
  full.characters = std::vector<DnDImportDMCharacterInfo>{mira};
  record::testing::expectRoundTrip(full);

  const auto bare = record::decodeFile<DnDImportSession>(requiredSession);
  ASSERT_TRUE(bare.ok()) << bare.error().message;
  EXPECT_FALSE(bare->afterNoteAttributed || bare->initiativeParticipants || bare->screen || bare->characters);
  // Compared as parsed JSON, so spacing and key order do not matter, but an absent optional
  // written as null would fail.
  EXPECT_EQ(record::encode(*bare), nlohmann::json::parse(requiredSession));
}

TEST(SessionRecord, BadFilesAreRefusedAtTheFirstFailingKey) {
  for (const char* key :
       {"afterNote", "beforeNote", "duringNote", "color1", "color2", "name", "num", "time"}) {
    // Parsed anew for each key, so that one key at a time is missing and the refusal can name just
    // that one.
    auto json = nlohmann::json::parse(requiredSession);
    json.erase(key);
    record::testing::expectRefused<DnDImportSession>(json.dump(), key);
  }
  struct Case {
    const char* key;
    const char* value;
    const char* failingKey;
  };
  // Optional keys may be missing but not malformed. The participant with a numeric name is refused
  // at armorClass, which is missing too and is reached first.
  const Case cases[] = {
      {"afterNoteAttributed", R"("not base64!")", "afterNoteAttributed"},
      {"encounters", R"([{"participants": []}])", "encounters[0].name"},
      {"initiativeParticipants", R"([{"name": 3}])", "initiativeParticipants[0].armorClass"},
      {"characters", R"([{"name": "Mira"}])", "characters[0].level"},
  };
  for (const Case& c : cases) {
    auto json = nlohmann::json::parse(requiredSession);
    json[c.key] = nlohmann::json::parse(c.value);
    record::testing::expectRefused<DnDImportSession>(json.dump(), c.failingKey);
  }
}

} // namespace
