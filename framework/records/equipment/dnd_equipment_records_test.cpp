/*
 * Compares the built-in equipment records with tables written out here: all armour and weapons,
 * and a sample of the mundane items with their texts, packs, speeds and rolls. The helpers
 * armorOf, weaponOf and itemOf take the expected kind out of the record that object() returns, and
 * the tests compare its fields with a row. Loops over a whole block add totals, so a change to an
 * item without a row of its own can still show. Magic cases are checked for kind and, except for
 * ammunition, for name. The last test covers the rule that records are built anew on a read.
 */
#include "framework/data/equipment/dnd_equipment.h"

#include "framework/data/testing/catalogue_checks.h"
#include "framework/models/vl_equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

using E = DnDEquipment;
using testing::rawValuesOf;
using Coin = DnDCurrency;
using Weight = std::optional<double>;

// std::get throws when the record holds another kind, so calling one of these helpers on a case of
// the wrong block fails the test instead of reading wrong fields.
VLArmor armorOf(E item) {
  return std::get<VLArmor>(item.object());
}
VLWeapon weaponOf(E item) {
  return std::get<VLWeapon>(item.object());
}
std::shared_ptr<VLItem> itemOf(E item) {
  return std::get<std::shared_ptr<VLItem>>(item.object());
}

// The expected dice of one roll. A fixed amount is possible too: the blowgun is {0, 0, 1}, no dice
// and a base of 1, while the unarmed strike is one die with one face.
struct Dice {
  std::int64_t num;
  std::int64_t faces;
  std::optional<std::int64_t> base;
  DnDDamageTypes type;
};

// Reads through the roll and its dice at once, so both must exist; the callers make sure of the
// roll with an ASSERT first.
void expectRoll(const VLDiceRoll& roll, const Dice& dice) {
  EXPECT_EQ(roll.dice->num, dice.num);
  EXPECT_EQ(roll.dice->type, dice.faces);
  EXPECT_EQ(roll.dice->base, dice.base);
  EXPECT_TRUE(roll.type == dice.type) << roll.type.rawValue();
  // Equipment rolls carry nothing a character adds.
  EXPECT_FALSE(roll.proficiency || roll.level || roll.slotLevel || roll.mods || roll.standardDamage);
}

TEST(DnDEquipmentRecordsTest, EveryCaseGivesTheRecordOfItsBlock) {
  for (E item : E::allCases()) {
    const VLEquipment record = item.object();
    switch (item.type().value()) {
    case DnDEquipmentType::armor:
      EXPECT_TRUE(std::holds_alternative<VLArmor>(record)) << item.rawValue();
      break;
    case DnDEquipmentType::weapon:
      EXPECT_TRUE(std::holds_alternative<VLWeapon>(record)) << item.rawValue();
      break;
    case DnDEquipmentType::item:
      EXPECT_TRUE(std::holds_alternative<std::shared_ptr<VLItem>>(record)) << item.rawValue();
      break;
    // One type covers three blocks, so a +1 weapon is expected as a VLMagicItem and not as a
    // VLWeapon, and +1 armour likewise.
    case DnDEquipmentType::magicItem:
      EXPECT_TRUE(std::holds_alternative<std::shared_ptr<VLMagicItem>>(record)) << item.rawValue();
      break;
    }
    // The three ammunition cases are excused from the name comparison; their kind has been checked
    // above.
    if (item != E::ammunitionPlusOne && item != E::ammunitionPlusTwo && item != E::ammunitionPlusThree) {
      EXPECT_EQ(record.proper(), item.proper());
    }
  }
}

TEST(DnDEquipmentRecordsTest, ArmourTable) {
  // There is no column for the coin, since the loop expects gold for all armour. The optional
  // columns tell a missing value from a number: the shield has no base class but a bonus of 2, the
  // other twelve the reverse.
  struct Row {
    E item;
    DnDArmorType type;
    std::int64_t cost;
    bool stealth;
    std::optional<std::int64_t> strength;
    std::optional<std::int64_t> base;
    std::optional<std::int64_t> bonus;
    bool dexBonus;
    bool dexLimit;
    double weight;
  };
  using A = DnDArmorType;
  const auto none = std::nullopt;
  // Padded armour's stealth penalty and the breastplate's Dexterity cap follow the open rules.
  const Row rows[] = {
      {E::padded, A::light, 5, true, none, 11, none, true, false, 8},
      {E::leather, A::light, 10, false, none, 11, none, true, false, 10},
      {E::studdedLeather, A::light, 45, false, none, 12, none, true, false, 13},
      {E::hide, A::medium, 10, false, none, 12, none, true, true, 12},
      {E::chainShirt, A::medium, 50, false, none, 13, none, true, true, 20},
      {E::scaleMail, A::medium, 50, true, none, 14, none, true, true, 45},
      {E::breastplate, A::medium, 400, false, none, 14, none, true, true, 20},
      {E::halfPlate, A::medium, 750, true, none, 15, none, true, true, 40},
      {E::ringMail, A::heavy, 30, true, none, 14, none, false, false, 40},
      {E::chainMail, A::heavy, 75, true, 13, 16, none, false, false, 55},
      {E::splint, A::heavy, 200, true, 15, 17, none, false, false, 60},
      {E::plate, A::heavy, 1500, true, 15, 18, none, false, false, 65},
      {E::shield, A::shield, 10, false, none, none, 2, false, false, 6},
  };
  // Ties the table to the catalogue: an armour added there without a row here stops the test at
  // once.
  ASSERT_EQ(std::size(rows), E::actions().getAllEquipmentWith(DnDEquipmentType::armor).size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    const VLArmor armor = armorOf(row.item);
    EXPECT_TRUE(armor.armorType == row.type);
    EXPECT_EQ(armor.cost, row.cost);
    EXPECT_TRUE(armor.currency == Coin::gold);
    EXPECT_EQ(armor.hasStealthDisadvantage, row.stealth);
    // The flag and the value must agree: chain mail has true and 13, scale mail false and no
    // value.
    EXPECT_EQ(armor.hasStrengthRequirement, row.strength.has_value());
    EXPECT_EQ(armor.strengthRequirement, row.strength);
    EXPECT_EQ(armor.baseAC, row.base);
    EXPECT_EQ(armor.bonusAC, row.bonus);
    EXPECT_EQ(armor.hasDexModBonus, row.dexBonus);
    EXPECT_EQ(armor.hasDexModLimit, row.dexLimit);
    EXPECT_EQ(armor.weight, row.weight);
  }
  // Three shapes of the text: no Dexterity part for plate, a capped one for hide, and a plus sign
  // with the bonus alone for the shield.
  EXPECT_EQ(armorOf(E::plate).armorClassString(), "18");
  EXPECT_EQ(armorOf(E::hide).armorClassString(), "12 + Dex Mod (Max +2)");
  EXPECT_EQ(armorOf(E::shield).armorClassString(), "+2");
}

TEST(DnDEquipmentRecordsTest, WeaponTable) {
  // Cost and coin are absent together for the unarmed strike. The net is the one row without
  // damage, and the sling's weight of 0 differs from the unarmed strike's missing weight.
  struct Row {
    E item;
    DnDWeaponRange range;
    DnDWeaponComplexity complexity;
    std::vector<DnDWeaponProperties> properties;
    std::optional<Dice> damage;
    Weight weight;
    std::optional<std::int64_t> cost;
    std::optional<DnDCurrency> coin;
  };
  using P = DnDWeaponProperties;
  using D = DnDDamageTypes;
  const auto melee = DnDWeaponRange::melee;
  const auto ranged = DnDWeaponRange::ranged;
  const auto simple = DnDWeaponComplexity::simple;
  const auto martial = DnDWeaponComplexity::martial;
  const auto none = std::nullopt;
  // The mace, the quarterstaff and the net weigh what the open rules say.
  const Row rows[] = {
      {E::club, melee, simple, {P::light}, Dice{1, 4, none, D::bludgeoning}, 2, 1, Coin::silver},
      {E::dagger,
       melee,
       simple,
       {P::finesse, P::light, P::thrown},
       Dice{1, 4, none, D::piercing},
       1,
       2,
       Coin::gold},
      {E::greatclub, melee, simple, {P::twoHanded}, Dice{1, 8, none, D::bludgeoning}, 10, 2, Coin::silver},
      {E::handaxe, melee, simple, {P::light, P::thrown}, Dice{1, 6, none, D::slashing}, 2, 5, Coin::gold},
      {E::javelin, melee, simple, {P::thrown}, Dice{1, 6, none, D::piercing}, 2, 5, Coin::silver},
      {E::lightHammer,
       melee,
       simple,
       {P::light, P::thrown},
       Dice{1, 4, none, D::bludgeoning},
       2,
       2,
       Coin::gold},
      {E::mace, melee, simple, {}, Dice{1, 6, none, D::bludgeoning}, 4, 5, Coin::gold},
      {E::quarterstaff, melee, simple, {P::versatile}, Dice{1, 6, none, D::bludgeoning}, 4, 2, Coin::silver},
      {E::sickle, melee, simple, {P::light}, Dice{1, 4, none, D::slashing}, 2, 1, Coin::gold},
      {E::spear, melee, simple, {P::thrown, P::versatile}, Dice{1, 6, none, D::piercing}, 3, 1, Coin::gold},
      {E::unarmedStrike, melee, simple, {}, Dice{1, 1, none, D::bludgeoning}, none, none, none},
      {E::lightCrossbow,
       ranged,
       simple,
       {P::ammunition, P::loading, P::range, P::twoHanded},
       Dice{1, 8, none, D::piercing},
       5,
       25,
       Coin::gold},
      {E::dart,
       ranged,
       simple,
       {P::finesse, P::thrown},
       Dice{1, 4, none, D::piercing},
       0.25,
       5,
       Coin::copper},
      {E::shortbow,
       ranged,
       simple,
       {P::ammunition, P::twoHanded, P::range},
       Dice{1, 6, none, D::piercing},
       2,
       25,
       Coin::gold},
      {E::sling,
       ranged,
       simple,
       {P::ammunition, P::range},
       Dice{1, 4, none, D::bludgeoning},
       0,
       1,
       Coin::silver},
      {E::battleaxe, melee, martial, {P::versatile}, Dice{1, 8, none, D::slashing}, 4, 10, Coin::gold},
      {E::flail, melee, martial, {}, Dice{1, 8, none, D::bludgeoning}, 2, 10, Coin::gold},
      {E::glaive,
       melee,
       martial,
       {P::heavy, P::reach, P::twoHanded},
       Dice{1, 10, none, D::slashing},
       6,
       20,
       Coin::gold},
      {E::greataxe,
       melee,
       martial,
       {P::heavy, P::twoHanded},
       Dice{1, 12, none, D::slashing},
       7,
       30,
       Coin::gold},
      {E::greatsword,
       melee,
       martial,
       {P::heavy, P::twoHanded},
       Dice{2, 6, none, D::slashing},
       6,
       50,
       Coin::gold},
      {E::halberd,
       melee,
       martial,
       {P::heavy, P::reach, P::twoHanded},
       Dice{1, 10, none, D::slashing},
       6,
       20,
       Coin::gold},
      {E::lance, melee, martial, {P::reach, P::special}, Dice{1, 12, none, D::piercing}, 6, 10, Coin::gold},
      {E::longsword, melee, martial, {P::versatile}, Dice{1, 8, none, D::slashing}, 3, 15, Coin::gold},
      {E::maul,
       melee,
       martial,
       {P::heavy, P::twoHanded},
       Dice{2, 6, none, D::bludgeoning},
       10,
       10,
       Coin::gold},
      {E::morningstar, melee, martial, {}, Dice{1, 8, none, D::piercing}, 4, 15, Coin::gold},
      {E::pike,
       melee,
       martial,
       {P::heavy, P::reach, P::twoHanded},
       Dice{1, 10, none, D::piercing},
       18,
       5,
       Coin::gold},
      {E::rapier, melee, martial, {P::finesse}, Dice{1, 8, none, D::piercing}, 2, 25, Coin::gold},
      {E::scimitar, melee, martial, {P::finesse, P::light}, Dice{1, 6, none, D::slashing}, 3, 25, Coin::gold},
      {E::shortsword,
       melee,
       martial,
       {P::finesse, P::light},
       Dice{1, 6, none, D::piercing},
       2,
       10,
       Coin::gold},
      {E::trident,
       melee,
       martial,
       {P::thrown, P::versatile},
       Dice{1, 6, none, D::piercing},
       4,
       5,
       Coin::gold},
      {E::warPick, melee, martial, {}, Dice{1, 8, none, D::piercing}, 2, 5, Coin::gold},
      {E::warhammer, melee, martial, {P::versatile}, Dice{1, 8, none, D::bludgeoning}, 2, 15, Coin::gold},
      {E::whip, melee, martial, {P::finesse, P::reach}, Dice{1, 4, none, D::slashing}, 3, 2, Coin::gold},
      {E::blowgun,
       ranged,
       martial,
       {P::ammunition, P::loading, P::range},
       Dice{0, 0, 1, D::piercing},
       1,
       10,
       Coin::gold},
      {E::handCrossbow,
       ranged,
       martial,
       {P::ammunition, P::light, P::loading, P::range},
       Dice{1, 6, none, D::piercing},
       3,
       75,
       Coin::gold},
      {E::heavyCrossbow,
       ranged,
       martial,
       {P::ammunition, P::heavy, P::loading, P::twoHanded, P::range},
       Dice{1, 10, none, D::piercing},
       18,
       50,
       Coin::gold},
      {E::longbow,
       ranged,
       martial,
       {P::ammunition, P::heavy, P::twoHanded, P::range},
       Dice{1, 8, none, D::piercing},
       2,
       50,
       Coin::gold},
      {E::net, ranged, martial, {P::special, P::thrown}, none, 3, 1, Coin::gold},
  };
  ASSERT_EQ(std::size(rows), E::actions().getAllEquipmentWith(DnDEquipmentType::weapon).size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    const VLWeapon weapon = weaponOf(row.item);
    EXPECT_TRUE(weapon.range == row.range);
    EXPECT_TRUE(weapon.complexity == row.complexity);
    EXPECT_EQ(rawValuesOf(weapon.properties), rawValuesOf(row.properties));
    EXPECT_EQ(weapon.weight, row.weight);
    EXPECT_EQ(weapon.cost, row.cost);
    EXPECT_EQ(weapon.currency, row.coin);
    // ASSERT rather than EXPECT, because front() on an empty list in the next line would be
    // undefined. The net must have 0 rolls, the others 1.
    ASSERT_EQ(weapon.damage.size(), row.damage ? 1U : 0U);
    if (row.damage) expectRoll(*weapon.damage.front(), *row.damage);
    // Finesse weapons use either ability; otherwise melee uses Strength and ranged Dexterity.
    const bool finesse = std::count(row.properties.begin(), row.properties.end(), P::finesse) > 0;
    // Worked out from the row and not from the record, which makes it an independent check of
    // toHitSkillOf: the dart (ranged, finesse) expects both abilities, the longbow Dexterity and
    // the mace Strength.
    const std::vector<DnDStats> expectedSkills =
        finesse ? std::vector<DnDStats>{DnDStats::strength, DnDStats::dexterity}
                : std::vector<DnDStats>{row.range == melee ? DnDStats::strength : DnDStats::dexterity};
    EXPECT_EQ(weapon.toHitSkill, expectedSkills);
  }
}

TEST(DnDEquipmentRecordsTest, ItemPricesAndWeights) {
  // Price and weight can be absent independently: the bell has a price and no weight. Land
  // vehicles, the small knife and the string have neither.
  struct Row {
    E item;
    std::optional<std::int64_t> cost;
    std::optional<DnDCurrency> coin;
    Weight weight;
  };
  const auto none = std::nullopt;
  // A sample, so unlike the armour and weapon tables its size is not compared with the catalogue.
  const Row rows[] = {
      {E::landVehicles, none, none, none},
      {E::dragonchessSet, 1, Coin::gold, 0.5},
      {E::threeDragonAnteSet, 1, Coin::gold, none},
      {E::smallKnife, none, none, none},
      {E::abacus, 2, Coin::gold, 2},
      {E::slingBullets, 4, Coin::copper, 1.5},
      {E::basket, 4, Coin::silver, 2},
      {E::bell, 1, Coin::gold, none},
      {E::string, none, none, none},
      {E::piton, 5, Coin::copper, 0.25},
      {E::sack, 1, Coin::copper, 0.5},
      {E::spyglass, 1000, Coin::gold, 1},
      // The open data's prices hold for these two as for every other item (they were 1 gp each).
      {E::caltrops, 5, Coin::copper, 2},
      {E::ironSpikes, 1, Coin::silver, 5},
      // The open rules price and weigh these where the published list leaves them out or differs.
      {E::steelMirror, 5, Coin::gold, 0.5},
      {E::robes, 1, Coin::gold, 4},
      {E::bucket, 5, Coin::copper, 2},
      {E::glassBottle, 2, Coin::gold, 2},
      {E::exoticSaddle, 60, Coin::gold, 50},
      {E::explorersPack, 10, Coin::gold, none},
      {E::diplomatsPack, 39, Coin::gold, none},
      {E::tinkersTools, 50, Coin::gold, 10},
      {E::diceSet, 1, Coin::silver, none},
      {E::warhorse, 400, Coin::gold, none},
      {E::carriage, 100, Coin::gold, 600},
      {E::stabling, 5, Coin::silver, none},
      {E::galley, 30000, Coin::gold, none},
      {E::rowboat, 50, Coin::gold, 100},
      {E::wheat, 1, Coin::copper, 1},
      {E::cottonCloth, 5, Coin::silver, none},
      {E::platinum, 500, Coin::gold, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    const auto item = itemOf(row.item);
    // Two optionals are equal when both are empty or both hold equal values, so a none in the row
    // demands absence and would not accept 0.
    EXPECT_EQ(item->cost, row.cost);
    EXPECT_EQ(item->currency, row.coin);
    EXPECT_EQ(item->weight, row.weight);
  }
}

// Rules that hold for mundane items as a whole, checked on the entire block, with totals for what
// differs from item to item.
TEST(DnDEquipmentRecordsTest, ItemFlagsAndCommonFields) {
  std::size_t tools = 0;
  std::size_t containers = 0;
  std::size_t withoutDescription = 0;
  for (E item : E::actions().getAllEquipmentWith(DnDEquipmentType::item)) {
    SCOPED_TRACE(item.rawValue());
    const auto record = itemOf(item);
    EXPECT_TRUE(record->rarity == DnDRarity::common);
    // An amount without its coin, or a coin without an amount, would have no meaning; itemObject
    // takes both from one equipmentPrice.
    EXPECT_EQ(record->cost.has_value(), record->currency.has_value());
    tools += record->isTool;
    containers += record->isContainer;
    withoutDescription += record->itemDescription.empty();
    // Speed and unit have separate markers in the rows, a negative number and an empty text, so
    // nothing but the data keeps them in step.
    EXPECT_EQ(record->speed.has_value(), record->speedUnit.has_value());
  }
  EXPECT_EQ(tools, 45U);
  EXPECT_EQ(containers, 17U);
  EXPECT_EQ(withoutDescription, 63U);
  // Checks that the listed tools carry the flag; an item flagged without being listed would show
  // in the 45 above.
  for (E tool : E::constants::tools())
    EXPECT_TRUE(itemOf(tool)->isTool) << tool.rawValue();
  // These vessels can hold something, and the texts of some give a capacity, yet they are not
  // containers in the sense of the flag. Text and flag are independent.
  for (E notContainer : {E::barrel, E::glassBottle, E::bucket, E::flaskTankard, E::jugPitcher, E::ironPot,
                         E::vial, E::waterskin})
    EXPECT_FALSE(itemOf(notContainer)->isContainer) << notContainer.rawValue();
}

TEST(DnDEquipmentRecordsTest, ItemDescriptions) {
  struct Row {
    E item;
    std::string text;
  };
  // Full texts are compared character by character, CRLF breaks included. The camel and the steel
  // mirror stand for the items without a description, of which 63 are counted in the test above.
  const Row rows[] = {
      {E::ironPot, "A Iron Pot has a container capacity of 1 gallon liquid"},
      {E::barrel, "A Barrel has a container capacity of 40 gallons liquid, 4 cubic feet solid"},
      {E::glassBottle, "A Glass Bottle has a container capacity of 1-1/2 pints liquid"},
      {E::waterskin,
       "A Waterskin has a container capacity of 4 pints liquid\r\n\r\nWhen full, this weighs 5 lbs."},
      {E::littleBagOfSand, "A small bag of sand, typically found in a scholar's pack."},
      {E::arrows, "A bunch of (20) arrows."},
      {E::quiver, "A quiver can hold up to 20 arrows."},
      {E::feed, "The cost of this item is for feed per day."},
      {E::iron, "raw material"},
      {E::silk, "1 sq. yd. worth"},
      {E::camel, ""},
      {E::steelMirror, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(itemOf(row.item)->itemDescription, row.text) << row.item.rawValue();

  // The view may point into a temporary, as with artisans + "\r\n\r\n" below: that string lives
  // until the end of the full expression, longer than the call.
  const auto startsWith = [](const std::string& text, std::string_view start) {
    return text.starts_with(start);
  };
  EXPECT_TRUE(startsWith(itemOf(E::backpack)->itemDescription,
                         "A backpack has a container capacity of 1 cubic foot/30 pounds of gear"));
  EXPECT_TRUE(startsWith(itemOf(E::pouch)->itemDescription,
                         "A Pouch has a container capacity of 1/5 cubic foot/6 pounds of gear\r\n\r\n"));
  // These texts begin with a blank of their own.
  for (E spaced : {E::candle, E::diceSet, E::keelboat, E::rowboat})
    EXPECT_TRUE(startsWith(itemOf(spaced)->itemDescription, " ")) << spaced.rawValue();
  // A blank line inside the text shows more than one paragraph, without fixing the words.
  for (E summarised : {E::rations, E::hempenRope, E::silkRope, E::ballBearings, E::caltrops, E::chain})
    EXPECT_NE(itemOf(summarised)->itemDescription.find("\r\n\r\n"), std::string::npos)
        << summarised.rawValue();

  // Shared texts: the groups read alike, the disguise and forgery kits add a paragraph of their own.
  const std::vector<std::vector<E>> groups{
      {E::arcaneFocusCrystal, E::arcaneFocusOrb, E::arcaneFocusRod, E::arcaneFocusStaff, E::arcaneFocusWand},
      {E::druidicFocusSprigOfMistletoe, E::druidicFocusTotem, E::druidicFocusWoodenStaff,
       E::druidicFocusYewStaff},
      {E::holySymbolAmulet, E::holySymbolEmblem, E::holySymbolReliquary},
      {E::bagpipes, E::drum, E::dulcimer, E::flute, E::horn, E::lute, E::lyre, E::panFlute, E::shawm,
       E::viol},
      {E::dragonchessSet, E::threeDragonAnteSet, E::playingCardSet},
      {E::iron, E::copper, E::silver, E::gold, E::platinum},
      {E::canvas, E::cottonCloth, E::linen, E::silk},
  };
  // Comparing with the first member is enough to show that a group is alike, since equality
  // carries over.
  for (const auto& group : groups) {
    for (E member : group)
      EXPECT_EQ(itemOf(member)->itemDescription, itemOf(group.front())->itemDescription) << member.rawValue();
  }
  const std::string artisans = itemOf(E::smithsTools)->itemDescription;
  EXPECT_EQ(itemOf(E::alchemistsSupplies)->itemDescription, artisans);
  // The same text as the playing cards but for the leading blank, which is why the dice set is not
  // in their group above.
  EXPECT_EQ(itemOf(E::diceSet)->itemDescription, " " + itemOf(E::playingCardSet)->itemDescription);
  for (E kit : {E::disguiseKit, E::forgeryKit}) {
    const std::string text = itemOf(kit)->itemDescription;
    EXPECT_TRUE(startsWith(text, artisans + "\r\n\r\n")) << kit.rawValue();
    // The 4 is the length of "\r\n\r\n", so a kit whose text ended right after the blank line
    // would fail.
    EXPECT_GT(text.size(), artisans.size() + 4);
  }
}

TEST(DnDEquipmentRecordsTest, PacksMountsShipsAndRolls) {
  const auto explorers = itemOf(E::explorersPack);
  EXPECT_TRUE(explorers->isContainer);
  // Pairs of count and item. Order is part of the comparison, and a repeated item is one entry
  // with a count: the 8 entries here stand for 26 items.
  const std::vector<VLItem::ContainerEntry> expected{{1, E::backpack},  {1, E::bedroll},   {1, E::messKit},
                                                     {1, E::tinderbox}, {10, E::torch},    {10, E::rations},
                                                     {1, E::waterskin}, {1, E::hempenRope}};
  EXPECT_EQ(explorers->startingContainerItems, expected);
  EXPECT_EQ(itemOf(E::burglarsPack)->startingContainerItems->size(), 14U);
  EXPECT_EQ(itemOf(E::scholarsPack)->startingContainerItems->back(),
            VLItem::ContainerEntry(1, E::littleBagOfSand));
  // An item without contents has no list at all, not an empty one, because itemObject creates the
  // list for a positive content count.
  EXPECT_FALSE(itemOf(E::backpack)->startingContainerItems.has_value());

  // The animals move in feet and have a capacity; the ships move in miles per hour and have none.
  // The speeds are whole numbers or halves, which doubles hold exactly.
  struct Mover {
    E item;
    double speed;
    std::string unit;
    std::optional<std::int64_t> capacity;
  };
  const Mover movers[] = {
      {E::camel, 50, "ft.", 480},
      {E::donkeyMule, 40, "ft.", 420},
      {E::elephant, 40, "ft.", 1320},
      {E::draftHorse, 40, "ft.", 540},
      {E::ridingHorse, 60, "ft.", 480},
      {E::mastiff, 40, "ft.", 195},
      {E::pony, 40, "ft.", 225},
      {E::warhorse, 60, "ft.", 540},
      {E::galley, 4, "mph", std::nullopt},
      {E::keelboat, 1, "mph", std::nullopt},
      {E::longship, 3, "mph", std::nullopt},
      {E::rowboat, 1.5, "mph", std::nullopt},
      {E::sailingShip, 2, "mph", std::nullopt},
      {E::warship, 2.5, "mph", std::nullopt},
  };
  for (const Mover& mover : movers) {
    const auto item = itemOf(mover.item);
    EXPECT_EQ(item->speed, mover.speed) << mover.item.rawValue();
    EXPECT_EQ(item->speedUnit, mover.unit);
    EXPECT_EQ(item->carryingCapacity, mover.capacity);
  }
  // A cart has no speed of its own; the row's negative marker must come out as absent and not as a
  // negative speed.
  EXPECT_FALSE(itemOf(E::cart)->speed.has_value());

  struct Rolled {
    E item;
    Dice dice;
  };
  const Rolled rolled[] = {{E::basicPoisonVial, {1, 4, std::nullopt, DnDDamageTypes::poison}},
                           {E::acidVial, {2, 6, std::nullopt, DnDDamageTypes::acid}},
                           {E::alchemistsFireFlask, {1, 4, std::nullopt, DnDDamageTypes::fire}},
                           {E::holyWaterFlask, {2, 6, std::nullopt, DnDDamageTypes::radiant}},
                           {E::huntingTrap, {1, 4, std::nullopt, DnDDamageTypes::piercing}}};
  std::size_t withRolls = 0;
  for (E item : E::actions().getAllEquipmentWith(DnDEquipmentType::item))
    withRolls += itemOf(item)->roll.has_value();
  // Counting over the block and comparing with the five rows shows that no further item has a
  // roll.
  EXPECT_EQ(withRolls, std::size(rolled));
  for (const Rolled& entry : rolled) {
    // Copied, because the item that itemOf returns is gone at the end of this statement; a
    // reference would dangle.
    const auto roll = itemOf(entry.item)->roll;
    // The optional is tested before its size, and the size before front(), so an absent or empty
    // roll fails without being read.
    ASSERT_TRUE(roll && roll->size() == 1) << entry.item.rawValue();
    expectRoll(*roll->front(), entry.dice);
  }
}

TEST(DnDEquipmentRecordsTest, EveryReadBuildsNewObjects) {
  const auto first = itemOf(E::acidVial);
  const auto second = itemOf(E::acidVial);
  // Compares addresses, as shared pointers do. Both items are still alive here, so the second
  // cannot have taken over the memory of the first.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->description(), second->description());
  EXPECT_NE(first->roll->front(), second->roll->front());
  // Goes one level deeper: the dice behind the roll must be new as well. Were they shared, second
  // would now show 9 instead of 2.
  first->roll->front()->dice->setNum(9);
  EXPECT_EQ(second->roll->front()->dice->num, 2);
  // A weapon is returned by value, but its damage holds shared pointers, so a copied weapon could
  // still share its rolls with another; two reads must not.
  EXPECT_NE(weaponOf(E::club).damage.front(), weaponOf(E::club).damage.front());
}

} // namespace
} // namespace quorin
