#include "framework/data/classes/dnd_selection_group.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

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
    SCOPED_TRACE(row.proper);
    EXPECT_EQ(DnDSelectionGroup::allCases()[row.position], row.group);
    EXPECT_EQ(row.group.proper(), row.proper);
    EXPECT_EQ(row.group.type(), row.type);
  }
  EXPECT_EQ(DnDSelectionGroup::fromRawValue("favoredEnemies"), DnDSelectionGroup::favoredEnemies);
  EXPECT_FALSE(DnDSelectionGroup::fromRawValue("Favored Enemies").has_value());
}

// Selection groups are only built from the kinds that the group creator offers.
TEST(DnDSelectionGroupTest, KindsAreSelectionGroupKinds) {
  const auto& offered = DnDFeatureGroupType::constants::alphaCustomLast();
  for (DnDSelectionGroup group : DnDSelectionGroup::allCases()) {
    EXPECT_NE(std::find(offered.begin(), offered.end(), group.type()), offered.end()) << group.rawValue();
  }
}

} // namespace
} // namespace quorin
