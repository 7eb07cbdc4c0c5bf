#pragma once

// One block of a stored filter is a row of Boolean attributes on one entity. A block is described
// once as a table of its attributes in option order; reading and writing go through that table, so
// the order in which flags are read is always the order in which they are written.

#include "platform/foundation/expected.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velmora {

template <class Entity>
struct StoredFlag {
  bool (Entity::*get)() const;
  platform::foundation::Status (Entity::*set)(const bool&);
};

/// The positions of the set flags, in table order; none without an entity.
template <class Entity>
std::vector<std::size_t> chosenPositions(const Entity* entity, std::span<const StoredFlag<Entity>> flags) {
  std::vector<std::size_t> chosen;
  if (entity == nullptr) return chosen;
  for (std::size_t position = 0; position < flags.size(); ++position) {
    if ((entity->*flags[position].get)()) chosen.push_back(position);
  }
  return chosen;
}

/// Writes `values[i]` into flag i; `values` holds at least one value per flag.
template <class Entity>
void writeFlags(Entity& entity, std::span<const StoredFlag<Entity>> flags, const std::vector<bool>& values) {
  for (std::size_t position = 0; position < flags.size(); ++position) {
    // A Boolean attribute takes every value.
    platform::foundation::checkSucceeded((entity.*flags[position].set)(values[position]), "a filter flag");
  }
}

/// Whether a block with `chosen` of `options` options narrows a list: neither none nor all.
inline bool isPartlyChosen(std::size_t chosen, std::size_t options) {
  return chosen != 0 && chosen != options;
}

} // namespace velmora
