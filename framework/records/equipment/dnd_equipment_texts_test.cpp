/*
 * Checks the exact wording, figures and order of the texts built for equipment, mostly through
 * tables of items with their expected results. Several tests also walk E::allCases(), so that an
 * item outside the table is shown to yield nothing. The tests of lists in words and of
 * proficiencies build their input with getWeaponsFor, whose counts and order are checked in a test
 * of their own. A change to the catalogue's figures or to the order of its cases can therefore
 * fail several tests at once.
 */
#include "framework/data/equipment/dnd_equipment.h"

#include "framework/data/equipment/dnd_weapon_properties.h"
#include "framework/data/testing/catalogue_checks.h"
#include "framework/models/vl_dice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorin {
namespace {

using E = DnDEquipment;
using Complexity = DnDWeaponComplexity;
using Range = DnDWeaponRange;
using testing::rawValuesOf;

// Expected entry for a property without figures of its own. It takes heading and description from
// the property itself, so these rows check how entries are put together and not how the
// descriptions are worded.
std::string entry(DnDWeaponProperties property) {
  return property.proper() + "\r\n" + property.description();
}

std::string blankLineJoined(const std::vector<std::string>& entries) {
  std::string text;
  // The separator goes in only once there is text, so a single entry comes back unchanged.
  for (const std::string& part : entries)
    text += (text.empty() ? "" : "\r\n\r\n") + part;
  return text;
}

TEST(DnDEquipmentTextsTest, WeaponPropertyTexts) {
  using P = DnDWeaponProperties;
  // Enumerators are wrapped in E(...) to call methods on them. The dereference relies on both
  // weapons having special rules; an empty optional must not be dereferenced.
  const std::string lance = *E(E::lance).specialDescription();
  const std::string net = *E(E::net).specialDescription();
  const std::string thrown = P(P::thrown).description();
  const std::string range = P(P::range).description();
  const std::string versatile = P(P::versatile).description();
  struct Row {
    E item;
    std::string text;
  };
  // Entries must stand in the order of each record: the shortbow has two-handed before range, the
  // light crossbow range before two-handed. The last three rows are not plain weapons and give an
  // empty string, unlike the mace with its "No properties".
  const Row rows[] = {
      {E::dagger, blankLineJoined({entry(P::finesse), entry(P::light), "Thrown (20/60)\r\n" + thrown})},
      {E::mace, "No properties"},
      {E::flail, "No properties"},
      {E::unarmedStrike, "No properties"},
      {E::lance, blankLineJoined({entry(P::reach), "Special\r\n" + lance})},
      {E::net, blankLineJoined({"Special\r\n" + net, "Thrown (5/15)\r\n" + thrown})},
      {E::shortbow, blankLineJoined({entry(P::ammunition), "Two-Handed\r\n" + P(P::twoHanded).description(),
                                     "Range (80/320)\r\n" + range})},
      {E::lightCrossbow, blankLineJoined({entry(P::ammunition), entry(P::loading),
                                          "Range (80/320)\r\n" + range, entry(P::twoHanded)})},
      {E::quarterstaff, "Versatile\r\n" + versatile + " (1d8)"},
      {E::battleaxe, "Versatile\r\n" + versatile + " (1d10)"},
      {E::spear, blankLineJoined({"Thrown (20/60)\r\n" + thrown, "Versatile\r\n" + versatile + " (1d8)"})},
      {E::shield, ""},
      {E::backpack, ""},
      {E::longswordPlusOne, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(E(row.item).readableProperties(), row.text) << row.item.rawValue();
  // The lance row above is built from the method's own answer, so the wording itself is compared
  // with a literal here.
  EXPECT_EQ(lance,
            "You have disadvantage when you use a lance to attack a target within 5 feet of you. Also, a "
            "lance requires two hands to wield when you aren't mounted.");
  EXPECT_TRUE(net.starts_with("A Large or smaller creature hit by a net is"));
  // Sweeps the whole catalogue, so giving a third weapon special rules fails here until the
  // condition is extended.
  for (E item : E::allCases()) {
    if (item != E::lance && item != E::net) {
      EXPECT_FALSE(item.specialDescription()) << item.rawValue();
    }
  }
}

TEST(DnDEquipmentTextsTest, RangesAndVersatileDice) {
  struct Row {
    E item;
    std::string thrown;
    std::string ammunition;
    std::optional<std::int64_t> normal;
    std::optional<std::int64_t> maximum;
  };
  const auto none = std::nullopt;
  // Lists every item that has a range. Rows with an ammunition range expect no numeric range,
  // because normalRange() and maximumRange() report thrown weapons only.
  const Row rows[] = {
      {E::dagger, "(20/60)", "", 20, 60},
      {E::handaxe, "(20/60)", "", 20, 60},
      {E::lightHammer, "(20/60)", "", 20, 60},
      {E::spear, "(20/60)", "", 20, 60},
      {E::dart, "(20/60)", "", 20, 60},
      {E::trident, "(20/60)", "", 20, 60},
      {E::javelin, "(30/120)", "", 30, 120},
      {E::net, "(5/15)", "", 5, 15},
      {E::lightCrossbow, "", "(80/320)", none, none},
      {E::shortbow, "", "(80/320)", none, none},
      {E::sling, "", "(30/120)", none, none},
      {E::handCrossbow, "", "(30/120)", none, none},
      {E::blowgun, "", "(25/100)", none, none},
      {E::heavyCrossbow, "", "(100/400)", none, none},
      {E::longbow, "", "(150/600)", none, none},
  };
  std::size_t ranged = 0;
  for (E item : E::allCases()) {
    const auto found =
        std::find_if(std::begin(rows), std::end(rows), [&](const Row& row) { return row.item == item; });
    if (found == std::end(rows)) {
      // Joining the two texts checks both at once, since the sum is empty only if each part is.
      EXPECT_EQ(item.thrownRange() + item.ammunitionRange(), "") << item.rawValue();
      EXPECT_FALSE(item.normalRange() || item.maximumRange()) << item.rawValue();
      continue;
    }
    ++ranged;
    EXPECT_EQ(item.thrownRange(), found->thrown) << item.rawValue();
    EXPECT_EQ(item.ammunitionRange(), found->ammunition) << item.rawValue();
    EXPECT_EQ(item.normalRange(), found->normal) << item.rawValue();
    EXPECT_EQ(item.maximumRange(), found->maximum) << item.rawValue();
  }
  // Shows that every row was met in the sweep. Without it, a row whose item is absent from
  // allCases() would go unchecked.
  EXPECT_EQ(ranged, std::size(rows));

  // Collected in catalogue order and compared as a whole, so a missing, added or moved versatile
  // weapon fails as surely as a wrong die.
  std::vector<std::pair<std::string, std::int64_t>> versatile;
  for (E item : E::allCases()) {
    if (const auto die = item.versatileDamage()) {
      EXPECT_EQ(die->num, 1);
      EXPECT_FALSE(die->base.has_value());
      versatile.emplace_back(item.rawValue(), die->type);
    }
  }
  const std::vector<std::pair<std::string, std::int64_t>> expected{{"quarterstaff", 8}, {"spear", 8},
                                                                   {"battleaxe", 10},   {"longsword", 10},
                                                                   {"trident", 8},      {"warhammer", 10}};
  EXPECT_EQ(versatile, expected);
  // Compares the pointers, not the dice: two calls must hand out two separate objects. Both
  // results live until the comparison is done, so their addresses cannot coincide.
  EXPECT_NE(E(E::spear).versatileDamage(), E(E::spear).versatileDamage());
}

TEST(DnDEquipmentTextsTest, PropertiesAndPrices) {
  const std::string stealth = "Stealth Disadvantage : This armor has disadvantage on stealth skill checks.";
  EXPECT_EQ(E(E::scaleMail).properties(), stealth);
  // Plate has two entries, which also fixes their order and the blank line between them. Leather
  // has none and falls back to "No properties".
  EXPECT_EQ(E(E::plate).properties(),
            stealth + "\r\n\r\nStrength Requirement : This armor requires 15 Strength to wield");
  EXPECT_EQ(E(E::leather).properties(), "No properties");
  EXPECT_EQ(E(E::ironPot).properties(), "A Iron Pot has a container capacity of 1 gallon liquid");
  EXPECT_EQ(E(E::dagger).properties(), E(E::dagger).readableProperties());
  // A magic weapon returns its item description as it stands, so an empty one stays empty and gets
  // no fallback text.
  EXPECT_EQ(E(E::longswordPlusOne).properties(), "");
  EXPECT_FALSE(E(E::bagOfHolding).properties().empty());

  struct Row {
    E item;
    std::optional<std::string> text;
  };
  // The rows cover gold, silver and copper. The last four items lack a full price and must give
  // nullopt, not a text with a zero.
  const Row rows[] = {
      {E::plate, "1500 Gold piece(s)"},
      {E::club, "1 Silver piece(s)"},
      {E::dart, "5 Copper piece(s)"},
      {E::sling, "1 Silver piece(s)"},
      {E::galley, "30000 Gold piece(s)"},
      {E::potionOfHealing, "50 Gold piece(s)"},
      {E::gemOfBrightness, "50 Gold piece(s)"},
      {E::unarmedStrike, std::nullopt},
      {E::string, std::nullopt},
      {E::bagOfHolding, std::nullopt},
      {E::longswordPlusOne, std::nullopt},
  };
  for (const Row& row : rows)
    EXPECT_EQ(E(row.item).costString(), row.text) << row.item.rawValue();
}

TEST(DnDEquipmentTextsTest, Keywords) {
  struct Row {
    E item;
    std::vector<std::string> words;
  };
  // Names of one word keep their capital, as in "Plate" and "Defender", while the words of longer
  // names are in lower case. Hyphens and apostrophes do not split a word, and "+1" is a keyword of
  // its own.
  const Row rows[] = {
      {E::plate, {"armor", "Plate"}},
      {E::shield, {"armor", "Shield"}},
      {E::lightCrossbow, {"weapon", "light", "crossbow"}},
      {E::travelersClothes, {"item", "traveler's", "clothes"}},
      {E::ringOfXRayVision, {"magic item", "ring", "of", "x-ray", "vision"}},
      {E::shieldPlusOne, {"magic item", "shield", "+1"}},
      {E::defender, {"magic item", "Defender"}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(E(row.item).keywords(), row.words) << row.item.rawValue();
}

TEST(DnDEquipmentTextsTest, WeaponsByComplexityAndRange) {
  struct Row {
    std::optional<Complexity> complexity;
    std::optional<Range> range;
    std::size_t count;
  };
  // The counts must add up: 10 melee and 4 ranged make 14 simple weapons, 18 and 5 make 23 martial
  // ones, and together they are 37. Melee is 10 + 18 = 28 and ranged 4 + 5 = 9. No built-in weapon
  // is a firearm, so those rows expect 0.
  const Row rows[] = {
      {std::nullopt, std::nullopt, 37},        {Complexity::simple, Range::melee, 10},
      {Complexity::simple, Range::ranged, 4},  {Complexity::simple, std::nullopt, 14},
      {Complexity::martial, Range::melee, 18}, {Complexity::martial, Range::ranged, 5},
      {Complexity::martial, std::nullopt, 23}, {std::nullopt, Range::melee, 28},
      {std::nullopt, Range::ranged, 9},        {Complexity::firearm, std::nullopt, 0},
      {Complexity::firearm, Range::ranged, 0},
  };
  for (const Row& row : rows) {
    const auto weapons = E::actions().getWeaponsFor(row.complexity, row.range);
    EXPECT_EQ(weapons.size(), row.count);
    EXPECT_TRUE(std::find(weapons.begin(), weapons.end(), E(E::unarmedStrike)) == weapons.end());
    // Filtering must keep the order of the cases, which the lists in words rely on when they name
    // weapons one by one.
    EXPECT_TRUE(std::is_sorted(weapons.begin(), weapons.end(),
                               [](E lhs, E rhs) { return lhs.value() < rhs.value(); }));
  }
  // The net counts as ranged by its record, though the range it has is a thrown one.
  EXPECT_EQ(rawValuesOf(E::actions().getWeaponsFor(std::nullopt, Range::ranged)),
            (std::vector<std::string>{"lightCrossbow", "dart", "shortbow", "sling", "blowgun", "handCrossbow",
                                      "heavyCrossbow", "longbow", "net"}));
}

TEST(DnDEquipmentTextsTest, WeaponGroupTexts) {
  const WeaponGroup SR{Complexity::simple, Range::ranged};
  const WeaponGroup SM{Complexity::simple, Range::melee};
  const WeaponGroup MR{Complexity::martial, Range::ranged};
  const WeaponGroup MM{Complexity::martial, Range::melee};
  const WeaponGroup FR{Complexity::firearm, Range::ranged};
  const WeaponGroup FM{Complexity::firearm, Range::melee};
  struct Row {
    std::vector<WeaponGroup> groups;
    std::string text;
  };
  // The rows mix up the order, repeat a group and add extra ones, none of which may change the
  // name found. Firearm melee belongs to no name, so it is ignored beside others and gives an
  // empty text alone.
  const Row rows[] = {
      {{SR, SM, MR, MM, FR, FM}, "All Simple and Martial Weapons"},
      {{MM, MR, SM, SR}, "All Simple and Martial Weapons"},
      {{MR, SR, FR}, "All Ranged Weapons"},
      {{SM, SR, SR}, "All Simple Weapons"},
      {{MR, MM}, "All Martial Weapons"},
      {{MM, SM}, "All Melee Weapons"},
      // The ranged rule needs the firearm pair too.
      {{MR, SR}, "Simple Ranged Weapons"},
      {{SM, MR}, "Simple Melee Weapons"},
      {{MR}, "Martial Ranged Weapons"},
      {{MM, FM}, "Martial Melee Weapons"},
      {{FR}, "Ranged Firearm Weapons"},
      {{FM}, ""},
      {{}, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(E::actions().getStringFrom(row.groups), row.text) << row.text;
}

TEST(DnDEquipmentTextsTest, WeaponProficienciesFromAList) {
  const auto all = E::actions().getWeaponsFor(std::nullopt, std::nullopt);
  const auto [allGroups, allOthers] = E::actions().getWeaponProficienciesFrom(all);
  // This is the order of the method's own table, with martial melee before martial ranged, and not
  // an order taken from the weapons passed in.
  const std::vector<WeaponGroup> fourGroups{{Complexity::simple, Range::ranged},
                                            {Complexity::simple, Range::melee},
                                            {Complexity::martial, Range::melee},
                                            {Complexity::martial, Range::ranged}};
  EXPECT_EQ(allGroups, fourGroups);
  EXPECT_TRUE(allOthers.empty());

  auto simpleMelee = E::actions().getWeaponsFor(Complexity::simple, Range::melee);
  auto list = simpleMelee;
  // One item for each path: the longsword's group is incomplete, so both copies are kept, the
  // backpack is not a weapon and disappears, and the unarmed strike is covered by the complete
  // group.
  list.insert(list.end(), {E::longsword, E::backpack, E::unarmedStrike, E::longsword});
  const auto [groups, others] = E::actions().getWeaponProficienciesFrom(list);
  EXPECT_EQ(groups, (std::vector<WeaponGroup>{{Complexity::simple, Range::melee}}));
  // Repeats stay; the unarmed strike goes with a complete simple melee group.
  EXPECT_EQ(rawValuesOf(others), (std::vector<std::string>{"longsword", "longsword"}));

  // With no group complete, the unarmed strike is kept like any other weapon. The shield is armor
  // and drops out.
  const auto [noGroups, kept] =
      E::actions().getWeaponProficienciesFrom({E::net, E::shield, E::unarmedStrike});
  EXPECT_TRUE(noGroups.empty());
  EXPECT_EQ(rawValuesOf(kept), (std::vector<std::string>{"net", "unarmedStrike"}));
  EXPECT_TRUE(E::actions().getWeaponProficienciesFrom({}).first.empty());
}

TEST(DnDEquipmentTextsTest, ListsInWords) {
  const auto simple = E::actions().getWeaponsFor(Complexity::simple, std::nullopt);
  const auto simpleMelee = E::actions().getWeaponsFor(Complexity::simple, Range::melee);
  const auto martial = E::actions().getWeaponsFor(Complexity::martial, std::nullopt);
  const auto martialMelee = E::actions().getWeaponsFor(Complexity::martial, Range::melee);
  const auto joined = [](std::initializer_list<std::vector<E>> parts) {
    std::vector<E> list;
    for (const auto& part : parts)
      list.insert(list.end(), part.begin(), part.end());
    return list;
  };
  // Each name brings its own leading comma, so the string can follow "All simple melee weapons"
  // directly in the row below.
  std::string martialMeleeNames;
  for (E weapon : martialMelee)
    martialMeleeNames += ", " + weapon.proper();
  struct Row {
    std::vector<E> list;
    std::string text;
  };
  // The instruments row leaves out the club, because that answer ends the text. The unarmed strike
  // is in no group list, so it is still named after "all martial weapons", whereas
  // getWeaponProficienciesFrom counts it as covered. Loose items keep their order and repeats, as
  // in "Club, Dagger, Club".
  const Row rows[] = {
      {joined({E::constants::instruments(), {E::club}}), "All musical instruments"},
      {joined({simple, martialMelee, {E::longbow}}),
       "All simple weapons, all martial melee weapons, Longbow"},
      {joined({simple, martial, {E::unarmedStrike}}),
       "All simple weapons, all martial weapons, Unarmed Strike"},
      {joined({martial, {E::club, E::backpack}}), "All martial weapons, Club, Backpack"},
      {joined({martialMelee}), "All martial melee weapons"},
      // Simple melee takes the lead, so the martial melee weapons are named one by one.
      {joined({simpleMelee, martialMelee, {E::net}}),
       "All simple melee weapons" + martialMeleeNames + ", Net"},
      {{E::club, E::dagger, E::club}, "Club, Dagger, Club"},
      {{E::unarmedStrike}, "Unarmed Strike"},
      {{E::ammunitionPlusOne, E::longsword}, "Ammunition +1, Longsword"},
      {{}, "None"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(E::actions().getStringFrom(row.list), row.text);
}

} // namespace
} // namespace quorin
