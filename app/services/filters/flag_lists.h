#pragma once

// Turning a picker's per-row on/off states into its answer.

#include "platform/foundation/log.h"

#include <optional>
#include <vector>

namespace velmora {

/// The items whose flag at the same position is on, in order; none (and a console line) when the
/// two lists differ in length.
template <class Item>
std::optional<std::vector<Item>> mapBools(const std::vector<bool>& flags, const std::vector<Item>& items) {
  if (flags.size() != items.size()) {
    platform::foundation::log("mapBools Array");
    return std::nullopt;
  }
  std::vector<Item> chosen;
  for (std::size_t position = 0; position < items.size(); ++position) {
    if (flags[position]) chosen.push_back(items[position]);
  }
  return chosen;
}

/// The same states, each present, as the search alert takes them.
inline std::vector<std::optional<bool>> optionals(const std::vector<bool>& flags) {
  return {flags.begin(), flags.end()};
}

} // namespace velmora
