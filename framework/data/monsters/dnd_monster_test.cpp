#include "framework/data/monsters/dnd_monster.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <set>

namespace quorin {
namespace {

TEST(DnDMonsterTest, DeclarationOrder) {
  struct Placed {
    DnDMonster monster;
    std::size_t position;
    const char* raw;
  };
  const Placed cases[] = {
      {DnDMonster::acolyte, 0, "acolyte"},
      {DnDMonster::veteran, 20, "veteran"},
      {DnDMonster::ancientBlackDragon, 21, "ancientBlackDragon"},
      {DnDMonster::bronzeDragonWyrmling, 60, "bronzeDragonWyrmling"},
      {DnDMonster::dragonTurtle, 61, "dragonTurtle"},
      {DnDMonster::drow, 69, "drow"},
      {DnDMonster::ettercap, 70, "ettercap"},
      {DnDMonster::ogreZombie, 179, "ogreZombie"},
      {DnDMonster::aarakocra, 180, "aarakocra"},
      {DnDMonster::drowEliteWarrior, 243, "drowEliteWarrior"},
      {DnDMonster::tyrannosaurusRex, 244, "tyrannosaurusRex"},
      {DnDMonster::ape, 245, "ape"},
      {DnDMonster::giantScorpian, 285, "giantScorpian"},
      {DnDMonster::triceratops, 336, "triceratops"},
  };
  const auto& all = DnDMonster::allCases();
  for (const Placed& placed : cases) {
    SCOPED_TRACE(placed.raw);
    EXPECT_TRUE(all[placed.position] == placed.monster);
    EXPECT_EQ(placed.monster.rawValue(), placed.raw);
  }
}

TEST(DnDMonsterTest, Names) {
  struct Named {
    DnDMonster monster;
    const char* name;
  };
  const Named cases[] = {
      {DnDMonster::npcGuard, "Npc Guard"},
      {DnDMonster::cultFanatic, "Cult Fanatic"},
      {DnDMonster::willOWisp, "Will O Wisp"},
      {DnDMonster::deepGnomeSvirfneblin, "Deep Gnome Svirfneblin"},
      {DnDMonster::halfRedDragonVeteran, "Half Red Dragon Veteran"},
      {DnDMonster::ancientBlackDragon, "Ancient Black Dragon"},
      {DnDMonster::succubusIncubus, "Succubus/Incubus"},
      {DnDMonster::dragonTurtle, "Dragon Turtle"},
      {DnDMonster::tyrannosaurusRex, "Tyrannosaurus Rex"},
      {DnDMonster::giantScorpian, "Giant Scorpian"},
      {DnDMonster::giantWolfSpider, "Giant Wolf Spider"},
      {DnDMonster::animatedArmor, "Animated Armor"},
      {DnDMonster::rugOfSmothering, "Rug of Smothering"},
      {DnDMonster::saberToothedTiger, "Saber-Toothed Tiger"},
      {DnDMonster::swarmOfBats, "Swarm of Bats"},
      {DnDMonster::swarmOfInsects, "Swarm of Insects"},
      {DnDMonster::swarmOfPoisonousSnakes, "Swarm of Poisonous Snakes"},
      {DnDMonster::swarmOfQuippers, "Swarm of Quippers"},
      {DnDMonster::swarmOfRats, "Swarm of Rats"},
      {DnDMonster::swarmOfRavens, "Swarm of Ravens"},
  };
  for (const Named& named : cases)
    EXPECT_EQ(named.monster.name(), named.name);
}

TEST(DnDMonsterTest, NamesAreDistinct) {
  std::set<std::string> names;
  for (DnDMonster monster : DnDMonster::allCases())
    EXPECT_TRUE(names.insert(monster.name()).second) << monster.name();
}

TEST(DnDMonsterTest, MonsterFromText) {
  const std::vector<testing::NamedIn<DnDMonster>> rows{
      {"swarmOfBats", DnDMonster::swarmOfBats},
      {"SWARM OF BATS", DnDMonster::swarmOfBats},
      {"Swarm Of Bats", DnDMonster::swarmOfBats},
      {"npc guard", DnDMonster::npcGuard},
      {"Succubus/Incubus", DnDMonster::succubusIncubus},
      {"succubus incubus", DnDMonster::succubusIncubus},
      {"GIANTSCORPIAN", DnDMonster::giantScorpian},
      {" Wolf", std::nullopt},
      {"Wolf ", std::nullopt},
      {"giant scorpion", std::nullopt},
      {"", std::nullopt},
  };
  testing::expectFinds(monster, rows);
}

TEST(DnDMonsterTest, EveryMonsterIsFoundByItsRawValueAndName) {
  for (DnDMonster known : DnDMonster::allCases()) {
    EXPECT_TRUE(monster(known.rawValue()) == known) << known.rawValue();
    EXPECT_TRUE(monster(known.name()) == known) << known.name();
  }
}

} // namespace
} // namespace quorin
