#pragma once

// What every rules enumeration does the same way with its cases.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorin {

/// Every case of `Enum` in declaration order, for an enumeration whose `Case` values run from 0 to
/// `count` - 1.
template <typename Enum>
std::vector<Enum> casesInDeclarationOrder(std::size_t count) {
  std::vector<Enum> cases;
  cases.reserve(count);
  for (std::size_t position = 0; position < count; ++position) {
    cases.push_back(Enum(static_cast<typename Enum::Case>(position)));
  }
  return cases;
}

/// The case whose raw value is exactly `raw` (case-sensitive, no trimming), or none.
template <typename Enum>
std::optional<Enum> caseWithRawValue(std::string_view raw) {
  for (const Enum& candidate : Enum::allCases()) {
    if (candidate.rawValue() == raw) return candidate;
  }
  return std::nullopt;
}

} // namespace quorin
