#pragma once

// What a fetch asks for: the objects of one entity that match a predicate, in the order of the
// sort descriptors (ties keep the store's order), at most `fetchLimit` of them, with the related
// rows of `prefetchedRelationships` read alongside.

#include "platform/store/predicate.h"
#include "platform/store/property_key.h"

#include <cstddef>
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
  /// Relationships of the entity read for every fetched object at once, one statement each, rather
  /// than one statement per object on first use; they answer the same either way.
  std::vector<PropertyKey> prefetchedRelationships;
};

} // namespace platform::store
