/*
 * Pins the text of a granted feature with a level, without one and without a feature, and the
 * grouping of such effects by level.
 */
#include "app/universal/effects/vlse_features.h"

#include "app/universal/features/uvl_feature_container.h"

#include <gtest/gtest.h>

namespace {

using velmora::VLSEFeatures;

TEST(VLSEFeatures, NamesTheGrantedFeatureWithItsLevel) {
  const auto granted = velmora::convert(quorin::DnDFeatures(quorin::DnDFeatures::archery));
  ASSERT_NE(granted, nullptr);
  EXPECT_EQ(VLSEFeatures(3, granted, std::nullopt).readable(), granted->name() + " @ level 3");
  // The 1 is i2, which must not show up in the text.
  EXPECT_EQ(VLSEFeatures(std::nullopt, granted, 1).readable(), granted->name());
  EXPECT_EQ(VLSEFeatures(3, nullptr, std::nullopt).readable(), "❌ Please select a feature");
}

TEST(VLSEFeatures, GroupByLevelKeepsTheFeatureClassAndListOrder) {
  using Effects = std::vector<std::shared_ptr<VLSEFeatures>>;
  EXPECT_TRUE(quorin::groupSpecialEffectsByLevel(Effects{}).empty());

  const auto first = std::make_shared<VLSEFeatures>(3, nullptr, std::nullopt);
  const auto unlevelled = std::make_shared<VLSEFeatures>(std::nullopt, nullptr, std::nullopt);
  const auto third = std::make_shared<VLSEFeatures>(3, nullptr, 2);
  // The effect without a level lands in group 0, ahead of group 3, although it came second in the
  // input. Inside group 3 the input order stays.
  const std::vector<quorin::VLSELevelGroup<VLSEFeatures>> expected{{0, {unlevelled}}, {3, {first, third}}};
  EXPECT_EQ(quorin::groupSpecialEffectsByLevel(Effects{first, unlevelled, third}), expected);
}

} // namespace
