#pragma once

// Wrappers hold stored entities they do not own; one deleted meanwhile answers only empty values,
// so a wrapper treats it as missing and gives its fallback.

namespace velmora {

/// `entity` while it is still stored; null when it is null or deleted.
template <class Entity>
Entity* liveEntity(Entity* entity) {
  return entity != nullptr && !entity->isDeleted() ? entity : nullptr;
}

} // namespace velmora
