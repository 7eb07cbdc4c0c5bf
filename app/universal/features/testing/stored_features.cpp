/*
 * Builds stored features for tests through the model's own setters and turns container lists into
 * plain names that are easy to compare.
 */
#include "app/universal/features/testing/stored_features.h"

#include "app/store/core_data_stack.h"
#include "app/universal/features/uvl_feature_container.h"

namespace velmora::testing {

CustomPFeature* insertFeature(const std::optional<std::string>& name, const std::optional<std::string>& type,
                              std::int64_t level) {
  auto* feature = CoreDataStack::persistentContainer().viewContext().insert<CustomPFeature>();
  // A refused value is reported as a test failure but does not stop the helper, so the caller
  // still gets the feature.
  EXPECT_TRUE(feature->setName(name).ok());
  EXPECT_TRUE(feature->setType(type).ok());
  EXPECT_TRUE(feature->setLevel(level).ok());
  return feature;
}

std::vector<std::string> namesOf(const UVLFeatureContainerList& containers, bool markStored) {
  std::vector<std::string> names;
  for (const auto& container : containers)
    names.push_back(container->name() + (markStored && container->isCustom ? " (stored)" : ""));
  return names;
}

} // namespace velmora::testing
