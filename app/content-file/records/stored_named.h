#pragma once

// Imported home-made content replaces the stored item of the same name, names compared trimmed and
// ignoring case.

#include "framework/support/match_rule.h"

#include <string_view>
#include <vector>

namespace velmora {

/// The first entity whose stored name matches `name`; null when none does.
template <class Entity>
Entity* storedNamed(const std::vector<Entity*>& entities, std::string_view name) {
  for (Entity* entity : entities)
    if (quorin::matchesKey(entity->name().value_or(""), name, quorin::MatchRule::trimmed)) return entity;
  return nullptr;
}

} // namespace velmora
