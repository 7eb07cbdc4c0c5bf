// The damage of a home-made spell: its order, duplication to higher slot levels, what a level
// change keeps, the window's choices for values its wheels cannot show, the dice bounds, the
// review text and the base-level checks.

#include "app/creators/spell/spell_damage_entries.h"

#include "app/universal/roll_tables/dice_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDDamageTypes;
using quorin::VLDice;
using quorin::VLDiceRoll;

// The slot level goes in as the fifth argument and the character level, the fourth, stays empty. A
// nullopt slot gives an entry with no level at all.
std::shared_ptr<VLDiceRoll> slotted(std::int64_t count, std::int64_t faces, std::optional<std::int64_t> slot,
                                    DnDDamageTypes type = DnDDamageTypes::fire) {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(count, faces, 0), type, std::nullopt,
                                      std::nullopt, slot, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// Sets only the character level, so the roll has no slot level and counts as a cantrip's entry.
std::shared_ptr<VLDiceRoll> cantrip(std::int64_t count, std::optional<std::int64_t> level) {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(count, 10, 0), DnDDamageTypes::cold,
                                      std::nullopt, level, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// Reduces the entries to (slot, count) pairs in list order, so one comparison checks both values
// and sorting. A missing slot reads as -1, which no expected pair uses.
std::vector<std::pair<std::int64_t, std::int64_t>> slotsAndCounts(const SpellDamage& damage) {
  std::vector<std::pair<std::int64_t, std::int64_t>> seen;
  for (const auto& roll : damage)
    seen.emplace_back(roll->slotLevel.value_or(-1), roll->dice->num);
  return seen;
}

TEST(SpellDamage, DuplicationAddsDiceAtEveryHigherSlotAsRollsOfTheirOwn) {
  struct Case {
    std::int64_t slot;
    std::int64_t count;
    std::int64_t perLevel;
    std::vector<std::pair<std::int64_t, std::int64_t>> expected;
  };
  // Each copy holds count + (slot - own slot) * perLevel dice: 2 dice at slot 3 with 1 per level
  // give 2 + 6 = 8 at slot 9. A roll already at slot 9 has no higher slot, so the list keeps its
  // single entry.
  for (const Case& c :
       {Case{3, 2, 1, {{3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}}},
        Case{3, 2, 0, {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}},
        Case{1, 1, 2, {{1, 1}, {2, 3}, {3, 5}, {4, 7}, {5, 9}, {6, 11}, {7, 13}, {8, 15}, {9, 17}}},
        Case{9, 4, 5, {{9, 4}}}}) {
    SpellDamage damage{slotted(c.count, 6, c.slot)};
    // The saved roll is passed by reference while it also sits in the list being grown. Growth
    // moves only the shared pointers; the roll itself stays where it is.
    duplicateToHigherSlots(damage, *damage.front(), c.perLevel, c.slot);
    EXPECT_EQ(slotsAndCounts(damage), c.expected) << c.slot << " +" << c.perLevel;
  }
  // With n = 0 the copies look alike, but changing one changes no other, nor the entry copied.
  SpellDamage damage{slotted(2, 6, 3)};
  duplicateToHigherSlots(damage, *damage.front(), 0, 3);
  // Index 2 is the copy at slot 5; indexes 0, 1 and 3 are the original at 3 and the copies at 4
  // and 6.
  damage[2]->dice->setNum(40);
  damage[2]->setType(DnDDamageTypes::cold);
  EXPECT_EQ(damage[0]->dice->num, 2);
  EXPECT_EQ(damage[1]->dice->num, 2);
  EXPECT_EQ(damage[3]->dice->num, 2);
  EXPECT_EQ(damage[3]->type, DnDDamageTypes::fire);
  // Copying a roll alone could still share its dice object, so the pointers are compared too.
  EXPECT_NE(damage[1]->dice, damage[3]->dice);
}

TEST(SpellDamage, EntriesOfOneLevelKeepTheirOrderAndNewCopiesComeAfterThem) {
  auto first = slotted(1, 4, 5);
  auto second = slotted(2, 4, 5);
  auto low = slotted(3, 4, 4);
  SpellDamage damage{first, second, low};
  sortSpellDamage(damage, 4);
  // Shared pointers compare by identity, so this checks that the same rolls were moved and that
  // the two at slot 5 kept their given order.
  EXPECT_EQ(damage, (SpellDamage{low, first, second}));
  duplicateToHigherSlots(damage, *low, 1, 4);
  // The roll at slot 4 gets copies at 5 to 9, and three entries plus five make eight. Its slot 5
  // copy lands at index 3, behind both existing slot 5 rolls, with 3 + 1 = 4 dice.
  ASSERT_EQ(damage.size(), 8U);
  EXPECT_EQ(damage[1], first);
  EXPECT_EQ(damage[2], second);
  EXPECT_EQ(damage[3]->dice->num, 4);
  EXPECT_EQ(damage[3]->slotLevel, 5);
}

TEST(SpellDamage, ALevelChangeKeepsOnlyWhatFitsTheNewLevel) {
  struct Case {
    const char* change;
    SpellDamage damage;
    std::int64_t level;
    std::size_t kept;
  };
  // Raising 2 to 4 drops the entries at 2 and 3; lowering 4 to 2 keeps both, though neither sits
  // at the new base level. Crossing between cantrip and levelled drops entries of the other kind.
  for (const Case& c : {Case{"2 to 4", {slotted(1, 4, 2), slotted(1, 4, 3), slotted(1, 4, 4)}, 4, 1},
                        Case{"4 to 2", {slotted(1, 4, 4), slotted(1, 4, 6)}, 2, 2},
                        Case{"2 to cantrip", {slotted(1, 4, 2), cantrip(1, 1)}, 0, 1},
                        Case{"cantrip to 1", {cantrip(1, 1), cantrip(2, 5)}, 1, 0},
                        Case{"no slot level", {slotted(1, 4, std::nullopt)}, 3, 0}})
    EXPECT_EQ(adjustedToLevel(c.damage, c.level).size(), c.kept) << c.change;
}

// A roll from duplication, a file or a template can hold what the wheels cannot show: the window
// shows the nearest row and the value stays until the user turns that wheel.
TEST(SpellDamage, AWheelLeftWhereItWasShownKeepsAValueItCannotShow) {
  auto huge = std::make_shared<VLDiceRoll>(
      std::make_shared<VLDice>(850, 100, 250), DnDDamageTypes::force, std::nullopt, std::nullopt, 3,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  SpellDamageChoice choice = SpellDamageChoice::of(*huge, 3);
  // 850 shows as the last count row, 50, and +250 as the last modifier row, 400 (+200). The faces
  // wheel has no 100 and is expected on row 0.
  EXPECT_EQ(choice.diceRows(), (std::vector<std::int64_t>{50, 0, 0, 400}));
  EXPECT_TRUE(choice.takeDiceRows(choice.diceRows()));
  auto saved = choice.entry(3);
  EXPECT_EQ(saved->dice->num, 850);
  EXPECT_EQ(saved->dice->type, 100);
  EXPECT_EQ(saved->dice->base, 250);
  EXPECT_EQ(saved->type, DnDDamageTypes::force);
  // Turning only the count wheel changes only the count.
  EXPECT_TRUE(choice.takeDiceRows({3, 0, 0, 400}));
  EXPECT_EQ(choice.count, 3);
  EXPECT_EQ(choice.faces, 100);
  EXPECT_EQ(choice.modifier, 250);
  // Faces row 5 is 20, and modifier row 195 means 195 - 200 = -5. Count row 3 is where that wheel
  // now stands, so the count stays 3.
  EXPECT_TRUE(choice.takeDiceRows({3, 0, 5, 195}));
  EXPECT_EQ(choice.faces, 20);
  EXPECT_EQ(choice.modifier, -5);
  // An answer of the wrong shape changes nothing.
  EXPECT_FALSE(choice.takeDiceRows({1, 0, 1}));
  EXPECT_FALSE(choice.takeDamageTypeRows({}));
  EXPECT_EQ(choice.count, 3);
  // A cantrip entry at character level 25 opens at row 20 and keeps its level.
  SpellDamageChoice late = SpellDamageChoice::of(*cantrip(1, 25), 0);
  // Character level rows start at 1, so row 19 reads 20 and row 4 reads 5.
  EXPECT_EQ(late.levelRow(0), 19);
  EXPECT_TRUE(late.takeLevelRows({19}, 0));
  EXPECT_EQ(late.entry(0)->level, 25);
  EXPECT_TRUE(late.takeLevelRows({4}, 0));
  EXPECT_EQ(late.entry(0)->level, 5);
  EXPECT_FALSE(late.entry(0)->slotLevel);
}

TEST(SpellDamage, TheNewEntryWindowReadsItsChoices) {
  SpellDamageChoice choice;
  choice.level = 3;
  EXPECT_EQ(choice.rows(3, false),
            (std::vector<std::string>{"🎲 1d4", "Damage Type - Acid", "Slot - Level 3"}));
  EXPECT_EQ(choice.rows(3, true)[2], "Slot Level - Level 3");
  choice.level = 1;
  EXPECT_EQ(choice.rows(0, false)[2], "Char. Level - 1");
  // Slot rows start at the spell's own level: row 2 of a level 3 spell is 3 + 2 = 5.
  EXPECT_TRUE(choice.takeLevelRows({2}, 3));
  EXPECT_EQ(choice.level, 5);
  EXPECT_EQ(SpellDamageRows::slotLevels(9), std::vector<std::string>{"9"});
  EXPECT_EQ(SpellDamageRows::damageTypes().front(), "Acid");
  EXPECT_EQ(SpellDamageRows::modifiers()[200], "+0");
}

TEST(SpellDamage, CountsAndFacesStayWithinTheDiceBounds) {
  SpellDamage damage{slotted(20'000, 2'000'000, 2), slotted(2, 6, 3)};
  boundSpellDamage(damage);
  EXPECT_EQ(damage[0]->dice->num, kMostDice);
  EXPECT_EQ(damage[0]->dice->type, kMostFaces);
  EXPECT_EQ(damage[1]->dice->num, 2);
  // The copied roll is already at kMostDice, so adding 100 dice per level would pass the bound
  // unless each copy is capped.
  duplicateToHigherSlots(damage, *damage[0], 100, 2);
  for (const auto& roll : damage)
    EXPECT_LE(roll->dice->num, kMostDice);
}

TEST(SpellDamage, TheReviewWordsEachEntryAndHowItIsApplied) {
  EXPECT_EQ(spellDamageReviewText({}, 3, 2), "None");
  const SpellDamage levelled{slotted(2, 6, 3), slotted(1, 6, std::nullopt)};
  // Applied index 0 puts no sentence before the entries. A missing slot level is worded as -1
  // here, although sorting counts it as 0.
  EXPECT_EQ(spellDamageReviewText(levelled, 2, 0),
            "2d6 Fire Damage when cast at level 3\r\n\r\n1d6 Fire Damage when cast at level -1");
  EXPECT_EQ(
      spellDamageReviewText({cantrip(1, 5)}, 0, 1),
      "Damage applied based on the results of the target(s) DC roll\r\n\r\n1d10 Cold Damage when cast at "
      "character level 5");
  EXPECT_TRUE(spellDamageReviewText({cantrip(1, 5)}, 0, 2)
                  .starts_with("Damage applied after a successful attack roll\r\n\r\n"));
}

TEST(SpellDamage, ADamagingSpellNeedsARollAtItsBaseLevel) {
  struct Case {
    const char* spell;
    SpellDamage damage;
    std::int64_t level;
    bool cantripBase;
    bool slottedBase;
  };
  // Each check passes for spells of the other kind, and the cantrip check also passes with no
  // damage at all. What fails is having rolls only above the base level, such as a level 3 spell
  // with entries at 4 and 5.
  for (const Case& c : {Case{"cantrip without damage", {}, 0, true, true},
                        Case{"cantrip from level 5 only", {cantrip(1, 5)}, 0, false, true},
                        Case{"cantrip from level 1", {cantrip(1, 5), cantrip(1, 1)}, 0, true, true},
                        Case{"level 3 at 4 and 5 only", {slotted(1, 6, 4), slotted(1, 6, 5)}, 3, true, false},
                        Case{"level 3 at 3", {slotted(1, 6, 3)}, 3, true, true}}) {
    EXPECT_EQ(cantripHasBaseDamage(c.damage, c.level), c.cantripBase) << c.spell;
    EXPECT_EQ(slottedSpellHasBaseDamage(c.damage, c.level), c.slottedBase) << c.spell;
  }
}

} // namespace
} // namespace velmora
