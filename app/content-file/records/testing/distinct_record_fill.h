#pragma once

// The filler's record case, for the file that instantiates it (distinct_records.cpp).

#include "app/content-file/records/testing/distinct_record.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace velmora::record::testing {

template <class T>
void DistinctRecordFiller::fillRecord(T& record) {
  if (metBefore<T>()) return;
  met_.insert(typeid(T));
  constexpr auto keys = Schema<T>::keys();
  std::array<std::ptrdiff_t, keys.size> offsets{};
  const auto* base = reinterpret_cast<const char*>(&record);
  keys.apply([&](const auto&... key) {
    std::size_t index = 0;
    ((offsets[index++] = reinterpret_cast<const char*>(&(record.*key.member)) - base), ...);
  });
  if (!std::is_sorted(offsets.begin(), offsets.end())) outOfOrder_.insert(typeid(T).name());
  const std::vector<std::size_t> declared = declarationOrder(offsets);
  for (const std::size_t member : declared)
    keys.apply([&](const auto&... key) {
      std::size_t index = 0;
      ((index++ == member ? fill(record.*key.member) : void()), ...);
    });
}

} // namespace velmora::record::testing
