/*
 * Checks the names of the roll kinds and the label and number each component gives. Two tables of
 * cases cover the kinds that need no dice, and every row is built through `objectComponent`. Tests
 * that roll pass in scripted faces, so their sums are fixed and the number of draws can be
 * checked. Faces are used up in order, which makes the order of the calls in those tests part of
 * the expected result.
 */
#include "app/services/quick_rolls/vl_quick_roll_object.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using Kind = DnDQuickRollTypes;
using velmora::testing::ScriptedFaces;

// Each call builds separate dice, so an expected text never comes from the object under test. The
// parts of the roll after the damage type stay absent.
std::shared_ptr<quorin::VLDiceRoll> damage(std::int64_t num, std::int64_t faces,
                                           std::optional<std::int64_t> base) {
  return std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(num, faces, base),
                                              quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
                                              std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                              std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// Lets a table row name just the fields it sets and leave the others absent. Designated
// initialisers must follow the order of declaration, so moving a member here breaks rows that name
// it.
struct ObjectFields {
  std::optional<std::int64_t> i1 = std::nullopt;
  std::optional<std::int64_t> i2 = std::nullopt;
  std::optional<double> m1 = std::nullopt;
  std::optional<std::string> s1 = std::nullopt;
  std::optional<bool> b1 = std::nullopt;
};

// Copies each field as it is, absent ones included, so a row can leave out a field its kind needs.
std::shared_ptr<VLQuickRollObject> objectComponent(Kind kind, const ObjectFields& fields) {
  auto made = VLQuickRollObject::make(kind);
  made->i1 = fields.i1;
  made->i2 = fields.i2;
  made->m1 = fields.m1;
  made->s1 = fields.s1;
  made->b1 = fields.b1;
  return made;
}

TEST(VLQuickRollObject, KindsReadTheirDisplayNamesAndRawValuesExactly) {
  EXPECT_EQ(Kind::allCases().size(), 24u);
  EXPECT_EQ(Kind(Kind::toHit).displayName(), "To-Hit");
  EXPECT_EQ(Kind(Kind::critical).displayName(), "Critical Strike");
  EXPECT_EQ(Kind(Kind::spellDC).displayName(), "Spell Save DC");
  EXPECT_EQ(Kind(Kind::flat).displayName(), "Flat Number");
  EXPECT_EQ(Kind(Kind::abilityStatModifier).displayName(), "Ability Stat Modifier");
  EXPECT_EQ(Kind(Kind::characterLevel).displayName(), "Character Level");
  EXPECT_EQ(Kind::fromRawValue("toHit"), Kind::toHit);
  // Raw values are matched with case: a capital T is enough to find no kind.
  EXPECT_EQ(Kind::fromRawValue("ToHit"), std::nullopt);
  // Checks the order as well as the content; fourteen of the 24 kinds can be added.
  EXPECT_EQ(Kind::actions::displayNames(Kind::constants::addable()),
            (std::vector<std::string>{"To-Hit", "Dice Check", "Dice", "Advantage", "Disadvantage",
                                      "Critical Strike", "Ability Stat Modifier", "Skill Modifier",
                                      "Initiative Modifier", "Saving Throw Modifier", "Flat Number",
                                      "Proficiency Bonus", "Character Level", "Class Level"}));
}

TEST(VLQuickRollObject, LabelsByKindAndMultiplier) {
  struct Case {
    Kind kind;
    ObjectFields fields;
    std::optional<std::string> label;
  };
  // The rows pair each rule with its edges. Ability indexes -3 and 6 and skill index 18 lie
  // outside their lists and give no label, while 5 and 15 still give one. A multiplier of 1 leaves
  // no suffix, a missing one removes most labels, and the flat number ignores it, so -4 at 3.0
  // still reads "-4".
  const std::vector<Case> cases{
      {Kind::characterLevel, {.i1 = 5, .m1 = 1.0, .b1 = true}, "Char. Level"},
      {Kind::characterLevel, {.i1 = 5, .m1 = 2.0, .b1 = true}, "Char. Level (2.0X)"},
      {Kind::characterLevel, {.i1 = 5, .b1 = true}, std::nullopt},
      {Kind::classLevel, {.i1 = 3, .m1 = 0.5, .s1 = "Wizard"}, "Wizard Level (0.5X)"},
      {Kind::classLevel, {.i1 = 3, .m1 = 1.0}, std::nullopt},
      {Kind::proficiencyBonus, {.i1 = 2}, "Prof. Bonus"},
      {Kind::proficiencyBonus, {.i1 = 2, .m1 = 1.25}, "Prof. Bonus (1.25X)"},
      {Kind::abilityStatModifier, {.i1 = 0, .i2 = 3, .m1 = 1.0}, "STR Mod"},
      {Kind::abilityStatModifier, {.i1 = 5, .i2 = 3, .m1 = 3.0}, "CHR Mod (3.0X)"},
      {Kind::abilityStatModifier, {.i1 = -3, .i2 = 3, .m1 = 1.0}, std::nullopt},
      {Kind::abilityStatModifier, {.i1 = 6, .i2 = 3, .m1 = 1.0}, std::nullopt},
      {Kind::skillModifier, {.i1 = 15, .i2 = 1, .m1 = 1.0}, "Sleight of Hand Mod"},
      {Kind::skillModifier, {.i1 = 1, .i2 = 1, .m1 = 2.0}, "Animal Handling Mod (2.0X)"},
      {Kind::skillModifier, {.i1 = 18, .i2 = 1, .m1 = 1.0}, std::nullopt},
      {Kind::initiativeModifier, {.i1 = 2, .m1 = 1.0}, "Initiative Mod"},
      {Kind::initiativeModifier, {.i1 = 2}, std::nullopt},
      {Kind::savingThrowModifier, {.i1 = 1, .i2 = 4, .m1 = 1.0}, "Dexterity Save Mod"},
      {Kind::savingThrowModifier, {.i1 = 1, .i2 = 4, .m1 = 2.0}, "Dexterity Save Mod (2.0X)"},
      {Kind::flat, {.i1 = -4, .m1 = 3.0}, "-4"},
      {Kind::flat, {}, std::nullopt},
      {Kind::toHit, {}, std::nullopt},
      {Kind::critical, {.i1 = 20}, std::nullopt},
      {Kind::spellDC, {.i1 = 14}, std::nullopt},
  };
  for (const auto& test : cases) {
    // Several rows share a kind, so the expected label is added to tell them apart when one fails.
    SCOPED_TRACE(test.kind.rawValue() + " " + test.label.value_or("none"));
    EXPECT_EQ(objectComponent(test.kind, test.fields)->label(false), test.label);
  }
  // Built directly, because `objectComponent` always sets a kind.
  EXPECT_EQ(VLQuickRollObject().label(false), std::nullopt);
}

TEST(VLQuickRollObject, NumbersAreScaledTruncatedAndAbsentWhenAFieldIsMissing) {
  struct Case {
    Kind kind;
    ObjectFields fields;
    std::optional<std::int64_t> value;
  };
  // The halves show that numbers are cut toward zero: 3 at 0.5 is 1.5 and gives 1, and -3 at 0.5
  // is -1.5 and gives -1, where rounding down would give -2. For abilities, skills and saves the
  // expected number comes from `i2`: 4 at 2.0 gives 8, and without `i2` there is none, even with a
  // valid index.
  const std::vector<Case> cases{
      {Kind::characterLevel, {.i1 = 5, .m1 = 2.0, .b1 = true}, 10},
      {Kind::characterLevel, {.i1 = 5, .m1 = 1.0, .b1 = false}, std::nullopt},
      {Kind::characterLevel, {.i1 = 5, .m1 = 1.0}, std::nullopt},
      {Kind::classLevel, {.i1 = 2, .m1 = 1.5, .s1 = "Bard"}, 3},
      {Kind::proficiencyBonus, {.i1 = 3}, 3},
      {Kind::proficiencyBonus, {.i1 = 3, .m1 = 0.5}, 1},
      {Kind::initiativeModifier, {.i1 = -3, .m1 = 0.5}, -1},
      {Kind::abilityStatModifier, {.i1 = 0, .i2 = 4, .m1 = 2.0}, 8},
      {Kind::abilityStatModifier, {.i1 = 0, .m1 = 2.0}, std::nullopt},
      {Kind::skillModifier, {.i1 = 3, .i2 = -2, .m1 = 1.0}, -2},
      {Kind::savingThrowModifier, {.i1 = 2, .i2 = 5, .m1 = 1.0}, 5},
      {Kind::flat, {.i1 = 7, .m1 = 3.0}, 7},
      {Kind::spellDC, {.i1 = 14}, std::nullopt},
      {Kind::advantage, {}, std::nullopt},
      // A typed multiplier far too large stops at the end of the range instead of overflowing.
      {Kind::proficiencyBonus, {.i1 = 3, .m1 = 1e300}, std::numeric_limits<std::int64_t>::max()},
      {Kind::proficiencyBonus, {.i1 = -3, .m1 = 1e300}, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.kind.rawValue());
    // No source is passed, so the standard one applies; that is harmless to the result because no
    // kind in the table rolls dice.
    EXPECT_EQ(objectComponent(test.kind, test.fields)->value(false), test.value);
  }
}

TEST(VLQuickRollObject, ACriticalDoublesTheDiceCountButNotTheBase) {
  auto dice = VLQuickRollObject::make(Kind::dice);
  dice->d1 = damage(2, 6, 3);
  dice->m1 = 3.0; // the multiplier never applies to dice
  // The expected text comes from a roll built with the wanted count, so the test fixes the
  // doubling and not the wording of `readable`.
  EXPECT_EQ(dice->label(false), damage(2, 6, 3)->readable());
  EXPECT_EQ(dice->label(true), damage(4, 6, 3)->readable());
  // Exactly enough faces for both rolls: the ordinary one takes 1 and 2, the critical one takes 3
  // to 6.
  ScriptedFaces faces({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(dice->value(false, faces), 1 + 2 + 3) << "two dice, then the base";
  // The faces make 18 and the base is added once, which gives 21; a doubled base would give 24.
  EXPECT_EQ(dice->value(true, faces), 3 + 4 + 5 + 6 + 3);
  // Two draws and then four. The two labels above drew none, and each extra critical die was
  // rolled on its own instead of doubling a sum.
  EXPECT_EQ(faces.draws, 6);
}

TEST(VLQuickRollObject, AD20RollIgnoresMultiplierAndCritical) {
  auto toHit = VLQuickRollObject::make(Kind::toHit);
  toHit->m1 = 5.0;
  // One face for each call. A critical that rolled two dice would use both in the first call, and
  // the multiplier of 5 would turn 20 into 100.
  ScriptedFaces faces({20, 1});
  EXPECT_EQ(toHit->value(true, faces), 20);
  EXPECT_EQ(toHit->value(false, faces), 1);
}

TEST(VLQuickRollObject, ConditionsKeepCapitalisedNamesInOrder) {
  // The names are given out of alphabetical order, so sorting them would fail the test.
  const VLQuickRollObject conditions({quorin::DnDConditions::exhaustion, quorin::DnDConditions::blinded},
                                     false);
  EXPECT_TRUE(conditions.isKind(Kind::condition));
  EXPECT_EQ(conditions.stArr1, (std::vector<std::string>{"Exhaustion", "Blinded"}));
  // A stored false means "remove" and must not turn into an absent value.
  EXPECT_EQ(conditions.b1, false);
  EXPECT_EQ(conditions.objIndex, 0);
  EXPECT_EQ(conditions.label(false), std::nullopt);
}

} // namespace
