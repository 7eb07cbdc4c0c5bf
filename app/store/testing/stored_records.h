#pragma once

// Reading back what writers stored, for their tests: every record of an entity after a save, and
// the stored tag objects; and the view context they are read from.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmora::testing {

/// The view context of the test's store, where tests insert what they read back.
inline platform::store::ObjectContext& viewContext() {
  return CoreDataStack::persistentContainer().viewContext();
}

template <class Entity>
std::vector<Entity*> storedRecords() {
  auto objects =
      viewContext().fetch<Entity>(platform::store::FetchRequest{std::string(Entity::entityName())});
  EXPECT_TRUE(objects.ok());
  return objects ? *objects : std::vector<Entity*>{};
}

template <class Entity>
std::size_t storedCount() {
  return storedRecords<Entity>().size();
}

/// The names of the yes-or-no attributes of `object` that are set, in declaration order: what a
/// row of a flag table wrote, named as the store names it.
std::vector<std::string> setFlagNames(const platform::store::ManagedObject& object);

/// The named whole-number attributes of `object`, by name.
std::map<std::string, std::int64_t> integerAttributes(const platform::store::ManagedObject& object,
                                                      const std::vector<std::string>& names);

/// Which columns `storedContents` writes: all of them, or the attributes alone, which two stores
/// holding the same content have alike whatever keys their rows were given.
enum class StoredColumns : std::uint8_t { all, attributes };

/// Every object of every entity in the view context with its column values (a to-one as the key
/// it names), one line each, sorted: two equal texts mean the same stored state. Call it on a
/// freshly opened store to read what the file holds.
std::string storedContents(StoredColumns columns = StoredColumns::all);

/// The names of stored references of `type` ("tag", "feature", "spell", ...), sorted.
std::vector<std::string> referenceNames(const std::string& type);

} // namespace velmora::testing
