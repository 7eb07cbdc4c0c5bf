/*
 * Checks the built-in selection groups from three sides: their names, positions and kinds, the
 * options they list, and the agreement between kind and option type. A helper reduces options of
 * any type to strings, so that lists can be compared with literals or with the catalogues they
 * come from. The two option tests together cover all twenty-four groups, seventeen with literal
 * lists and seven with borrowed ones. The remaining tests walk the cases or pick out the
 * plain-item groups.
 */
#include "framework/data/classes/dnd_selection_group.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace quorin {
namespace {

// Samples ten groups, including the first and the last. The positions matter because rows and
// option builders are found by case number, so a moved case shows up here.
TEST(DnDSelectionGroupTest, Rows) {
  struct Row {
    DnDSelectionGroup group;
    std::size_t position;
    const char* proper;
    DnDFeatureGroupType type;
  };
  const Row cases[] = {
      {DnDSelectionGroup::bagOfTricks, 0, "Bag Of Tricks", DnDFeatureGroupType::simple},
      {DnDSelectionGroup::rangerFightingStyles, 1, "Ranger Fighting Styles",
       DnDFeatureGroupType::fightingStyle},
      {DnDSelectionGroup::huntersPreyAbilities, 6, "Hunters Prey Abilities", DnDFeatureGroupType::custom},
      {DnDSelectionGroup::druidWildShapes, 7, "Druid Wild Shapes", DnDFeatureGroupType::monster},
      {DnDSelectionGroup::rogueThievesTools, 10, "Rogue Thieves Tools", DnDFeatureGroupType::toolProficiency},
      {DnDSelectionGroup::favoredEnemies, 11, "Favored Enemies", DnDFeatureGroupType::favoredEnemy},
      {DnDSelectionGroup::fighterFightingStyles, 19, "Fighter Fighting Styles",
       DnDFeatureGroupType::fightingStyle},
      {DnDSelectionGroup::dragonAncestryOptions, 20, "Dragon Ancestry Options", DnDFeatureGroupType::simple},
      {DnDSelectionGroup::bardToolProficiencies, 22, "Bard Tool Proficiencies",
       DnDFeatureGroupType::toolProficiency},
      {DnDSelectionGroup::damageTypes, 23, "Damage Types", DnDFeatureGroupType::simple},
  };
  for (const Row& row : cases) {
    // Adds the group's name to failure messages, which would otherwise look alike for all rows of
    // the loop.
    SCOPED_TRACE(row.proper);
    EXPECT_EQ(DnDSelectionGroup::allCases()[row.position], row.group);
    EXPECT_EQ(row.group.proper(), row.proper);
    EXPECT_EQ(row.group.type(), row.type);
  }
  EXPECT_EQ(DnDSelectionGroup::fromRawValue("favoredEnemies"), DnDSelectionGroup::favoredEnemies);
  // The display name is not accepted in place of the raw value.
  EXPECT_FALSE(DnDSelectionGroup::fromRawValue("Favored Enemies").has_value());
}

// Selection groups are only built from the kinds that the group creator offers.
TEST(DnDSelectionGroupTest, KindsAreSelectionGroupKinds) {
  const auto& offered = DnDFeatureGroupType::constants::alphaCustomLast();
  for (DnDSelectionGroup group : DnDSelectionGroup::allCases()) {
    // Reaching the end of the offered list means the kind is missing from it; the raw value in the
    // message tells which group is at fault.
    EXPECT_NE(std::find(offered.begin(), offered.end(), group.type()), offered.end()) << group.rawValue();
  }
}

/// Raw values of case options, names of plain items.
std::vector<std::string> optionKeys(DnDSelectionGroup group) {
  std::vector<std::string> keys;
  for (const DnDSelectionGroupOption& option : group.options()) {
    // The visitor must return one type for all alternatives, hence the explicit std::string. The
    // branch is chosen at compile time, so a plain item needs no rawValue() and a catalogue case
    // needs no name field.
    keys.push_back(std::visit(
        [](const auto& item) -> std::string {
          if constexpr (std::is_same_v<std::decay_t<decltype(item)>, VLSimpleSelectionGroupItem>) {
            return item.name;
          } else {
            return item.rawValue();
          }
        },
        option));
  }
  return keys;
}

using Keys = std::vector<std::string>;

// Comparing whole vectors checks order and count as well as content. The fighter's styles are
// spelled out too, although the group reads them from the features catalogue, so a change to that
// shared list fails here and has to be confirmed.
TEST(DnDSelectionGroupTest, FixedOptions) {
  struct Listed {
    DnDSelectionGroup group;
    Keys options;
  };
  const Listed cases[] = {
      {DnDSelectionGroup::bagOfTricks, {"Gray", "Rust", "Tan"}},
      {DnDSelectionGroup::rangerFightingStyles, {"archery", "defense", "dueling", "twoWeaponFighting"}},
      {DnDSelectionGroup::paladinFightingStyles, {"defense", "dueling", "protection", "greatWeaponFighting"}},
      {DnDSelectionGroup::hunterDefensiveTactics, {"escapeTheHorde", "multiattackDefense", "steelWill"}},
      {DnDSelectionGroup::hunterMultiattackAbilities, {"volley", "whirlwindAttack"}},
      {DnDSelectionGroup::hunterSuperiorDefenseAbilities,
       {"hunterEvasion", "standAgainstTheTide", "hunterUncannyDodge"}},
      {DnDSelectionGroup::huntersPreyAbilities, {"colossusSlayer", "giantKiller", "hordeBreaker"}},
      {DnDSelectionGroup::dwarvenToolProficiencies, {"smithsTools", "brewersSupplies", "masonsTools"}},
      {DnDSelectionGroup::tinkerToolProficiencies, {"tinkersTools"}},
      {DnDSelectionGroup::rogueThievesTools, {"thievesTools"}},
      {DnDSelectionGroup::rogueExpertiseAbilities, {"rogueExpertise", "rogueExpertise1", "rogueExpertise2"}},
      {DnDSelectionGroup::favoredEnemyAbilities, {"favoredEnemy", "favoredEnemy1"}},
      {DnDSelectionGroup::improvedFavoredEnemyAbilities, {"improvedFavoredEnemy", "improvedFavoredEnemy1"}},
      {DnDSelectionGroup::masterFavoredEnemyAbilities, {"masterFavoredEnemy", "masterFavoredEnemy1"}},
      {DnDSelectionGroup::fighterFightingStyles,
       {"archery", "defense", "dueling", "greatWeaponFighting", "protection", "twoWeaponFighting"}},
      {DnDSelectionGroup::dragonAncestryOptions,
       {"Black - Acid", "Blue - Lightning", "Brass - Fire", "Bronze - Lightning", "Copper - Acid",
        "Gold - Fire", "Green - Poison", "Red - Fire", "Silver - Cold", "White - Cold"}},
      {DnDSelectionGroup::damageTypes,
       {"Fire", "Acid", "Cold", "Poison", "Lightning", "Bludgeoning", "Force", "Physical", "Piercing",
        "Thunder", "Necrotic", "Radiant", "Psychic", "Slashing"}},
  };
  for (const Listed& listed : cases) {
    SCOPED_TRACE(listed.group.rawValue());
    EXPECT_EQ(optionKeys(listed.group), listed.options);
  }
}

// The expected lists are read from the owning catalogues, so adding a monster or a tool does not
// upset the comparison itself. Such a comparison would also pass if both sides lost the same
// entries, which is why fixed sizes follow at the end.
TEST(DnDSelectionGroupTest, OptionsReadFromOtherCatalogues) {
  struct Borrowed {
    DnDSelectionGroup group;
    Keys options;
  };
  const Borrowed cases[] = {
      {DnDSelectionGroup::druidWildShapes, testing::rawValuesOf(DnDMonster::constant::beasts())},
      {DnDSelectionGroup::favoredEnemies, testing::rawValuesOf(DnDFavoredEnemies::constants::all())},
      {DnDSelectionGroup::humanoidFavoredEnemies,
       testing::rawValuesOf(DnDFavoredEnemies::constants::humanoids())},
      {DnDSelectionGroup::artisanTools, testing::rawValuesOf(DnDEquipment::constants::artisansTools())},
      {DnDSelectionGroup::musicalInstruments, testing::rawValuesOf(DnDEquipment::constants::instruments())},
      {DnDSelectionGroup::bardToolProficiencies,
       testing::rawValuesOf(DnDEquipment::constants::instruments())},
  };
  for (const Borrowed& borrowed : cases) {
    SCOPED_TRACE(borrowed.group.rawValue());
    EXPECT_EQ(optionKeys(borrowed.group), borrowed.options);
  }
  // The monk picks one artisan's tool or one instrument: both lists, one after the other.
  Keys monk = testing::rawValuesOf(DnDEquipment::constants::artisansTools());
  // Instruments go after the tools because the comparison below depends on order.
  for (const std::string& instrument : testing::rawValuesOf(DnDEquipment::constants::instruments()))
    monk.push_back(instrument);
  EXPECT_EQ(optionKeys(DnDSelectionGroup::monkToolProficiencies), monk);
  // With the ten instruments counted below, 39 leaves 29 artisan's tools.
  EXPECT_EQ(monk.size(), 39u);
  EXPECT_EQ(optionKeys(DnDSelectionGroup::druidWildShapes).size(), 92u);
  EXPECT_EQ(optionKeys(DnDSelectionGroup::favoredEnemies).size(), 13u);
  EXPECT_EQ(optionKeys(DnDSelectionGroup::humanoidFavoredEnemies).size(), 45u);
  EXPECT_EQ(optionKeys(DnDSelectionGroup::musicalInstruments).size(), 10u);
}

// Readers take a group's options as the one element type its kind implies.
TEST(DnDSelectionGroupTest, OptionsAreOfTheTypeTheKindImplies) {
  // Gives the position of the expected alternative in DnDSelectionGroupOption: features 0,
  // equipment 1, favored enemies 2, monsters 3, plain items 4. Reordering the variant means
  // renumbering these results.
  const auto typeOfKind = [](DnDFeatureGroupType kind) -> std::size_t {
    switch (kind.value()) {
    case DnDFeatureGroupType::custom:
    case DnDFeatureGroupType::fightingStyle:
      return 0;
    case DnDFeatureGroupType::toolProficiency:
      return 1;
    case DnDFeatureGroupType::favoredEnemy:
      return 2;
    case DnDFeatureGroupType::monster:
      return 3;
    case DnDFeatureGroupType::simple:
      return 4;
    // Kinds with no alternative in the variant give its size, one past the last valid index. They
    // are listed one by one instead of under a default, so a compiler that warns about unhandled
    // enumerators can point out a new kind.
    case DnDFeatureGroupType::metamagicAugment:
    case DnDFeatureGroupType::eldritchInvocation:
    case DnDFeatureGroupType::terrain:
    case DnDFeatureGroupType::pactBoon:
    case DnDFeatureGroupType::spell:
    case DnDFeatureGroupType::language:
    case DnDFeatureGroupType::feat:
    case DnDFeatureGroupType::abilityScore:
    case DnDFeatureGroupType::skillProficiency:
    case DnDFeatureGroupType::skillHalfProficiency:
    case DnDFeatureGroupType::skillExpertise:
    case DnDFeatureGroupType::variant:
    case DnDFeatureGroupType::freeFeature:
    case DnDFeatureGroupType::savingThrowProficiency:
    case DnDFeatureGroupType::deity:
      return std::variant_size_v<DnDSelectionGroupOption>;
    }
  };
  for (DnDSelectionGroup group : DnDSelectionGroup::allCases()) {
    SCOPED_TRACE(group.rawValue());
    const std::size_t expected = typeOfKind(group.type());
    // Stops the test when a group has a kind without an option type, since comparing indexes would
    // then say nothing useful.
    ASSERT_LT(expected, std::variant_size_v<DnDSelectionGroupOption>);
    // Looks at the type alone; the contents are compared in the two option tests above.
    for (const DnDSelectionGroupOption& option : group.options())
      EXPECT_EQ(option.index(), expected);
    EXPECT_TRUE(group.tags().empty());
  }
}

TEST(DnDSelectionGroupTest, PlainItemsHaveNoContent) {
  // These are the three groups of kind simple. A new group of that kind has to be added by hand.
  for (DnDSelectionGroup group : {DnDSelectionGroup::bagOfTricks, DnDSelectionGroup::dragonAncestryOptions,
                                  DnDSelectionGroup::damageTypes}) {
    // std::get throws if an option holds another alternative, so a wrong type fails the test as
    // well.
    for (const DnDSelectionGroupOption& option : group.options())
      EXPECT_EQ(std::get<VLSimpleSelectionGroupItem>(option).content, "") << group.rawValue();
  }
}

} // namespace
} // namespace quorin
