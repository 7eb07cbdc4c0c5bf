#pragma once

// Imported home-made content replaces the stored item of the same name, names compared trimmed and
// ignoring case.

#include "framework/support/match_rule.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The first entity whose stored name, prepared under the trimmed rule, is `key`; null when none is.
template <class Entity>
Entity* storedNamedByKey(const std::vector<Entity*>& entities, std::string_view key) {
  for (Entity* entity : entities)
    if (quorin::preparedForMatch(entity->name().value_or(""), quorin::MatchRule::trimmed) == key)
      return entity;
  return nullptr;
}

/// The first entity whose stored name matches `name`; null when none does.
template <class Entity>
Entity* storedNamed(const std::vector<Entity*>& entities, std::string_view name) {
  return storedNamedByKey(entities, quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
}

} // namespace velmora
