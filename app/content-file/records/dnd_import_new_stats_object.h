#pragma once

// The abilities a special effect concerns, with the values that go with them.

#include "app/content-file/codec/value.h"
#include "app/content-file/records/dnd_import_stats.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

struct DnDImportNewStatsObject {
  DnDImportStats stats;
  std::optional<std::vector<std::int64_t>> integers;
  /// One per listed ability, or six (strength to charisma).
  std::optional<std::vector<double>> doubles;

  friend bool operator==(const DnDImportNewStatsObject&, const DnDImportNewStatsObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportNewStatsObject> {
  static constexpr auto keys() {
    using R = velmora::DnDImportNewStatsObject;
    return std::tuple{record::key("stats", &R::stats), record::key("integers", &R::integers),
                      record::key("doubles", &R::doubles)};
  }
};
