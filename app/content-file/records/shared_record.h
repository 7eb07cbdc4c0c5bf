#pragma once

// Records hold optional and recursive nested records by shared pointer; two records are equal when
// their nested records are equal, not when they share them.

#include <memory>

namespace velmora {

/// True when both are null or both hold equal records.
template <class Record>
bool sameRecord(const std::shared_ptr<Record>& lhs, const std::shared_ptr<Record>& rhs) {
  if (!lhs || !rhs) return !lhs && !rhs;
  return *lhs == *rhs;
}

} // namespace velmora
