/*
 * Checks the texts, option counts and clash rules of selection effects. Small helpers build the
 * effects and built-in groups, and expected names and counts are mostly taken from the groups or
 * the terrain list, so the tests do not depend on their contents. Tests that read a group's items
 * or count options open a ScopedStore first.
 */
#include "app/universal/effects/vlse_selection_group.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/rules/dnd_terrain.h"
#include "framework/support/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quorin::DnDFeatureGroupType;
using quorin::DnDSelectionGroup;
using velmora::UVLSelectionGroup;
using velmora::VLSESelectionGroup;

std::shared_ptr<UVLSelectionGroup> builtInGroupPtr(DnDSelectionGroup::Case group) {
  auto wrapper = std::make_shared<UVLSelectionGroup>();
  // Sets just the built-in group; the wrapper's other fields keep their defaults.
  wrapper->selectionGroup = DnDSelectionGroup(group);
  return wrapper;
}

// Leaves `group` null, so a test with fromAll false has to assign one before options can be listed
// or counted.
std::shared_ptr<VLSESelectionGroup> effect(DnDFeatureGroupType::Case kind, std::optional<std::int64_t> level,
                                           std::optional<std::int64_t> pick, bool fromAll) {
  auto made = std::make_shared<VLSESelectionGroup>(kind, level);
  made->i1 = pick;
  made->b1 = fromAll;
  return made;
}

// Joins the names with the same separator as the effect's text, so the result can be appended to
// the expected sentence.
std::string joinedItemNames(const UVLSelectionGroup& group) {
  std::vector<std::string> names;
  for (const auto& item : group.items())
    names.push_back(item.name());
  return quorin::joinedText(names, ", ");
}

TEST(VLSESelectionGroup, ChoosingFromEveryOptionOfTheKind) {
  EXPECT_EQ(effect(DnDFeatureGroupType::fightingStyle, 2, 1, true)->readable(),
            "Select 1 from all fighting styles @ level 2");
  EXPECT_EQ(effect(DnDFeatureGroupType::terrain, std::nullopt, 2, true)->readable(),
            "Select 2 from any terrain");
}

TEST(VLSESelectionGroup, ABuiltInFightingStyleGroupListsItsOptions) {
  velmora::testing::ScopedStore store;
  auto chosen = effect(DnDFeatureGroupType::fightingStyle, std::nullopt, 1, false);
  // Not choosing from all options and having no group asks for a group, and the message names the
  // kind.
  EXPECT_EQ(chosen->readable(), "❌ Please pick a Fighting Style selection group.");
  chosen->group = builtInGroupPtr(DnDSelectionGroup::fighterFightingStyles);
  const std::string names = joinedItemNames(*chosen->group);
  // Without this check an empty group would surface as a mismatch with the "no valid options"
  // message instead of as an empty list.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(chosen->readable(), "Select 1 from the following fighting styles : " + names);
}

TEST(VLSESelectionGroup, AGroupSubsetNamesItsGroup) {
  velmora::testing::ScopedStore store;
  const auto group = builtInGroupPtr(DnDSelectionGroup::bagOfTricks);
  // Picks 2 at level 4; the count leads the sentence and the level ends it.
  const auto simple = VLSESelectionGroup::makeSimple(group, 2, 4);
  EXPECT_EQ(simple->readable(),
            "Select 2 from the " + group->name() + " subset : " + joinedItemNames(*group) + " @ level 4");
  EXPECT_EQ(VLSESelectionGroup::makeCustom(nullptr, 1, std::nullopt)->readable(),
            "❌ Please pick a selection group.");
}

TEST(VLSESelectionGroup, MessagesBeforeTheCount) {
  // Both effects lack a count, but spell has no phrases, so its kind is rejected before the count
  // is looked at.
  EXPECT_EQ(effect(DnDFeatureGroupType::spell, std::nullopt, std::nullopt, true)->readable(), "error");
  EXPECT_EQ(effect(DnDFeatureGroupType::feat, std::nullopt, std::nullopt, true)->readable(),
            "Please select a non-zero number of choices");
  // Here spell has a count and fails on its kind, while terrain is a handled kind and fails on its
  // missing count.
  EXPECT_FALSE(effect(DnDFeatureGroupType::spell, std::nullopt, 1, true)->hasEnoughOptions());
  EXPECT_FALSE(effect(DnDFeatureGroupType::terrain, std::nullopt, std::nullopt, true)->hasEnoughOptions());
}

TEST(VLSESelectionGroup, EnoughOptionsCountsTheKindOrTheGroup) {
  velmora::testing::ScopedStore store;
  const auto terrains = static_cast<std::int64_t>(quorin::DnDTerrain::allCases().size());
  // Asking for exactly as many terrains as there are passes, and one more fails.
  EXPECT_TRUE(effect(DnDFeatureGroupType::terrain, std::nullopt, terrains, true)->hasEnoughOptions());
  EXPECT_FALSE(effect(DnDFeatureGroupType::terrain, std::nullopt, terrains + 1, true)->hasEnoughOptions());

  const auto group = builtInGroupPtr(DnDSelectionGroup::fighterFightingStyles);
  const auto count = static_cast<std::int64_t>(group->items().size());
  // fromAll is false, so the limit is the size of the group rather than the number of all fighting
  // styles.
  auto fromGroup = effect(DnDFeatureGroupType::fightingStyle, std::nullopt, count, false);
  fromGroup->group = group;
  EXPECT_TRUE(fromGroup->hasEnoughOptions());
  fromGroup->i1 = count + 1;
  EXPECT_FALSE(fromGroup->hasEnoughOptions());
  fromGroup->group = nullptr;
  // The request is lowered to 1 so that the failure comes from the missing group, which counts as
  // 0 options.
  fromGroup->i1 = 1;
  EXPECT_FALSE(fromGroup->hasEnoughOptions());
}

TEST(VLSESelectionGroup, OneEffectOfAKindPerLevel) {
  const std::string unleveled =
      "You already have a special effect of that type. Try adjusting the one you have.";
  const std::string leveled =
      "You already have a special effect of that type and level. Try adjusting the one you have.";
  struct Case {
    std::optional<std::int64_t> mine;
    std::optional<std::int64_t> other;
    quorin::VLSEValidity expected;
  };
  // Rows two and three hold the same pair seen from either side: the effect without a level is
  // refused next to one at level 3, but the one at level 3 is accepted next to one without a
  // level.
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, {false, unleveled}},
      {std::nullopt, 3, {false, unleveled}},
      {3, std::nullopt, {true, std::nullopt}},
      {3, 3, {false, leveled}},
      {3, 4, {true, std::nullopt}},
  };
  for (const Case& c : cases) {
    const auto mine = effect(DnDFeatureGroupType::language, c.mine, 1, true);
    EXPECT_EQ(mine->isValidWith({effect(DnDFeatureGroupType::language, c.other, 1, true)}), c.expected);
    // Another kind at the same level does not clash, whatever the two levels are.
    EXPECT_TRUE(mine->isValidWith({effect(DnDFeatureGroupType::feat, c.other, 1, true)}).first);
  }
  // Two custom effects without a level may coexist, where two language effects would clash as in
  // the first row.
  const auto custom = VLSESelectionGroup::makeCustom(nullptr, 1, std::nullopt);
  EXPECT_TRUE(custom->isValidWith({VLSESelectionGroup::makeCustom(nullptr, 1, std::nullopt)}).first);
}

} // namespace
