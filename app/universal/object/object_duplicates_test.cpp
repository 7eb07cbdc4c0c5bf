#include "app/universal/object/object_duplicates.h"

#include "app/universal/features/uvl_feature_container.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;

std::shared_ptr<UVLFeatureContainer> feat(DnDFeatures feature) {
  return convert(feature);
}

TEST(FeatureContainerDuplicates, FirstOccurrencesStayAndRepeatsAreListedInOrder) {
  // Built-in containers whose kinds name another payload read their error name, so three of them
  // share one name.
  auto broken = [] {
    return std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, false, nullptr, std::nullopt,
                                                 std::nullopt);
  };
  const UVLFeatureContainerList list{broken(), feat(DnDFeatures::rage),       broken(),
                                     broken(), feat(DnDFeatures::darkvision), feat(DnDFeatures::rage)};
  const UVLFeatureContainerList unique = removeDuplicates(list);
  ASSERT_EQ(unique.size(), 3u);
  EXPECT_EQ(unique[0], list[0]);
  EXPECT_EQ(unique[1], list[1]);
  EXPECT_EQ(unique[2], list[4]);

  const UVLFeatureContainerList repeats = duplicateFeatures(list);
  ASSERT_EQ(repeats.size(), 3u);
  EXPECT_EQ(repeats[0], list[2]);
  EXPECT_EQ(repeats[1], list[3]);
  EXPECT_EQ(repeats[2], list[5]);
}

TEST(DamageTypeDuplicates, EachTypeOnceInOrderOfFirstAppearance) {
  using quorin::DnDDamageTypes;
  using Types = std::vector<DnDDamageTypes>;
  EXPECT_EQ(removeDuplicates(Types{}), Types{});
  EXPECT_EQ(removeDuplicates(Types{DnDDamageTypes::cold, DnDDamageTypes::fire, DnDDamageTypes::cold,
                                   DnDDamageTypes::none, DnDDamageTypes::fire}),
            (Types{DnDDamageTypes::cold, DnDDamageTypes::fire, DnDDamageTypes::none}));
}

} // namespace
