/*
 * Runs the combat against a real scoped store, checking both the list in memory and what the
 * stored rows hold. Most tests first create rows through the fixture, then build a combat that
 * reads them from the session, and a relaunch reopens the store to show what was really saved.
 * Where dice matter, scripted faces are handed out in a fixed order, so a change in the order of
 * draws shows up as wrong numbers.
 */
#include "app/services/initiative/initiative_combat.h"

#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::CampaignCharacter;
using velmora::CDInitiativeParticipant;
using velmora::CoreDataStack;
using velmora::InitiativeCombat;
using velmora::InitiativeParticipant;
using velmora::InitiativeParticipantPtr;
using velmora::Session;
using velmora::testing::ScopedStore;
using velmora::testing::ScriptedFaces;
using velmora::testing::storedRecords;

using velmora::testing::namesOf;

// Holds one store and one session per test. `add` writes through the session rather than to a
// combat, so rows have to be added before the combat is built, or a reload is needed to see them.
class InitiativeCombatTest : public ::testing::Test {
protected:
  // Constructing the participant with a session is enough to store its row, so tests may drop the
  // returned pointer and still find the row in the combat.
  InitiativeParticipantPtr add(const std::string& name, std::int64_t initiative, bool state = true) {
    return std::make_shared<InitiativeParticipant>(
        InitiativeParticipant::Fields{
            .name = name, .initiative = initiative, .state = state, .hitpoints = 10},
        session_);
  }
  /// A new launch: the store reopened and the combat read back.
  InitiativeCombat relaunched() {
    // The session is looked up again after reopening, and `front()` relies on the fixture's
    // session having been saved. Pointers taken before this call belong to the earlier launch and
    // should not be used afterwards.
    store_.reopen();
    session_ = storedRecords<Session>().front();
    return InitiativeCombat(session_);
  }

  ScopedStore store_;
  // Must stay below `store_`: members are initialised in order of declaration, and this one needs
  // the store's context.
  Session* session_ = store_.context().insert<Session>();
};

TEST_F(InitiativeCombatTest, TrackerOrderPutsRowsToActFirstThenInitiativeThenName) {
  struct Case {
    const char* name;
    std::int64_t initiative;
    bool state;
  };
  // Wolf leads with 18, the four rows at 15 are settled by name, and Ogre with 3 still comes
  // before Archer with 20, who has finished.
  const std::vector<Case> rows{{"goblin", 15, true}, {"Goblin", 15, true}, {"Bandit", 15, true},
                               {"Zombie", 15, true}, {"Ogre", 3, true},    {"Archer", 20, false},
                               {"Wolf", 18, true}};
  for (const auto& row : rows)
    add(row.name, row.initiative, row.state);
  InitiativeCombat combat(session_);
  // Case-sensitive code-point order: capitals before small letters.
  EXPECT_EQ(namesOf(combat.participants()),
            (std::vector<std::string>{"Wolf", "Bandit", "Goblin", "Zombie", "goblin", "Ogre", "Archer"}));

  EXPECT_FALSE(combat.toggleFinished(1)); // Bandit is done: below everyone still to act
  EXPECT_EQ(namesOf(combat.participants()),
            (std::vector<std::string>{"Wolf", "Goblin", "Zombie", "goblin", "Ogre", "Archer", "Bandit"}));
  // Archer sits at index 5 after Bandit sank below it, and its 20 takes it to the top. Index 0 is
  // then Archer itself, so the second call marks a row that is already to act.
  combat.markToAct(5); // Archer back up; marking one to act never finishes it
  combat.markToAct(0);
  EXPECT_EQ(namesOf(combat.participants()).front(), "Archer");
}

TEST_F(InitiativeCombatTest, FullTiesKeepTheirPreviousOrder) {
  std::vector<InitiativeParticipantPtr> list{add("Twin", 9), add("Twin", 9), add("Twin", 9)};
  const std::vector<InitiativeParticipantPtr> before = list;
  velmora::sortInTrackerOrder(list);
  // Compares pointers, not names, since three equal names could not show a swap.
  EXPECT_EQ(list, before);
}

TEST_F(InitiativeCombatTest, ARoundEndsWhenTheLastRowFinishesAndTheNextAddsSixSeconds) {
  add("A", 20);
  add("B", 10);
  add("C", 5);
  InitiativeCombat combat(session_);
  // Index 0 works three times because a finished row sinks and the next one to act moves up into
  // its place.
  EXPECT_FALSE(combat.toggleFinished(0));
  EXPECT_FALSE(combat.toggleFinished(0));
  EXPECT_TRUE(combat.toggleFinished(0)); // nobody left: ask about the next round
  EXPECT_EQ(combat.combatTime(), 0);

  for (int round = 0; round < 3; ++round)
    combat.startNewRound();
  EXPECT_EQ(namesOf(combat.participants()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(combat.anyToAct());
  EXPECT_EQ(velmora::readableTime(combat.combatTime()), "18s");
  // Ten more rounds add 60 seconds to the 18, giving 78, or "1m 18s", so both ways of starting a
  // round advance the same clock.
  for (int round = 0; round < 10; ++round)
    combat.startNewRoundFromStore();
  EXPECT_EQ(velmora::readableTime(combat.combatTime()), "1m 18s");

  // The time and the states are read from the reopened store, so they pass only if the rounds were
  // saved and not just held in memory.
  InitiativeCombat back = relaunched();
  EXPECT_EQ(back.combatTime(), 78);
  for (const auto& participant : back.participants())
    EXPECT_TRUE(participant->state()) << participant->name();
}

TEST_F(InitiativeCombatTest, ReadableTimeSplitsMinutesFromSeconds) {
  // 59 and 60 sit on either side of the change in format. 32767 is the largest time the clock can
  // hold: 546 minutes make 32760 seconds, with 7 left over.
  const std::vector<std::pair<std::int64_t, std::string>> cases{
      {0, "0s"}, {45, "45s"}, {59, "59s"}, {60, "1m 0s"}, {96, "1m 36s"}, {125, "2m 5s"}, {32767, "546m 7s"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(velmora::readableTime(seconds), text);
}

TEST_F(InitiativeCombatTest, CombatTimeIsClampedAtEachEdgeOfTheStore) {
  InitiativeCombat combat(session_);
  // Pairs the last value that fits with the first that does not, at both ends, so wrapping to the
  // other sign would be caught.
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
      {32767, 32767}, {32768, 32767}, {100000, 32767}, {-32768, -32768}, {-32769, -32768}};
  for (const auto& [given, kept] : cases) {
    combat.setCombatTime(given);
    EXPECT_EQ(session_->time(), kept) << given;
  }
  // 32765 plus 6 is 32771, which is cut to 32767; another round leaves it there.
  combat.setCombatTime(32765);
  combat.startNewRound(); // past the limit the clock stops at it
  EXPECT_EQ(session_->time(), 32767);
  combat.startNewRound();
  EXPECT_EQ(session_->time(), 32767);
}

TEST_F(InitiativeCombatTest, RequestsActOnTheirOwnRowWhenTwoRowsShareAName) {
  const auto first = add("Goblin 1", 12);
  const auto second = add("Goblin 1", 12);
  add("Ogre", 5);
  InitiativeCombat combat(session_);
  // A reference to the combat's own list, so it follows later changes. It can still be indexed
  // after `finishTurn` below, because others are left to act and the list is not re-sorted.
  const auto& rows = combat.participants();
  // `second` is not the object in the list, since the combat built its own participants. The match
  // therefore comes from the shared stored row, and index 1 shows that the twin at 0 was not taken
  // for it.
  const std::size_t secondRow = *combat.indexOf(*second);
  ASSERT_EQ(secondRow, 1U);
  ASSERT_EQ(*combat.indexOf(*first), 0U);

  EXPECT_EQ(combat.previousIndex(*rows[secondRow]), 0U);
  EXPECT_EQ(combat.previousIndex(*rows[0]), std::nullopt);
  const auto end = combat.finishTurn(*rows[secondRow]);
  EXPECT_EQ(end.next, 2U);
  EXPECT_FALSE(rows[secondRow]->cd()->state());
  EXPECT_TRUE(first->cd()->state());

  // Taken before the removal so that the deletion can be checked on the stored row itself.
  CDInitiativeParticipant* secondStored = second->cd();
  combat.remove(*second);
  EXPECT_TRUE(secondStored->isDeleted());
  EXPECT_FALSE(first->cd()->isDeleted());
  EXPECT_EQ(namesOf(combat.participants()), (std::vector<std::string>{"Goblin 1", "Ogre"}));
}

TEST_F(InitiativeCombatTest, ARemovalIsStoredAtOnce) {
  add("Stays", 12);
  const auto leaving = add("Leaves", 8);
  InitiativeCombat combat(session_);
  combat.remove(*leaving);
  // Nothing pending in the context means the removal was committed by the call itself, without a
  // later save from outside.
  EXPECT_FALSE(store_.context().hasChanges());
  EXPECT_EQ(namesOf(relaunched().participants()), std::vector<std::string>{"Stays"});
}

TEST_F(InitiativeCombatTest, FinishingTheLastRowToActEndsTheRoundAndTheLastRowOpensNothing) {
  add("A", 20);
  add("B", 10, false);
  const auto last = add("C", 5);
  InitiativeCombat combat(session_);
  // Rows still to act come first, so C is not the last row.
  EXPECT_EQ(namesOf(combat.participants()), (std::vector<std::string>{"A", "C", "B"}));
  // C at index 1 leads to index 2, which is B, although B has already finished: the next row is
  // chosen by position, not by state. The round goes on because A is still to act.
  const auto end = combat.finishTurn(*last);
  EXPECT_EQ(end.next, 2U);
  EXPECT_FALSE(end.roundOver);
  // A is still at index 0, as the previous finish did not re-sort. It was the last one to act, so
  // the round ends and no row opens.
  const auto over = combat.finishTurn(*combat.participants()[0]);
  EXPECT_TRUE(over.roundOver);
  EXPECT_EQ(over.next, std::nullopt);
}

TEST_F(InitiativeCombatTest, DamageTakesTemporaryHitPointsFirstAndHasNoLowerBound) {
  // Set before the combat is built, so the temporary points reach it through the stored row.
  add("Target", 10)->setTempHitpoints(5);
  InitiativeCombat combat(session_);
  const InitiativeParticipantPtr target = combat.participants()[0];
  combat.applyDamage(3, 0);
  EXPECT_EQ(target->hitpoints(), 10);
  EXPECT_EQ(target->tempHitpoints(), 2);
  // The 2 temporary points left after the first hit are used up, and the other 10 take the current
  // ones from 10 to exactly 0.
  combat.applyDamage(12, 0);
  combat.applyDamage(12, 7); // outside the list: nothing
  EXPECT_EQ(target->hitpoints(), 0);
  EXPECT_EQ(target->tempHitpoints(), 0);
  EXPECT_EQ(target->cd()->tempHP(), 0);
  combat.applyDamage(4, 0);
  EXPECT_EQ(target->hitpoints(), -4);
  EXPECT_EQ(target->cd()->hitpoints(), -4);
}

TEST_F(InitiativeCombatTest, RolledInitiativesAddEachKindsModifier) {
  auto* hero = store_.context().insert<CampaignCharacter>();
  ASSERT_TRUE(hero->setName("Hero"));
  ASSERT_TRUE(hero->setInitiative(-3));
  std::make_shared<InitiativeParticipant>(InitiativeParticipant::Fields{.name = "", .character = hero},
                                          session_);
  auto zombie = std::make_shared<velmora::UVLMonster>(); // dexterity 6: modifier −2
  zombie->monster = quorin::DnDMonster::zombie;
  std::make_shared<InitiativeParticipant>(InitiativeParticipant::Fields{.name = "", .npc = zombie}, session_);
  add("Trap", 0);
  InitiativeCombat combat(session_);
  // Read before rolling, since `rollInitiatives` re-sorts and the list would no longer show which
  // row received which face.
  const std::vector<std::string> order = namesOf(combat.participants());
  // The faces go to the rows in list order.
  std::vector<std::int64_t> faces{2, 2, 1};
  ScriptedFaces dice({faces.begin(), faces.end()});
  std::map<std::string, std::int64_t> faceOf;
  for (std::size_t i = 0; i < order.size(); ++i)
    faceOf[order[i]] = faces[i];
  combat.rollInitiatives(dice);

  const std::map<std::string, std::int64_t> bonus{{"Hero", -3}, {"Zombie", -2}, {"Trap", 0}};
  for (const auto& participant : combat.participants()) {
    const std::int64_t raw = faceOf[participant->name()] + bonus.at(participant->name());
    const std::int64_t expected = participant->character() != nullptr ? std::max<std::int64_t>(1, raw) : raw;
    EXPECT_EQ(participant->initiative(), expected) << participant->name();
    EXPECT_EQ(participant->cd()->initiative(), expected) << participant->name();
  }
}

TEST_F(InitiativeCombatTest, ClearingRemovesEveryRowAndResetsTheTime) {
  add("A", 1);
  add("B", 2);
  InitiativeCombat combat(session_);
  combat.setCombatTime(42);
  combat.clear();
  // The list and the store are checked separately, since emptying one would not prove the other
  // empty.
  EXPECT_TRUE(combat.participants().empty());
  EXPECT_TRUE(storedRecords<CDInitiativeParticipant>().empty());
  EXPECT_EQ(relaunched().combatTime(), 0);
}

TEST_F(InitiativeCombatTest, APartyCharacterJoinsTheFrayOnlyOnce) {
  auto* hero = store_.context().insert<CampaignCharacter>();
  ASSERT_TRUE(hero->setName("Mira"));
  ASSERT_TRUE(hero->setInitiative(-3));
  ASSERT_TRUE(hero->setHp(14));
  ASSERT_TRUE(hero->setAc(15));
  ASSERT_TRUE(hero->setColorIndex(6));
  auto* unnamed = store_.context().insert<CampaignCharacter>();
  InitiativeCombat combat(session_);
  // The first face goes to Mira: 1 with a bonus of -3 gives -2.
  ScriptedFaces dice({1, 9, 9});
  const auto mira = combat.addCharacter(*hero, dice);
  ASSERT_NE(mira, nullptr);
  EXPECT_EQ(mira->initiative(), -2); // d20 plus the bonus, not bounded when added
  EXPECT_EQ(mira->hitpoints(), 14);
  EXPECT_EQ(mira->armorClass(), 15);
  EXPECT_EQ(mira->colorIndex(), 6);
  EXPECT_EQ(combat.addCharacter(*hero, dice), nullptr);
  EXPECT_EQ(combat.rowNamed("Mira"), 0U);

  // Mira is refused by name, so 1 counts just the newcomer, and the list grows to two rows.
  EXPECT_EQ(combat.addParty({hero, unnamed}, dice), 1U); // the unnamed one, as "error"
  EXPECT_EQ(combat.participants().size(), 2U);
  EXPECT_EQ(mira->cd()->session(), session_);
  EXPECT_EQ(combat.addParty({hero}, dice), 0U);
}

TEST_F(InitiativeCombatTest, APartyCharacterWithoutArmorClassOrHitPointsJoinsWithNone) {
  auto* hero = store_.context().insert<CampaignCharacter>();
  ASSERT_TRUE(hero->setName("Ilya"));
  // -1 stands for a value that was not entered. It turns into 0 hit points but into no armour
  // class at all, so the two must be checked differently.
  ASSERT_TRUE(hero->setHp(-1)); // never entered
  ASSERT_TRUE(hero->setAc(-1));
  InitiativeCombat combat(session_);
  ScriptedFaces dice({10});
  const auto ilya = combat.addCharacter(*hero, dice);
  ASSERT_NE(ilya, nullptr);
  EXPECT_EQ(ilya->hitpoints(), 0);
  EXPECT_EQ(ilya->armorClass(), std::nullopt);
}

TEST_F(InitiativeCombatTest, MonstersJoinGroupedOrOneRowEach) {
  auto goblin = std::make_shared<velmora::UVLMonster>();
  goblin->monster = quorin::DnDMonster::goblin;
  InitiativeCombat combat(session_);
  combat.addMonsters(goblin, 3, true, InitiativeCombat::HitPoints::average);
  ASSERT_EQ(combat.participants().size(), 1U);
  const auto& group = *combat.participants()[0];
  EXPECT_EQ(group.name(), "(3) Goblin");
  EXPECT_EQ(group.groupCount(), 3);
  // A group of three keeps the 7 hit points of one creature, not 21.
  EXPECT_EQ(group.hitpoints(), 7);
  EXPECT_EQ(group.totalHitpoints(), 7);
  EXPECT_EQ(group.armorClass(), 15);

  // Colour first, then per row its d20 and its two hit dice.
  ScriptedFaces dice({4, 11, 1, 1, 12, 6, 6});
  combat.addMonsters(goblin, 2, false, InitiativeCombat::HitPoints::roll, dice);
  // A count of 0 returns before drawing a die or adding a row, so the list stays at one group and
  // two single goblins.
  combat.addMonsters(goblin, 0, false, InitiativeCombat::HitPoints::roll, dice);
  ASSERT_EQ(combat.participants().size(), 3U);
  const auto first = combat.rowNamed("Goblin 1");
  const auto second = combat.rowNamed("Goblin 2");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(combat.participants()[*first]->hitpoints(), 2);
  EXPECT_EQ(combat.participants()[*second]->hitpoints(), 12);
  EXPECT_EQ(combat.participants()[*second]->cd()->totalHP(), 12);
  EXPECT_EQ(combat.participants()[*first]->colorIndex(), combat.participants()[*second]->colorIndex());
}

TEST_F(InitiativeCombatTest, EachActionOnTheWholeCombatIsOneSave) {
  auto goblin = std::make_shared<velmora::UVLMonster>();
  goblin->monster = quorin::DnDMonster::goblin;
  for (int index = 0; index < 20; ++index)
    add("Bandit " + std::to_string(index), index, false);
  // Saves the setup first, and the observer is installed after it, so the counts below cover the
  // actions alone.
  ASSERT_TRUE(CoreDataStack::saveContext());
  InitiativeCombat combat(session_);
  combat.participants()[0]->setTempHitpoints(5);
  int saves = 0;
  velmora::setSaveObserver([&saves] { ++saves; });
  struct Case {
    const char* action;
    std::function<void()> run;
  };
  // The cases run in this order on one combat, each starting from what the one before left.
  // Clearing has to stay last, as the final check expects an empty tracker.
  const Case cases[] = {
      {"a new round", [&] { combat.startNewRound(); }},
      {"a new round from the store", [&] { combat.startNewRoundFromStore(); }},
      {"an initiative roll", [&] { combat.rollInitiatives(); }},
      {"damage through temporary hit points", [&] { combat.applyDamage(8, 0); }},
      {"300 goblins, one row each",
       [&] { combat.addMonsters(goblin, 300, false, InitiativeCombat::HitPoints::average); }},
      {"300 goblins, grouped",
       [&] { combat.addMonsters(goblin, 300, true, InitiativeCombat::HitPoints::roll); }},
      {"clearing", [&] { combat.clear(); }},
  };
  for (const Case& c : cases) {
    saves = 0;
    c.run();
    // Exactly one save matters in both directions: more would mean that rows or nested edits save
    // on their own, none that the action was not stored.
    EXPECT_EQ(saves, 1) << c.action;
    EXPECT_FALSE(store_.context().hasChanges()) << c.action;
  }
  // The observer refers to the local counter, so it has to be taken out before the test ends and
  // that counter is gone.
  velmora::setSaveObserver(nullptr);
  EXPECT_TRUE(relaunched().participants().empty());
}

TEST_F(InitiativeCombatTest, RollingAnEncounterIntoTheFrayLeavesTheEncounterAsItWas) {
  auto goblin = std::make_shared<velmora::UVLMonster>();
  goblin->monster = quorin::DnDMonster::goblin;
  auto* encounter = store_.context().insert<velmora::CustomPEncounter>();
  for (const char* name : {"Scout", "Brute"}) {
    // Built without a session and attached to the encounter through its stored row, so these two
    // belong to the encounter and not to the tracker.
    InitiativeParticipant member({.name = name, .npc = goblin, .hitpoints = 7, .totalHitpoints = 7}, nullptr);
    ASSERT_TRUE(encounter->addToParticipants(member.cd()));
  }
  ASSERT_TRUE(CoreDataStack::saveContext());
  InitiativeCombat combat(session_);
  // Two dice per goblin make 12 and 10. The results are sorted before comparing, so the test does
  // not depend on which member is copied first.
  ScriptedFaces dice({6, 6, 5, 5});
  combat.addEncounter(*encounter, InitiativeCombat::HitPoints::roll, dice);

  ASSERT_EQ(combat.participants().size(), 2U);
  std::vector<std::int64_t> rolled;
  for (const auto& row : combat.participants()) {
    rolled.push_back(row->hitpoints());
    EXPECT_EQ(row->cd()->session(), session_);
    // The copy joins the session without staying tied to the encounter.
    EXPECT_EQ(row->cd()->encounter(), nullptr);
  }
  std::ranges::sort(rolled);
  EXPECT_EQ(rolled, (std::vector<std::int64_t>{10, 12}));
  // The encounter's own rows still show 7 for current and total hit points, which proves that the
  // rolls went to the copies.
  for (const CDInitiativeParticipant* own : encounter->participants()) {
    EXPECT_EQ(own->hitpoints(), 7) << *own->name();
    EXPECT_EQ(own->totalHP(), 7) << *own->name();
  }
  EXPECT_FALSE(store_.context().hasChanges());
}

} // namespace
