/*
 * Checks how the kind of an initiative effect steers its sentence, its flat bonus and its
 * conflicts with other effects. A helper sets the kind directly, which also allows states that the
 * setters cannot produce. The conflict table covers both groups with and without levels and
 * compares the full messages, so a mix-up between the four texts would fail.
 */
#include "framework/effects/vlse_initiative.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Kind = DnDSpecialEffectType;

// Writes the kind straight to the field, since the three setters cannot produce an effect with no
// kind or with one that initiative does not use.
std::shared_ptr<VLSEInitiative> initiative(std::optional<Kind> kind, std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSEInitiative>(level);
  effect->type = kind;
  return effect;
}

TEST(VLSEInitiativeTest, WithoutAKindNothingWorks) {
  const auto effect = initiative(std::nullopt, 2);
  EXPECT_EQ(effect->readable(), "error");
  // Refused although there is nothing to clash with. The parentheses around the expected value
  // keep its comma from splitting the macro arguments.
  EXPECT_EQ(effect->isValidWith({}), (VLSEValidity{false, std::nullopt}));
  EXPECT_EQ(effect->flatBonusUsing(1, 1, std::nullopt, 2), std::nullopt);
  // A kind that initiative does not use behaves the same.
  EXPECT_EQ(initiative(Kind::proficiency, std::nullopt)->readable(), "error");
  EXPECT_EQ(initiative(Kind::proficiency, std::nullopt)->isValidWith({}),
            (VLSEValidity{false, std::nullopt}));
}

TEST(VLSEInitiativeTest, ReadableTexts) {
  VLSEInitiative alert(3);
  alert.setAdvantage();
  EXPECT_EQ(alert.readable(), "This special effect gives you advantage on initiative rolls @ level 3");
  // The same object is switched over: the last kind set wins, and the level stays.
  alert.setDisadvantage();
  EXPECT_EQ(alert.readable(), "This special effect gives you disadvantage on initiative rolls @ level 3");

  VLSEInitiative bonus(std::nullopt);
  bonus.setFlatBonus();
  bonus.setBase(2);
  EXPECT_EQ(bonus.readable(), "This special effect gives a flat initiative bonus of 2");
  // The proficiency term joins the base with a plus sign, and its multiplier 0.5 is shown in front
  // of it.
  bonus.setProficiencyBonus(true, 0.5);
  EXPECT_EQ(bonus.readable(), "This special effect gives a flat initiative bonus of 2 + 0.5X PROF. BONUS");
}

TEST(VLSEInitiativeTest, FlatBonusOnlyForTheFlatKind) {
  VLSEInitiative bonus(std::nullopt);
  bonus.setFlatBonus();
  bonus.setBase(2);
  // The proficiency bonus of 2 passed last is not added, since that term is off; the result is the
  // base alone.
  EXPECT_EQ(bonus.flatBonusUsing(1, 1, std::nullopt, 2), 2);
  bonus.setModifiers({DnDStats::dexterity}, {1.0});
  // Dexterity reads position 1 of the ability modifiers, which is 3, so the bonus is 2 + 1.0 x 3 =
  // 5.
  EXPECT_EQ(bonus.flatBonusUsing(1, 1, std::vector<std::int64_t>{0, 3, 0, 0, 0, 0}, 2), 5);
  // The base takes any sign; without a minimum the value stops at 0.
  bonus.setBase(-9);
  EXPECT_EQ(bonus.i1, -9);
  // The sum would be -9 + 3 = -6.
  EXPECT_EQ(bonus.flatBonusUsing(1, 1, std::vector<std::int64_t>{0, 3, 0, 0, 0, 0}, 2), 0);

  VLSEInitiative advantage(std::nullopt);
  advantage.setAdvantage();
  advantage.setBase(2);
  // A base is stored, yet the result must be absent and not 2, so a caller can tell "no flat
  // bonus" from a bonus of some size.
  EXPECT_EQ(advantage.flatBonusUsing(1, 1, std::nullopt, 2), std::nullopt);
}

TEST(VLSEInitiativeTest, Conflicts) {
  const std::string flatGeneral =
      "You already have a special effect that gives you a flat bonus to your initiative. "
      "Please try adjusting the special effects that you already have";
  const std::string flatAtLevel =
      "You already have a special effect that gives you a flat bonus to your initiative "
      "at that level. Please try adjusting the special effects that you already have";
  const std::string rollGeneral =
      "You already have a special effect that gives you advantage/disadvantage. Please "
      "try adjusting the special effects that you already have";
  const std::string rollAtLevel =
      "You already have a special effect that gives you advantage/disadvantage at that "
      "level. Please try adjusting the special effects that you already have";
  // A short form of another effect, turned into a real one in the loop. Its kind is not optional,
  // so a row always names one.
  struct Other {
    Kind kind;
    std::optional<std::int64_t> level;
  };
  struct CheckCase {
    std::string what;
    Kind kind;
    std::optional<std::int64_t> level;
    std::vector<Other> others;
    VLSEValidity result;
  };
  const VLSEValidity accepted{true, std::nullopt};
  // The check looks from the side of the effect being asked, so swapping the two can change the
  // answer. A flat bonus without a level is refused beside one at level 7, while a flat bonus at
  // level 4 is accepted beside one without a level. Rows with mixed kinds show that an effect of
  // the other group is passed over, even at the same level.
  const std::vector<CheckCase> cases{
      {"advantage beside disadvantage at the same level",
       Kind::advantage,
       5,
       {{Kind::disadvantage, 5}},
       {false, rollAtLevel}},
      {"advantage beside disadvantage at another level",
       Kind::advantage,
       5,
       {{Kind::disadvantage, 6}},
       accepted},
      {"advantage without a level beside any",
       Kind::advantage,
       std::nullopt,
       {{Kind::advantage, 9}},
       {false, rollGeneral}},
      {"disadvantage without a level beside advantage",
       Kind::disadvantage,
       std::nullopt,
       {{Kind::flatBonus, std::nullopt}, {Kind::advantage, 2}},
       {false, rollGeneral}},
      {"flat without a level beside a flat at a level",
       Kind::flatBonus,
       std::nullopt,
       {{Kind::flatBonus, 7}},
       {false, flatGeneral}},
      {"flat without a level beside advantage",
       Kind::flatBonus,
       std::nullopt,
       {{Kind::advantage, std::nullopt}},
       accepted},
      {"flat at a level beside a flat without one",
       Kind::flatBonus,
       4,
       {{Kind::flatBonus, std::nullopt}},
       accepted},
      {"flat at the same level",
       Kind::flatBonus,
       4,
       {{Kind::advantage, 4}, {Kind::flatBonus, 4}},
       {false, flatAtLevel}},
      // Another effect without a level stands at level -1 in the comparison.
      {"level -1 meets no level",
       Kind::flatBonus,
       -1,
       {{Kind::flatBonus, std::nullopt}},
       {false, flatAtLevel}},
      {"alone", Kind::advantage, std::nullopt, {}, accepted},
  };
  for (const CheckCase& example : cases) {
    // Names the row in a failure message; the expectation does not stop the loop, so later rows
    // still run.
    SCOPED_TRACE(example.what);
    std::vector<std::shared_ptr<VLSEInitiative>> others;
    for (const Other& other : example.others)
      others.push_back(initiative(other.kind, other.level));
    // The effect under test is built separately and is not part of the list it is checked against.
    EXPECT_EQ(initiative(example.kind, example.level)->isValidWith(others), example.result);
  }
}

} // namespace
} // namespace quorin
