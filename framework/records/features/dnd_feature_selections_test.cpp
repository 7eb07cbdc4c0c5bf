/*
 * Checks which choices a feature offers, as the list of records that selectionOptions() returns,
 * or no value when the feature offers none. Two helpers turn the records into short strings, so
 * that a whole feature can be compared with its expected lines. Other tests walk the complete
 * catalogue to check totals and the rule that links a record to its source. The rest check that
 * two calls share no records and that the texts for the user come out in full.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/effects/vlse_selection_std.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>

namespace quorin {
namespace {

using F = DnDFeatures;
using GroupKind = DnDFeatureGroupType;
using Group = DnDSelectionGroup;
using Selections = std::vector<std::shared_ptr<VLSESelectionSTD>>;

/// One record as "kind level count i2 source", the source being "all" or a group.
std::string described(const VLSESelectionSTD& selection) {
  // A missing level prints as "-" and a missing i1 or i2 as -1, so an absent value cannot pass for
  // a 0. A metamagicAugment record with level 3, i1 2, i2 0 and b1 set reads "metamagicAugment 3 2
  // 0 all".
  std::ostringstream text;
  text << selection.type.rawValue() << ' ' << (selection.level ? std::to_string(*selection.level) : "-")
       << ' ' << selection.i1.value_or(-1) << ' ' << selection.i2.value_or(-1) << ' '
       << (selection.b1 ? "all" : "group");
  // The group's name is printed even after "all", since a record can carry both: dragonAncestor
  // gives "simple 1 1 0 all dragonAncestryOptions".
  if (selection.selectionGroup) text << ' ' << selection.selectionGroup->rawValue();
  return text.str();
}

std::vector<std::string> describedRecords(F feature) {
  std::vector<std::string> records;
  // value_or hands back a list of its own, which the loop keeps alive. A feature without choices
  // gives an empty list and so no strings.
  for (const auto& selection : feature.selectionOptions().value_or(Selections{}))
    records.push_back(described(*selection));
  return records;
}

TEST(DnDFeatureSelectionsTest, CountsOverTheCatalogue) {
  std::size_t features = 0, records = 0;
  // A set, because several features can name the same group, as two do with fighterFightingStyles,
  // and it must count once.
  std::set<std::string> groupsNamed;
  for (F feature : F::allCases()) {
    const auto selections = feature.selectionOptions();
    if (!selections) continue;
    ASSERT_FALSE(selections->empty()) << feature.rawValue() << ": none, never an empty list";
    ++features;
    records += selections->size();
    for (const auto& selection : *selections) {
      if (selection->selectionGroup) groupsNamed.insert(selection->selectionGroup->rawValue());
    }
  }
  // A record added to or taken from any feature changes these totals; eldritchInvocations alone
  // makes up 7 of the 63 records.
  EXPECT_EQ(features, 45u);
  EXPECT_EQ(records, 63u);
  // Every group but the damage types is offered by some feature.
  EXPECT_EQ(groupsNamed.size(), Group::allCases().size() - 1);
  // The size above tells only that one group is missing; this line fixes which one.
  EXPECT_EQ(groupsNamed.count("damageTypes"), 0u);
}

TEST(DnDFeatureSelectionsTest, RecordsOfFeatures) {
  struct Records {
    F feature;
    // Compared as a whole vector, so the number and the order of the records count too.
    std::vector<std::string> records;
  };
  // The last number, i2, counts from 0 within one kind of choice: the custom records of
  // newFavoredEnemy carry 0, 1 and 2, while favoredEnemy has 0 twice because its two kinds differ.
  const Records cases[] = {
      {F::fighterFightingStyle, {"fightingStyle 1 1 0 group fighterFightingStyles"}},
      {F::additionalFightingStyle, {"fightingStyle 10 1 0 group fighterFightingStyles"}},
      {F::paladinFightingStyle, {"fightingStyle 2 1 0 group paladinFightingStyles"}},
      {F::huntersPrey, {"custom 3 1 0 group huntersPreyAbilities"}},
      {F::newFavoredEnemy,
       {"custom 1 1 0 group favoredEnemyAbilities", "custom 6 1 1 group improvedFavoredEnemyAbilities",
        "custom 14 1 2 group masterFavoredEnemyAbilities"}},
      // Two records of different kinds, both first choices.
      {F::favoredEnemy, {"favoredEnemy 1 1 0 group favoredEnemies", "language 1 1 0 all"}},
      {F::favoredEnemy1, {"favoredEnemy 1 2 0 group humanoidFavoredEnemies", "language 1 1 0 all"}},
      {F::masterFavoredEnemy, {"favoredEnemy 14 1 0 group favoredEnemies", "language 14 1 0 all"}},
      {F::improvedFavoredEnemy1, {"favoredEnemy 6 2 0 group humanoidFavoredEnemies", "language 6 1 0 all"}},
      {F::naturalExplorer, {"terrain 1 1 0 all", "terrain 6 1 1 all", "terrain 10 1 2 all"}},
      {F::metamagic,
       {"metamagicAugment 3 2 0 all", "metamagicAugment 10 1 1 all", "metamagicAugment 17 1 2 all"}},
      {F::pactBoon, {"pactBoon 3 1 0 all"}},
      {F::wildShape, {"monster 2 1 0 group druidWildShapes"}},
      {F::bardToolProficiencies, {"toolProficiency 1 3 0 group bardToolProficiencies"}},
      // Thieves' tools without a level, then at level 6.
      {F::rogueExpertise1, {"toolProficiency - 1 0 group rogueThievesTools"}},
      {F::rogueExpertise2, {"toolProficiency 6 1 0 group rogueThievesTools"}},
      {F::dragonAncestor, {"simple 1 1 0 all dragonAncestryOptions"}},
      {F::bagOfTricksProperties, {"simple - 1 0 all bagOfTricks"}},
      {F::humanLanguages, {"language - 1 0 all"}},
      {F::chooseThreeLanguages, {"language - 3 0 all"}},
      {F::chooseTwoToolProficiencies, {"toolProficiency - 2 0 all"}},
      {F::chooseThreeArtisanToolProficiencies, {"toolProficiency - 3 0 group artisanTools"}},
      {F::chooseOneMusicalInstrumentProficiency, {"toolProficiency - 1 0 group musicalInstruments"}},
      {F::chooseOneFeat, {"feat - 1 0 all"}},
      {F::chooseDeity, {"deity 1 1 0 all"}},
  };
  for (const Records& expected : cases)
    EXPECT_EQ(describedRecords(expected.feature), expected.records) << expected.feature.rawValue();
}

TEST(DnDFeatureSelectionsTest, EldritchInvocationsAddUpToEight) {
  const Selections selections = F(F::eldritchInvocations).selectionOptions().value();
  ASSERT_EQ(selections.size(), 7u);
  std::vector<std::int64_t> levels, further;
  std::int64_t total = 0;
  for (const auto& selection : selections) {
    EXPECT_EQ(selection->type, GroupKind::eldritchInvocation);
    EXPECT_TRUE(selection->b1);
    levels.push_back(*selection->level);
    // i2 numbers the records from 0 in the order of their levels.
    further.push_back(*selection->i2);
    total += *selection->i1;
  }
  EXPECT_EQ(levels, (std::vector<std::int64_t>{2, 5, 7, 9, 12, 15, 18}));
  EXPECT_EQ(further, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6}));
  // Seven records that add up to 8 cannot all grant a single invocation; the sum does not show at
  // which level the count is higher.
  EXPECT_EQ(total, 8);
}

TEST(DnDFeatureSelectionsTest, SourceIsAllOrAGroup) {
  std::vector<std::string> groupAndAll;
  for (F feature : F::allCases()) {
    for (const auto& selection : feature.selectionOptions().value_or(Selections{})) {
      SCOPED_TRACE(feature.rawValue());
      EXPECT_TRUE(selection->i2.has_value());
      // No group means that b1 is true, a group of kind simple also leaves it true, and a group of
      // another kind makes it false. The custom record of huntersPrey has a group, so its b1 must
      // be false.
      EXPECT_EQ(selection->b1, !selection->selectionGroup || selection->type == GroupKind::simple);
      if (selection->selectionGroup) {
        // A group offers the kind of item the record chooses.
        EXPECT_EQ(selection->selectionGroup->type(), selection->type);
        if (selection->b1) groupAndAll.push_back(feature.rawValue());
      }
    }
  }
  // The names come in catalogue order, and a feature with two such records would appear twice.
  EXPECT_EQ(groupAndAll, (std::vector<std::string>{"dragonAncestor", "bagOfTricksProperties"}));
}

TEST(DnDFeatureSelectionsTest, FeaturesWithoutChoicesGiveNone) {
  for (F feature : {F::rage, F::darkvision, F::archery, F::pactOfTheBlade})
    EXPECT_EQ(feature.selectionOptions(), std::nullopt) << feature.rawValue();
}

TEST(DnDFeatureSelectionsTest, EachCallBuildsNewRecords) {
  const Selections first = F(F::favoredEnemy).selectionOptions().value();
  const Selections second = F(F::favoredEnemy).selectionOptions().value();
  ASSERT_EQ(first.size(), second.size());
  // The list is const but the records it points to are not. If the two calls shared a record, this
  // write would show up as 5 in the second list.
  first.front()->i1 = 5;
  EXPECT_EQ(second.front()->i1, 1);
}

// What the user reads for the choices, through the groups' own options.
TEST(DnDFeatureSelectionsTest, ReadableTexts) {
  struct Text {
    F feature;
    std::string text;
  };
  // bagOfTricksProperties and chooseOneFeat have no level, so their texts end without the " @
  // level" part.
  const Text cases[] = {
      {F::paladinFightingStyle,
       "Select 1 from the following fighting styles : Defense, Dueling, Protection, Great Weapon Fighting @ "
       "level 2"},
      {F::tinker, "Select 1 from the following tools : Tinker's Tools @ level 1"},
      {F::bagOfTricksProperties, "Select 1 from the following options : Gray, Rust, Tan"},
      {F::pactBoon, "Select 1 from any pact boon @ level 3"},
      {F::chooseOneFeat, "Select 1 from all feats"},
  };
  for (const Text& expected : cases)
    EXPECT_EQ(F(expected.feature).selectionOptions().value().front()->readable(), expected.text);

  // Wild shape lists the 92 beasts by stat-block name, in name order.
  const std::string wildShape = F(F::wildShape).selectionOptions().value().front()->readable();
  // With position 0, rfind can match only at the very start, so a result of 0 means that the text
  // begins with this prefix.
  EXPECT_EQ(
      wildShape.rfind("Select 1 from the following monsters : Allosaurus, Ankylosaurus, Ape, Axe Beak, ", 0),
      0u)
      << wildShape;
  // Commas stand only between names, so 92 beasts give 91 of them.
  EXPECT_EQ(std::count(wildShape.begin(), wildShape.end(), ','), 91);
  EXPECT_TRUE(wildShape.ends_with(" @ level 2"));
}

} // namespace
} // namespace quorin
