#pragma once

// The name of a stored entity as the effect texts show it: the stored name, or a fixed text when
// the entity or its name is missing (a deleted entity answers no name).

#include <string>
#include <string_view>

namespace velmora {

template <class Entity>
std::string storedNameOr(const Entity* entity, std::string_view fallback) {
  if (entity == nullptr) return std::string(fallback);
  auto name = entity->name();
  return name ? std::move(*name) : std::string(fallback);
}

} // namespace velmora
