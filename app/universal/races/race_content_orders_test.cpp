// The creators' feature order (level, then plain name order, every kind but leveled features at
// level 0) and subrace order (plain name order), both stable.

#include "app/universal/races/race_content_orders.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Stores the level whatever the type is, so a feat can carry a number that the sort has to ignore.
// The container points into the store, which must therefore outlive it.
std::shared_ptr<UVLFeatureContainer> orderedFeature(testing::ScopedStore& store, const std::string& name,
                                                    std::int64_t level, quorin::DnDFeatureType type) {
  auto* stored = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(stored->setName(name).ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  return std::make_shared<UVLFeatureContainer>(type, true, stored, std::nullopt, std::nullopt);
}

std::vector<std::string> orderedNames(const UVLFeatureContainerList& features) {
  std::vector<std::string> names;
  for (const auto& feature : features)
    names.push_back(feature->name());
  return names;
}

// Lucky is stored with level 4 but is a feat, so it sorts as level 0, ahead of the level 1 names.
// Among those, alpha is listed before Zeta and Alpha, yet must end up last because lower case
// follows upper case.
TEST(RaceContentOrders, FeaturesGoByLevelThenPlainName) {
  testing::ScopedStore store;
  using Type = quorin::DnDFeatureType;
  UVLFeatureContainerList features{orderedFeature(store, "Third", 3, Type::leveledFeature),
                                   orderedFeature(store, "Beta", 1, Type::leveledFeature),
                                   orderedFeature(store, "Lucky", 4, Type::feat),
                                   orderedFeature(store, "alpha", 1, Type::leveledFeature),
                                   orderedFeature(store, "Zeta", 1, Type::leveledFeature),
                                   orderedFeature(store, "Alpha", 1, Type::leveledFeature)};
  sortFeaturesByLevelThenName(features);
  // A feat has no level of its own: it comes first; upper case sorts before lower case.
  EXPECT_EQ(orderedNames(features),
            (std::vector<std::string>{"Lucky", "Alpha", "Beta", "Zeta", "alpha", "Third"}));
}

TEST(RaceContentOrders, SubracesGoByPlainNameAndKeepEqualsInPlace) {
  testing::ScopedStore store;
  std::vector<UVLSubrace> subraces;
  // The two entries named Zeta are separate entities, which lets the test tell them apart after
  // sorting.
  for (const char* name : {"Zeta", "alpha", "Alpha", "Zeta"}) {
    auto* stored = store.context().insert<CustomPSubrace>();
    EXPECT_TRUE(stored->setName(std::string(name)).ok());
    subraces.push_back(UVLSubrace{true, std::nullopt, stored, {}});
  }
  // Remembers the first Zeta by its address, since the name alone could not show whether the equal
  // entries changed places.
  const CustomPSubrace* firstZeta = subraces[0].customSubrace;
  sortSubracesByName(subraces);
  std::vector<std::string> names;
  for (const UVLSubrace& subrace : subraces)
    names.push_back(subrace.name());
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Zeta", "Zeta", "alpha"}));
  // Alpha takes position 0, so the Zeta that came first in the input must now be at position 1,
  // with its twin at 2.
  EXPECT_EQ(subraces[1].customSubrace, firstZeta);
}

} // namespace
} // namespace velmora
