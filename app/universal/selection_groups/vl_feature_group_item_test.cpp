#include "app/universal/selection_groups/vl_feature_group_item.h"

#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDFeatureGroupType;
using Kind = DnDFeatureGroupType::Case;

TEST(VLFeatureGroupItem, ItemsWithoutTheirPayloadNameTheirKind) {
  const std::vector<std::pair<Kind, std::string>> cases{
      {Kind::custom, "error - custom"},
      {Kind::feat, "error - feat"},
      {Kind::fightingStyle, "error - fightingStyle"},
      {Kind::metamagicAugment, "error - metamagicAugment"},
      {Kind::pactBoon, "error - pactBoon"},
      {Kind::eldritchInvocation, "error - eldritchInvocation"},
      {Kind::terrain, "error - terrain"},
      {Kind::favoredEnemy, "error - favoredEnemy"},
      {Kind::spell, "error - spell"},
      {Kind::language, "error - language"},
      {Kind::monster, "error - monster"},
      {Kind::toolProficiency, "error - toolProficiency"},
      {Kind::simple, "error - simple"},
      {Kind::deity, "error - deity"},
      {Kind::abilityScore, ""},
      {Kind::skillProficiency, ""},
      {Kind::skillHalfProficiency, ""},
      {Kind::skillExpertise, ""},
      {Kind::variant, ""},
      {Kind::freeFeature, ""},
      {Kind::savingThrowProficiency, ""},
  };
  ASSERT_EQ(cases.size(), DnDFeatureGroupType::allCases().size());
  for (const auto& [kind, name] : cases) {
    const VLFeatureGroupItem item{DnDFeatureGroupType(kind)};
    EXPECT_EQ(item.name(), name);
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
  EXPECT_EQ(style.name(), style.fightingStyle->name());
  // A payload in another kind's field does not count.
  VLFeatureGroupItem misplaced{DnDFeatureGroupType::pactBoon};
  misplaced.feature = style.fightingStyle;
  EXPECT_EQ(misplaced.name(), "error - pactBoon");

  VLFeatureGroupItem monster{DnDFeatureGroupType::monster};
  monster.monster = std::make_shared<UVLMonster>(UVLMonster{false, quorin::DnDMonster::wolf, nullptr});
  EXPECT_EQ(monster.name(), "Wolf");
  monster.monster = std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, nullptr});
  EXPECT_EQ(monster.name(), "error");

  VLFeatureGroupItem deity{DnDFeatureGroupType::deity};
  deity.deity = UVLDeity{};
  EXPECT_EQ(deity.name(), "error - standard deity");
}

TEST(VLFeatureGroupItem, PlainItemsShowTheirContent) {
  VLFeatureGroupItem blessing{DnDFeatureGroupType::simple};
  blessing.simple = quorin::VLSimpleSelectionGroupItem("Blessing");
  EXPECT_EQ(blessing.name(), "Blessing");
  EXPECT_EQ(blessing.displayName(), "Blessing");
  blessing.simple->content = "+1 to saves";
  EXPECT_EQ(blessing.name(), "Blessing");
  EXPECT_EQ(blessing.displayName(), "Blessing: +1 to saves");
}

} // namespace
