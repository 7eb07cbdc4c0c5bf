/*
 * Checks the built stat blocks in two ways. Sweeps over all cases hold rules that tie fields
 * together, such as experience to challenge rating and hit points to hit dice, while tables of
 * chosen monsters pin exact values and texts. followsMonsterBook() sorts the cases into two
 * layouts, and several sweeps expect different headings, books, pages or damage rolls from each.
 * Attack rows are also checked from the outside: printed lines go through
 * VLMonsterAttack::fromString(), and the result must match what object() built.
 */
#include "framework/records/monsters/dnd_monster_records.h"

#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_monster.h"
#include "framework/models/vl_monster_attack.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {
namespace {

/// The printed attack line behind one action's attack.
struct AttackLine {
  DnDMonster monster;
  // Position within the monster's own actions(), not within the table shared by all monsters.
  std::size_t action;
  std::string_view line;
};

// The read-back test expects as many lines here as there are attacks in actions(), less two, so a
// new attack row needs a line as well.
constexpr auto kAttackLines = std::to_array<AttackLine>({
#include "framework/data/monsters/dnd_monster_attack_lines.inc"
});

/// The stat blocks that follow the monster book: fixed names, pages, "Exp" lines.
bool followsMonsterBook(DnDMonster monster) {
  // Two runs of cases qualify: dragonTurtle to drow, both included, and aarakocra to the last
  // case. A case added inside either run is held to the monster book rules without further change.
  const auto position = static_cast<int>(monster.value());
  return (position >= DnDMonster::dragonTurtle && position <= DnDMonster::drow) ||
         position >= DnDMonster::aarakocra;
}

// Expects a number that is not negative, as a minus sign would be counted as a digit.
std::string withThousands(std::int64_t number) {
  std::string digits = std::to_string(number);
  // Works from the right so that earlier positions stay valid: 155000 has 6 digits, gets a comma
  // at 3 and stops at 0. For 50 the start is -1, which is why the size is made signed before
  // subtracting.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Gives the first trait with the heading; an absent trait has no value, which the tests tell apart
// from an empty description.
std::optional<std::string> traitText(const VLMonster& record, std::string_view heading) {
  for (const VLMonsterAttribute& trait : record.monsterTraits()) {
    if (trait.name() == heading) return trait.description();
  }
  return std::nullopt;
}

// Multiplies before halving so that only the total is rounded down: 5d8 gives 5 * 9 / 2 = 22,
// while halving 9 first would give 20. A missing modifier counts as 0, and 18d12 + 108 gives 117 +
// 108 = 225.
std::int64_t averageOf(const VLDice& dice) {
  return dice.num * (dice.type + 1) / 2 + dice.base.value_or(0);
}

// Keys are looked up by exact equality, which works because whole numbers, halves, quarters and
// eighths have exact double values. Ratings 25 to 29 have no entry, so a monster with one fails
// the test until a pair is added.
const std::map<double, std::int64_t> kExperienceByRating{
    {0, 10},     {0.125, 25}, {0.25, 50},  {0.5, 100},  {1, 200},     {2, 450},    {3, 700},    {4, 1100},
    {5, 1800},   {6, 2300},   {7, 2900},   {8, 3900},   {9, 5000},    {10, 5900},  {11, 7200},  {12, 8400},
    {13, 10000}, {14, 11500}, {15, 13000}, {16, 15000}, {17, 18000},  {18, 20000}, {19, 22000}, {20, 25000},
    {21, 33000}, {22, 41000}, {23, 50000}, {24, 62000}, {30, 155000},
};

// The two layouts print experience in different places: monster book blocks have an "Exp" line,
// the others put it behind the rating in "Challenge". Each block must have its own line and lack
// the other.
TEST(DnDMonsterRecordsTest, ExperienceFollowsTheChallengeRatingAndItsPrintedLine) {
  // The rules print these two harmless animals with no experience at all.
  const std::set<DnDMonster::Case> noExperience{DnDMonster::frog, DnDMonster::seaHorse};
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    SCOPED_TRACE(monster.rawValue());
    // Stops the test here, since at() below would throw for a rating that is not in the map.
    ASSERT_TRUE(kExperienceByRating.contains(record.challengeRating()));
    const std::int64_t expected =
        noExperience.contains(monster.value()) ? 0 : kExperienceByRating.at(record.challengeRating());
    EXPECT_EQ(record.experiencePoints(), expected);
    const std::string experience = withThousands(record.experiencePoints()) + " XP";
    if (followsMonsterBook(monster)) {
      EXPECT_EQ(traitText(record, "Exp"), experience);
      EXPECT_EQ(traitText(record, "Challenge"), std::nullopt);
    } else {
      EXPECT_EQ(traitText(record, "Challenge"), record.challengeRatingString() + " (" + experience + ")");
      EXPECT_EQ(traitText(record, "Exp"), std::nullopt);
    }
  }
}

TEST(DnDMonsterRecordsTest, HitPointsAreTheAverageOfTheHitDice) {
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    SCOPED_TRACE(monster.rawValue());
    // Without this a row with no dice would pass as long as its hit points equalled the modifier.
    EXPECT_GT(record.hpDice()->num, 0);
    EXPECT_EQ(record.hp(), averageOf(*record.hpDice()));
    // Monster-book hit dice always carry their modifier, 0 included.
    if (followsMonsterBook(monster)) {
      // Looks at presence and not at the amount: the swarm of insects stores 0, whereas the
      // acolyte, from the other group, stores none.
      EXPECT_TRUE(record.hpDice()->base.has_value());
    }
  }
}

TEST(DnDMonsterRecordsTest, EveryStatBlockHasOneSizeAndAlignmentAndItsBook) {
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    SCOPED_TRACE(monster.rawValue());
    EXPECT_EQ(record.name(), monster.name());
    EXPECT_EQ(record.sizes().size(), 1u);
    EXPECT_EQ(record.alignments().size(), 1u);
    EXPECT_GT(record.ac(), 0);
    if (followsMonsterBook(monster)) {
      EXPECT_TRUE(record.book() == DnDBooks::monsterManual);
      EXPECT_GT(record.page(), 0);
    } else {
      EXPECT_TRUE(record.book() == DnDBooks::playersHandbook);
      // A page of -1 marks a block without a page number.
      EXPECT_EQ(record.page(), -1);
    }
  }
}

// Reads the traits in two stretches: a leading run of property lines in the fixed order, then the
// monster's own traits, among which no property heading may turn up again.
TEST(DnDMonsterRecordsTest, PropertyLinesComeFirstInTheirOrder) {
  // The index in this list is the rank that the loop compares, so the order of the entries
  // matters.
  const std::vector<std::string_view> headings{"Saving Throws",
                                               "Skills",
                                               "Damage Vulnerabilities",
                                               "Damage Resistances",
                                               "Damage Immunities",
                                               "Condition Immunities",
                                               "Speed",
                                               "Senses",
                                               "Languages",
                                               "Challenge",
                                               "Exp",
                                               "Language"};
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    SCOPED_TRACE(monster.rawValue());
    std::size_t lastHeading = 0;
    std::size_t position = 0;
    for (; position < record.monsterTraits().size(); ++position) {
      const std::string& name = record.monsterTraits()[position].name();
      const auto heading = std::ranges::find(headings, name);
      if (heading == headings.end()) break;
      const auto at = static_cast<std::size_t>(heading - headings.begin());
      // Monster-book blocks put "Exp" before their language line.
      const bool bookLanguageAfterExp = name == "Languages" && followsMonsterBook(monster);
      // With "Exp" at rank 10 and "Languages" at 8, the order check would fail for these blocks,
      // so it is skipped for that one heading.
      if (!bookLanguageAfterExp) {
        EXPECT_GE(at, lastHeading) << name;
      }
      // Keeps the highest rank seen, so after "Exp" and then "Languages" it stays at 10 and does
      // not fall back to 8.
      lastHeading = std::max(lastHeading, at);
      EXPECT_FALSE(record.monsterTraits()[position].description().empty()) << name;
    }
    EXPECT_TRUE(traitText(record, "Senses").has_value());
    for (; position < record.monsterTraits().size(); ++position)
      EXPECT_EQ(std::ranges::find(headings, record.monsterTraits()[position].name()), headings.end());
  }
}

// Compares two forms of one attack, the stored row and the printed line. Legendary actions and
// reactions are left out, as another test holds them to having no attacks.
TEST(DnDMonsterRecordsTest, EveryAttackReadsBackFromItsPrintedLine) {
  std::size_t attacks = 0;
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    for (const VLMonsterAction& action : record.actions())
      attacks += action.attack().has_value();
  }
  // Only the healing touches of the deva and the planetar print no attack line.
  EXPECT_EQ(kAttackLines.size(), attacks - 2);

  for (const AttackLine& printed : kAttackLines) {
    const VLMonster record = printed.monster.object();
    ASSERT_LT(printed.action, record.actions().size());
    const VLMonsterAction& action = record.actions()[printed.action];
    SCOPED_TRACE(printed.monster.rawValue() + ": " + action.name());
    ASSERT_TRUE(action.attack().has_value());
    const VLMonsterAttack& built = *action.attack();
    const std::optional<VLMonsterAttack> parsed = VLMonsterAttack::fromString(printed.line);
    ASSERT_TRUE(parsed.has_value()) << printed.line;
    EXPECT_TRUE(parsed->attackType() == built.attackType());
    EXPECT_EQ(parsed->attackBonus(), built.attackBonus());
    // Reach is compared for melee alone and range for ranged alone. An attack of the either kind
    // can keep both in its range text, as the bandit captain's dagger does, and is not compared on
    // these two.
    if (built.attackType() == DnDMonsterAttackType::melee) {
      EXPECT_EQ(parsed->reach(), built.reach());
    }
    if (built.attackType() == DnDMonsterAttackType::ranged) {
      EXPECT_EQ(parsed->range(), built.range());
    }
    // Monster-book blocks keep only the first damage as a roll; the rest stays in their text.
    const std::size_t compared = followsMonsterBook(printed.monster)
                                     ? std::min<std::size_t>(1, built.damage().size())
                                     : built.damage().size();
    // The line may give more rolls than the block keeps: the solar's greatsword stores one roll
    // and leaves "plus 27 (6d8) radiant damage." as text.
    EXPECT_GE(parsed->damage().size(), compared) << printed.line;
    // The expectation above records a failure but goes on, so this keeps the loop below from
    // reading past the parsed rolls.
    if (parsed->damage().size() < compared) continue;
    for (std::size_t roll = 0; roll < compared; ++roll) {
      const VLDiceRoll& expected = *built.damage()[roll];
      const VLDiceRoll& read = *parsed->damage()[roll];
      EXPECT_EQ(read.dice->num, expected.dice->num);
      EXPECT_EQ(read.dice->type, expected.dice->type);
      // A missing modifier and a modifier of 0 count as equal here, since a stored 0 need not
      // appear in the printed dice.
      EXPECT_EQ(read.dice->base.value_or(0), expected.dice->base.value_or(0));
      EXPECT_TRUE(read.type == expected.type) << read.type.rawValue();
      EXPECT_EQ(read.standardDamage, expected.standardDamage);
    }
  }
}

TEST(DnDMonsterRecordsTest, DamageRollsPrintTheAverageOfTheirDice) {
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    for (const VLMonsterAction& action : record.actions()) {
      if (!action.attack()) continue;
      SCOPED_TRACE(monster.rawValue() + ": " + action.name());
      for (const auto& roll : action.attack()->damage()) {
        ASSERT_TRUE(roll->standardDamage.has_value());
        // The average is stored in the row and not computed, so this catches a row whose average
        // and dice disagree. The acolyte's 1d4 gives 1 * 5 / 2 = 2.
        EXPECT_EQ(*roll->standardDamage, averageOf(*roll->dice));
        // makeMonsterRoll() passes dice, damage type and average alone, so these optional fields
        // must stay empty.
        EXPECT_FALSE(roll->slotLevel.has_value() || roll->level.has_value() ||
                     roll->spellAttackBonus.has_value());
      }
    }
  }
}

// The lists name the monsters by raw value, and both directions are tested: a listed monster must
// have entries and an unlisted one must have none.
TEST(DnDMonsterRecordsTest, LegendaryActionsAndReactionsBelongToTheirFewMonstersAndNeverAttack) {
  const std::set<std::string> legendary{"ancientBlackDragon",
                                        "adultBlackDragon",
                                        "ancientBlueDragon",
                                        "adultBlueDragon",
                                        "ancientGreenDragon",
                                        "adultGreenDragon",
                                        "ancientRedDragon",
                                        "adultRedDragon",
                                        "ancientWhiteDragon",
                                        "adultWhiteDragon",
                                        "ancientBrassDragon",
                                        "adultBrassDragon",
                                        "ancientCopperDragon",
                                        "adultCopperDragon",
                                        "ancientGoldDragon",
                                        "adultGoldDragon",
                                        "ancientSilverDragon",
                                        "adultSilverDragon",
                                        "ancientBronzeDragon",
                                        "adultBronzeDragon",
                                        "kraken",
                                        "lich",
                                        "mummyLord",
                                        "androsphinx",
                                        "gynosphinx",
                                        "tarrasque",
                                        "unicorn",
                                        "vampire",
                                        "aboleth",
                                        "solar",
                                        "beholder",
                                        "deathTyrant",
                                        "demilich"};
  const std::set<std::string> reacting{
      "banditCaptain", "gladiator",      "knight",    "noble",       "shrieker", "stoneGiant", "blackPudding",
      "ochreJelly",    "shieldGuardian", "spectator", "deathKnight", "marilith", "chainDevil", "erinyes"};
  // A set drops repeats, so a name entered twice in a list shows up as a wrong count.
  ASSERT_EQ(legendary.size(), 33u);
  ASSERT_EQ(reacting.size(), 14u);
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    const std::string raw = monster.rawValue();
    SCOPED_TRACE(raw);
    EXPECT_EQ(!record.legendaryActions().empty(), legendary.contains(raw));
    EXPECT_EQ(!record.reactions().empty(), reacting.contains(raw));
    // Pointers let one loop walk both lists without copying them; record outlives the loop.
    for (const auto* list : {&record.legendaryActions(), &record.reactions()}) {
      for (const VLMonsterAction& entry : *list) {
        EXPECT_FALSE(entry.attack().has_value()) << entry.name();
        EXPECT_FALSE(entry.description().empty()) << entry.name();
      }
    }
    // Multiattack, where present, leads the actions and makes no attack itself.
    for (std::size_t position = 0; position < record.actions().size(); ++position) {
      if (record.actions()[position].name() != "Multiattack") continue;
      EXPECT_EQ(position, 0u);
      EXPECT_FALSE(record.actions()[position].attack().has_value());
    }
  }
  // The shrieker has a reaction but no action, so an action count of 0 must give an empty list
  // while the reactions after it are still found.
  EXPECT_TRUE(DnDMonster(DnDMonster::shrieker).object().actions().empty());
}

// Pins whole blocks for monsters picked from both layouts, with fields read one by one so that a
// value stored in the wrong place shows.
TEST(DnDMonsterRecordsTest, TellingStatBlocks) {
  struct Telling {
    DnDMonster monster;
    const char* name;
    double rating;
    std::int64_t experience;
    DnDSizes size;
    DnDMonsterRaces race;
    DnDAlignment alignment;
    std::int64_t ac;
    const char* acString;
    std::int64_t hp;
    std::int64_t diceNum;
    std::int64_t diceType;
    // No value means no modifier, as for the acolyte; the swarm of insects has 0 instead, and the
    // two are not equal.
    std::optional<std::int64_t> diceBase;
    // Speed, climb, fly, burrow, swim, hover; -1 marks a kind of movement the monster lacks.
    std::array<std::int64_t, 6> speeds;
    // Strength, dexterity, constitution, intelligence, wisdom, charisma.
    std::array<std::int64_t, 6> scores;
    std::int64_t page;
  };
  const Telling rows[] = {
      {DnDMonster::acolyte,
       "Acolyte",
       0.25,
       50,
       DnDSizes::medium,
       DnDMonsterRaces::humanoid,
       DnDAlignment::any,
       10,
       "",
       9,
       2,
       8,
       std::nullopt,
       {30, -1, -1, -1, -1, -1},
       {10, 10, 10, 10, 14, 11},
       -1},
      {DnDMonster::knight,
       "Knight",
       3,
       700,
       DnDSizes::medium,
       DnDMonsterRaces::humanoid,
       DnDAlignment::any,
       18,
       "plate",
       52,
       8,
       8,
       16,
       {30, -1, -1, -1, -1, -1},
       {16, 11, 14, 11, 11, 15},
       -1},
      {DnDMonster::adultBlueDragon,
       "Adult Blue Dragon",
       16,
       15000,
       DnDSizes::huge,
       DnDMonsterRaces::dragon,
       DnDAlignment::lawfulEvil,
       19,
       "natural armor",
       225,
       18,
       12,
       108,
       {40, -1, 80, 30, -1, -1},
       {25, 10, 23, 16, 15, 19},
       -1},
      {DnDMonster::wolf,
       "Wolf",
       0.25,
       50,
       DnDSizes::medium,
       DnDMonsterRaces::beast,
       DnDAlignment::unaligned,
       13,
       "natural armor",
       11,
       2,
       8,
       2,
       {40, -1, -1, -1, -1, -1},
       {12, 15, 12, 3, 12, 6},
       341},
      {DnDMonster::swarmOfInsects,
       "Swarm of Insects",
       0.5,
       100,
       DnDSizes::medium,
       DnDMonsterRaces::swarmOfTinyBeasts,
       DnDAlignment::unaligned,
       12,
       "natural armor",
       22,
       5,
       8,
       0,
       {20, 20, -1, -1, -1, -1},
       {3, 13, 10, 1, 7, 1},
       339},
      {DnDMonster::solar,
       "Solar",
       21,
       33000,
       DnDSizes::large,
       DnDMonsterRaces::celestial,
       DnDAlignment::lawfulGood,
       21,
       "natural armor",
       243,
       18,
       10,
       144,
       {50, -1, 150, -1, -1, -1},
       {26, 22, 26, 25, 25, 30},
       18},
  };
  for (const Telling& row : rows) {
    const VLMonster record = row.monster.object();
    SCOPED_TRACE(row.name);
    EXPECT_EQ(record.name(), row.name);
    EXPECT_EQ(record.challengeRating(), row.rating);
    EXPECT_EQ(record.experiencePoints(), row.experience);
    EXPECT_TRUE(record.sizes().front() == row.size);
    EXPECT_TRUE(record.race() == row.race);
    EXPECT_TRUE(record.alignments().front() == row.alignment);
    EXPECT_EQ(record.ac(), row.ac);
    EXPECT_EQ(record.acString(), row.acString);
    EXPECT_EQ(record.hp(), row.hp);
    EXPECT_EQ(record.hpDice()->num, row.diceNum);
    EXPECT_EQ(record.hpDice()->type, row.diceType);
    EXPECT_EQ(record.hpDice()->base, row.diceBase);
    const VLMonsterMovement& movement = record.movement();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array<std::int64_t, 6>{movement.speed(), movement.climb(), movement.fly(),
                                           movement.burrow(), movement.swim(), movement.hover()}),
              row.speeds);
    const VLMonsterStats& stats = record.stats();
    EXPECT_EQ((std::array<std::int64_t, 6>{stats.str(), stats.dex(), stats.con(), stats.int_(), stats.wis(),
                                           stats.chr()}),
              row.scores);
    EXPECT_EQ(record.page(), row.page);
  }
}

// The number is the armour class in force, and the text beside it explains or qualifies it: the
// ankheg keeps 14 although its text mentions 11 while prone.
TEST(DnDMonsterRecordsTest, ArmourClassCountsWornArmourAndShieldsButNotAlternatives) {
  const struct {
    DnDMonster monster;
    std::int64_t ac;
    const char* acString;
  } rows[] = {
      {DnDMonster::azer, 17, "natural armor, shield"},       // the shield adds to the natural armour
      {DnDMonster::lizardfolk, 15, "natural armor, shield"}, // likewise
      {DnDMonster::goblin, 15, "leather armor, shield"},
      {DnDMonster::archmage, 12, "15 with mage armor"}, // a spell's armour class is only mentioned
      {DnDMonster::ankheg, 14, "natural armor, 11 while prone"},
  };
  for (const auto& row : rows) {
    const VLMonster record = row.monster.object();
    SCOPED_TRACE(record.name());
    EXPECT_EQ(record.ac(), row.ac);
    EXPECT_EQ(record.acString(), row.acString);
  }
}

TEST(DnDMonsterRecordsTest, TellingTraitsAndActions) {
  const VLMonster acolyte = DnDMonster(DnDMonster::acolyte).object();
  EXPECT_EQ(traitText(acolyte, "Skills"), "Medicine +4, Religion +2");
  EXPECT_EQ(traitText(acolyte, "Languages"), "any one language (usually Common)");
  EXPECT_EQ(traitText(acolyte, "Challenge"), "1/4 (50 XP)");
  ASSERT_EQ(acolyte.actions().size(), 1u);
  EXPECT_EQ(acolyte.actions()[0].attack()->readable(),
            "Melee Weapon Attack: +2 to hit, reach 5 ft., single target. Hit: 2 (1d4 Bludgeoning Damage)");

  const VLMonster dragon = DnDMonster(DnDMonster::adultBlueDragon).object();
  EXPECT_EQ(traitText(dragon, "Saving Throws"), "Dex +5, Con +11, Wis +7, Cha +9");
  EXPECT_EQ(traitText(dragon, "Damage Immunities"), "lightning");
  EXPECT_EQ(traitText(dragon, "Challenge"), "16 (15,000 XP)");
  EXPECT_TRUE(traitText(dragon, "Legendary Resistance (3/Day)").has_value());
  const VLMonsterAttack& bite = *dragon.actions()[1].attack();
  // This block is not laid out as in the monster book, so its second damage is a roll of its own;
  // compare the solar's greatsword below.
  ASSERT_EQ(bite.damage().size(), 2u);
  EXPECT_EQ(bite.damage()[1]->dice->readable(), "1d10");
  EXPECT_TRUE(bite.damage()[1]->type == DnDDamageTypes::lightning);
  // This name has an en dash in "5–6", whereas the ettercap's Web has a plain hyphen; the two do
  // not compare as equal.
  EXPECT_EQ(dragon.actions().back().name(), "Lightning Breath (Recharge 5–6)");
  EXPECT_EQ(dragon.legendaryActions().back().name(), "Wing Attack (Costs 2 Actions)");

  const VLMonster wolf = DnDMonster(DnDMonster::wolf).object();
  EXPECT_EQ(traitText(wolf, "Exp"), "50 XP");
  EXPECT_EQ(traitText(wolf, "Languages"), std::nullopt);
  EXPECT_EQ(
      wolf.actions()[0].attack()->additionalDescription(),
      "If the target is a creature, it must succeed on a DC 11 Strength saving throw or be knocked prone.");

  const VLMonster solar = DnDMonster(DnDMonster::solar).object();
  EXPECT_EQ(traitText(solar, "Language"), "all, telepathy 120 ft.");
  const VLMonsterAttack& greatsword = *solar.actions()[1].attack();
  EXPECT_EQ(greatsword.damage().size(), 1u);
  EXPECT_EQ(greatsword.additionalDescription(), "plus 27 (6d8) radiant damage.");

  const VLMonster assassin = DnDMonster(DnDMonster::assassin).object();
  EXPECT_TRUE(assassin.actions()[1].attack()->additionalDescription().starts_with(
      ", and the target must make a DC 15 Constitution saving throw"));
  const VLMonster knight = DnDMonster(DnDMonster::knight).object();
  EXPECT_EQ(knight.actions()[3].name(), "Leadership (Recharges after a Short or Long Rest)");
  EXPECT_EQ(knight.reactions()[0].name(), "Parry");
}

// Shows the difference between 0 and -1: the specter has a speed of 0 and hovers at 50, while the
// killer whale has no walking speed at all and swims at 60.
TEST(DnDMonsterRecordsTest, MovementEdgeCases) {
  struct Speeds {
    DnDMonster monster;
    std::array<std::int64_t, 6> expected;
  };
  const Speeds rows[] = {
      {DnDMonster::specter, {0, -1, -1, -1, -1, 50}},
      {DnDMonster::ghost, {0, -1, 40, -1, -1, -1}},
      {DnDMonster::swarmOfBats, {-1, -1, 30, -1, -1, -1}},
      {DnDMonster::killerWhale, {-1, -1, -1, -1, 60, -1}},
      {DnDMonster::airElemental, {-1, -1, 90, -1, -1, -1}},
      {DnDMonster::shrieker, {0, -1, -1, -1, -1, -1}},
  };
  for (const Speeds& row : rows) {
    // Copied by value, because the stat block is a temporary that is gone after this statement.
    const VLMonsterMovement movement = row.monster.object().movement();
    EXPECT_EQ((std::array<std::int64_t, 6>{movement.speed(), movement.climb(), movement.fly(),
                                           movement.burrow(), movement.swim(), movement.hover()}),
              row.expected)
        << row.monster.rawValue();
  }
  EXPECT_EQ(traitText(DnDMonster(DnDMonster::werebear).object(), "Speed"),
            "40 ft., climb 30 ft. in bear or hybrid form");
}

TEST(DnDMonsterRecordsTest, UnusualAttacks) {
  const VLMonster ettercap = DnDMonster(DnDMonster::ettercap).object();
  const auto web = std::ranges::find_if(ettercap.actions(), [](const VLMonsterAction& action) {
    return action.name() == "Web (Recharge 5-6)";
  });
  ASSERT_NE(web, ettercap.actions().end());
  EXPECT_TRUE(web->attack()->attackType() == DnDMonsterAttackType::ranged);
  EXPECT_EQ(web->attack()->attackBonus(), 4);
  EXPECT_EQ(web->attack()->range(), "30/60 ft.");
  // An attack may do no damage; it still counts as an attack, with an empty list.
  EXPECT_TRUE(web->attack()->damage().empty());
  // The effect of the hit stays whole: the target is restrained, then how it breaks free.
  EXPECT_TRUE(web->attack()->additionalDescription().starts_with(
      "The creature is restrained by webbing. As an action, the restrained creature"));

  const VLMonster deva = DnDMonster(DnDMonster::deva).object();
  const auto touch = std::ranges::find_if(deva.actions(), [](const VLMonsterAction& action) {
    return action.name().starts_with("Healing Touch");
  });
  ASSERT_NE(touch, deva.actions().end());
  EXPECT_TRUE(touch->attack()->attackType() == DnDMonsterAttackType::touch);
  // A touch has no roll to hit, which is stored as a bonus of -1, and the word "Touch" stands in
  // the range.
  EXPECT_EQ(touch->attack()->attackBonus(), -1);
  EXPECT_EQ(touch->attack()->range(), "Touch");
  ASSERT_EQ(touch->attack()->damage().size(), 1u);
  EXPECT_TRUE(touch->attack()->damage()[0]->type == DnDDamageTypes::healing);

  const VLMonster captain = DnDMonster(DnDMonster::banditCaptain).object();
  const VLMonsterAttack& dagger = *captain.actions()[2].attack();
  EXPECT_TRUE(dagger.attackType() == DnDMonsterAttackType::either);
  // This attack, usable both ways, leaves the reach empty and puts both distances in the range
  // text, double space included.
  EXPECT_EQ(dagger.reach(), "");
  EXPECT_EQ(dagger.range(), "reach 5 ft. or  20/60 ft.");

  struct Shape {
    DnDMonster monster;
    std::string_view action;
  };
  const Shape multiTarget[] = {
      {DnDMonster::vampire, "Bite"}, {DnDMonster::vampireSpawn, "Bite"}, {DnDMonster::wraith, "Life Drain"}};
  // Each action found must be in the table above, and the count at the end must match its three
  // entries, so together they catch both a surplus and a missing one.
  std::size_t found = 0;
  for (DnDMonster monster : DnDMonster::allCases()) {
    const VLMonster record = monster.object();
    for (const VLMonsterAction& action : record.actions()) {
      if (!action.attack() || action.attack()->shape() != DnDMonsterAttackShape::multiTarget) continue;
      ++found;
      EXPECT_TRUE(std::ranges::any_of(multiTarget, [&](const Shape& shape) {
        return shape.monster == monster && shape.action == action.name();
      })) << monster.rawValue();
    }
  }
  EXPECT_EQ(found, 3u);
}

TEST(DnDMonsterRecordsTest, EachCallBuildsItsOwnDice) {
  const DnDMonster dragon = DnDMonster::adultBlueDragon;
  const VLMonster first = dragon.object();
  const VLMonster second = dragon.object();
  // Shared pointers compare by address, so these lines ask whether the objects are separate, not
  // whether their values differ.
  EXPECT_NE(first.hpDice(), second.hpDice());
  EXPECT_NE(first.actions()[1].attack()->damage()[0], second.actions()[1].attack()->damage()[0]);
  EXPECT_NE(first.actions()[1].attack()->damage()[0]->dice, second.actions()[1].attack()->damage()[0]->dice);
  // The record is const but its dice are not, so a change gets through the pointer; were the dice
  // shared, the second record would show 1 as well.
  first.hpDice()->num = 1;
  EXPECT_EQ(second.hpDice()->num, 18);
  // A third build after the change shows that the table row is untouched.
  EXPECT_EQ(dragon.object().hpDice()->num, 18);
}

} // namespace
} // namespace quorin
