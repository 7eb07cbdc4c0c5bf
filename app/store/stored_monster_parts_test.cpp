/*
 * Runs the writers of a monster's and a race's parts against a scoped store, checking both the
 * values read back through the owner and the number of records in the store. The counts show what
 * the owner's relations cannot: a replaced record that was unlinked but not deleted, or one left
 * over from a refused call. Two tests reopen the store to tell saved data from changes that exist
 * only in the context, one after a save and one without it.
 */
#include "app/store/stored_monster_parts.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/damage_roll.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDDamageTypes;
using quorin::DnDMonsterAttackShape;
using quorin::DnDMonsterAttackType;
using quorin::DnDSizes;
using quorin::VLDice;
using quorin::VLDiceRoll;
using quorin::VLMonsterAction;
using quorin::VLMonsterAttack;
using quorin::VLMonsterAttribute;
using velmora::testing::damageRoll;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;

// The text is derived from the name, so "Claw" carries "Claw text" and a mix-up of the two fields
// shows. The empty optional is what makes this an action without an attack.
VLMonsterAction plainAction(const std::string& name) {
  return VLMonsterAction(name, name + " text", std::nullopt);
}

// Only the to-hit varies and the other numbers are small, so a refusal can come from that value
// alone. The damage roll is there so that a half-made action would also leave damage and dice
// records to count.
VLMonsterAction biteWithToHit(std::int64_t toHit) {
  return VLMonsterAction(
      "Bite", "",
      VLMonsterAttack(DnDMonsterAttackType::melee, toHit, "5 ft.", "", DnDMonsterAttackShape::singleTarget,
                      {damageRoll(2, 6, DnDDamageTypes::piercing, 3, 10)}, "The target is grappled."));
}

std::vector<std::string> sortedActionNames(const std::vector<CustomPMonsterAction*>& actions) {
  std::vector<std::string> names;
  for (const auto* action : actions)
    names.push_back(action->name().value_or("<none>"));
  std::sort(names.begin(), names.end()); // the relation is unordered
  return names;
}

struct SizesCase {
  std::vector<DnDSizes> sizes;
  std::array<bool, 6> flags; // tiny, small, medium, large, huge, gargantuan
};

// The order must match `SizesCase::flags`, since the two arrays are compared position by position.
std::array<bool, 6> flagsOf(const VLCDFilterSize& record) {
  return {record.tiny(), record.small(), record.medium(), record.large(), record.huge(), record.gargantuan()};
}

TEST(StoredMonsterParts, SizesSetOneFlagPerListedSizeAndReplaceTheOldRecord) {
  // The same two owners go through all the cases in turn, so a flag kept from the case before
  // would show: after tiny and gargantuan, the next case expects only small and large. It lists
  // large twice, which sets the flag once. The empty list still has to leave a record, with no
  // flag set.
  const std::vector<SizesCase> cases{
      {{}, {false, false, false, false, false, false}},
      {{DnDSizes::medium}, {false, false, true, false, false, false}},
      {{DnDSizes::tiny, DnDSizes::gargantuan}, {true, false, false, false, false, true}},
      {{DnDSizes::large, DnDSizes::large, DnDSizes::small}, {false, true, false, true, false, false}},
      {{DnDSizes::tiny, DnDSizes::small, DnDSizes::medium, DnDSizes::large, DnDSizes::huge,
        DnDSizes::gargantuan},
       {true, true, true, true, true, true}},
  };
  ScopedStore store;
  auto* monster = store.context().insert<CustomPMonster>();
  auto* race = store.context().insert<CustomPRace>();
  for (const SizesCase& sizes : cases) {
    ASSERT_TRUE(setStoredSizes(sizes.sizes, *monster));
    ASSERT_TRUE(setStoredSizes(sizes.sizes, *race));
    ASSERT_NE(monster->sizes(), nullptr);
    EXPECT_EQ(flagsOf(*monster->sizes()), sizes.flags);
    EXPECT_EQ(flagsOf(*race->sizes()), sizes.flags);
    EXPECT_EQ(storedCount<VLCDFilterSize>(), 2u); // one per owner; earlier ones are gone
  }
}

TEST(StoredMonsterParts, HitDiceKeepTheDefaultBaseWhenNoneIsGivenAndCanBeRemoved) {
  ScopedStore store;
  auto* monster = store.context().insert<CustomPMonster>();
  // This extra dice record belongs to no monster and serves to read the default base. It stays in
  // the store, so the count below is taken after it and serves as the baseline.
  const auto defaultBase = store.context().insert<VLCDDice>()->base();
  const auto diceRecords = storedCount<VLCDDice>();

  VLDice withBase(4, 8, -2);
  ASSERT_TRUE(setStoredHitDice(&withBase, *monster));
  EXPECT_EQ(monster->hpDice()->num(), 4);
  EXPECT_EQ(monster->hpDice()->type(), 8);
  EXPECT_EQ(monster->hpDice()->base(), -2);

  // The dice replaced here had a base of -2, so the check against the default also shows that the
  // old base is not carried over.
  VLDice withoutBase(3, 10);
  ASSERT_TRUE(setStoredHitDice(&withoutBase, *monster));
  EXPECT_EQ(monster->hpDice()->num(), 3);
  EXPECT_EQ(monster->hpDice()->base(), defaultBase);
  // Two hit dice have been set by now, yet only one record is added to the baseline: the first was
  // deleted when the second replaced it.
  EXPECT_EQ(storedCount<VLCDDice>(), diceRecords + 1);

  ASSERT_TRUE(setStoredHitDice(nullptr, *monster));
  EXPECT_EQ(monster->hpDice(), nullptr);
  EXPECT_EQ(storedCount<VLCDDice>(), diceRecords);
}

TEST(StoredMonsterParts, SpeedsAndScoresGoToTheirFieldsInOrder) {
  ScopedStore store;
  auto* monster = store.context().insert<CustomPMonster>();
  // The six values differ from each other within each list, so two swapped fields cannot pass
  // unnoticed.
  ASSERT_TRUE(setStoredMovement({30, 20, 60, 1, 10, 40}, *monster));
  ASSERT_TRUE(setStoredStats({18, 14, 16, 3, 12, 7}, *monster));
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Reopening after the save makes the checks read what reached the store. The monster is fetched
  // again rather than used through the old pointer.
  store.reopen();

  auto* stored =
      store.context().fetch<CustomPMonster>(platform::store::FetchRequest{"CustomPMonster"})->front();
  const VLCDMovement& movement = *stored->movement();
  EXPECT_EQ((std::array<std::int64_t, 6>{movement.speed(), movement.climb(), movement.fly(), movement.hover(),
                                         movement.burrow(), movement.swim()}),
            (std::array<std::int64_t, 6>{30, 20, 60, 1, 10, 40}));
  const VLCDStats& stats = *stored->stats();
  EXPECT_EQ((std::array<std::int64_t, 6>{stats.str(), stats.dex(), stats.con(), stats.int_(), stats.wis(),
                                         stats.chr()}),
            (std::array<std::int64_t, 6>{18, 14, 16, 3, 12, 7}));
}

TEST(StoredMonsterParts, TraitsAndTheFourActionListsReplaceOnlyTheirOwnMembers) {
  ScopedStore store;
  auto* monster = store.context().insert<CustomPMonster>();
  // All five lists are filled first, then three are replaced. Legendary and bonus actions are not
  // touched again, so they show whether a writer reaches into a list that is not its own.
  ASSERT_TRUE(setStoredTraits({{"Keen Smell", "Advantage"}, {"Pack Tactics", "Allies"}}, *monster));
  ASSERT_TRUE(setStoredActions({plainAction("Claw"), plainAction("Multiattack")}, *monster));
  ASSERT_TRUE(setStoredLegendaryActions({plainAction("Detect")}, *monster));
  ASSERT_TRUE(setStoredReactions({plainAction("Parry")}, *monster));
  ASSERT_TRUE(setStoredBonusActions({plainAction("Dash")}, *monster));

  ASSERT_TRUE(setStoredActions({plainAction("Bite")}, *monster));
  ASSERT_TRUE(setStoredTraits({{"Amphibious", "Breathes"}}, *monster));
  ASSERT_TRUE(setStoredReactions({}, *monster));

  EXPECT_EQ(sortedActionNames(monster->monsterTraits()), std::vector<std::string>{"Amphibious"});
  EXPECT_EQ(sortedActionNames(monster->actions()), std::vector<std::string>{"Bite"});
  EXPECT_EQ(sortedActionNames(monster->legendaryActions()), std::vector<std::string>{"Detect"});
  EXPECT_TRUE(monster->reactions().empty());
  EXPECT_EQ(sortedActionNames(monster->bonusActions()), std::vector<std::string>{"Dash"});
  // Nine records were made, seven in the first round and two in the second. Two traits, two
  // actions and one reaction were replaced or cleared, which leaves 9 - 5 = 4.
  EXPECT_EQ(storedCount<CustomPMonsterAction>(), 4u); // the replaced ones are deleted, not unlinked
  // Traits and actions share one record class, so the type text is what tells them apart.
  EXPECT_EQ(monster->monsterTraits().front()->type(), "trait");
  EXPECT_EQ(monster->monsterTraits().front()->actionDescription(), "Breathes");
  EXPECT_EQ(monster->legendaryActions().front()->type(), "action");
}

TEST(StoredMonsterParts, ActionWithoutAttackStoresOnlyItsNameAndText) {
  ScopedStore store;
  auto* action = makeStoredAction(plainAction("Multiattack")).value();
  EXPECT_EQ(action->type(), "action");
  EXPECT_EQ(action->name(), "Multiattack");
  EXPECT_EQ(action->actionDescription(), "Multiattack text");
  EXPECT_EQ(action->attackType(), std::nullopt);
  EXPECT_EQ(action->targetType(), std::nullopt);
  EXPECT_TRUE(action->damageDice().empty());
  EXPECT_EQ(action->monsterA(), nullptr); // linked to nothing
}

TEST(StoredMonsterParts, AttackStoresItsLineAndEveryDamageRoll) {
  ScopedStore store;
  // The first roll gives neither base nor standard damage and the second gives both, so one action
  // covers both forms. The to-hit of -1 checks that a negative bonus is kept.
  const VLMonsterAction breath("Fire Breath", "",
                               VLMonsterAttack(DnDMonsterAttackType::ranged, -1, "", "30/60 ft.",
                                               DnDMonsterAttackShape::multiTarget,
                                               {damageRoll(2, 6, DnDDamageTypes::fire),
                                                damageRoll(1, 4, DnDDamageTypes::piercing, 2, 4)},
                                               "DC 13 Dexterity saving throw."));
  auto* action = makeStoredAction(breath).value();
  EXPECT_EQ(action->attackType(), DnDMonsterAttackType(DnDMonsterAttackType::ranged).proper());
  EXPECT_EQ(action->toHit(), -1);
  EXPECT_EQ(action->range(), "30/60 ft.");
  // The empty reach is stored as an empty text, not as a missing value.
  EXPECT_EQ(action->reach(), "");
  EXPECT_EQ(action->targetType(), "multi target");
  EXPECT_EQ(action->additionalDescription(), "DC 13 Dexterity saving throw.");

  struct Damage {
    std::optional<std::string> type;
    std::int64_t standard, num, faces, base;
    bool operator==(const Damage&) const = default;
  };
  std::vector<Damage> stored;
  for (const auto* damage : action->damageDice())
    stored.push_back({damage->damageType(), damage->standardDamage(), damage->dice()->num(),
                      damage->dice()->type(), damage->dice()->base()});
  // Sorting by faces gives a fixed order, because the two rolls have different dice, 4 and 6.
  std::sort(stored.begin(), stored.end(), [](const Damage& a, const Damage& b) { return a.faces < b.faces; });
  // The base and standard damage left out of the fire roll read back as 0.
  EXPECT_EQ(stored, (std::vector<Damage>{{"Piercing", 4, 1, 4, 2}, {"Fire", 0, 2, 6, 0}}));

  EXPECT_EQ(makeStoredAction(biteWithToHit(5)).value()->targetType(), "single target");
}

TEST(StoredMonsterParts, ValuesOutsideSixteenBitsAreRefusedAndTheOldRecordsStay) {
  ScopedStore store;
  auto* monster = store.context().insert<CustomPMonster>();
  // Valid parts are stored first, so that each refused call below has an old record it could
  // wrongly replace.
  VLDice hitDice(2, 8, 1);
  ASSERT_TRUE(setStoredHitDice(&hitDice, *monster));
  ASSERT_TRUE(setStoredMovement({30, 0, 0, 0, 0, 0}, *monster));
  ASSERT_TRUE(setStoredStats({10, 10, 10, 10, 10, 10}, *monster));
  ASSERT_TRUE(setStoredActions({biteWithToHit(4)}, *monster));
  const auto actions = storedCount<CustomPMonsterAction>();
  const auto damages = storedCount<VLCDDamageDice>();
  const auto dice = storedCount<VLCDDice>();

  VLDice hugeDice(2, 70000);
  const auto refusedDice = setStoredHitDice(&hugeDice, *monster);
  // 32768 and, in the next call, -32769 lie just one step outside the 16-bit range of -32768 to
  // 32767.
  const auto refusedSpeed = setStoredMovement({30, 0, 0, 0, 0, 32768}, *monster);
  const auto refusedScore = setStoredStats({10, 10, -32769, 10, 10, 10}, *monster);
  // The valid "Claw" comes before the refused bite, so a writer that stored actions one by one
  // would already have changed the list when it failed.
  const auto refusedAction = setStoredActions({plainAction("Claw"), biteWithToHit(40000)}, *monster);
  const auto refusedMade = makeStoredAction(biteWithToHit(-40000));

  ASSERT_FALSE(refusedDice);
  // The field name is searched for with its quotes, so the word "type" elsewhere in the message
  // does not count.
  EXPECT_NE(refusedDice.error().message.find("\"type\""), std::string::npos) << refusedDice.error().message;
  ASSERT_FALSE(refusedSpeed);
  EXPECT_NE(refusedSpeed.error().message.find("\"swim\""), std::string::npos) << refusedSpeed.error().message;
  ASSERT_FALSE(refusedScore);
  EXPECT_NE(refusedScore.error().message.find("\"con\""), std::string::npos) << refusedScore.error().message;
  ASSERT_FALSE(refusedAction);
  EXPECT_NE(refusedAction.error().message.find("\"toHit\""), std::string::npos);
  EXPECT_FALSE(refusedMade.ok());

  EXPECT_EQ(monster->hpDice()->type(), 8);
  EXPECT_EQ(monster->movement()->swim(), 0);
  EXPECT_EQ(monster->stats()->con(), 10);
  EXPECT_EQ(sortedActionNames(monster->actions()), std::vector<std::string>{"Bite"});
  // Both bites have the same name; the to-hit of 4 proves that this is the old one and not the
  // refused one with 40000.
  EXPECT_EQ(monster->actions().front()->toHit(), 4);
  EXPECT_EQ(storedCount<CustomPMonsterAction>(), actions); // nothing half-made is left behind
  EXPECT_EQ(storedCount<VLCDDamageDice>(), damages);
  EXPECT_EQ(storedCount<VLCDDice>(), dice);
}

TEST(StoredMonsterParts, WritersLeaveSavingToTheWholeWrite) {
  ScopedStore store;
  auto* monster = store.context().insert<CustomPMonster>();
  // The monster itself is saved before its parts are set, so there is still an owner to fetch
  // after the reopening.
  EXPECT_TRUE(monster->setName("Ogre").ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  VLDice hitDice(7, 10, 21);
  ASSERT_TRUE(setStoredSizes({DnDSizes::large}, *monster));
  ASSERT_TRUE(setStoredHitDice(&hitDice, *monster));
  ASSERT_TRUE(setStoredMovement({40, 0, 0, 0, 0, 0}, *monster));
  ASSERT_TRUE(setStoredStats({19, 8, 16, 5, 7, 7}, *monster));
  ASSERT_TRUE(setStoredTraits({{"Brute", "Extra die"}}, *monster));
  ASSERT_TRUE(setStoredActions({biteWithToHit(6)}, *monster));
  // A save inside any writer up to the last would have stored its part, and one in the last would
  // leave no pending changes here.
  EXPECT_TRUE(store.context().hasChanges());

  store.reopen(); // an interruption before the final save stores none of the parts
  auto* stored =
      store.context().fetch<CustomPMonster>(platform::store::FetchRequest{"CustomPMonster"})->front();
  EXPECT_EQ(stored->name(), "Ogre");
  EXPECT_EQ(stored->sizes(), nullptr);
  EXPECT_EQ(stored->hpDice(), nullptr);
  EXPECT_EQ(stored->movement(), nullptr);
  EXPECT_TRUE(stored->monsterTraits().empty());
  EXPECT_TRUE(stored->actions().empty());
  // The count also covers trait and action records stored without an owner, which the empty lists
  // above would not reveal.
  EXPECT_EQ(storedCount<CustomPMonsterAction>(), 0u);
}

} // namespace
