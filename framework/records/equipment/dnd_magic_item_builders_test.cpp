/*
 * Checks the magic item records through the public catalogue, from single values up to totals over
 * whole blocks. Two helpers carry most tests: one unwraps the record of a case, the other cuts an
 * inclusive run out of the catalogue by position. Hand-written rows pin chosen items, while the
 * loops cover every variant or every item from adamantineArmor to wingsOfFlying. The exact counts
 * and lists change when an item is added or its data is edited, so they must be updated together
 * with the data.
 */
#include "framework/records/equipment/dnd_magic_item_builders.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorin {
namespace {

using E = DnDEquipment;
using Rarity = DnDRarity;
using MagicItemKind = DnDMagicItemType;
using testing::rawValuesOf;

// Fails by throwing std::bad_variant_access when the record is of another kind, so it is meant for
// magic cases only.
std::shared_ptr<VLMagicItem> magicOf(E item) {
  return std::get<std::shared_ptr<VLMagicItem>>(item.object());
}

// Both ends are included, hence the + 1. Case values are used as positions in allCases(), so the
// catalogue must list its cases in value order without gaps.
std::vector<E> casesBetween(E first, E last) {
  const auto& all = E::allCases();
  return std::vector<E>(all.begin() + first.value(), all.begin() + last.value() + 1);
}

TEST(DnDMagicItemBuildersTest, VariantsTieABonusAndRarityToTheirBase) {
  struct Row {
    E item;
    std::string name;
    MagicItemKind kind;
    Rarity rarity;
    std::int64_t bonus;
    E base;
  };
  // The rows take all three bonuses and both ends of each block. Longsword +3 lies deep in the
  // weapon table, where a shifted entry would show, and the same bonus appears with weapon and
  // armour rarities: +1 is uncommon for the battleaxe but rare for padded armour.
  const Row rows[] = {
      {E::battleaxePlusOne, "Battleaxe +1", MagicItemKind::weapon, Rarity::uncommon, 1, E::battleaxe},
      {E::clubPlusTwo, "Club +2", MagicItemKind::weapon, Rarity::rare, 2, E::club},
      {E::lightHammerPlusTwo, "Light Hammer +2", MagicItemKind::weapon, Rarity::rare, 2, E::lightHammer},
      {E::longswordPlusThree, "Longsword +3", MagicItemKind::weapon, Rarity::veryRare, 3, E::longsword},
      {E::netPlusThree, "Net +3", MagicItemKind::weapon, Rarity::veryRare, 3, E::net},
      {E::paddedPlusOne, "Padded +1", MagicItemKind::armor, Rarity::rare, 1, E::padded},
      {E::studdedLeatherPlusOne, "Studded Leather +1", MagicItemKind::armor, Rarity::rare, 1,
       E::studdedLeather},
      {E::platePlusThree, "Plate +3", MagicItemKind::armor, Rarity::legendary, 3, E::plate},
      {E::shieldPlusOne, "Shield +1", MagicItemKind::armor, Rarity::rare, 1, E::shield},
      {E::shieldPlusTwo, "Shield +2", MagicItemKind::armor, Rarity::veryRare, 2, E::shield},
  };
  for (const Row& row : rows) {
    // Adds the raw value of the case to every failure message in this pass of the loop.
    SCOPED_TRACE(row.item.rawValue());
    const auto magic = magicOf(row.item);
    EXPECT_EQ(magic->proper, row.name);
    EXPECT_TRUE(magic->type == row.kind);
    EXPECT_TRUE(magic->rarity == row.rarity);
    EXPECT_EQ(magic->magicBonus, row.bonus);
    // A variant relates to exactly one item, its base, so the whole list is compared and not just
    // its first entry.
    EXPECT_EQ(rawValuesOf(*magic->equipment), rawValuesOf(std::vector<E>{row.base}));
  }
}

TEST(DnDMagicItemBuildersTest, EveryVariantIsPlainAndNamedAsInTheCatalogue) {
  const auto variants = casesBetween(E::battleaxePlusOne, E::shieldPlusThree);
  // 37 weapons and 13 kinds of armour, the shield among them, with three variants each: 111 + 39 =
  // 150. It is fatal because the loop would prove little over a wrong range.
  ASSERT_EQ(variants.size(), 150U);
  for (E item : variants) {
    SCOPED_TRACE(item.rawValue());
    const auto magic = magicOf(item);
    // The record's name is put together from the base and the bonus, while the catalogue has its
    // own display name for the variant; the two must match.
    EXPECT_EQ(magic->proper, item.proper());
    EXPECT_EQ(magic->itemDescription, "");
    EXPECT_FALSE(magic->attunement || magic->wondrous);
    // These are optionals, so the test is for presence: a weight or cost of zero would fail here
    // as well.
    EXPECT_FALSE(magic->weight || magic->cost || magic->currency || magic->roll);
    // The container flag is tested for presence too, so even a stored false would fail.
    EXPECT_FALSE(magic->properties || magic->isContainer);
    // The raw value is the base's followed by the bonus in words.
    const std::string base = magic->equipment->front().rawValue();
    // For clubPlusTwo the base is club, the rest is PlusTwo and the expected bonus is 2. This
    // checks base and bonus against the case's own name, independently of the offset arithmetic in
    // the builders.
    const std::string suffix = item.rawValue().substr(base.size());
    const std::map<std::string, std::int64_t> bonuses{{"PlusOne", 1}, {"PlusTwo", 2}, {"PlusThree", 3}};
    // Fatal, because the lookup below would throw for an unknown suffix.
    ASSERT_TRUE(item.rawValue().starts_with(base) && bonuses.contains(suffix));
    EXPECT_EQ(magic->magicBonus, bonuses.at(suffix));
  }
}

// Every case of every block, so that a variant or a renamed ammunition read by position cannot
// drift from the record it stands for.
TEST(DnDMagicItemBuildersTest, RecordNameIsTheBuiltRecordsName) {
  for (const E item : E::allCases())
    EXPECT_EQ(equipmentRecordName(item), item.object().proper()) << item.rawValue();
  // The loop only shows that both paths agree; these literals also fix what they agree on, once
  // for renamed ammunition and once for a variant.
  EXPECT_EQ(equipmentRecordName(E::ammunitionPlusTwo), "Ammunition +2");
  EXPECT_EQ(equipmentRecordName(E::warPickPlusTwo), "War Pick +2");
}

TEST(DnDMagicItemBuildersTest, EachBuilderAnswersOnlyForItsBlock) {
  // The samples are three ordinary items, which no builder may answer for, and the first and last
  // case of each magic block, where an error of one in the limits would show.
  const E samples[] = {E::plate,           E::net,           E::backpack,
                       E::adamantineArmor, E::wingsOfFlying, E::battleaxePlusOne,
                       E::netPlusThree,    E::paddedPlusOne, E::shieldPlusThree};
  for (E item : samples) {
    SCOPED_TRACE(item.rawValue());
    const bool rules = item.value() >= E::adamantineArmor && item.value() <= E::wingsOfFlying;
    const bool weapon = item.value() >= E::battleaxePlusOne && item.value() <= E::netPlusThree;
    // No upper limit is needed, since no sample lies beyond shieldPlusThree.
    const bool armor = item.value() >= E::paddedPlusOne;
    // For each sample at most one of the three flags is true, so a builder that answers for a
    // neighbouring block fails here.
    EXPECT_EQ(magicItemObject(item).has_value(), rules);
    EXPECT_EQ(magicWeaponObject(item).has_value(), weapon);
    EXPECT_EQ(magicArmorObject(item).has_value(), armor);
  }
}

TEST(DnDMagicItemBuildersTest, KindsRaritiesAndFlagsOfTheRules) {
  struct Row {
    E item;
    MagicItemKind kind;
    Rarity rarity;
    bool attunement;
    bool wondrous;
  };
  // The kind comes from the data and not from the item's name: berserkerAxe is magical rather than
  // a weapon, and ringOfInvisibility is magical while ringOfThreeWishes is a ring. The rows also
  // cover each pairing of attunement and wondrous.
  const Row rows[] = {
      {E::adamantineArmor, MagicItemKind::armor, Rarity::uncommon, false, false},
      {E::armorOfResistance, MagicItemKind::armor, Rarity::rare, false, true},
      {E::plateArmorOfEtherealness, MagicItemKind::armor, Rarity::legendary, true, false},
      {E::shieldPlus, MagicItemKind::armor, Rarity::varies, false, false},
      {E::armorPlus, MagicItemKind::magical, Rarity::varies, false, true},
      {E::weaponPlus, MagicItemKind::weapon, Rarity::uncommon, false, false},
      {E::ammunitionPlus, MagicItemKind::weapon, Rarity::varies, false, false},
      {E::ringOfInvisibility, MagicItemKind::magical, Rarity::legendary, true, false},
      {E::wandOfBinding, MagicItemKind::magical, Rarity::rare, true, false},
      {E::berserkerAxe, MagicItemKind::magical, Rarity::rare, true, true},
      {E::giantSlayer, MagicItemKind::magical, Rarity::rare, false, true},
      {E::holyAvenger, MagicItemKind::magical, Rarity::legendary, false, true},
      {E::potionOfHealing, MagicItemKind::potion, Rarity::common, false, false},
      {E::potionOfStormGiantStrength, MagicItemKind::potion, Rarity::legendary, false, false},
      {E::ringOfThreeWishes, MagicItemKind::ring, Rarity::legendary, false, false},
      {E::rodOfAbsorption, MagicItemKind::rod, Rarity::veryRare, true, true},
      {E::spellScroll, MagicItemKind::scroll, Rarity::varies, false, false},
      {E::staffOfThePython, MagicItemKind::staff, Rarity::uncommon, true, false},
      {E::wandOfWarMagePlus, MagicItemKind::wand, Rarity::uncommon, true, false},
      {E::flameTongue, MagicItemKind::weapon, Rarity::rare, true, true},
      {E::vorpalSword, MagicItemKind::weapon, Rarity::legendary, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    const auto magic = magicOf(row.item);
    EXPECT_TRUE(magic->type == row.kind);
    EXPECT_TRUE(magic->rarity == row.rarity);
    EXPECT_EQ(magic->attunement, row.attunement);
    EXPECT_EQ(magic->wondrous, row.wondrous);
  }

  std::map<std::string, std::size_t> perKind;
  for (E item : casesBetween(E::adamantineArmor, E::wingsOfFlying)) {
    const auto magic = magicOf(item);
    ++perKind[magic->type.rawValue()];
    EXPECT_FALSE(magic->itemDescription.empty()) << item.rawValue();
    // Even the ammunition items carry the weapon kind, as the row for ammunitionPlus shows.
    EXPECT_TRUE(magic->type != MagicItemKind::ammunition) << item.rawValue();
  }
  // The counts add up to 257, the number of items in the range. Whole maps are compared, so a kind
  // that is not listed fails as well as a wrong count.
  const std::map<std::string, std::size_t> expected{{"armor", 14}, {"magical", 133}, {"potion", 29},
                                                    {"ring", 21},  {"rod", 6},       {"scroll", 1},
                                                    {"staff", 12}, {"wand", 12},     {"weapon", 29}};
  EXPECT_EQ(perKind, expected);
}

TEST(DnDMagicItemBuildersTest, GrantedFeatures) {
  std::size_t granting = 0;
  for (E item : casesBetween(E::adamantineArmor, E::wingsOfFlying)) {
    const auto magic = magicOf(item);
    // An item that grants nothing has no list at all, so it is skipped here and left out of the
    // count.
    if (!magic->properties) continue;
    ++granting;
    // The features of these three do not follow the pattern of item name plus Properties. They
    // still count as granting, and their exact values are checked after the loop.
    if (item == E::amuletOfHealth || item == E::pipesOfTheSewers || item == E::luckBlade) continue;
    EXPECT_EQ(rawValuesOf(*magic->properties), std::vector<std::string>{item.rawValue() + "Properties"});
  }
  // Guards the loop above, which would also pass if items lost their features and were skipped.
  EXPECT_EQ(granting, 98U);
  EXPECT_EQ(rawValuesOf(*magicOf(E::amuletOfHealth)->properties),
            std::vector<std::string>{"amuletOfHeathProperties"});
  EXPECT_EQ(rawValuesOf(*magicOf(E::pipesOfTheSewers)->properties),
            std::vector<std::string>{"pipesOfTheSewerProperties"});
  // The one item here with two features, in this order; each has its own charges.
  EXPECT_EQ(rawValuesOf(*magicOf(E::luckBlade)->properties),
            (std::vector<std::string>{"luckBladeMagicalLuck", "luckBladeWish"}));
  EXPECT_FALSE(magicOf(E::bagOfHolding)->properties.has_value());
}

TEST(DnDMagicItemBuildersTest, FurtherValues) {
  const auto healing = magicOf(E::potionOfHealing);
  EXPECT_EQ(healing->weight, 0.5);
  EXPECT_EQ(healing->cost, 50);
  EXPECT_TRUE(healing->currency == DnDCurrency::gold);
  // Fatal, because the next line reads the first roll.
  ASSERT_EQ(healing->roll->size(), 1U);
  EXPECT_EQ(healing->roll->front()->readable(), "2d4 + 2 Hitpoints");

  const auto supreme = magicOf(E::potionOfSupremeHealing);
  EXPECT_TRUE(supreme->rarity == Rarity::veryRare);
  // Without a price the cost is absent, not zero.
  EXPECT_FALSE(supreme->cost.has_value());
  EXPECT_EQ(supreme->roll->front()->dice->num, 10);
  EXPECT_EQ(supreme->roll->front()->dice->base, 20);

  const auto ammunition = magicOf(E::ammunitionPlusTwo);
  EXPECT_EQ(ammunition->proper, "Ammunition +2");
  EXPECT_TRUE(ammunition->rarity == Rarity::rare);
  EXPECT_EQ(ammunition->magicBonus, 2);
  // Ammunition has a bonus like the variants, but it comes from a data row and names no base item.
  EXPECT_FALSE(ammunition->equipment.has_value());
  // The unnumbered case keeps its display name and has no bonus, unlike its three numbered
  // neighbours.
  EXPECT_EQ(magicOf(E::ammunitionPlus)->proper, "Ammunition Plus");
  EXPECT_FALSE(magicOf(E::ammunitionPlus)->magicBonus.has_value());

  EXPECT_FALSE(magicOf(E::armorPlus)->equipment.has_value());
  EXPECT_EQ(rawValuesOf(*magicOf(E::shieldPlus)->equipment), std::vector<std::string>{"shield"});

  const auto avenger = magicOf(E::holyAvenger);
  // Compared with the catalogue's own list of swords, so a sword added there needs no change here.
  EXPECT_EQ(rawValuesOf(*avenger->equipment), rawValuesOf(E::constants::swords()));
  EXPECT_EQ(avenger->roll->front()->readable(), "2d10 Radiant Damage");

  const auto thrower = magicOf(E::dwarvenThrower);
  // The row's bonus of zero must arrive as an absent value.
  EXPECT_FALSE(thrower->magicBonus.has_value());
  // Fatal, because both rolls are read by position below, and their order matters.
  ASSERT_EQ(thrower->roll->size(), 2U);
  EXPECT_EQ(thrower->roll->at(0)->dice->type, 8);
  EXPECT_EQ(thrower->roll->at(1)->dice->num, 2);
  EXPECT_TRUE(thrower->roll->at(1)->type == DnDDamageTypes::additional);
  EXPECT_EQ(magicOf(E::maceOfTerror)->roll->front()->readable(), "1d3 Charges");

  const auto sunBlade = magicOf(E::sunBlade);
  EXPECT_EQ(sunBlade->magicBonus, 2);
  // Compared with the longsword's record rather than a number, since the weight is borrowed from
  // it.
  EXPECT_EQ(sunBlade->weight, E(E::longsword).object().weight());
  EXPECT_EQ(rawValuesOf(*sunBlade->equipment), std::vector<std::string>{"longsword"});

  // An ordered comparison, mixing ordinary equipment with magic items.
  EXPECT_EQ(rawValuesOf(*magicOf(E::robeOfUsefulItems)->equipment),
            (std::vector<std::string>{"dagger", "bullseyeLantern", "potionOfHealing", "spellScroll",
                                      "portableRam"}));

  // The names are gathered in catalogue order, and the expected lists must follow it.
  std::vector<std::string> priced;
  std::vector<std::string> containers;
  for (E item : casesBetween(E::adamantineArmor, E::wingsOfFlying)) {
    const auto magic = magicOf(item);
    if (magic->cost) priced.push_back(item.rawValue());
    if (magic->isContainer) {
      // Presence alone is not enough: the stored flag must be true.
      EXPECT_TRUE(*magic->isContainer);
      containers.push_back(item.rawValue());
    }
  }
  EXPECT_EQ(priced, (std::vector<std::string>{"gemOfBrightness", "potionOfHealing"}));
  EXPECT_EQ(containers, (std::vector<std::string>{"bagOfHolding", "efficientQuiver", "handyHaversack"}));
}

TEST(DnDMagicItemBuildersTest, SharedAndNotedDescriptions) {
  // Each group shares one text, and every member is compared with the first of its group.
  const std::vector<std::vector<E>> shared{
      {E::ammunitionPlus, E::ammunitionPlusOne, E::ammunitionPlusTwo, E::ammunitionPlusThree},
      {E::potionOfHealing, E::potionOfGreaterHealing, E::potionOfSuperiorHealing, E::potionOfSupremeHealing},
      {E::beltOfStoneGiantStrength, E::beltOfFrostGiantStrength},
      {E::potionOfFrostGiantStrength, E::potionOfStoneGiantStrength},
  };
  for (const auto& group : shared) {
    for (E member : group)
      EXPECT_EQ(magicOf(member)->itemDescription, magicOf(group.front())->itemDescription)
          << member.rawValue();
  }
  // The hill giant's belt is close to the shared pair but has its own text, so it must stay out of
  // that group.
  EXPECT_NE(magicOf(E::beltOfHillGiantStrength)->itemDescription,
            magicOf(E::beltOfStoneGiantStrength)->itemDescription);
  for (E noted : {E::weaponPlus, E::wandOfWarMagePlus})
    EXPECT_TRUE(magicOf(noted)->itemDescription.ends_with("(uncommon (+1), rare (+2), or very rare (+3))"));
  std::set<std::string> distinct;
  for (E item : casesBetween(E::adamantineArmor, E::wingsOfFlying)) {
    distinct.insert(magicOf(item)->itemDescription);
    // The texts must not contain the straight apostrophe.
    EXPECT_EQ(magicOf(item)->itemDescription.find('\''), std::string::npos) << item.rawValue();
  }
  // Every item outside those groups has a text of its own.
  EXPECT_EQ(distinct.size(), 257U - 3U - 3U - 1U - 1U);
}

} // namespace
} // namespace quorin
