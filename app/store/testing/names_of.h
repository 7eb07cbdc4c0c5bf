#pragma once

// The names of a list of content, in its order, for tests that compare lists by name.

#include <string>
#include <vector>

namespace velmora::testing {

/// Each item's `name()`, whether the list holds the items or pointers to them, or each record's
/// `name` field.
template <class List>
std::vector<std::string> namesOf(const List& items) {
  std::vector<std::string> names;
  for (const auto& item : items) {
    if constexpr (requires { item->name(); })
      names.push_back(item->name());
    else if constexpr (requires { item.name(); })
      names.push_back(item.name());
    else
      names.push_back(item.name);
  }
  return names;
}

} // namespace velmora::testing
