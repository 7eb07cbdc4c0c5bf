/*
 * Pins the monster catalogue: declaration order, names, text lookup, rating colours and texts, the
 * open-content list and hashing. The order matters beyond display, because the open-content list
 * is built from runs of neighbouring cases; the position tests therefore check where those runs
 * begin and end. Other tests walk through all cases, so a new monster is covered by them without a
 * new row.
 */
#include "framework/data/monsters/dnd_monster.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <unordered_set>

namespace quorin {
namespace {

TEST(DnDMonsterTest, DeclarationOrder) {
  struct Placed {
    DnDMonster monster;
    std::size_t position;
    const char* raw;
  };
  // Several rows are run ends: acolyte to veteran is 0 to 20, ancientBlackDragon to ogreZombie is
  // 21 to 179, and ape to triceratops is 245 to 336.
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
  // Mixes names read off the raw value, such as "Npc Guard", with fixed ones. "Swarm of Bats"
  // needs a fixed text, because the words of its raw value would give "Swarm Of Bats".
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
      // The raw value keeps its old spelling; the name shown is spelt right.
      {DnDMonster::giantScorpian, "Giant Scorpion"},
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

// Two monsters with one name would make a lookup by that name ambiguous. The set reports a repeat
// through the false second member of insert.
TEST(DnDMonsterTest, NamesAreDistinct) {
  std::set<std::string> names;
  for (DnDMonster monster : DnDMonster::allCases())
    EXPECT_TRUE(names.insert(monster.name()).second) << monster.name();
}

TEST(DnDMonsterTest, MonsterFromText) {
  // "succubus incubus" is found through the words of the raw value, as the display name has a
  // slash. The two "Wolf" rows with an outer space show that nothing is trimmed.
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
      // Found by its name now that the name is spelt right.
      {"giant scorpion", DnDMonster::giantScorpian},
      {"", std::nullopt},
  };
  testing::expectFinds(monster, rows);
}

// Round trip over the whole catalogue: a name shared with another monster, or equal to another
// one's raw value, would lead to the wrong case for one of the two.
TEST(DnDMonsterTest, EveryMonsterIsFoundByItsRawValueAndName) {
  for (DnDMonster known : DnDMonster::allCases()) {
    EXPECT_TRUE(monster(known.rawValue()) == known) << known.rawValue();
    EXPECT_TRUE(monster(known.name()) == known) << known.name();
  }
}

TEST(DnDMonsterTest, ChallengeRatingColoursByBand) {
  struct Banded {
    // The number of the expected band, counted from 1; 7 stands for the colour used when no band
    // matches.
    double rating;
    int band;
  };
  const std::array<std::array<int, 3>, 7> colours{{{51, 119, 204},
                                                   {108, 194, 243},
                                                   {145, 196, 139},
                                                   {118, 156, 71},
                                                   {251, 213, 104},
                                                   {241, 90, 37},
                                                   {195, 62, 55}}};
  // Takes both ends of the bands and the gaps between them: 0.5 is band 1, 0.505 is in no band,
  // 0.51 is band 2. Negative ratings, ratings above 15 and not-a-number also end at 7.
  const Banded cases[] = {
      {0, 1},    {0.125, 1}, {0.5, 1},   {0.505, 7}, {0.51, 2},
      {0.75, 2}, {1, 2},     {1.005, 7}, {1.01, 3},  {3, 3},
      {3.01, 4}, {6, 4},     {6.01, 5},  {10, 5},    {10.01, 6},
      {15, 6},   {15.5, 7},  {30, 7},    {-1, 7},    {std::numeric_limits<double>::quiet_NaN(), 7},
  };
  for (const Banded& banded : cases) {
    const auto colour = DnDMonster::actions().colorFor(banded.rating);
    // Band numbers start at 1 and the array at 0, so band 7 reads element 6.
    const auto& expected = colours[static_cast<std::size_t>(banded.band - 1)];
    EXPECT_TRUE(colour == platform::graphics::Color::fromRgb255(expected[0], expected[1], expected[2]))
        << banded.rating;
    // Bands set red, green and blue alone; the colour has to come out opaque.
    EXPECT_EQ(colour.alpha(), 1.0);
  }
}

TEST(DnDMonsterTest, ChallengeRatingTexts) {
  struct Written {
    double rating;
    const char* text;
  };
  // The four named fractions are matched exactly; 0.3 is not one of them and is cut to "0".
  // Cutting also differs from rounding at 2.9, which gives "2".
  const Written cases[] = {{0.125, "1/8"}, {0.25, "1/4"}, {0.5, "1/2"}, {0.75, "3/4"}, {0, "0"}, {0.3, "0"},
                           {-0.4, "0"},    {2.9, "2"},    {12.5, "12"}, {30, "30"},    {1, "1"}};
  for (const Written& written : cases)
    EXPECT_EQ(DnDMonster::actions().challengeRatingStringFrom(written.rating), written.text)
        << written.rating;
}

TEST(DnDMonsterTest, OpenContentList) {
  const std::vector<DnDMonster>& open = DnDMonster::constant::ogl();
  // The fixed positions read further down go up to 311, so a shorter list must end the test here.
  ASSERT_EQ(open.size(), 312u);
  // The monsters that must stay out of the list. With 337 cases in the catalogue and 312 listed,
  // 25 remain.
  const std::set<std::string> closed{
      "aarakocra",    "banshee",        "beholder",       "deathTyrant",  "spectator",
      "needleBlight", "twigBlight",     "vineBlight",     "bugbearChief", "bullywug",
      "cambion",      "carrionCrawler", "demilich",       "deathKnight",  "cyclops",
      "crawlingClaw", "barlgura",       "chasme",         "goristro",     "manes",
      "shadowDemon",  "yochlol",        "displacerBeast", "spinedDevil",  "drowEliteWarrior"};
  // A set swallows duplicates, so a name typed twice above would shrink it unnoticed without this
  // check.
  ASSERT_EQ(closed.size(), 25u);
  std::set<std::string> listed;
  for (DnDMonster monster : open) {
    // No monster may appear twice, which could happen if a chapter entry also lay inside one of
    // the runs.
    EXPECT_TRUE(listed.insert(monster.rawValue()).second) << monster.rawValue();
    EXPECT_FALSE(closed.contains(monster.rawValue())) << monster.rawValue();
  }
  struct Placed {
    std::size_t position;
    DnDMonster monster;
  };
  // The seams between the four parts: beasts 0 to 91, chapter 92 to 131, the run up to ogreZombie
  // 132 to 290, and acolyte to veteran 291 to 311.
  const Placed places[] = {
      {0, DnDMonster::ape},
      {91, DnDMonster::triceratops},
      {92, DnDMonster::aboleth},
      {130, DnDMonster::tyrannosaurusRex},
      {131, DnDMonster::doppelganger},
      {132, DnDMonster::ancientBlackDragon},
      {290, DnDMonster::ogreZombie},
      {291, DnDMonster::acolyte},
      {311, DnDMonster::veteran},
  };
  for (const Placed& placed : places)
    EXPECT_TRUE(open[placed.position] == placed.monster) << placed.position;
}

TEST(DnDMonsterTest, RawValuesMatchExactly) {
  EXPECT_TRUE(DnDMonster::fromRawValue("adultBlackDragon") == DnDMonster::adultBlackDragon);
  // Raw values are storage keys, so letter case and spaces count here, unlike in monster().
  for (const char* text : {"AdultBlackDragon", "adultblackdragon", " adultBlackDragon", "adultBlackDragon ",
                           "Adult Black Dragon", ""})
    EXPECT_FALSE(DnDMonster::fromRawValue(text).has_value()) << text;
}

TEST(DnDMonsterTest, CasesHashByIdentity) {
  std::unordered_set<DnDMonster> seen;
  for (DnDMonster monster : DnDMonster::allCases())
    EXPECT_TRUE(seen.insert(monster).second) << monster.rawValue();
  // Inserting a case that is already present has to be refused, which needs the hash and the
  // equality to agree.
  EXPECT_FALSE(seen.insert(DnDMonster::wolf).second);
}

} // namespace
} // namespace quorin
