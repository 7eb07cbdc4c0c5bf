/*
 * Runs the collecting and delivering steps together on stored and built-in monsters, and the sort
 * on its own. A helper queues both steps, drains the main queue and returns what the callback
 * received, while captured log lines show the count before repeats are removed. Tests with
 * home-made monsters open a scoped store first, since the entities live in its view context.
 */
#include "app/universal/monsters/monster_spells.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/monsters/testing/stored_monsters.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;
using quorin::DnDSpells;
using velmora::testing::insertMonster;
using velmora::testing::ScopedStore;

using velmora::testing::viewContext;
UVLSpell builtInMonsterSpell(DnDSpells spell) {
  UVLSpell wrapper;
  wrapper.spell = spell;
  return wrapper;
}

using velmora::testing::namesOf;

// A home-made monster whose traits are the given (name, description) pairs.
std::shared_ptr<UVLMonster> caster(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& traits) {
  auto* monster = insertMonster(name);
  for (const auto& [traitName, description] : traits) {
    auto* trait = viewContext().insert<CustomPMonsterAction>();
    EXPECT_TRUE(trait->setName(traitName));
    EXPECT_TRUE(trait->setActionDescription(description));
    EXPECT_TRUE(monster->addToMonsterTraits(trait));
  }
  // The wrapper holds a plain pointer to the entity, so it may be used only while the test's store
  // exists.
  return std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, monster});
}

std::vector<UVLSpell> monsterSpellsOf(const std::shared_ptr<UVLMonster>& monster,
                                      const std::vector<UVLSpell>& from) {
  auto box = std::make_shared<SpellBox>();
  std::vector<UVLSpell> delivered;
  bool called = false;
  collectSpells(from, monster, box);
  // The callback writes to locals by reference; this works because the queue is drained before
  // they go out of scope.
  deliverSpells(monster, box, [&](const std::vector<UVLSpell>& spells) {
    called = true;
    delivered = spells;
  });
  // Nothing may be delivered during the calls themselves, only once the queue runs.
  EXPECT_FALSE(called);
  platform::services::MainQueue::main().runUntilIdle();
  EXPECT_TRUE(called);
  return delivered;
}

// Level 1 spells stand before the cantrips, so a sorted result cannot come from the input order.
const std::vector<UVLSpell> someSpells{
    builtInMonsterSpell(DnDSpells::shield), builtInMonsterSpell(DnDSpells::magicMissile),
    builtInMonsterSpell(DnDSpells::light), builtInMonsterSpell(DnDSpells::fireBolt),
    builtInMonsterSpell(DnDSpells::sacredFlame)};

TEST(MonsterSpells, SpellsListedInSpellcastingEntriesOnceEachByLevelAndName) {
  ScopedStore store;
  // The first entry yields four spells and the second yields Shield again, five in all; Sacred
  // Flame stays out because "Keen Smell" is not a spellcasting name.
  const auto witch =
      caster("Witch", {{"Spellcasting", "The witch casts:\nCantrips (at will): light, fire bolt\n"
                                        "1st level (2 slots): shield, magic missile, shield"},
                       {"Innate Spellcasting", "Innately:\n1/day: shield"},
                       {"Keen Smell", "Not a spell list:\nsacred flame"}});
  LogCapture log;
  EXPECT_EQ(namesOf(monsterSpellsOf(witch, someSpells)),
            (std::vector<std::string>{"Fire Bolt", "Light", "Magic Missile", "Shield"}));
  // Shield is found once per entry before repeats are removed.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Witch spells: 5"});
}

TEST(MonsterSpells, NamesAreComparedAsWritten) {
  ScopedStore store;
  // Only the spell's own name is lower-cased: "fire bolt" does not equal the listed "Fire Bolt",
  // while "light" matches.
  const auto shouting = caster("Shouter", {{"Spellcasting", "Casts:\nCantrips: Fire Bolt, light"}});
  EXPECT_EQ(namesOf(monsterSpellsOf(shouting, someSpells)), std::vector<std::string>{"Light"});
}

TEST(MonsterSpells, MonstersWithoutSpellcastingDeliverNothing) {
  ScopedStore store;
  LogCapture log;
  // The completion still runs with an empty list, and a count of zero is logged.
  EXPECT_TRUE(
      monsterSpellsOf(std::make_shared<UVLMonster>(UVLMonster{false, quorin::DnDMonster::wolf, nullptr}),
                      someSpells)
          .empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Wolf spells: 0"});
}

TEST(MonsterSpells, BuiltInCasterFindsItsSpells) {
  std::vector<UVLSpell> every;
  for (DnDSpells spell : DnDSpells::allCases())
    every.push_back(builtInMonsterSpell(spell));
  const auto spells = monsterSpellsOf(
      std::make_shared<UVLMonster>(UVLMonster{false, quorin::DnDMonster::lich, nullptr}), every);
  // Stops the test here when nothing was found, as `front()` on an empty vector is undefined.
  ASSERT_FALSE(spells.empty());
  EXPECT_EQ(spells.front().level(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(
      spells, [](const UVLSpell& a, const UVLSpell& b) { return a.level() < b.level(); }));
}

TEST(MonsterSpells, SortIsStableByLevelThenName) {
  // The levels alternate 1, 0, 1, 0 and each level's names are in reverse order, so both sort keys
  // have to act.
  std::vector<UVLSpell> spells{builtInMonsterSpell(DnDSpells::shield), builtInMonsterSpell(DnDSpells::light),
                               builtInMonsterSpell(DnDSpells::magicMissile),
                               builtInMonsterSpell(DnDSpells::fireBolt)};
  sortSpellsByLevelAndName(spells);
  EXPECT_EQ(namesOf(spells), (std::vector<std::string>{"Fire Bolt", "Light", "Magic Missile", "Shield"}));
}

} // namespace
