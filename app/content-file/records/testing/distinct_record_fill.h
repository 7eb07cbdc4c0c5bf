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
  constexpr std::size_t count = decltype(keysOf<T>)::size;
  // Each member beside the filler of its kind of value, which every record holding that kind
  // shares: a fill written out for each key of each record was most of what this file cost.
  std::array<void*, count> members{};
  std::array<MemberFill, count> fills{};
  std::size_t index = 0;
  forEachKey<T>([&](const auto& key) {
    members[index] = &(record.*key.member);
    fills[index++] = &DistinctRecordFiller::fillMember<std::remove_cvref_t<decltype(record.*key.member)>>;
  });
  std::array<std::ptrdiff_t, count> offsets{};
  const auto* base = reinterpret_cast<const char*>(&record);
  for (index = 0; index < count; ++index)
    offsets[index] = static_cast<const char*>(members[index]) - base;
  if (!std::is_sorted(offsets.begin(), offsets.end())) outOfOrder_.insert(typeid(T).name());
  for (const std::size_t member : declarationOrder(offsets))
    (this->*fills[member])(members[member]);
}

} // namespace velmora::record::testing
