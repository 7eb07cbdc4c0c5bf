/*
 * Checks the participant store against a scoped store: the order of a session's rows, a
 * replacement that survives reopening, and the rows made from encounter lines. Each test opens its
 * ScopedStore before it creates a record, since sessions, home-made monsters and participant rows
 * live in that store's context. The encounter test also scripts the random source and captures the
 * log.
 */
#include "app/services/initiative/participant_store.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/monsters/testing/stored_monsters.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::CDInitiativeParticipant;
using velmora::CoreDataStack;
using velmora::EncounterEntry;
using velmora::InitiativeParticipant;
using velmora::Session;
using velmora::UVLMonster;
using velmora::testing::ScopedStore;
using velmora::testing::ScriptedFaces;
using velmora::testing::storedRecords;

// A monster taken from the built-in stat blocks; the tests below expect 7 hit points and armour
// class 15 from it.
std::shared_ptr<UVLMonster> goblinNpc() {
  auto npc = std::make_shared<UVLMonster>();
  npc->monster = quorin::DnDMonster::goblin;
  return npc;
}

TEST(ParticipantStore, ASessionsRowsComeBackHighestInitiativeFirst) {
  ScopedStore store;
  auto* session = store.context().insert<Session>();
  // The cast picks the Session overload; a bare nullptr would fit the encounter overload equally
  // well and not compile.
  EXPECT_TRUE(velmora::getParticipants(static_cast<const Session*>(nullptr)).empty());
  // The lower initiative is inserted first, so handing the rows back in insertion order would fail
  // the checks.
  for (const auto& [name, initiative] :
       std::vector<std::pair<std::string, std::int64_t>>{{"Low", 12}, {"High", 18}})
    InitiativeParticipant({.name = name, .initiative = initiative}, session);
  const auto participants = velmora::getParticipants(session);
  ASSERT_EQ(participants.size(), 2U);
  EXPECT_EQ(participants[0]->name(), "High");
  EXPECT_EQ(participants[1]->name(), "Low");
}

TEST(ParticipantStore, ReplacingASessionsRowsStoresTheNewOnesAndTheRemoval) {
  ScopedStore store;
  auto* session = store.context().insert<Session>();
  InitiativeParticipant({.name = "Old"}, session);
  std::vector<velmora::InitiativeParticipantPtr> fresh{std::make_shared<InitiativeParticipant>(
      InitiativeParticipant::Fields{.name = "", .npc = goblinNpc(), .hitpoints = 7}, nullptr)};
  velmora::replaceStoredParticipants(*session, fresh);
  // With no changes left pending, both the deletion and the new row were saved by the call itself.
  EXPECT_FALSE(store.context().hasChanges());
  // Reopening makes the following reads come from what was saved, and the session has to be
  // fetched again because the old pointer belongs to the earlier state of the store.
  store.reopen();
  session = storedRecords<Session>().front();
  const auto back = velmora::getParticipants(session);
  ASSERT_EQ(back.size(), 1U);
  EXPECT_EQ(back[0]->name(), "Goblin");

  // An empty list must still delete the remaining row and save that.
  velmora::replaceStoredParticipants(*session, {});
  store.reopen();
  EXPECT_TRUE(storedRecords<Session>().front()->initiativeParticipants().empty());
}

TEST(ParticipantStore, EncounterLinesBecomeRowsByCountAndGrouping) {
  ScopedStore store;
  auto moth = std::make_shared<UVLMonster>();
  moth->isCustom = true;
  moth->customMonster = velmora::testing::insertMonster("Gloom Moth");
  // 22 and 13 differ from the goblin's 7 and 15, so reading the numbers from the wrong kind of
  // monster would show.
  ASSERT_TRUE(moth->customMonster->setHp(22));
  ASSERT_TRUE(moth->customMonster->setAc(13));
  // Colours and initiatives are drawn from one scripted die: colour, then each copy's initiative.
  ScriptedFaces dice({5, 11, 12, 13, 20, 4, 9, 2, 3});
  platform::foundation::LogCapture log;
  const auto rows = velmora::createEncounterParticipants(
      {{.name = "Raiders", .monster = goblinNpc(), .count = 3, .isGrouped = false},
       {.name = "Pack", .monster = goblinNpc(), .count = 3, .isGrouped = true},
       {.name = "Nobody", .monster = goblinNpc(), .count = 0},
       {.name = "Moth", .monster = moth, .count = 1}},
      dice);
  // Raiders give three rows, Pack one, Nobody none and Moth one, which makes 5.
  ASSERT_EQ(rows.size(), 5U);
  // Names are logged just for the line that is split into copies; the grouped and the single line
  // log nothing.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Goblin 1", "Goblin 2", "Goblin 3"}));
  for (int copy = 0; copy < 3; ++copy) {
    EXPECT_EQ(rows[copy]->name(), "Goblin " + std::to_string(copy + 1));
    // Compared with the first copy and not with a fixed index, because the rule under test is one
    // shared colour.
    EXPECT_EQ(rows[copy]->colorIndex(), rows[0]->colorIndex());
    EXPECT_FALSE(rows[copy]->isGrouped());
    EXPECT_EQ(rows[copy]->hitpoints(), 7);
    EXPECT_EQ(rows[copy]->armorClass(), 15);
    EXPECT_GE(rows[copy]->initiative(), 1);
    EXPECT_LE(rows[copy]->initiative(), 20);
  }
  EXPECT_EQ(rows[3]->name(), "Pack");
  EXPECT_TRUE(rows[3]->isGrouped());
  EXPECT_EQ(rows[3]->groupCount(), 3);
  EXPECT_EQ(rows[4]->name(), "Moth");
  EXPECT_EQ(rows[4]->hitpoints(), 22);
  EXPECT_EQ(rows[4]->totalHP(), 22);
  EXPECT_EQ(rows[4]->armorClass(), 13);
  EXPECT_EQ(rows[4]->customMonster(), moth->customMonster);
  for (const CDInitiativeParticipant* row : rows) {
    EXPECT_EQ(row->session(), nullptr);
    EXPECT_TRUE(row->state());
  }
  // Rows of nothing are not saved alone; the encounter they join is saved with them.
  EXPECT_TRUE(store.context().hasChanges());
}

} // namespace
