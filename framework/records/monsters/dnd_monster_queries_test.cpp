/*
 * Checks the monster queries against the built stat blocks and against fixed texts. The colour and
 * the beast list are compared with what object(), the enum range and the names give, so those
 * checks follow the data. The keyword lists and the openings of the cards are written out, so a
 * change to the monster data or to the line layout shows up there.
 */
#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/vl_monster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quorin {
namespace {

TEST(DnDMonsterQueriesTest, ColourFollowsTheStatBlocksChallenge) {
  for (DnDMonster monster : {DnDMonster::commoner, DnDMonster::wolf, DnDMonster::adultBlueDragon,
                             DnDMonster::tarrasque, DnDMonster::knight}) {
    // The colour must be the same by way of the full stat block as by the direct read of the
    // rating.
    EXPECT_TRUE(monster.color() == DnDMonster::actions().colorFor(monster.object().challengeRating()))
        << monster.rawValue();
  }
  // Guards against a colour function that gives one colour for everything, which would pass the
  // loop above.
  EXPECT_FALSE(DnDMonster(DnDMonster::commoner).color() == DnDMonster(DnDMonster::tarrasque).color());
}

TEST(DnDMonsterQueriesTest, BeastsAreTheLastCasesInNameOrder) {
  const std::vector<DnDMonster>& beasts = DnDMonster::constant::beasts();
  ASSERT_EQ(beasts.size(), 92u);
  // Sets compare membership alone; the order is checked separately below.
  std::set<std::string> expected;
  for (int position = DnDMonster::ape; position <= DnDMonster::triceratops; ++position)
    expected.insert(DnDMonster(static_cast<DnDMonster::Case>(position)).rawValue());
  std::set<std::string> listed;
  for (DnDMonster beast : beasts)
    listed.insert(beast.rawValue());
  EXPECT_EQ(listed, expected);
  // Strictly less, so two beasts with one name would fail as well.
  for (std::size_t position = 1; position < beasts.size(); ++position)
    EXPECT_LT(beasts[position - 1].name(), beasts[position].name());
  // The dinosaurs stand among the other names, not at the end.
  EXPECT_TRUE(beasts.front() == DnDMonster::allosaurus);
  const auto pony = std::ranges::find(beasts, DnDMonster(DnDMonster::pony));
  ASSERT_NE(pony, beasts.end());
  EXPECT_TRUE(*(pony + 1) == DnDMonster::pteranodon);
  EXPECT_TRUE(beasts.back() == DnDMonster::wolf);
  // The same address shows that the list is built once and not per call.
  EXPECT_TRUE(&DnDMonster::constant::beasts() == &beasts);
}

TEST(DnDMonsterQueriesTest, Keywords) {
  struct Expected {
    DnDMonster monster;
    std::vector<std::string> words;
  };
  const Expected cases[] = {
      {DnDMonster::wolf, {"beast", "wolf"}},
      {DnDMonster::adultBlueDragon, {"adult", "blue", "dragon"}},
      {DnDMonster::swarmOfInsects, {"swarm", "of", "tiny", "beasts", "swarm", "of", "insects"}},
      {DnDMonster::npcGuard, {"humanoid", "npc", "guard"}},
      {DnDMonster::succubusIncubus, {"fiend", "succubus/incubus"}},
      {DnDMonster::barbedDevil, {"devil", "barbed", "devil"}},
  };
  // Vectors are compared whole, so word order and repeated words count.
  for (const Expected& expected : cases)
    EXPECT_EQ(expected.monster.keywords(), expected.words) << expected.monster.rawValue();
}

TEST(DnDMonsterQueriesTest, BeastCard) {
  const DnDMonster wolf = DnDMonster::wolf;
  const VLMonster record = wolf.object();
  // The attributes and actions come from the record, so this pins the card's own lines and the
  // breaks between the parts.
  EXPECT_EQ(wolf.beastString(), "Wolf - CR 1/4\r\nSTR 12 (+1)\r\nDEX 15 (+2)\r\nCON 12 (+1)\r\n\r\n"
                                "HP : 11 (2d8 + 2)\r\nAC : 13\r\n\r\n" +
                                    record.attributesString() + "\r\n\r\n" + record.actionsString());

  // Scores below 10 round down: 1 gives -5, 9 gives -1; 10 and 11 give 0.
  const std::string frog = DnDMonster(DnDMonster::frog).beastString();
  EXPECT_TRUE(frog.starts_with("Frog - CR 0\r\nSTR 1 (-5)\r\nDEX 13 (+1)\r\nCON 8 (-1)\r\n\r\n")) << frog;
  // A beast without actions ends with its attributes and no empty lines.
  const VLMonster frogRecord = DnDMonster(DnDMonster::frog).object();
  ASSERT_TRUE(frogRecord.actions().empty());
  EXPECT_TRUE(frog.ends_with("\r\n\r\n" + frogRecord.attributesString()));
  // A modifier of 0 prints without a sign.
  EXPECT_TRUE(DnDMonster(DnDMonster::commoner).beastString().starts_with("Commoner - CR 0\r\nSTR 10 (0)"));
}

} // namespace
} // namespace quorin
