/*
 * Pins how one attack on one defender is decided and worded, with prepared rolls in place of dice
 * so outcomes are exact. The attack tests pass a defender and a roll to `resolveAttack` and
 * compare verdict, damage, remaining hit points and report text. Resolving leaves the defender's
 * hit points alone, so one defender can serve several attacks in a row.
 */
#include "app/services/initiative/attack_report.h"

#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using quorin::VLMonsterAttack;
using velmora::InitiativeParticipant;

// The breakdown texts are fixed patterns, so a to-hit of 16 still reads "16 = 10 + 4"; the
// expected strings below rely on that. The roll carries two damage parts, which shows how a report
// joins several.
VLMonsterAttack::BothRolls rolls(std::int64_t toHit, std::int64_t damage, bool critical = false,
                                 bool fumble = false) {
  return {.toHit = {.total = toHit,
                    .text = std::to_string(toHit) + " = 10 + 4",
                    .critical = critical,
                    .fumble = fumble},
          .damage = {.total = damage, .texts = {std::to_string(damage) + " = 1d6 + 2", "0 = 1d4"}}};
}

TEST(AttackReport, TheTotalAgainstArmourClassWithCoverDecidesUnlessTheDieShowed20Or1) {
  velmora::testing::ScopedStore store;
  struct Case {
    std::int64_t toHit;
    std::optional<std::int64_t> armorClass;
    std::optional<std::int64_t> cover;
    bool critical;
    bool fumble;
    bool hit;
  };
  // Equality hits, as 15 against 15 shows. With cover 1 a 14 misses armour class 13 but hits 12,
  // which together fix that cover at +2. Without an armour class even a total of 0 hits.
  const std::vector<Case> cases{
      {14, 15, std::nullopt, false, false, false},
      {14, 13, 1, false, false, false},
      {14, 12, 1, false, false, true},
      {15, 15, 0, false, false, true},
      {14, 10, 2, true, false, true}, // a natural 20 hits whatever the armour class
      {22, 30, std::nullopt, true, false, true},
      {15, 10, std::nullopt, false, true, false}, // a natural 1 misses whatever the total
      {0, std::nullopt, std::nullopt, false, false, true},
  };
  for (const auto& c : cases) {
    InitiativeParticipant ogre(
        {.name = "Ogre", .hitpoints = 30, .armorClass = c.armorClass, .cover = c.cover}, nullptr);
    const auto outcome =
        velmora::resolveAttack("Goblin 1", ogre, "Scimitar", rolls(c.toHit, 5, c.critical, c.fumble));
    EXPECT_EQ(outcome.hit, c.hit) << c.toHit << " against " << ogre.effectiveArmorClass();
    EXPECT_EQ(outcome.damage, c.hit ? 5 : 0);
    EXPECT_EQ(ogre.hitpoints(), 30); // nothing is applied here
  }
}

TEST(AttackReport, TheReportNamesWhatHappenedInThreeBlocks) {
  velmora::testing::ScopedStore store;
  InitiativeParticipant ogre({.name = "Ogre", .hitpoints = 30, .armorClass = 15}, nullptr);
  EXPECT_EQ(velmora::resolveAttack("Goblin 1", ogre, "Scimitar", rolls(14, 5)).report,
            "❌ Goblin 1 missed Ogre with their Scimitar attack (⚔️14 < 🛡15).\r\n\r\n"
            "Attacker : Goblin 1\r\nDefender : Ogre (🛡15)\r\n\r\n"
            "Breakdown\r\nTo-Hit : 14 = 10 + 4\r\nDamage : 5 = 1d6 + 2\r\n0 = 1d4");
  const std::string hit = velmora::resolveAttack("Goblin 1", ogre, "Scimitar", rolls(16, 5)).report;
  EXPECT_EQ(hit.substr(0, hit.find("Attacker")),
            "✅ Goblin 1 hit Ogre with their Scimitar attack, dealing 5 damage.\r\n"
            "Ogre has ♥️ 25 HP remaining\r\n\r\n");

  // 16 reaches 15, so the miss comes from the fumble flag alone, and the headline gives the
  // natural 1 instead of a comparison.
  const std::string fumble =
      velmora::resolveAttack("Goblin 1", ogre, "Scimitar", rolls(16, 5, false, true)).report;
  EXPECT_EQ(fumble.substr(0, fumble.find("Attacker")),
            "❌ Goblin 1 missed Ogre with their Scimitar attack (⚔️ natural 1).\r\n\r\n");

  // Temporary hit points take the damage first.
  InitiativeParticipant scout({.name = "Scout", .hitpoints = 7, .tempHitpoints = 5}, nullptr);
  // The temporary points absorb 5 of the 7 damage; the other 2 come off the 7 current points,
  // leaving 5.
  const auto hurt = velmora::resolveAttack("ERR", scout, "Bite", rolls(3, 7));
  EXPECT_EQ(hurt.remaining, 5);
  EXPECT_NE(hurt.report.find("Scout has ♥️ 5 HP remaining"), std::string::npos);
  // Starts from 7 and 5 again, as the last attack was not applied; 12 is exactly enough to reach
  // 0.
  const auto down = velmora::resolveAttack("ERR", scout, "Bite", rolls(3, 12));
  EXPECT_EQ(down.remaining, 0);
  EXPECT_EQ(down.report.substr(0, down.report.find("Attacker")),
            "✅ ERR hit Scout with their Bite attack, dealing 12 damage.\r\n\r\n"
            "☠️ Scout now has 0 HP and is unconscious.\r\n\r\n");
  EXPECT_NE(down.report.find("Defender : Scout (🛡None)"), std::string::npos);
}

// Both totals head their part, and the two damage texts follow on separate lines.
TEST(AttackReport, ARollWithoutTargetSumsUpBothRolls) {
  EXPECT_EQ(velmora::rollSummary(rolls(17, 9)),
            "To-Hit : 17\r\n17 = 10 + 4\r\n\r\nDamage : 9\r\n9 = 1d6 + 2\r\n0 = 1d4");
}

} // namespace
