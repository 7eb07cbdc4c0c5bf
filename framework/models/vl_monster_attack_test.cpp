/*
 * Checks VLMonsterAttack from three sides: reading stat-block wording, writing it back and rolling
 * it. Parsing, refusal, wording and the marked d20 faces run as tables through one loop each.
 * ScriptedFaces feeds chosen die faces into the code to make rolls exact, while seeded draws check
 * ranges over many rolls. expectAttackRolls compares parsed damage field by field, and damageRoll
 * builds damage by hand for tests that skip the parser. The last test sends extreme numbers
 * through both parsing and rolling.
 */
#include "framework/models/vl_monster_attack.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::RandomSource;
using platform::foundation::SeededRandomSource;
using AttackKind = DnDMonsterAttackType;
using Shape = DnDMonsterAttackShape;
using Damage = DnDDamageTypes;

/// Hands out the given die faces in order (any die up to d20), then 1s.
class ScriptedFaces final : public RandomSource {
public:
  // Faces go in the order the code draws them: the attack die first, then the dice of each damage
  // entry. A face must lie between 1 and the face count of the die it is meant for.
  explicit ScriptedFaces(std::deque<std::uint64_t> faces) : faces_(std::move(faces)) {}
  std::uint64_t nextBits() override {
    // An emptied script yields face 1, so a test that draws more dice than planned sees low
    // totals, not an error.
    std::uint64_t face = 1;
    if (!faces_.empty()) {
      face = faces_.front();
      faces_.pop_front();
    }
    // The constant leaves no remainder on a die of up to 20 faces, so the sum leaves face - 1. For
    // face 5 on a d6 the remainder is 4, which a range starting at 1 turns back into 5.
    return kMultipleOfEveryDie + face - 1;
  }

private:
  // A multiple of 1 … 20, far above the bias threshold of any small die.
  static constexpr std::uint64_t kMultipleOfEveryDie = 232'792'560ull * 1000;
  // Used up from the front, so a second exact roll needs a new object or more faces.
  std::deque<std::uint64_t> faces_;
};

// The parsed form of one damage piece: "5 (1d6 + 2) piercing" is {1, 6, 2, piercing, 5}. A missing
// flat number is nullopt, not 0, as in "7 (2d6) fire".
struct ExpectedAttackRoll {
  std::int64_t num;
  std::int64_t type;
  std::optional<std::int64_t> base;
  DnDDamageTypes damageType;
  std::int64_t standardDamage;
};

// Compares by position, so the order of the damage pieces counts. The label names the table row
// that failed.
void expectAttackRolls(const VLMonsterAttack& attack, const std::vector<ExpectedAttackRoll>& expected,
                       const std::string& label) {
  // Stops on a size mismatch, because the loop would index past the end of damage(). The assertion
  // leaves only this helper; the calling test goes on with its next check.
  ASSERT_EQ(attack.damage().size(), expected.size()) << label;
  for (std::size_t position = 0; position < expected.size(); ++position) {
    const VLDiceRoll& roll = *attack.damage()[position];
    const ExpectedAttackRoll& want = expected[position];
    EXPECT_EQ(roll.dice->num, want.num) << label << " roll " << position;
    EXPECT_EQ(roll.dice->type, want.type) << label << " roll " << position;
    EXPECT_EQ(roll.dice->base, want.base) << label << " roll " << position;
    EXPECT_EQ(roll.type, want.damageType) << label << " roll " << position;
    EXPECT_EQ(roll.standardDamage, want.standardDamage) << label << " roll " << position;
    // Attack wording says nothing of level, proficiency or mods, so the parser must leave them
    // unset.
    EXPECT_EQ(roll.level, std::nullopt) << label;
    EXPECT_EQ(roll.proficiency, std::nullopt) << label;
    EXPECT_EQ(roll.mods, std::nullopt) << label;
  }
}

// Without standardDamage the printed average is left out: 3d6 cold reads "3d6 Cold Damage", while
// 1d6 + 2 piercing with 5 reads "5 (1d6 + 2 Piercing Damage)".
std::shared_ptr<VLDiceRoll> damageRoll(std::int64_t num, std::int64_t type, std::optional<std::int64_t> base,
                                       DnDDamageTypes damageType,
                                       std::optional<std::int64_t> standardDamage) {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(num, type, base), damageType, standardDamage);
}

TEST(VLMonsterAttackTest, ParsesStatBlockWording) {
  struct Case {
    std::string text;
    DnDMonsterAttackType kind;
    std::int64_t bonus;
    // Each row fills either reach or range, since the parser puts the whole distance into one of
    // them.
    std::string reach;
    std::string range;
    DnDMonsterAttackShape shape;
    std::vector<ExpectedAttackRoll> rolls;
    // Keeps the mark that ended the damage clause, as in ". It is pulled."; a lone full stop
    // counts as empty.
    std::string extra;
  };
  // Rows with no rolls still expect an attack: "7 (2d6) damage" names no type, "4d6 fire" does not
  // start with an integer, and "2d6+1d4" mixes two kinds of dice. The row with "one or two
  // targets" that ends in "Then one creature. Is freed." expects singleTarget, because the shape
  // is searched for in the whole line.
  const std::vector<Case> cases{
      {"Melee Weapon Attack: +4 to hit, reach 5 ft., one target. Hit: 5 (1d6 + 2) piercing damage.",
       AttackKind::melee,
       4,
       "5 ft.",
       "",
       Shape::singleTarget,
       {{1, 6, 2, Damage::piercing, 5}},
       ""},
      {"Ranged Weapon Attack: +6 to hit, range 150/600 ft., one target. Hit: 7 (1d8 + 3) piercing damage "
       "plus 7 "
       "(2d6) poison damage.",
       AttackKind::ranged,
       6,
       "",
       "150/600 ft.",
       Shape::singleTarget,
       {{1, 8, 3, Damage::piercing, 7}, {2, 6, std::nullopt, Damage::poison, 7}},
       ""},
      {"Melee Weapon Attack: +4 to hit, reach 5 ft., one target. Hit: 7 (1d8 + 3) piercing damage, and the "
       "target "
       "must succeed on a DC 13 Constitution saving throw or be poisoned for 1 minute.",
       AttackKind::melee,
       4,
       "5 ft.",
       "",
       Shape::singleTarget,
       {{1, 8, 3, Damage::piercing, 7}},
       ", and the target must succeed on a DC 13 Constitution saving throw or be poisoned for 1 minute."},
      {"Melee Weapon Attack: +1 to hit, reach 5 ft., one target. Hit: 1 piercing damage.",
       AttackKind::melee,
       1,
       "5 ft.",
       "",
       Shape::singleTarget,
       {{0, 0, 1, Damage::piercing, 1}},
       ""},
      {"Ranged Spell Attack: -1 to hit, range 120 ft., one creature. Hit: 7 (2d6) fire damage. The target "
       "ignites.",
       AttackKind::rangedSpell,
       -1,
       "",
       "120 ft.",
       Shape::singleTarget,
       {{2, 6, std::nullopt, Damage::fire, 7}},
       ". The target ignites."},
      // A part mentioning "range" anywhere is all range, with the word taken out.
      {"Melee or Ranged Weapon Attack: +5 to hit, reach 5 ft. or range 20/60 ft., one target. Hit: 4 (1d4 + "
       "2) "
       "piercing damage.",
       AttackKind::either,
       5,
       "",
       "reach 5 ft. or  20/60 ft.",
       Shape::singleTarget,
       {{1, 4, 2, Damage::piercing, 4}},
       ""},
      {"Melee Spell Attack: +12 to hit, reach 5 ft., one creature. Hit: 10 (3d6) cold damage.",
       AttackKind::meleeSpell,
       12,
       "5 ft.",
       "",
       Shape::singleTarget,
       {{3, 6, std::nullopt, Damage::cold, 10}},
       ""},
      {"Melee Weapon Attack: +5 to hit, reach 10 ft., one or two targets. Hit: 7 (2d6) fire damage.",
       AttackKind::melee,
       5,
       "10 ft.",
       "",
       Shape::multiTarget,
       {{2, 6, std::nullopt, Damage::fire, 7}},
       ""},
      {"Melee Weapon Attack: +5 to hit, reach 10 ft., one or two targets. Hit: 7 (2d6) fire damage. Then one "
       "creature. Is freed.",
       AttackKind::melee,
       5,
       "10 ft.",
       "",
       Shape::singleTarget,
       {{2, 6, std::nullopt, Damage::fire, 7}},
       ". Then one creature. Is freed."},
      // Damage pieces that cannot be read are skipped; the attack remains.
      {"Melee Weapon Attack: +3 to hit, reach 5 ft., one target. Hit: 7 (2d6) damage.",
       AttackKind::melee,
       3,
       "5 ft.",
       "",
       Shape::singleTarget,
       {},
       ""},
      {"Melee Weapon Attack: +3 to hit, reach 5 ft., one target. Hit: 4d6 fire damage.",
       AttackKind::melee,
       3,
       "5 ft.",
       "",
       Shape::singleTarget,
       {},
       ""},
      {"Melee Weapon Attack: +3 to hit, reach 5 ft., one target. Hit: 7 (2d6) sparkle damage plus 7 (2d6) "
       "fire "
       "damage.",
       AttackKind::melee,
       3,
       "5 ft.",
       "",
       Shape::singleTarget,
       {{2, 6, std::nullopt, Damage::fire, 7}},
       ""},
      {"Melee Weapon Attack: +3 to hit, reach 5 ft., one target. Hit: 9 (2d6+1d4) fire damage.",
       AttackKind::melee,
       3,
       "5 ft.",
       "",
       Shape::singleTarget,
       {},
       ""},
      // Without damage the first sentence is taken for the damage clause and dropped.
      {"Melee Weapon Attack: +3 to hit, reach 5 ft., one target. Hit: The target is grappled.",
       AttackKind::melee,
       3,
       "5 ft.",
       "",
       Shape::singleTarget,
       {},
       ""},
      {"Melee Weapon Attack: +3 to hit, reach 5 ft., one target. Hit: The target is grappled. It is pulled.",
       AttackKind::melee,
       3,
       "5 ft.",
       "",
       Shape::singleTarget,
       {},
       ". It is pulled."},
      // Kinds read by raw value too, and a "+0" bonus.
      {"either Attack: +0 to hit, reach 5 ft., one target. Hit: 2 (1d4) slashing damage.",
       AttackKind::either,
       0,
       "5 ft.",
       "",
       Shape::singleTarget,
       {{1, 4, std::nullopt, Damage::slashing, 2}},
       ""},
  };
  for (const Case& attackCase : cases) {
    const auto attack = VLMonsterAttack::fromString(attackCase.text);
    // Has to stop here on failure, because the checks below dereference the optional. It ends the
    // whole test, so later rows do not run.
    ASSERT_TRUE(attack.has_value()) << attackCase.text;
    EXPECT_EQ(attack->attackType(), attackCase.kind) << attackCase.text;
    EXPECT_EQ(attack->attackBonus(), attackCase.bonus) << attackCase.text;
    EXPECT_EQ(attack->reach(), attackCase.reach) << attackCase.text;
    EXPECT_EQ(attack->range(), attackCase.range) << attackCase.text;
    EXPECT_EQ(attack->shape(), attackCase.shape) << attackCase.text;
    expectAttackRolls(*attack, attackCase.rolls, attackCase.text);
    EXPECT_EQ(attack->additionalDescription(), attackCase.extra) << attackCase.text;
  }
}

TEST(VLMonsterAttackTest, RefusesWordingItCannotReadAndSaysWhy) {
  struct Case {
    std::string text;
    // The exact entries in order; an empty list means the refusal must be silent.
    std::vector<std::string> logged;
  };
  // Bonus entries show two spaces after the colon, one from the message and one from the part
  // itself, which is logged untrimmed. The kind is logged after trimming and shows one. "+4 to
  // hit. Hit: 5 piercing damage." has enough colons but no comma before "Hit", so it fails on the
  // comma count.
  const std::vector<Case> cases{
      // The removals of "Weapon Attack" and " Attack" match letter case, so nothing names a kind.
      {"melee weapon attack: +4 to hit, reach 5 ft., one target. Hit: 1 piercing damage.",
       {"atkType failed cast: melee weapon attack"}},
      {"Claws Attack: +4 to hit, reach 5 ft., one target. Hit: 1 piercing damage.",
       {"atkType failed cast: Claws"}},
      {"Melee Weapon Attack: + to hit, reach 5 ft., one target. Hit: 1 piercing damage.",
       {"atkBonus failed cast:  + to hit"}},
      {"Melee Weapon Attack: 4 or 5 to hit, reach 5 ft., one target. Hit: 1 piercing damage.",
       {"atkBonus failed cast:  4 or 5 to hit"}},
      // Too few pieces: refused before the kind or bonus are judged, so nothing is logged.
      {"Melee Weapon Attack: +4 to hit, reach 5 ft.", {}},
      {"Claws Attack: +4 to hit", {}},
      {"Melee Weapon Attack: +4 to hit. Hit: 5 piercing damage.", {}},
      {"", {}},
      {"::", {}},
  };
  for (const Case& refused : cases) {
    // Made anew for each row, so the entries compared below belong to this row alone.
    LogCapture capture;
    EXPECT_EQ(VLMonsterAttack::fromString(refused.text).has_value(), false) << refused.text;
    EXPECT_EQ(capture.lines(), refused.logged) << refused.text;
  }
}

// The attacks are built by hand, so a parsing mistake can neither cause nor hide a failure here.
TEST(VLMonsterAttackTest, ReadableWritesStatBlockWording) {
  struct Case {
    VLMonsterAttack attack;
    std::string readable;
  };
  // Only melee and ranged gain the word "Weapon". The row with both reach and range can only be
  // built by hand, as parsing fills one of them. Without damage the text ends in "Hit: " with its
  // space, and a description after damage follows one space even when it starts with a comma,
  // which gives ") , and".
  const std::vector<Case> cases{
      {VLMonsterAttack(AttackKind::melee, 4, "5 ft.", "", Shape::singleTarget,
                       {damageRoll(1, 6, 2, Damage::piercing, 5)}, ""),
       "Melee Weapon Attack: +4 to hit, reach 5 ft., single target. Hit: 5 (1d6 + 2 Piercing Damage)"},
      {VLMonsterAttack(AttackKind::rangedSpell, -1, "", "120 ft.", Shape::singleTarget, {}, ""),
       "Ranged Spell Attack: -1 to hit, range 120 ft., single target. Hit: "},
      {VLMonsterAttack(AttackKind::either, 0, "5 ft.", "20/60 ft.", Shape::multiTarget, {}, ""),
       "Melee or Ranged Attack: +0 to hit, reach 5 ft., range 20/60 ft., multi target. Hit: "},
      {VLMonsterAttack(AttackKind::meleeSpell, 7, "5 ft.", "", Shape::singleTarget,
                       {damageRoll(3, 6, std::nullopt, Damage::cold, std::nullopt)}, ""),
       "Melee Spell Attack: +7 to hit, reach 5 ft., single target. Hit: 3d6 Cold Damage"},
      {VLMonsterAttack(
           AttackKind::ranged, 6, "", "150/600 ft.", Shape::singleTarget,
           {damageRoll(1, 8, 3, Damage::piercing, 7), damageRoll(2, 6, std::nullopt, Damage::poison, 7)}, ""),
       "Ranged Weapon Attack: +6 to hit, range 150/600 ft., single target. Hit: 7 (1d8 + 3 Piercing Damage) "
       "+ 7 "
       "(2d6 Poison Damage)"},
      {VLMonsterAttack(AttackKind::melee, 5, "10 ft.", "", Shape::singleTarget, {},
                       "The target is grappled."),
       "Melee Weapon Attack: +5 to hit, reach 10 ft., single target. Hit: The target is grappled."},
      {VLMonsterAttack(AttackKind::melee, 5, "5 ft.", "", Shape::singleTarget,
                       {damageRoll(0, 0, 1, Damage::piercing, 1)}, ", and the target is poisoned."),
       "Melee Weapon Attack: +5 to hit, reach 5 ft., single target. Hit: 1 (1 Piercing Damage) , and the "
       "target is "
       "poisoned."},
      {VLMonsterAttack(AttackKind::magic, 2, "", "", Shape::singleTarget, {}, ""),
       "Magic Attack: +2 to hit, single target. Hit: "},
  };
  for (const Case& readable : cases) {
    EXPECT_EQ(readable.attack.readable(), readable.readable);
  }
}

// Writing does not mirror reading word for word: "one target" comes back as "single target",
// "plus" as "+", and the damage type moves inside the brackets.
TEST(VLMonsterAttackTest, ParsedAttackReadsBackInStatBlockWording) {
  const auto attack =
      VLMonsterAttack::fromString("Melee Weapon Attack: +14 to hit, reach 10 ft., one target. Hit: 19 "
                                  "(2d10 + 8) piercing damage plus 7 (2d6) fire damage.");
  ASSERT_TRUE(attack.has_value());
  EXPECT_EQ(attack->readable(),
            "Melee Weapon Attack: +14 to hit, reach 10 ft., single target. Hit: 19 (2d10 + 8 "
            "Piercing Damage) + 7 (2d6 Fire Damage)");
}

TEST(VLMonsterAttackTest, NullDamageEntriesAreLeftOut) {
  // Nulls stand at both ends, so neither the first nor the last entry may be taken for granted.
  const VLMonsterAttack attack(AttackKind::melee, 1, "5 ft.", "", Shape::singleTarget,
                               {nullptr, damageRoll(1, 4, std::nullopt, Damage::fire, 2), nullptr}, "");
  ASSERT_EQ(attack.damage().size(), 1u);
  // Rolling would dereference a null pointer if one had been kept. The value is random here, so
  // only the number of texts is checked.
  EXPECT_EQ(attack.rollDamage(true).texts.size(), 1u);
}

TEST(VLMonsterAttackTest, RollToHitMarksNaturalOneAndTwenty) {
  struct Case {
    std::uint64_t face;
    std::int64_t bonus;
    std::int64_t total;
    std::string text;
    bool critical;
    bool fumble;
  };
  // The sign and flags follow the die, not the total. The plus is written whatever the sign of the
  // bonus, so face 5 with bonus -2 reads "3 = 5 + -2".
  const std::vector<Case> cases{
      {1, 4, 5, "5 = \u2620\uFE0F 1 + 4", false, true},
      {20, 4, 24, "24 = \U0001F389 20 + 4", true, false},
      {5, -2, 3, "3 = 5 + -2", false, false},
      {13, 0, 13, "13 = 13 + 0", false, false},
  };
  for (const Case& roll : cases) {
    const VLMonsterAttack attack(AttackKind::melee, roll.bonus, "5 ft.", "", Shape::singleTarget, {}, "");
    ScriptedFaces source({roll.face});
    const VLMonsterAttack::ToHitRoll result = attack.rollToHit(source);
    EXPECT_EQ(result.total, roll.total) << roll.text;
    EXPECT_EQ(result.text, roll.text);
    EXPECT_EQ(result.critical, roll.critical) << roll.text;
    EXPECT_EQ(result.fumble, roll.fumble) << roll.text;
  }
}

// With a bonus of 3 the totals run from 1 + 3 = 4 to 20 + 3 = 23, so each end stands for exactly
// one natural face and can be matched against its sign.
TEST(VLMonsterAttackTest, RollToHitOverManyDrawsStaysOnTheDie) {
  const VLMonsterAttack attack(AttackKind::ranged, 3, "", "80 ft.", Shape::singleTarget, {}, "");
  SeededRandomSource source(2024);
  bool sawCritical = false;
  bool sawSkull = false;
  for (int draw = 0; draw < 2000; ++draw) {
    const VLMonsterAttack::ToHitRoll roll = attack.rollToHit(source);
    ASSERT_GE(roll.total, 4);
    ASSERT_LE(roll.total, 23);
    const bool party = roll.text.find("\U0001F389") != std::string::npos;
    // Looks for the skull character alone, without the variation selector that follows it in the
    // text.
    const bool skull = roll.text.find("\u2620") != std::string::npos;
    EXPECT_EQ(roll.critical, party) << roll.text;
    EXPECT_EQ(roll.critical, roll.total == 23) << roll.text;
    EXPECT_EQ(skull, roll.total == 4) << roll.text;
    sawCritical = sawCritical || roll.critical;
    sawSkull = sawSkull || skull;
  }
  // The loop alone could pass if a natural 20 or 1 never came up; 2000 draws make both practically
  // certain.
  EXPECT_TRUE(sawCritical);
  EXPECT_TRUE(sawSkull);
}

TEST(VLMonsterAttackTest, RollDamageDoublesDiceButNotTheFlatNumberOnACritical) {
  // The second entry has no dice, so it takes no face from the script and stays 1 on a critical.
  const VLMonsterAttack attack(
      AttackKind::melee, 5, "5 ft.", "", Shape::singleTarget,
      {damageRoll(2, 6, 3, Damage::fire, 10), damageRoll(0, 0, 1, Damage::piercing, 1)}, "");

  // The fire entry gives 6 + 5 + 3 = 14 and the piercing entry 1, so 15 in all.
  ScriptedFaces normalFaces({6, 5});
  const VLMonsterAttack::DamageRoll normal = attack.rollDamage(false, normalFaces);
  EXPECT_EQ(normal.total, 15);
  EXPECT_EQ(normal.texts, (std::vector<std::string>{"14 = 2d6 + 3 Fire Damage", "1 = 1 Piercing Damage"}));

  // 2d6 draws four dice on a critical: 4 x 6 + 3 = 27, and the flat 1 makes 28. Doubling the 3 as
  // well would give 30 for the first entry.
  ScriptedFaces criticalFaces({6, 6, 6, 6});
  const VLMonsterAttack::DamageRoll critical = attack.rollDamage(true, criticalFaces);
  EXPECT_EQ(critical.total, 28);
  EXPECT_EQ(critical.texts.front(), "27 = 4d6 + 3 Fire Damage");
  // Only the value is pinned; the critical wording of an entry without dice is left open.
  EXPECT_EQ(critical.texts.back().substr(0, 4), "1 = ");

  SeededRandomSource source(77);
  for (int draw = 0; draw < 500; ++draw) {
    const VLMonsterAttack::DamageRoll roll = attack.rollDamage(true, source);
    // Four d6 plus 3 lie between 7 and 27, and the flat entry adds 1.
    ASSERT_GE(roll.total, 7 + 1);
    ASSERT_LE(roll.total, 27 + 1);
  }
}

TEST(VLMonsterAttackTest, RollDamageWithoutDamageGivesNothing) {
  const VLMonsterAttack attack(AttackKind::melee, 5, "5 ft.", "", Shape::singleTarget, {}, "It is grappled.");
  // Draws from the standard source by default, yet the result is fixed because there is no entry
  // to roll.
  const VLMonsterAttack::DamageRoll roll = attack.rollDamage(true);
  EXPECT_EQ(roll.total, 0);
  EXPECT_TRUE(roll.texts.empty());
}

TEST(VLMonsterAttackTest, RollBothMakesTheDamageCriticalOnANatural20) {
  const VLMonsterAttack attack(AttackKind::melee, 2, "5 ft.", "", Shape::singleTarget,
                               {damageRoll(1, 8, std::nullopt, Damage::slashing, 4)}, "");
  // One script feeds both rolls: 20 goes to the attack die, 8 and 7 to the doubled d8, which makes
  // 15. Drawing the damage first would break these numbers.
  ScriptedFaces critical({20, 8, 7});
  const VLMonsterAttack::BothRolls hit = attack.rollBoth(critical);
  EXPECT_TRUE(hit.toHit.critical);
  EXPECT_EQ(hit.damage.total, 15);
  EXPECT_EQ(hit.damage.texts, std::vector<std::string>{"15 = 2d8 Slashing Damage"});

  // With 19 the d8 is rolled once and takes the 8; the 7 stays unused.
  ScriptedFaces ordinary({19, 8, 7});
  const VLMonsterAttack::BothRolls plain = attack.rollBoth(ordinary);
  EXPECT_FALSE(plain.toHit.critical);
  EXPECT_EQ(plain.damage.total, 8);
}

TEST(VLMonsterAttackTest, HostileNumbersNeitherHangNorOverflow) {
  const auto attack = VLMonsterAttack::fromString(
      "Melee Weapon Attack: +9223372036854775807 to hit, reach 5 ft., one target. Hit: 5 "
      "(999999999999d999999999999 + 2) fire damage.");
  ASSERT_TRUE(attack.has_value());
  EXPECT_EQ(attack->attackBonus(), std::numeric_limits<std::int64_t>::max());
  // Even a face of 1 would overflow this bonus, so the total must stay at the maximum whatever is
  // rolled.
  EXPECT_EQ(attack->rollToHit().total, std::numeric_limits<std::int64_t>::max());
  // At most 10,000 dice of at most 1,000,000 faces are drawn, the doubled count included.
  const VLMonsterAttack::DamageRoll damage = attack->rollDamage(true);
  ASSERT_EQ(damage.texts.size(), 1u);
  // 10,000 dice showing at least 1 each, plus the flat 2, give no less than 10,002.
  EXPECT_GE(damage.total, 10'000 + 2);
  // The ll suffix keeps the product in 64 bits; ten billion does not fit a 32-bit int.
  EXPECT_LE(damage.total, 10'000ll * 1'000'000 + 2);

  // Negative counts and faces read from the text roll no dice.
  const auto negative =
      VLMonsterAttack::fromString("Melee Weapon Attack: -9223372036854775807 to hit, reach 5 ft., "
                                  "one target. Hit: 5 (-3d-6) cold damage plus 1 (0d0) fire damage.");
  ASSERT_TRUE(negative.has_value());
  // The bonus is one above the lowest 64-bit number. Adding a face moves it away from that limit,
  // so the exact range of 1 to 20 above it can be checked.
  const std::int64_t lowest = negative->rollToHit().total;
  EXPECT_GE(lowest, -9223372036854775807 + 1);
  EXPECT_LE(lowest, -9223372036854775807 + 20);
  // Both entries stay in the list and yield a text each, although no die is rolled for them.
  EXPECT_EQ(negative->rollDamage(true).texts.size(), 2u);

  // An out-of-range bonus is no number.
  LogCapture capture;
  // One more than the largest 64-bit number: the bonus is refused and logged, not cut down to the
  // limit.
  EXPECT_FALSE(
      VLMonsterAttack::fromString("Melee Weapon Attack: +9223372036854775808 to hit, reach 5 ft., one "
                                  "target. Hit: 1 fire damage.")
          .has_value());
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"atkBonus failed cast:  +9223372036854775808 to hit"});
}

} // namespace
} // namespace quorin
