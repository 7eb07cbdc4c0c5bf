/*
 * Checks what each class starts with, from the gold roll to the equipment options. One test
 * compares the readable line of every option of every class, while others look beneath the text at
 * the parallel fields, which must hold one entry per alternative so that a single index reads them
 * all. The rest query a pick from a list and change returned objects, to show that the list is
 * complete and that each call builds new objects.
 */
#include "framework/data/classes/dnd_classes.h"

#include "framework/data/classes/vl_starting_equipment_option.h"
#include "framework/data/testing/catalogue_checks.h"
#include "framework/models/vl_dice.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using C = DnDClasses;
using E = DnDEquipment;
using testing::rawValuesOf;

TEST(DnDClassStartingEquipmentTest, StartingGold) {
  // The counts are written out again here, tied to the class by name, so two swapped rows in the
  // table indexed by the enum would fail.
  const std::pair<C, std::int64_t> dice[] = {
      {C::barbarian, 2}, {C::bard, 5},    {C::druid, 2},  {C::cleric, 5},   {C::paladin, 5}, {C::rogue, 4},
      {C::ranger, 5},    {C::warlock, 4}, {C::wizard, 4}, {C::sorcerer, 3}, {C::fighter, 5}, {C::monk, 5},
  };
  for (const auto& [item, count] : dice) {
    SCOPED_TRACE(item.rawValue());
    const std::shared_ptr<VLDice> roll = item.startingGoldDice();
    EXPECT_EQ(roll->num, count);
    // The number of faces: every class rolls four-sided dice.
    EXPECT_EQ(roll->type, 4);
    EXPECT_FALSE(roll->base.has_value());
    // Only the monk's roll is taken as it is; all others are multiplied by 10.
    EXPECT_EQ(item.startingGoldMultiplier(), item == C::monk ? 1 : 10);
  }
  const std::shared_ptr<VLDice> first = C(C::bard).startingGoldDice();
  // Changing one roll must leave the next one at the bard's five dice.
  first->setNum(1);
  EXPECT_EQ(C(C::bard).startingGoldDice()->num, 5);
}

// Every option of every class as one line, as the class detail shows it.
TEST(DnDClassStartingEquipmentTest, EveryOptionReads) {
  // Alternatives are joined by "or", things received together by "and", and a quantity shows only
  // above 1. A pick comes before the items of its alternative, so the paladin's shield stands
  // after "Pick 1 from Any Martial Weapon" although the table names it first.
  const std::vector<std::pair<C, std::vector<std::string>>> classes = {
      {C::barbarian,
       {"Greataxe or Pick 1 from Any Martial Melee Weapon", "2 Handaxe or Pick 1 from Any Simple Weapon",
        "Explorers Pack", "4 Javelin"}},
      {C::bard,
       {"Rapier or Longsword or Pick 1 from Any Simple Weapon", "Diplomats Pack or Entertainers Pack",
        "Lute or Pick 1 from all musical instruments", "Leather", "Dagger"}},
      {C::druid,
       {"Shield or Pick 1 from Any Simple Weapon", "Scimitar or Pick 1 from Any Simple Melee Weapon",
        "Leather", "Explorers Pack",
        "Druidic Focus Totem or Druidic Focus Yew Staff or Druidic Focus Wooden Staff or Druidic Focus Sprig "
        "Of "
        "Mistletoe"}},
      {C::cleric,
       {"Mace or Warhammer", "Scale Mail or Leather or Chain Mail",
        "Light Crossbow and Crossbow Bolts or Pick 1 from Any Simple Weapon",
        "Priests Pack or Explorers Pack", "Shield",
        "Holy Symbol Amulet or Holy Symbol Emblem or Holy Symbol Reliquary"}},
      {C::paladin,
       {"Pick 1 from Any Martial Weapon and Shield or Pick 2 from Any Martial Weapon",
        "5 Javelin or Pick 1 from Any Simple Melee Weapon", "Priests Pack or Explorers Pack", "Chain Mail",
        "Holy Symbol Emblem or Holy Symbol Amulet or Holy Symbol Reliquary"}},
      {C::rogue,
       {"Rapier or Shortsword", "Shortbow and Arrows or Shortsword",
        "Burglars Pack or Dungeoneer's Pack or Explorers Pack", "Leather", "2 Dagger", "Thieves' Tools"}},
      {C::ranger,
       {"Scale Mail or Leather", "2 Shortsword or Pick 2 from Any Simple Melee Weapon",
        "Longbow and Quiver and Arrows", "Dungeoneer's Pack or Explorers Pack"}},
      {C::warlock,
       {"Light Crossbow and Crossbow Bolts or Pick 1 from Any Simple Weapon",
        "Component Pouch or Arcane Focus Orb or Arcane Focus Rod or Arcane Focus Wand or Arcane Focus "
        "Crystal or "
        "Arcane Focus Staff",
        "Dungeoneer's Pack or Scholars Pack", "Pick 1 from Any Simple Weapon", "Leather", "2 Dagger"}},
      {C::wizard,
       {"Quarterstaff or Dagger",
        "Component Pouch or Arcane Focus Orb or Arcane Focus Rod or Arcane Focus Wand or Arcane Focus "
        "Crystal or "
        "Arcane Focus Staff",
        "Explorers Pack or Scholars Pack", "Spellbook"}},
      {C::sorcerer,
       {"Light Crossbow and Crossbow Bolts or Pick 1 from Any Simple Weapon",
        "Component Pouch or Arcane Focus Orb or Arcane Focus Rod or Arcane Focus Wand or Arcane Focus "
        "Crystal or "
        "Arcane Focus Staff",
        "Dungeoneer's Pack or Explorers Pack", "2 Dagger"}},
      {C::fighter,
       {"Chain Mail or Leather and Longbow and Arrows",
        "Pick 1 from Any Martial Weapon and Shield or Pick 2 from Any Martial Weapon",
        "Light Crossbow and Crossbow Bolts or 2 Handaxe", "Dungeoneer's Pack or Explorers Pack"}},
      {C::monk,
       {"Shortsword or Pick 1 from Any Simple Weapon", "Dungeoneer's Pack or Explorers Pack", "10 Dart"}},
  };
  // Fails when a class is added without its lines here.
  ASSERT_EQ(classes.size(), C::allCases().size());
  std::size_t total = 0;
  for (const auto& [item, lines] : classes) {
    SCOPED_TRACE(item.rawValue());
    const auto options = item.startingEquipment();
    // Stops before lines[index] could run past the end.
    ASSERT_EQ(options.size(), lines.size());
    total += options.size();
    for (std::size_t index = 0; index < options.size(); ++index) {
      // The message counts options from 1, while the index starts at 0.
      EXPECT_EQ(options[index]->readable(), lines[index]) << "option " << index + 1;
    }
  }
  // The sum over the classes in the order above: 4 + 5 + 5 + 6 + 5 + 6 + 4 + 6 + 4 + 4 + 4 + 3.
  EXPECT_EQ(total, 56u);
}

TEST(DnDClassStartingEquipmentTest, FieldLayout) {
  // The vector is kept in a local because the references below point into options that it owns;
  // taken from a temporary they would dangle.
  const auto barbarian = C(C::barbarian).startingEquipment();
  const VLStartingEquipmentOption& first = *barbarian[0];
  using Items = std::vector<std::vector<std::optional<DnDEquipment>>>;
  // Entry 0 is the greataxe, entry 1 the weapon pick, which hands out nothing and so has an empty
  // list.
  EXPECT_EQ(first.freeEquipment, (Items{{E::greataxe}, {}}));
  EXPECT_EQ(first.relatedCount, (std::vector<std::vector<std::optional<std::int64_t>>>{{1}, {}}));
  // The greataxe has no number at all, rather than a 0.
  EXPECT_EQ(first.numSelectEquipment, (std::vector<std::vector<std::int64_t>>{{}, {1}}));
  // Both lists are empty because the pick draws on a weapon group, yet the field is present with
  // two entries, in step with the other pick fields.
  EXPECT_EQ(first.selectEquipment, (std::vector<std::vector<DnDEquipment>>{{}, {}}));
  EXPECT_EQ(first.selectWeaponGroups,
            (std::vector<std::optional<VLStartingEquipmentOption::WeaponGroup>>{
                std::nullopt, VLStartingEquipmentOption::WeaponGroup{DnDWeaponComplexity::martial,
                                                                     DnDWeaponRange::melee}}));
  // Starting equipment sets neither a currency nor a fluff value, for any class.
  EXPECT_FALSE(first.relatedCurrency.has_value());
  EXPECT_FALSE(first.fluff.has_value());

  // Options that only hand out items carry nothing else.
  const VLStartingEquipmentOption& pack = *barbarian[2];
  // Entry 2 is the explorer's pack, a single fixed item. Its pick fields are absent as a whole,
  // which differs from being present with empty entries as above.
  EXPECT_TRUE(pack.freeEquipment.has_value());
  EXPECT_FALSE(pack.numSelectEquipment.has_value());
  EXPECT_FALSE(pack.selectEquipment.has_value());
  EXPECT_FALSE(pack.selectWeaponGroups.has_value());

  // The warlock's fourth: one alternative, a pick and nothing handed out.
  const auto warlock = C(C::warlock).startingEquipment();
  const VLStartingEquipmentOption& pickOnly = *warlock[3];
  // The mirror case: with no items in any alternative, the item fields are absent and only the
  // pick fields exist.
  EXPECT_FALSE(pickOnly.freeEquipment.has_value());
  EXPECT_FALSE(pickOnly.relatedCount.has_value());
  ASSERT_TRUE(pickOnly.numSelectEquipment.has_value());
  EXPECT_EQ(pickOnly.numSelectEquipment->size(), 1u);
}

TEST(DnDClassStartingEquipmentTest, EveryFieldHasOneEntryPerAlternative) {
  for (C item : C::allCases()) {
    for (const auto& option : item.startingEquipment()) {
      // The length is taken from whichever half is present, items first. If both were absent it
      // would be 0 and the next check would fail.
      const std::size_t alternatives = option->freeEquipment     ? option->freeEquipment->size()
                                       : option->selectEquipment ? option->selectEquipment->size()
                                                                 : 0;
      EXPECT_GT(alternatives, 0u) << item.rawValue();
      if (option->freeEquipment) {
        // The count field is read without a check of its own, as it must be present whenever the
        // items are.
        EXPECT_EQ(option->relatedCount->size(), alternatives);
        // Within an alternative each item needs its own quantity, so the inner lists must match in
        // length too.
        for (std::size_t index = 0; index < alternatives; ++index)
          EXPECT_EQ((*option->freeEquipment)[index].size(), (*option->relatedCount)[index].size());
      }
      if (option->selectEquipment) {
        // When an option has both halves, the length came from the items, so this also proves that
        // items and picks line up.
        EXPECT_EQ(option->numSelectEquipment->size(), alternatives);
        EXPECT_EQ(option->selectWeaponGroups->size(), alternatives);
      }
      EXPECT_FALSE(option->relatedCurrency.has_value());
      EXPECT_FALSE(option->fluff.has_value());
    }
  }
}

TEST(DnDClassStartingEquipmentTest, BardPicksFromEveryInstrument) {
  const auto options = C(C::bard).startingEquipment();
  // The bard's third choice: alternative 0 is the lute, alternative 1 a pick from the instrument
  // list.
  const VLStartingEquipmentOption& instruments = *options[2];
  EXPECT_EQ(instruments.getFreeEquipmentAt(0), (std::vector<DnDEquipment>{E::lute}));
  // The option does have pick fields, but the lute's entry in them is empty, so the query must
  // look at the single alternative.
  EXPECT_FALSE(instruments.hasEquipmentSelectionAt(0));
  ASSERT_TRUE(instruments.hasEquipmentSelectionAt(1));
  EXPECT_EQ(instruments.getEquipmentQtyToSelectFromAt(1), 1);
  EXPECT_EQ(rawValuesOf(*instruments.getEquipmentToSelectFromAt(1)),
            rawValuesOf(E::constants::instruments()));
}

TEST(DnDClassStartingEquipmentTest, EachReadGivesNewOptions) {
  const auto first = C(C::fighter).startingEquipment();
  const auto second = C(C::fighter).startingEquipment();
  // Different pointers are required first; otherwise the clear() below would empty the option that
  // is read afterwards.
  ASSERT_NE(first[0], second[0]);
  // Clears a nested field of one result. The result read earlier and one read later must both keep
  // their full text, so neither shares data with it.
  first[0]->freeEquipment->clear();
  EXPECT_EQ(second[0]->readable(), "Chain Mail or Leather and Longbow and Arrows");
  EXPECT_EQ(C(C::fighter).startingEquipment()[0]->readable(), "Chain Mail or Leather and Longbow and Arrows");
}

} // namespace
} // namespace quorin
