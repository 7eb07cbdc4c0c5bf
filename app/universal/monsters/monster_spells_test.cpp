#include "app/universal/monsters/monster_spells.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/monsters/testing/stored_monsters.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"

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

platform::store::ObjectContext& context() {
  return CoreDataStack::persistentContainer().viewContext();
}

UVLSpell builtInSpell(DnDSpells spell) {
  UVLSpell wrapper;
  wrapper.spell = spell;
  return wrapper;
}

std::vector<std::string> namesOf(const std::vector<UVLSpell>& spells) {
  std::vector<std::string> names;
  for (const UVLSpell& spell : spells)
    names.push_back(spell.name());
  return names;
}

// A home-made monster whose traits are the given (name, description) pairs.
std::shared_ptr<UVLMonster> caster(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& traits) {
  auto* monster = insertMonster(name);
  for (const auto& [traitName, description] : traits) {
    auto* trait = context().insert<CustomPMonsterAction>();
    EXPECT_TRUE(trait->setName(traitName));
    EXPECT_TRUE(trait->setActionDescription(description));
    EXPECT_TRUE(monster->addToMonsterTraits(trait));
  }
  return std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, monster});
}

std::vector<UVLSpell> spellsOf(const std::shared_ptr<UVLMonster>& monster,
                               const std::vector<UVLSpell>& from) {
  auto box = std::make_shared<SpellBox>();
  std::vector<UVLSpell> delivered;
  bool called = false;
  collectSpells(from, monster, box);
  deliverSpells(monster, box, [&](const std::vector<UVLSpell>& spells) {
    called = true;
    delivered = spells;
  });
  EXPECT_FALSE(called);
  platform::ui::MainQueue::main().runUntilIdle();
  EXPECT_TRUE(called);
  return delivered;
}

const std::vector<UVLSpell> someSpells{builtInSpell(DnDSpells::shield), builtInSpell(DnDSpells::magicMissile),
                                       builtInSpell(DnDSpells::light), builtInSpell(DnDSpells::fireBolt),
                                       builtInSpell(DnDSpells::sacredFlame)};

TEST(MonsterSpells, SpellsListedInSpellcastingEntriesOnceEachByLevelAndName) {
  ScopedStore store;
  const auto witch =
      caster("Witch", {{"Spellcasting", "The witch casts:\nCantrips (at will): light, fire bolt\n"
                                        "1st level (2 slots): shield, magic missile, shield"},
                       {"Innate Spellcasting", "Innately:\n1/day: shield"},
                       {"Keen Smell", "Not a spell list:\nsacred flame"}});
  LogCapture log;
  EXPECT_EQ(namesOf(spellsOf(witch, someSpells)),
            (std::vector<std::string>{"Fire Bolt", "Light", "Magic Missile", "Shield"}));
  // Shield is found once per entry before repeats are removed.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Witch spells: 5"});
}

TEST(MonsterSpells, NamesAreComparedAsWritten) {
  ScopedStore store;
  const auto shouting = caster("Shouter", {{"Spellcasting", "Casts:\nCantrips: Fire Bolt, light"}});
  EXPECT_EQ(namesOf(spellsOf(shouting, someSpells)), std::vector<std::string>{"Light"});
}

TEST(MonsterSpells, MonstersWithoutSpellcastingDeliverNothing) {
  ScopedStore store;
  LogCapture log;
  EXPECT_TRUE(
      spellsOf(std::make_shared<UVLMonster>(UVLMonster{false, quorin::DnDMonster::wolf, nullptr}), someSpells)
          .empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Wolf spells: 0"});
}

TEST(MonsterSpells, BuiltInCasterFindsItsSpells) {
  std::vector<UVLSpell> every;
  for (DnDSpells spell : DnDSpells::allCases())
    every.push_back(builtInSpell(spell));
  const auto spells =
      spellsOf(std::make_shared<UVLMonster>(UVLMonster{false, quorin::DnDMonster::lich, nullptr}), every);
  ASSERT_FALSE(spells.empty());
  EXPECT_EQ(spells.front().level(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(
      spells, [](const UVLSpell& a, const UVLSpell& b) { return a.level() < b.level(); }));
}

TEST(MonsterSpells, SortIsStableByLevelThenName) {
  std::vector<UVLSpell> spells{builtInSpell(DnDSpells::shield), builtInSpell(DnDSpells::light),
                               builtInSpell(DnDSpells::magicMissile), builtInSpell(DnDSpells::fireBolt)};
  sortSpellsByLevelAndName(spells);
  EXPECT_EQ(namesOf(spells), (std::vector<std::string>{"Fire Bolt", "Light", "Magic Missile", "Shield"}));
}

} // namespace
