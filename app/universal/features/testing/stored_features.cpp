#include "app/universal/features/testing/stored_features.h"

#include "app/store/core_data_stack.h"

namespace velmora::testing {

CustomPFeature* insertFeature(const std::optional<std::string>& name, const std::optional<std::string>& type,
                              std::int64_t level) {
  auto* feature = CoreDataStack::persistentContainer().viewContext().insert<CustomPFeature>();
  feature->setName(name);
  feature->setType(type);
  feature->setLevel(level);
  return feature;
}

} // namespace velmora::testing
