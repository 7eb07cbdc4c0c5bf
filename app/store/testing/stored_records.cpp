#include "app/store/testing/stored_records.h"

#include <algorithm>
#include <variant>

namespace velmora::testing {

std::vector<std::string> setFlagNames(const platform::store::ManagedObject& object) {
  std::vector<std::string> names;
  const auto& properties = object.entity().properties;
  for (std::size_t index = 0; index < properties.size(); ++index) {
    const auto& description = properties[index].description;
    if (!description.isAttribute() || description.attributeType != platform::store::AttributeType::boolean)
      continue;
    const auto* value = std::get_if<std::int64_t>(&object.columnValue(index));
    if (value && *value != 0) names.push_back(description.name);
  }
  return names;
}

std::map<std::string, std::int64_t> integerAttributes(const platform::store::ManagedObject& object,
                                                      const std::vector<std::string>& names) {
  std::map<std::string, std::int64_t> values;
  for (const std::string& name : names) {
    const auto index = object.entity().propertyIndex(name);
    EXPECT_TRUE(index) << "no attribute " << name << " in " << object.entity().name;
    if (!index) continue;
    const auto* value = std::get_if<std::int64_t>(&object.columnValue(*index));
    values[name] = value ? *value : -1;
  }
  return values;
}

std::vector<std::string> referenceNames(const std::string& type) {
  std::vector<std::string> names;
  for (const QuorinObject* reference : storedRecords<QuorinObject>())
    if (reference->type().value_or("") == type) names.push_back(reference->name().value_or(""));
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace velmora::testing
