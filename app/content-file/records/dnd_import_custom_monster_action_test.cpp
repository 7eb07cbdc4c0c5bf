/*
 * Checks how action records read and write, and how they turn into model actions. The sample bite
 * is the base for both: it goes through the codec as it stands, and altered copies of it show when
 * an attack is dropped.
 */
#include "app/content-file/records/dnd_import_custom_monster_action.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDDamageTypes;
using quorin::DnDMonsterAttackShape;
using quorin::DnDMonsterAttackType;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

DnDImportCustomMonsterAction bite() {
  DnDImportCustomMonsterAction record;
  record.actionDescription = "";
  record.additionalDescription = "The target is grappled.";
  record.attackType = "Melee";
  record.name = "Bite";
  record.range = "";
  record.reach = "5 ft.";
  record.targetType = "single target";
  record.toHit = 5;
  record.type = "action";
  // The first entry has dice and a standard damage equal to their average, 7 + 3 = 10 for 2d6 + 3.
  // The second has null dice, which reaches the fallback in the damage conversion.
  record.damageDice = {{std::make_shared<quorin::VLDice>(2, 6, 3), "piercing", 10}, {nullptr, "poison", 4}};
  return record;
}

TEST(DnDImportCustomMonsterAction, ReadsBackEqualAndRefusesBadEntries) {
  expectRoundTrip(bite());
  // Leaves `reach` and `damageDice` unset and uses a negative bonus, so absent keys and a sign are
  // covered too.
  DnDImportCustomMonsterAction trait;
  trait.name = "Keen Smell";
  trait.actionDescription = "Advantage on smell checks.";
  trait.type = "trait";
  trait.toHit = -1;
  expectRoundTrip(trait);

  // The bonus is an integer, so 1.5 is refused rather than rounded. The absent `reach` and
  // `damageDice` are not what fails.
  expectRefused<DnDImportCustomMonsterAction>(
      R"({"actionDescription": "", "additionalDescription": "", "attackType": "", "name": "Claw",
          "range": "", "targetType": "", "toHit": 1.5, "type": "action"})",
      "toHit");
  // The failure lies two levels down, and the path has to name the list index as well as the
  // nested key.
  expectRefused<DnDImportCustomMonsterAction>(
      R"({"actionDescription": "", "additionalDescription": "", "attackType": "Melee", "name": "Claw",
          "range": "", "targetType": "", "toHit": 1, "type": "action",
          "damageDice": [{"damageType": "slashing", "standardDamage": 3, "dice": {"num": 1}}]})",
      "damageDice[0].dice.type");
}

TEST(DnDImportCustomMonsterAction, BecomesActionsWithAnAttackOnlyWhenItsKindIsKnown) {
  // Both copies keep the bite's bonus, reach and damage, so the attack kind alone decides that
  // they get no attack.
  DnDImportCustomMonsterAction unknownKind = bite();
  unknownKind.name = "Gaze";
  unknownKind.actionDescription = "Stares.";
  unknownKind.attackType = "Psychic Glare";
  DnDImportCustomMonsterAction noAttack = unknownKind;
  noAttack.name = "Roar";
  noAttack.attackType = "";

  const auto actions = DnDImportCustomMonsterAction::toMonsterActions({bite(), unknownKind, noAttack});
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].name(), "Bite");
  ASSERT_TRUE(actions[0].attack());
  const quorin::VLMonsterAttack& attack = *actions[0].attack();
  EXPECT_EQ(attack.attackType(), DnDMonsterAttackType::melee);
  EXPECT_EQ(attack.attackBonus(), 5);
  EXPECT_EQ(attack.reach(), "5 ft.");
  EXPECT_EQ(attack.shape(), DnDMonsterAttackShape::singleTarget);
  ASSERT_EQ(attack.damage().size(), 2u);
  EXPECT_EQ(attack.damage()[0]->dice->readable(), "2d6 + 3");
  // This roll came from the entry with null dice; its damage type has to be kept all the same.
  EXPECT_EQ(attack.damage()[1]->type, DnDDamageTypes::poison);
  EXPECT_EQ(actions[1].description(), "Stares.");
  EXPECT_FALSE(actions[1].attack()) << "a kind that names no attack kind gives no attack";
  EXPECT_FALSE(actions[2].attack());
}

} // namespace
