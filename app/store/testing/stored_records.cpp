/*
 * Turns stored objects into text, names and numbers that a test can compare in one expectation.
 * storedContents() and referenceNames() read the view context of the shared container, so unsaved
 * changes show too, while the other two read the object they are given. A failed fetch or an
 * unknown attribute name is reported as a test failure and then skipped.
 */
#include "app/store/testing/stored_records.h"

#include <algorithm>
#include <variant>

namespace velmora::testing {

namespace {

// Visits the stored variant with one overload per alternative. The quotes keep the text "NULL"
// apart from an absent value and stored digits apart from a number. Binary data shows only its
// length, so two different blobs of 3 bytes look alike. A double gets six decimals: 0.125 becomes
// 0.125000.
std::string columnText(const platform::store::SqlValue& value) {
  struct Text {
    std::string operator()(std::monostate) const { return "NULL"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const platform::foundation::Data& data) const {
      return std::to_string(data.size()) + " bytes";
    }
  };
  return std::visit(Text{}, value);
}

} // namespace

std::string storedContents(StoredColumns columns) {
  auto& container = CoreDataStack::persistentContainer();
  std::vector<std::string> lines;
  for (const auto& entity : container.model().entities()) {
    auto objects = container.viewContext().fetch(platform::store::FetchRequest{entity.name});
    EXPECT_TRUE(objects.ok()) << entity.name;
    if (!objects) continue;
    for (const platform::store::ManagedObject* object : *objects) {
      std::string line = entity.name;
      for (std::size_t index = 0; index < entity.properties.size(); ++index) {
        const auto& description = entity.properties[index].description;
        if (columns == StoredColumns::attributes && !description.isAttribute()) continue;
        line += " " + description.name + "=" + columnText(object->columnValue(index));
      }
      lines.push_back(std::move(line));
    }
  }
  // Sorting makes the text independent of the order in which objects were fetched.
  std::ranges::sort(lines);
  std::string contents;
  for (const std::string& line : lines)
    contents += line + "\n";
  return contents;
}

std::vector<std::string> setFlagNames(const platform::store::ManagedObject& object) {
  std::vector<std::string> names;
  const auto& properties = object.entity().properties;
  for (std::size_t index = 0; index < properties.size(); ++index) {
    const auto& description = properties[index].description;
    if (!description.isAttribute() || description.attributeType != platform::store::AttributeType::boolean)
      continue;
    const platform::store::SqlValue stored = object.columnValue(index);
    const auto* value = std::get_if<std::int64_t>(&stored);
    // Flags are stored as whole numbers; an absent value holds no int64 and counts as not set.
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
    const platform::store::SqlValue stored = object.columnValue(*index);
    const auto* value = std::get_if<std::int64_t>(&stored);
    // An attribute without a stored whole number gives -1, the same as a stored -1; an unknown
    // name gets no entry at all.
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
