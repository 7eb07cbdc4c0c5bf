/*
 * Tests a whole monster: its challenge rating as text, its trait and action listings, and stat
 * blocks put together from printed lines. Small helpers parse the lines into traits and actions or
 * fill in a plain monster, so that a test spells out only the parts it looks at. The expected
 * listings are compared character by character, which makes the "\r\n" line ends and the
 * separators part of what is tested.
 */
#include "framework/models/vl_monster.h"

#include "framework/models/dnd_dice.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorin {
namespace {

// Parses the lines in order, one trait for each. A blank line has no attribute, so value() throws
// and the test fails instead of running with a trait too few.
std::vector<VLMonsterAttribute> traitsFrom(const std::vector<std::string>& lines) {
  std::vector<VLMonsterAttribute> traits;
  for (const std::string& line : lines)
    traits.push_back(VLMonsterAttribute::fromString(line).value());
  return traits;
}

// Works like traitsFrom for actions: an entry that cannot be read throws from value() and is not
// skipped.
std::vector<VLMonsterAction> actionsFrom(const std::vector<std::string>& entries) {
  std::vector<VLMonsterAction> actions;
  for (const std::string& entry : entries)
    actions.push_back(VLMonsterAction::fromString(entry).value());
  return actions;
}

// A monster whose other details are fixed and unimportant to the caller. Legendary actions and
// reactions are empty unless given, so most callers pass only a rating, traits and actions.
VLMonster monsterWith(double challengeRating, std::vector<VLMonsterAttribute> traits,
                      std::vector<VLMonsterAction> actions, std::vector<VLMonsterAction> legendary = {},
                      std::vector<VLMonsterAction> reactions = {}) {
  return VLMonster("Sample", challengeRating, 10, {DnDSizes::medium}, DnDMonsterRaces::humanoid,
                   {DnDAlignment::unaligned}, 12, "", 9, std::make_shared<VLDice>(2, 8),
                   VLMonsterMovement(30, 0, 0, 0, 0, 0), VLMonsterStats(10, 10, 10, 10, 10, 10),
                   std::move(traits), std::move(actions), std::move(legendary), std::move(reactions),
                   DnDBooks::monsterManual, 1);
}

// The goblin of the open rules content (SRD 5.1, CC-BY-4.0), built from its printed stat block.
VLMonster goblin() {
  // Race and hit dice come from text lookups, not from constants, so the tests on this monster
  // also cover "goblinoid" and "2d6" being recognised.
  return VLMonster(
      "Goblin", 0.25, 50, {DnDSizes::small},
      DnDMonsterRaces::actions().getMonsterRaceFrom("goblinoid").value(), {DnDAlignment::neutralEvil}, 15,
      "leather armor, shield", 7, DnDDice::actions().getDiceFrom("2d6"), VLMonsterMovement(30, 0, 0, 0, 0, 0),
      VLMonsterStats(8, 14, 10, 10, 8, 8),
      traitsFrom(
          {"Skills Stealth +6", "Senses darkvision 60 ft., passive Perception 9", "Languages Common, Goblin",
           "Challenge 1/4 (50 XP)",
           "Nimble Escape. The goblin can take the Disengage or Hide action as a bonus action on each of its "
           "turns."}),
      actionsFrom(
          {"Scimitar. Melee Weapon Attack: +4 to hit, reach 5 ft., one target. Hit: 5 (1d6 + 2) slashing "
           "damage.",
           "Shortbow. Ranged Weapon Attack: +4 to hit, range 80/320 ft., one target. Hit: 5 (1d6 + 2) "
           "piercing damage."}),
      {}, {}, DnDBooks::systemReferenceDocument, 0);
}

TEST(VLMonsterTest, ChallengeRatingAsAStatBlockShowsIt) {
  struct Case {
    double rating;
    std::string text;
  };
  // Four fractions have a text of their own: 1/8, 1/4, 1/2 and 3/4. Any other rating here loses
  // its fraction towards zero, without rounding: 2.9999 gives "2", -2.5 gives "-2" and 0.3 gives
  // "0". A rating that is not a number also gives "0".
  const std::vector<Case> cases{
      {0.125, "1/8"},
      {0.25, "1/4"},
      {0.5, "1/2"},
      {0.75, "3/4"},
      {0, "0"},
      {21, "21"},
      {30, "30"},
      {0.3, "0"},
      {1.5, "1"},
      {-0.5, "0"},
      {-2.5, "-2"},
      {2.9999, "2"},
      // Outside the data model: stops at the ends of the whole-number range instead of overflowing.
      {1e300, "9223372036854775807"},
      {-1e300, "-9223372036854775808"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const Case& rating : cases) {
    // Only the rating matters here, so traits and actions stay empty; the streamed number names
    // the failing row.
    EXPECT_EQ(monsterWith(rating.rating, {}, {}).challengeRatingString(), rating.text) << rating.rating;
  }
}

TEST(VLMonsterTest, AttributesStringListsTraitsUnderAHeading) {
  // Two traits, so that the order and the line end after each of them, the last included, are both
  // checked.
  const VLMonster wolf = monsterWith(0.25,
                                     {VLMonsterAttribute("Keen Smell", "The wolf has advantage."),
                                      VLMonsterAttribute("Pack Tactics", "It shares.")},
                                     {});
  EXPECT_EQ(wolf.attributesString(),
            "Attributes\r\nKeen Smell - The wolf has advantage.\r\nPack Tactics - It shares.\r\n");
  // Without traits the heading still stands, with its own line end.
  EXPECT_EQ(monsterWith(1, {}, {}).attributesString(), "Attributes\r\n");
}

TEST(VLMonsterTest, ActionsStringListsOnlyActionsAsParagraphs) {
  // The 10 is passed in beside the dice and agrees with their average: 2d6 averages 7, and 7 + 3 =
  // 10.
  const VLMonsterAttack attack(
      DnDMonsterAttackType::melee, 5, "5 ft.", "", DnDMonsterAttackShape::singleTarget,
      {std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(2, 6, 3), DnDDamageTypes::slashing, 10)}, "");
  const std::string attackText =
      "Melee Weapon Attack: +5 to hit, reach 5 ft., single target. Hit: 10 (2d6 + 3 Slashing Damage)";
  // The four actions cover each mix of description and attack. With only one of them, it follows
  // the name after " - "; with both, ", " stands between them; with neither, the name stands alone
  // without a dash. The legendary action and the reaction are there to prove that they stay out of
  // the list.
  const VLMonster knight =
      monsterWith(3, {},
                  {VLMonsterAction("Multiattack", "The knight makes two melee attacks.", std::nullopt),
                   VLMonsterAction("Greatsword", "", attack), VLMonsterAction("Charge", "It rushes.", attack),
                   VLMonsterAction("Dodge", "", std::nullopt)},
                  {VLMonsterAction("Legendary Move", "Never listed.", std::nullopt)},
                  {VLMonsterAction("Parry", "Never listed.", std::nullopt)});
  // Each action is followed by an empty line, the last one too, whereas traits end in a single
  // line break.
  EXPECT_EQ(knight.actionsString(), "Actions\r\n"
                                    "Multiattack - The knight makes two melee attacks.\r\n\r\n"
                                    "Greatsword - " +
                                        attackText +
                                        "\r\n\r\n"
                                        "Charge - It rushes., " +
                                        attackText +
                                        "\r\n\r\n"
                                        "Dodge\r\n\r\n");
  // A legendary action does not count even when the monster has no ordinary one: only the heading
  // is left.
  EXPECT_EQ(monsterWith(1, {}, {}, {VLMonsterAction("Legendary Move", "x", std::nullopt)}).actionsString(),
            "Actions\r\n");
}

TEST(VLMonsterTest, OpenContentStatBlockReadsBack) {
  const VLMonster monster = goblin();
  // The race found by its text must equal the named constant.
  EXPECT_EQ(monster.race(), DnDMonsterRaces::goblinoid);
  EXPECT_EQ(monster.challengeRatingString(), "1/4");
  EXPECT_EQ(monster.hpDice()->readable(), "2d6");
  // Only the walking speed is set; the other five positions are still in the list, as 0.
  EXPECT_EQ(monster.movement().values(), (std::vector<std::int64_t>{30, 0, 0, 0, 0, 0}));
  EXPECT_EQ(monster.stats().dex(), 14);
  EXPECT_EQ(
      monster.attributesString(),
      "Attributes\r\n"
      "Skills - Stealth +6\r\n"
      "Senses - darkvision 60 ft., passive Perception 9\r\n"
      "Languages - Common, Goblin\r\n"
      "Challenge - 1/4 (50 XP)\r\n"
      "Nimble Escape - The goblin can take the Disengage or Hide action as a bonus action on each of its "
      "turns.\r\n");
  // The attacks are written out again from their parsed parts, not copied from the input: "one
  // target" comes back as "single target", and "5 (1d6 + 2) slashing damage" as "5 (1d6 + 2
  // Slashing Damage)".
  EXPECT_EQ(
      monster.actionsString(),
      "Actions\r\n"
      "Scimitar - Melee Weapon Attack: +4 to hit, reach 5 ft., single target. Hit: 5 (1d6 + 2 Slashing "
      "Damage)\r\n\r\n"
      "Shortbow - Ranged Weapon Attack: +4 to hit, range 80/320 ft., single target. Hit: 5 (1d6 + 2 Piercing "
      "Damage)\r\n\r\n");
}

TEST(VLMonsterTest, OpenContentDragonHasLegendaryActionsApart) {
  // A larger stat block, with a modifier in the hit dice, an attack with two kinds of damage, and
  // legendary actions given as a list of their own.
  const VLMonster dragon(
      "Adult Red Dragon", 17, 18000, {DnDSizes::huge}, DnDMonsterRaces::dragon, {DnDAlignment::chaoticEvil},
      19, "natural armor", 256, DnDDice::actions().getDiceFrom("19d12 + 133"),
      VLMonsterMovement(40, 40, 80, 0, 0, 0), VLMonsterStats(27, 10, 25, 16, 13, 21),
      traitsFrom(
          {"Saving Throws Dex +6, Con +13, Wis +7, Cha +11", "Skills Perception +13, Stealth +6",
           "Damage Immunities fire", "Senses blindsight 60 ft., darkvision 120 ft., passive Perception 23",
           "Languages Common, Draconic", "Challenge 17 (18,000 XP)",
           "Legendary Resistance (3/Day). If the dragon fails a saving throw, it can choose to succeed "
           "instead."}),
      actionsFrom(
          {"Bite. Melee Weapon Attack: +14 to hit, reach 10 ft., one target. Hit: 19 (2d10 + 8) piercing "
           "damage plus 7 (2d6) fire damage.",
           "Claw. Melee Weapon Attack: +14 to hit, reach 5 ft., one target. Hit: 15 (2d6 + 8) slashing "
           "damage."}),
      actionsFrom({"Detect. The dragon makes a Wisdom (Perception) check.",
                   "Tail Attack. The dragon makes a tail attack."}),
      {}, DnDBooks::systemReferenceDocument, 0);
  EXPECT_EQ(dragon.challengeRatingString(), "17");
  EXPECT_EQ(dragon.hpDice()->readable(), "19d12 + 133");
  // The sizes are asserted before the elements are read, because an index past the end would be
  // undefined behaviour and not a plain test failure.
  ASSERT_EQ(dragon.monsterTraits().size(), 7u);
  EXPECT_EQ(dragon.monsterTraits()[0].name(), "Saving Throws");
  EXPECT_EQ(dragon.monsterTraits()[2].name(), "Damage Immunities");
  // The bracketed part stays in the name, since the first full stop comes after it.
  EXPECT_EQ(dragon.monsterTraits()[6].name(), "Legendary Resistance (3/Day)");
  ASSERT_EQ(dragon.actions().size(), 2u);
  // The bite has to be recognised as an attack before its damage can be read through the optional.
  ASSERT_TRUE(dragon.actions()[0].attack());
  // "19 (2d10 + 8) piercing damage plus 7 (2d6) fire damage" gives two entries, one for each side
  // of "plus".
  EXPECT_EQ(dragon.actions()[0].attack()->damage().size(), 2u);
  EXPECT_EQ(dragon.legendaryActions().size(), 2u);
  // "Detect" is the name of a legendary action, so finding it here would mean that the two lists
  // had been mixed.
  EXPECT_EQ(dragon.actionsString().find("Detect"), std::string::npos);
}

TEST(VLMonsterTest, MissingHitDiceBecomeAnEmptyExpression) {
  // Null hit dice are passed on purpose. The six scores are all different, so a mixed-up order
  // would show.
  const VLMonster monster("Blob", 1, 200, {DnDSizes::large}, DnDMonsterRaces::ooze, {}, 8, "", 22, nullptr,
                          VLMonsterMovement(10, 10, 0, 0, 0, 0), VLMonsterStats(1, 2, 3, 4, 5, 6), {}, {}, {},
                          {}, DnDBooks::monsterManual, 243);
  // Guards the dereference below: a monster given no dice must still hand out an object, whose
  // text is empty.
  ASSERT_NE(monster.hpDice(), nullptr);
  EXPECT_EQ(monster.hpDice()->readable(), "");
  // Fourth and last of the scores 1 to 6, so intelligence is 4 and chr is 6.
  EXPECT_EQ(monster.stats().int_(), 4);
  EXPECT_EQ(monster.stats().chr(), 6);
}

} // namespace
} // namespace quorin
