/*
 * Tests reading stat-block entries, printing them and extracting spell names. Table-driven cases
 * fix the small rules one by one; a final test runs longer entries through the parser and checks
 * the attack, text or spell list that comes out. The expected strings are exact, so spacing and
 * punctuation count as behaviour here.
 */
#include "framework/models/vl_monster_action.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::foundation::LogCapture;

// An attack built by hand, so the printing tests don't depend on the parser. The average damage of
// 5 is passed in rather than worked out: 1d6 + 2 averages 5.5, rounded down.
VLMonsterAttack goblinScimitar() {
  return VLMonsterAttack(
      DnDMonsterAttackType::melee, 4, "5 ft.", "", DnDMonsterAttackShape::singleTarget,
      {std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 6, 2), DnDDamageTypes::slashing, 5)}, "");
}

// The printed form of goblinScimitar(). It differs from stat-block wording: it says "single
// target" and puts the damage type inside the parentheses, after the dice.
constexpr const char* kScimitarText =
    "Melee Weapon Attack: +4 to hit, reach 5 ft., single target. Hit: 5 (1d6 + 2 Slashing Damage)";

TEST(VLMonsterActionTest, ReadsStatBlockEntries) {
  struct Case {
    std::string text;
    std::string name;
    std::string description;
    bool attack;
    // The exact log lines expected while the entry is read; an empty list demands that nothing is
    // logged.
    std::vector<std::string> logged;
  };
  const std::vector<Case> cases{
      {"Multiattack. The dragon makes three attacks.",
       "Multiattack",
       "The dragon makes three attacks.",
       false,
       {}},
      {"Bite. Melee Weapon Attack: +4 to hit, reach 5 ft., one target. Hit: 7 (2d4 + 2) piercing damage.",
       "Bite",
       "",
       true,
       {}},
      // "Hit:" alone is no attack wording.
      {"Web. Hit: the target is restrained.", "Web", "Hit: the target is restrained.", false, {}},
      // "to hit" alone neither.
      {"Spellcasting. It has +6 to hit with spell attacks.",
       "Spellcasting",
       "It has +6 to hit with spell attacks.",
       false,
       {}},
      // Both markers but no kind: the description is dropped all the same.
      {"Claws. Claws Attack: +4 to hit, reach 5 ft., one target. Hit: 5 (1d6 + 2) slashing damage.",
       "Claws",
       "",
       false,
       {"atkType failed cast: Claws"}},
  };
  for (const Case& entry : cases) {
    // Opened anew for each row and before the parse, so a row is compared with its own log lines
    // only.
    LogCapture capture;
    const auto action = VLMonsterAction::fromString(entry.text);
    // Stops the test here on failure, since the checks below dereference the result.
    ASSERT_TRUE(action.has_value()) << entry.text;
    EXPECT_EQ(action->name(), entry.name) << entry.text;
    EXPECT_EQ(action->description(), entry.description) << entry.text;
    EXPECT_EQ(action->attack().has_value(), entry.attack) << entry.text;
    // In the "Claws" row the logged word comes from the text after the name, "Claws Attack: ...",
    // because the attack parser receives only that part.
    EXPECT_EQ(capture.lines(), entry.logged) << entry.text;
  }
  // Spaces and line breaks alone count as blank, just like an empty text.
  for (const char* blank : {"", " \r\n "}) {
    EXPECT_FALSE(VLMonsterAction::fromString(blank).has_value());
  }
}

TEST(VLMonsterActionTest, AttackIsReadFromTheTextAfterTheName) {
  const auto bite = VLMonsterAction::fromString(
      "Bite. Melee Weapon Attack: +4 to hit, reach 5 ft., one target. Hit: 7 (2d4 + 2) piercing damage.");
  // Both levels are tested in this order because the entry must exist before its attack can be
  // asked for.
  ASSERT_TRUE(bite && bite->attack());
  const VLMonsterAttack& attack = *bite->attack();
  EXPECT_EQ(attack.attackType(), DnDMonsterAttackType::melee);
  EXPECT_EQ(attack.attackBonus(), 4);
  EXPECT_EQ(attack.reach(), "5 ft.");
  ASSERT_EQ(attack.damage().size(), 1u);
  EXPECT_EQ(attack.damage()[0]->dice->readable(), "2d4 + 2");
  EXPECT_EQ(attack.damage()[0]->type, DnDDamageTypes::piercing);
  // The printed 7 is also the average of the dice: 2 × 2.5 + 2.
  EXPECT_EQ(attack.damage()[0]->standardDamage, 7);
}

// The four rows cover a description alone, an attack alone, both together and neither. With
// neither, no separator is printed, and the form without the name is empty.
TEST(VLMonsterActionTest, ReadableForms) {
  struct Case {
    VLMonsterAction action;
    std::string readable;
    std::string cleanReadable;
    std::string cleanContentReadable;
  };
  // A std::string is needed because the rows join it to literals with +, which doesn't work
  // between two character pointers.
  const std::string attack = kScimitarText;
  const std::vector<Case> cases{
      {VLMonsterAction("Multiattack", "Two attacks.", std::nullopt),
       "<medium>Multiattack</medium> - Two attacks.", "Multiattack - Two attacks.", "Two attacks."},
      {VLMonsterAction("Scimitar", "", goblinScimitar()), "<medium>Scimitar</medium> - " + attack,
       "Scimitar - " + attack, attack},
      {VLMonsterAction("Scimitar", "A curved blade.", goblinScimitar()),
       "<medium>Scimitar</medium> - A curved blade., " + attack, "Scimitar - A curved blade., " + attack,
       "A curved blade., " + attack},
      {VLMonsterAction("Dodge", "", std::nullopt), "<medium>Dodge</medium>", "Dodge", ""},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(entry.action.readable(), entry.readable);
    EXPECT_EQ(entry.action.cleanReadable(), entry.cleanReadable);
    EXPECT_EQ(entry.action.cleanContentReadable(), entry.cleanContentReadable);
  }
}

// The attack's wording isn't folded into the description, which comes back exactly as it was
// given.
TEST(VLMonsterActionTest, TraitDropsTheAttack) {
  const VLMonsterAttribute trait = VLMonsterAction("Scimitar", "A curved blade.", goblinScimitar()).trait();
  EXPECT_EQ(trait.name(), "Scimitar");
  EXPECT_EQ(trait.description(), "A curved blade.");
}

TEST(VLMonsterActionTest, SpellcastingEntriesLoseTheirLabels) {
  struct Case {
    std::string name;
    std::string description;
    std::string cleaned;
  };
  // Removing a label leaves the space after it, hence " light". "1st level (4 slots):" survives
  // because the label in the list has its colon directly after "level". The "Multiattack" row
  // holds a removable label, yet gives an empty text because its name doesn't mention
  // spellcasting.
  const std::vector<Case> cases{
      {"Innate Spellcasting", "It casts:\nAt will: light\n1/day each: fly, haste",
       "It casts:\n light\n fly, haste"},
      {"  SPELLCASTING ", "Intro\nCantrips (at will): light\n1st level (4 slots): shield\n3rd level: fly",
       "Intro\n light\n1st level (4 slots): shield\n fly"},
      {"Spellcasting", "2/day: a\n3/day each: b\n3/day: c\n9th level: d\nCantrips: e", " a\n b\n c\n d\n e"},
      {"Multiattack", "At will: light", ""},
      {"Bite", "", ""},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(VLMonsterAction(entry.name, entry.description, std::nullopt).cleanSpellcastingDescription(),
              entry.cleaned)
        << entry.name;
  }
}

TEST(VLMonsterActionTest, PossibleSpellNamesComeFromTheLinesAfterTheFirst) {
  struct Case {
    std::string name;
    std::string description;
    std::vector<std::string> names;
  };
  // The third row has no introduction, so its only line is skipped and no names come out. In "a,,
  // b" the gap between the commas is kept as an empty name, whereas blank lines add nothing. The
  // repeated "b" shows that duplicates stay, and "x: y: z" is kept whole because it has more than
  // one colon.
  const std::vector<Case> cases{
      {"Spellcasting",
       "The mage is a 9th-level spellcaster.\nCantrips (at will): fire bolt, light, mage hand\n1st level (4 "
       "slots): "
       "detect magic, shield",
       {"fire bolt", "light", "mage hand", "detect magic", "shield"}},
      {"Innate Spellcasting", "Intro.\n3/day each: hold person, misty step*", {"hold person", "misty step*"}},
      {"Innate Spellcasting", "3/day each: hold person, misty step*", {}},
      {"Spellcasting", "Intro\nCantrips: a,, b\nb", {"a", "", "b", "b"}},
      {"Spellcasting", "Intro\n\n   \nx: y: z", {"x: y: z"}},
      {"Multiattack", "Intro\nAt will: light", {}},
      {"Spellcasting", "", {}},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(VLMonsterAction(entry.name, entry.description, std::nullopt).possibleSpellNames(), entry.names)
        << entry.description;
  }
}

// Entries of the open rules content (SRD 5.1, CC-BY-4.0), as a stat block prints them.
TEST(VLMonsterActionTest, ReadsOpenContentEntries) {
  // The introduction itself ends in a colon and is followed by a blank line. Neither yields a
  // name: the first is skipped by position and the second has no content.
  const auto couatl = VLMonsterAction::fromString(
      "Innate Spellcasting. The couatl's spellcasting ability is Charisma (spell save DC 14). It can "
      "innately cast "
      "the following spells, requiring only verbal components:\n\nAt will: detect evil and good, detect "
      "magic, "
      "detect thoughts\n3/day each: bless, create food and water, cure wounds, lesser restoration, "
      "protection from "
      "poison, sanctuary, shield\n1/day each: dream, greater restoration, scrying");
  ASSERT_TRUE(couatl);
  EXPECT_EQ(couatl->name(), "Innate Spellcasting");
  EXPECT_FALSE(couatl->attack());
  // The lists hold 3, 7 and 3 spells, giving 13 names in the order of the text.
  EXPECT_EQ(couatl->possibleSpellNames(),
            (std::vector<std::string>{"detect evil and good", "detect magic", "detect thoughts", "bless",
                                      "create food and water", "cure wounds", "lesser restoration",
                                      "protection from poison", "sanctuary", "shield", "dream",
                                      "greater restoration", "scrying"}));

  // A list written with dashes keeps the dash where no colon remains after the label is removed.
  const auto mage = VLMonsterAction::fromString("Spellcasting. The mage is a 9th-level spellcaster. Its "
                                                "spellcasting ability is Intelligence (spell save DC "
                                                "14, +6 to hit with spell attacks). The mage has the "
                                                "following wizard spells prepared:\n\n- Cantrips (at "
                                                "will): fire bolt, light\n- 1st level (4 slots): detect "
                                                "magic, mage armor\n- 5th level (1 slot): cone of cold");
  ASSERT_TRUE(mage);
  EXPECT_EQ(mage->name(), "Spellcasting");
  // The text contains "to hit" in its spell attack bonus but no "Hit:", so it stays a description
  // and its spells can still be read.
  EXPECT_FALSE(mage->attack());
  // The two spaces in "-  fire bolt" are the ones that stood before and after the removed label.
  // The slot lines keep their colon, so only what follows it is read and their dash disappears.
  EXPECT_EQ(mage->possibleSpellNames(), (std::vector<std::string>{"-  fire bolt", "light", "detect magic",
                                                                  "mage armor", "cone of cold"}));

  const auto web = VLMonsterAction::fromString(
      "Web. Ranged Weapon Attack: +5 to hit, range 30/60 ft., one creature. Hit: The target is restrained by "
      "webbing. As an action, the restrained target can make a DC 12 Strength check, bursting the webbing on "
      "a "
      "success.");
  ASSERT_TRUE(web && web->attack());
  EXPECT_EQ(web->attack()->range(), "30/60 ft.");
  // A hit that only describes an effect has no dice, so the attack exists with an empty damage
  // list.
  EXPECT_TRUE(web->attack()->damage().empty());
  // The kept text begins at the full stop after "webbing", so it opens with that stop and a space.
  EXPECT_EQ(
      web->attack()->additionalDescription(),
      ". As an action, the restrained target can make a DC 12 Strength check, bursting the webbing on a "
      "success.");

  const auto longsword =
      VLMonsterAction::fromString("Longsword. Melee Weapon Attack: +3 to hit, reach 5 ft., one target. Hit: "
                                  "5 (1d8 + 1) slashing damage, or 6 "
                                  "(1d10 + 1) slashing damage if used with two hands.");
  ASSERT_TRUE(longsword && longsword->attack());
  // The reprint isn't the input. "one target" becomes "single target" and the first damage is
  // rebuilt from its parts, while the two-handed damage remains plain text in its original
  // wording. The space before ", or 6" belongs to the expected result.
  EXPECT_EQ(
      longsword->cleanReadable(),
      "Longsword - Melee Weapon Attack: +3 to hit, reach 5 ft., single target. Hit: 5 (1d8 + 1 Slashing "
      "Damage) , or 6 (1d10 + 1) slashing damage if used with two hands.");

  const auto bites = VLMonsterAction::fromString(
      "Bites. Melee Weapon Attack: +4 to hit, reach 0 ft., one creature in the swarm's space. Hit: 5 (2d4) "
      "piercing "
      "damage, or 2 (1d4) piercing damage if the swarm has half of its hit points or fewer.");
  ASSERT_TRUE(bites && bites->attack());
  // Wording that covers a creature in the swarm's space is read as a multi-target shape, although
  // it says "one creature".
  EXPECT_EQ(bites->attack()->shape(), DnDMonsterAttackShape::multiTarget);
  // A reach of zero is kept as text and not treated as absent.
  EXPECT_EQ(bites->attack()->reach(), "0 ft.");
}

} // namespace
} // namespace quorin
