#pragma once

// What a fetch asks for: the objects of one entity that match a predicate, in the order of the
// sort descriptors (ties keep the store's order), at most `fetchLimit` of them, with the related
// rows of `prefetchedRelationships` read alongside.

#include "platform/store/predicate.h"
#include "platform/store/property_key.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::store {

/// Orders by one attribute (`{Spell::Key::name}`, or its name as text): text in code-point order,
/// missing values first when ascending.
struct SortDescriptor {
  PropertyKey key;
  bool ascending = true;
};

struct FetchRequest {
  explicit FetchRequest(std::string entityName) : entityName(std::move(entityName)) {}

  std::string entityName;
  std::optional<Predicate> predicate;
  std::vector<SortDescriptor> sortDescriptors;
  std::optional<std::size_t> fetchLimit;
  /// Only the objects whose primary key is past this one: with a limit and no sort, work that reads
  /// thousands of rows reads them a part at a time, each part going on after the last one's key.
  std::optional<std::int64_t> keysAfter;
  /// Relationships of the entity read for every fetched object at once, one statement each, rather
  /// than one statement per object on first use; they answer the same either way.
  std::vector<PropertyKey> prefetchedRelationships;
};

} // namespace platform::store
