/*
 * Checks naming, the home-made flag and sorting of group items through their public functions.
 * Items are mostly filled field by field, which also lets a test put a payload in the wrong slot
 * or leave it out. The expected results pin two rules: only the field of the item's own kind
 * counts, and a missing payload gives an error name or false rather than a failure.
 */
#include "app/universal/selection_groups/vl_feature_group_item.h"

#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatureGroupType;
using GroupKind = DnDFeatureGroupType::Case;

// Covers the split between kinds that report a missing payload and kinds that have an empty name
// by design.
TEST(VLFeatureGroupItem, ItemsWithoutTheirPayloadNameTheirKind) {
  const std::vector<std::pair<GroupKind, std::string>> cases{
      {GroupKind::custom, "error - custom"},
      {GroupKind::feat, "error - feat"},
      {GroupKind::fightingStyle, "error - fightingStyle"},
      {GroupKind::metamagicAugment, "error - metamagicAugment"},
      {GroupKind::pactBoon, "error - pactBoon"},
      {GroupKind::eldritchInvocation, "error - eldritchInvocation"},
      {GroupKind::terrain, "error - terrain"},
      {GroupKind::favoredEnemy, "error - favoredEnemy"},
      {GroupKind::spell, "error - spell"},
      {GroupKind::language, "error - language"},
      {GroupKind::monster, "error - monster"},
      {GroupKind::toolProficiency, "error - toolProficiency"},
      {GroupKind::simple, "error - simple"},
      {GroupKind::deity, "error - deity"},
      {GroupKind::abilityScore, ""},
      {GroupKind::skillProficiency, ""},
      {GroupKind::skillHalfProficiency, ""},
      {GroupKind::skillExpertise, ""},
      {GroupKind::variant, ""},
      {GroupKind::freeFeature, ""},
      {GroupKind::savingThrowProficiency, ""},
  };
  // Ties the table to the enum: a new case fails here until it gets a row. As an assertion it ends
  // the test before the loop runs on an incomplete table.
  ASSERT_EQ(cases.size(), DnDFeatureGroupType::allCases().size());
  for (const auto& [kind, name] : cases) {
    const VLFeatureGroupItem item{DnDFeatureGroupType(kind)};
    EXPECT_EQ(item.name(), name);
    // Without a payload there is no content to append, so both texts agree, for the `simple` kind
    // too.
    EXPECT_EQ(item.displayName(), name);
  }
}

TEST(VLFeatureGroupItem, PayloadNames) {
  const std::vector<std::pair<quorin::DnDFavoredEnemies, std::string>> enemies{
      {quorin::DnDFavoredEnemies::halfOrc, "Half-Orc"},
      {quorin::DnDFavoredEnemies::darkOne, "Dark One"},
      {quorin::DnDFavoredEnemies::lizardfolk, "Lizardfolk"},
      {quorin::DnDFavoredEnemies::aberrations, "Aberrations"},
  };
  for (const auto& [enemy, name] : enemies) {
    VLFeatureGroupItem item{DnDFeatureGroupType::favoredEnemy};
    item.favoredEnemy = enemy;
    EXPECT_EQ(item.name(), name);
  }

  VLFeatureGroupItem style{DnDFeatureGroupType::fightingStyle};
  style.fightingStyle = convert(quorin::DnDFeatures::archery);
  // Compared with the container's own name, so the test does not depend on the wording of that
  // feature.
  EXPECT_EQ(style.name(), style.fightingStyle->name());
  // A payload in another kind's field does not count.
  VLFeatureGroupItem misplaced{DnDFeatureGroupType::pactBoon};
  // Both items now share one container, yet `pactBoon` stays null, and that is the only slot this
  // kind reads.
  misplaced.feature = style.fightingStyle;
  EXPECT_EQ(misplaced.name(), "error - pactBoon");

  VLFeatureGroupItem monster{DnDFeatureGroupType::monster};
  monster.monster = std::make_shared<UVLMonster>(UVLMonster{false, quorin::DnDMonster::wolf, nullptr});
  EXPECT_EQ(monster.name(), "Wolf");
  // The monster is present here, so the expected "error" is its own name; a missing monster would
  // give "error - monster" instead.
  monster.monster = std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, nullptr});
  EXPECT_EQ(monster.name(), "error");

  VLFeatureGroupItem deity{DnDFeatureGroupType::deity};
  // Again a present payload: the text comes from the empty deity itself and differs from "error -
  // deity", the result for no deity at all.
  deity.deity = UVLDeity{};
  EXPECT_EQ(deity.name(), "error - standard deity");
}

TEST(VLFeatureGroupItem, PlainItemsShowTheirContent) {
  VLFeatureGroupItem blessing{DnDFeatureGroupType::simple};
  blessing.simple = quorin::VLSimpleSelectionGroupItem("Blessing");
  EXPECT_EQ(blessing.name(), "Blessing");
  EXPECT_EQ(blessing.displayName(), "Blessing");
  // Content changes only the display text; `name()`, which is also the sort key, stays the same.
  blessing.simple->content = "+1 to saves";
  EXPECT_EQ(blessing.name(), "Blessing");
  EXPECT_EQ(blessing.displayName(), "Blessing: +1 to saves");
}

TEST(VLFeatureGroupItem, HomeMadeFollowsTheWrapperFlagOfTheKindsPayload) {
  auto homeMadeStyle = convert(quorin::DnDFeatures::archery);
  homeMadeStyle->isCustom = true;
  // Builds the table in a lambda called on the spot. Each `emplace_back` copies the item, so
  // changing `style` or `tool` afterwards leaves the stored cases alone; containers are shared
  // between copies, which is why the slot is given a new container instead of having its flag
  // reset.
  auto items = [&] {
    std::vector<std::pair<VLFeatureGroupItem, bool>> cases;
    VLFeatureGroupItem style{DnDFeatureGroupType::fightingStyle};
    style.fightingStyle = homeMadeStyle;
    cases.emplace_back(style, true);
    // Expecting false here also relies on `convert` returning a container apart from the one
    // flagged above.
    style.fightingStyle = convert(quorin::DnDFeatures::archery);
    cases.emplace_back(style, false);
    // The flag of a container sitting in another kind's slot is not read.
    VLFeatureGroupItem misplaced{DnDFeatureGroupType::pactBoon};
    misplaced.feature = homeMadeStyle;
    cases.emplace_back(misplaced, false);
    VLFeatureGroupItem language{DnDFeatureGroupType::language};
    language.language = UVLLanguage{true, std::nullopt, nullptr};
    cases.emplace_back(language, true);
    VLFeatureGroupItem tool{DnDFeatureGroupType::toolProficiency};
    tool.equipment = UVLEquipment{};
    cases.emplace_back(tool, false);
    // Only the `item` wrapper is filled while the type is left at its default, so the expected
    // true holds only if that default is `item`.
    tool.equipment->item = UVLItem{};
    tool.equipment->item->isCustom = true;
    cases.emplace_back(tool, true);
    // The wrapper of another equipment type than the equipment's own is not read.
    tool.equipment->type = quorin::DnDEquipmentType::weapon;
    cases.emplace_back(tool, false);
    VLFeatureGroupItem spell{DnDFeatureGroupType::spell};
    // The wrapper's flag is set, yet the spell kind answers false without looking at it.
    spell.spell = UVLSpell{true, std::nullopt, nullptr};
    cases.emplace_back(spell, false);
    VLFeatureGroupItem deity{DnDFeatureGroupType::deity};
    cases.emplace_back(deity, false);
    return cases;
  }();
  // The index in the message is the position in the table, counted from 0: "case 5" is the
  // equipment with the home-made `item` wrapper.
  for (std::size_t index = 0; index < items.size(); ++index)
    EXPECT_EQ(items[index].first.isCustom(), items[index].second) << "case " << index;
}

TEST(VLFeatureGroupItem, SortingIsByNameCaseSensitiveAndStable) {
  auto plain = [](const std::string& name, const std::string& content) {
    VLFeatureGroupItem item{DnDFeatureGroupType::simple};
    item.simple = quorin::VLSimpleSelectionGroupItem(name);
    item.simple->content = content;
    return item;
  };
  std::vector<VLFeatureGroupItem> items{plain("beta", ""), plain("Alpha", "first"), plain("alpha", ""),
                                        plain("Alpha", "second"), plain("\u00C5ngstr\u00F6m", "")};
  sortByName(items);
  std::vector<std::string> shown;
  // Collects display names because `name()` alone would make the two "Alpha" items look alike.
  for (const VLFeatureGroupItem& item : items)
    shown.push_back(item.displayName());
  EXPECT_EQ(shown, (std::vector<std::string>{"Alpha: first", "Alpha: second", "alpha", "beta",
                                             "\u00C5ngstr\u00F6m"}));
}

} // namespace
