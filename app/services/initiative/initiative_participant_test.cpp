/*
 * Checks participants against a scoped store, both through the object and through the row behind
 * it. Tests of persistence change a participant, then call `reloaded`, which reopens the store and
 * rebuilds participants from the session's rows, so the values compared have passed through the
 * store. Others build rows by hand to reach states the full constructor would not write, or
 * compare captured log lines to see which branch a load took.
 */
#include "app/services/initiative/initiative_participant.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/monsters/testing/stored_monsters.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::CampaignCharacter;
using velmora::CDInitiativeParticipant;
using velmora::CoreDataStack;
using velmora::InitiativeParticipant;
using velmora::Session;
using velmora::UVLMonster;
using velmora::VLCDConditions;
using velmora::testing::ScopedStore;
using velmora::testing::storedRecords;
using Condition = quorin::DnDConditions;

// Sets just the built-in monster, as `monsterOf` does when it reads such a row.
std::shared_ptr<UVLMonster> builtInNpc(quorin::DnDMonster monster) {
  auto npc = std::make_shared<UVLMonster>();
  npc->monster = monster;
  return npc;
}

// GoogleTest builds a new fixture for each test, so every test begins with its own store and a
// session that is inserted but not yet saved. Saving a participant's change also has to bring that
// session into the store before `reloaded` can find it.
class InitiativeParticipantTest : public ::testing::Test {
protected:
  Session& session() { return *session_; }
  CampaignCharacter& character(const std::string& name, std::int64_t hp) {
    // The checks below are `EXPECT_` because GoogleTest's `ASSERT_` macros need a function
    // returning void. Armour class starts at 12, so a later write of another value can be seen.
    auto* character = store_.context().insert<CampaignCharacter>();
    EXPECT_TRUE(character->setName(name));
    EXPECT_TRUE(character->setHp(hp));
    EXPECT_TRUE(character->setAc(12));
    return *character;
  }
  /// The session's participants as a new launch reads them.
  std::vector<std::shared_ptr<InitiativeParticipant>> reloaded() {
    store_.reopen();
    // The session is looked up again after the reopen instead of reusing the earlier pointer.
    // `front()` needs at least one stored session, so a test must have saved before it calls this.
    session_ = storedRecords<Session>().front();
    std::vector<std::shared_ptr<InitiativeParticipant>> participants;
    for (CDInitiativeParticipant* row : session_->initiativeParticipants())
      participants.push_back(std::make_shared<InitiativeParticipant>(*row));
    return participants;
  }

  // `store_` must stay declared before `session_`, whose initialiser inserts into it.
  ScopedStore store_;
  Session* session_ = store_.context().insert<Session>();
};

TEST_F(InitiativeParticipantTest, ComesBackFromTheStoreWithEveryValueAndAbsentNumbersAsZero) {
  // Armour class, cover, total and temporary hit points are left out here; `fillRow` writes them
  // as 0, which is what the last four checks read back.
  InitiativeParticipant made({.name = "Shade",
                              .initiative = 17,
                              .colorIndex = 4,
                              .state = true,
                              .conditions = {Condition::prone, Condition::asleep, Condition::prone},
                              .hitpoints = 9,
                              .isGrouped = true,
                              .groupCount = 3},
                             &session());
  ASSERT_NE(made.cd(), nullptr);
  // Adding the row to the session must also set the link from the row back to the session.
  EXPECT_EQ(made.cd()->session(), &session());

  const auto participants = reloaded();
  // Stops the test on a wrong count, since `front()` on an empty vector is undefined.
  ASSERT_EQ(participants.size(), 1U);
  const InitiativeParticipant& back = *participants.front();
  EXPECT_EQ(back.name(), "Shade");
  EXPECT_TRUE(back.isCustom());
  EXPECT_EQ(back.initiative(), 17);
  EXPECT_EQ(back.colorIndex(), 4);
  EXPECT_TRUE(back.state());
  EXPECT_EQ(back.hitpoints(), 9);
  EXPECT_TRUE(back.isGrouped());
  EXPECT_EQ(back.groupCount(), 3);
  // A repeated condition is one flag, read back once in the store's order.
  EXPECT_EQ(back.conditions(), (std::vector<Condition>{Condition::asleep, Condition::prone}));
  EXPECT_EQ(back.armorClass(), 0);
  EXPECT_EQ(back.totalHitpoints(), 0);
  EXPECT_EQ(back.tempHitpoints(), 0);
  EXPECT_EQ(back.cover(), 0);
}

TEST_F(InitiativeParticipantTest, EveryChangeIsWrittenThroughAndSavedAtOnce) {
  CampaignCharacter& hero = character("Mira", 20);
  // The stored name is empty, so the "Mira" expected after the reload can come only from the
  // linked character.
  InitiativeParticipant participant({.name = "", .character = &hero, .hitpoints = 20}, &session());
  participant.setInitiative(12);
  participant.setHitpoints(8);
  participant.setArmorClass(16);
  participant.setArmorClass(std::nullopt); // none leaves the row and the character alone
  participant.setTempHitpoints(5);
  participant.setTotalHitpoints(30);
  participant.setCover(2);
  participant.setColorIndex(7);
  participant.setConditions({Condition::blinded});
  participant.setConditions({Condition::charmed, Condition::stunned});
  // Nothing may be left pending after the last setter, although the test itself never saves.
  EXPECT_FALSE(store_.context().hasChanges());
  EXPECT_EQ(storedRecords<VLCDConditions>().size(), 1U); // the replaced flags record is gone

  const auto back = reloaded();
  ASSERT_EQ(back.size(), 1U);
  EXPECT_EQ(back[0]->name(), "Mira");
  EXPECT_EQ(back[0]->initiative(), 12);
  // The load takes this from the character, so 8 here shows that `setHitpoints` reached the
  // character as well as the row.
  EXPECT_EQ(back[0]->hitpoints(), 8);
  EXPECT_EQ(back[0]->armorClass(), 16);
  EXPECT_EQ(back[0]->tempHitpoints(), 5);
  EXPECT_EQ(back[0]->totalHitpoints(), 30);
  // Armour class 16 plus 5 for cover level 2. The 16 also shows that the later call with none did
  // not erase the stored number.
  EXPECT_EQ(back[0]->effectiveArmorClass(), 21);
  EXPECT_EQ(back[0]->colorIndex(), 7);
  EXPECT_EQ(back[0]->conditions(), (std::vector<Condition>{Condition::charmed, Condition::stunned}));
  ASSERT_NE(back[0]->character(), nullptr);
  EXPECT_EQ(back[0]->character()->hp(), 8);
  EXPECT_EQ(back[0]->character()->ac(), 16);
}

TEST_F(InitiativeParticipantTest, SixteenBitNumbersAreClampedAtEachEdgeNeverWrapped) {
  // Pairs a setter with the reader of the same stored field, so one loop can run every value
  // through each field.
  struct Case {
    std::string field;
    std::function<void(InitiativeParticipant&, std::int64_t)> set;
    std::function<std::int64_t(const CDInitiativeParticipant&)> stored;
  };
  const std::vector<Case> fields{
      {"hitpoints", [](auto& p, std::int64_t v) { p.setHitpoints(v); },
       [](const auto& r) { return r.hitpoints(); }},
      {"initiative", [](auto& p, std::int64_t v) { p.setInitiative(v); },
       [](const auto& r) { return r.initiative(); }},
      {"totalHP", [](auto& p, std::int64_t v) { p.setTotalHitpoints(v); },
       [](const auto& r) { return r.totalHP(); }},
      {"tempHP", [](auto& p, std::int64_t v) { p.setTempHitpoints(v); },
       [](const auto& r) { return r.tempHP(); }},
      {"armorClass", [](auto& p, std::int64_t v) { p.setArmorClass(v); },
       [](const auto& r) { return r.armorClass(); }},
  };
  // Each edge is tried exactly, one step beyond and far beyond. The step beyond tells clamping
  // from wrapping: 32768 wrapped to 16 bits would come out as −32768, not 32767.
  const std::vector<std::pair<std::int64_t, std::int64_t>> values{{32767, 32767},   {32768, 32767},
                                                                  {1000000, 32767}, {-32768, -32768},
                                                                  {-32769, -32768}, {-1000000, -32768}};
  InitiativeParticipant participant({.name = "Edge"}, &session());
  for (const auto& field : fields)
    for (const auto& [given, kept] : values) {
      field.set(participant, given);
      EXPECT_EQ(field.stored(*participant.cd()), kept) << field.field << " " << given;
    }
  // One participant is reused for all cases, so its hit points are those of the last value,
  // −1000000, after clamping.
  EXPECT_EQ(participant.hitpoints(), -32768); // the object shows what is stored
  // The constructor clamps in its own initialiser list and not through the setters, so it is
  // checked separately.
  InitiativeParticipant made({.name = "Huge", .initiative = 99999, .hitpoints = -70000}, &session());
  EXPECT_EQ(made.cd()->initiative(), 32767);
  EXPECT_EQ(made.cd()->hitpoints(), -32768);
}

// The row is built by hand to disagree with its character: it holds 33 and "stale", the character
// −1 and "Tamsin". Loading must prefer the character for both.
TEST_F(InitiativeParticipantTest, APartyCharacterTakesItsOwnHitPointsReadingMinusOneAsZero) {
  CampaignCharacter& hero = character("Tamsin", -1);
  auto* row = store_.context().insert<CDInitiativeParticipant>();
  ASSERT_TRUE(row->setPc(&hero));
  ASSERT_TRUE(row->setIsPC(true));
  ASSERT_TRUE(row->setHitpoints(33));
  ASSERT_TRUE(row->setName("stale"));
  // Starts after the setup, so that the exact comparison at the end sees only what the load logs.
  platform::foundation::LogCapture log;

  InitiativeParticipant loaded(*row);
  EXPECT_EQ(loaded.hitpoints(), 0);
  EXPECT_EQ(row->hitpoints(), 0);
  // The 0 goes to the row alone; the character keeps its −1.
  EXPECT_EQ(hero.hp(), -1);
  EXPECT_EQ(loaded.name(), "Tamsin");
  // The constructor saves the corrected row itself, without a setter being called.
  EXPECT_FALSE(store_.context().hasChanges());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"init(saved:) non monster"});
}

// No row here has its custom or character flag set, so `monsterOf` goes past its first check in
// each case. The unknown monster is the odd one: the lookup finds nothing, so the participant
// counts as custom and shows its stored name, though the log still says "std monster".
TEST_F(InitiativeParticipantTest, DisplayNameAndKindFollowTheRowsMonsterAndName) {
  struct Case {
    const char* what;
    const char* storedName;
    const char* npcText;
    bool customMonster;
    std::string name;
    bool isCustom;
    const char* logged;
  };
  const std::vector<Case> cases{
      {"own label", "Boss", "Goblin", false, "Boss", false, "init(saved:) std monster"},
      {"empty label", "", "Goblin", false, "Goblin", false, "init(saved:) std monster"},
      {"unknown monster", "Blob", "No Such Thing", false, "Blob", true, "init(saved:) std monster"},
      {"home-made", "", "", true, "Gloom Moth", false, "init(saved:) custom monster"},
  };
  for (const auto& c : cases) {
    auto* row = store_.context().insert<CDInitiativeParticipant>();
    ASSERT_TRUE(row->setName(std::string(c.storedName)));
    ASSERT_TRUE(row->setNpc(std::string(c.npcText)));
    if (c.customMonster) {
      ASSERT_TRUE(row->setCustomMonster(velmora::testing::insertMonster("Gloom Moth")));
    }
    // Created inside the loop and after the row is filled, so each case is compared with the
    // single line of its own load.
    platform::foundation::LogCapture log;
    InitiativeParticipant participant(*row);
    EXPECT_EQ(participant.name(), c.name) << c.what;
    EXPECT_EQ(participant.isCustom(), c.isCustom) << c.what;
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged}) << c.what;
  }
  auto* deleted = store_.context().insert<CDInitiativeParticipant>();
  // Built while the row still exists and deleted afterwards. With no character, no monster and no
  // live row, `name()` has only "ERR" left.
  InitiativeParticipant orphan(*deleted);
  ASSERT_TRUE(store_.context().deleteObject(deleted));
  EXPECT_EQ(orphan.name(), "ERR");
}

TEST_F(InitiativeParticipantTest, EffectiveArmorClassAddsTheCoverBonus) {
  struct Case {
    std::optional<std::int64_t> armorClass;
    std::optional<std::int64_t> cover;
    std::int64_t effective;
  };
  // Covers both bonus levels, a level above them, level 0 and absent numbers. None with cover 2
  // gives 5, because absent armour class counts as 0; level 3 adds nothing, so 15 stays 15.
  const std::vector<Case> cases{{15, 1, 17},
                                {15, 2, 20},
                                {std::nullopt, 2, 5},
                                {15, 3, 15},
                                {15, std::nullopt, 15},
                                {std::nullopt, std::nullopt, 0},
                                {12, 0, 12}};
  for (const auto& c : cases) {
    // With no session the row is still created, but it is neither attached nor saved; the sum
    // needs only the object's members.
    InitiativeParticipant participant({.name = "AC", .armorClass = c.armorClass, .cover = c.cover}, nullptr);
    EXPECT_EQ(participant.effectiveArmorClass(), c.effective)
        << c.armorClass.value_or(-1) << "/" << c.cover.value_or(-1);
  }
}

// All four display the name "Rook", the character's entry through its character and the others
// through their label, so kind alone decides the unequal results.
TEST_F(InitiativeParticipantTest, EqualityComparesKindAndDisplayName) {
  CampaignCharacter& hero = character("Rook", 10);
  InitiativeParticipant first({.name = "Rook"}, nullptr);
  InitiativeParticipant second({.name = "Rook"}, nullptr);
  InitiativeParticipant pc({.name = "", .character = &hero}, nullptr);
  InitiativeParticipant monster({.name = "Rook", .npc = builtInNpc(quorin::DnDMonster::goblin)}, nullptr);
  EXPECT_TRUE(first == second);
  EXPECT_FALSE(first == pc);
  EXPECT_FALSE(first == monster);
  EXPECT_NE(first.cd(), second.cd()); // the tracker tells them apart by row
}

TEST_F(InitiativeParticipantTest, StoredCopiesAreMadeOnlyWhereAsked) {
  InitiativeParticipant goblin({.name = "", .npc = builtInNpc(quorin::DnDMonster::goblin), .hitpoints = 7},
                               &session());
  const auto rowsBefore = storedRecords<CDInitiativeParticipant>().size();
  // The full constructor has already made this participant's row, so the call must return null and
  // leave the row count as it was.
  EXPECT_EQ(goblin.createStoredRow(), nullptr);
  EXPECT_EQ(storedRecords<CDInitiativeParticipant>().size(), rowsBefore);

  CDInitiativeParticipant& copy = goblin.makeStored();
  // The goblin was given an empty name; the copy stores the resolved display name instead.
  EXPECT_EQ(copy.name(), "Goblin");
  EXPECT_EQ(copy.npc(), "Goblin");
  EXPECT_EQ(copy.hitpoints(), 7);
  EXPECT_EQ(copy.session(), nullptr);
  EXPECT_TRUE(store_.context().hasChanges()); // not saved
}

TEST_F(InitiativeParticipantTest, HitPointsComeFromTheMonsterThroughTheRandomSource) {
  InitiativeParticipant goblin({.name = "", .npc = builtInNpc(quorin::DnDMonster::goblin)}, &session());
  goblin.useAverageHitPoints();
  EXPECT_EQ(goblin.hitpoints(), 7);
  EXPECT_EQ(goblin.cd()->totalHP(), 7);

  // Two sources with one seed yield the same sequence, so the second roll must repeat the first.
  // The exact number is left open and only its bounds are checked.
  platform::foundation::SeededRandomSource first(42);
  platform::foundation::SeededRandomSource again(42);
  goblin.rollHitPoints(first);
  const std::int64_t rolled = goblin.hitpoints();
  EXPECT_GE(rolled, 2);
  EXPECT_LE(rolled, 12);
  EXPECT_EQ(goblin.totalHitpoints(), rolled);
  EXPECT_EQ(goblin.cd()->hitpoints(), rolled);
  goblin.rollHitPoints(again);
  EXPECT_EQ(goblin.hitpoints(), rolled);

  // Without a monster both calls return early, so the 3 given at the start must survive.
  InitiativeParticipant custom({.name = "Nobody", .hitpoints = 3}, &session());
  custom.rollHitPoints(first);
  custom.useAverageHitPoints();
  EXPECT_EQ(custom.hitpoints(), 3);
}

TEST_F(InitiativeParticipantTest, ANewCustomParticipantIsABlankRowOfTheSessionWithItsTurnToTake) {
  // A fixed seed makes the colour repeatable, yet the test relies only on its being non-negative
  // and on its surviving the reload.
  platform::foundation::SeededRandomSource random(7);
  const auto blank = InitiativeParticipant::newCustomParticipant(session(), random);
  EXPECT_TRUE(blank->isCustom());
  EXPECT_TRUE(blank->state());
  EXPECT_EQ(blank->name(), "");
  EXPECT_EQ(blank->groupCount(), 1);
  EXPECT_GE(blank->colorIndex(), 0);
  EXPECT_FALSE(store_.context().hasChanges());
  const auto back = reloaded();
  ASSERT_EQ(back.size(), 1U);
  EXPECT_TRUE(back[0]->state());
  // `blank` is still usable after the store is reopened because `colorIndex()` reads the object's
  // own member and not the row.
  EXPECT_EQ(back[0]->colorIndex(), blank->colorIndex());
}

} // namespace
