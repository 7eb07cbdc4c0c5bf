#pragma once

// The abilities a special effect concerns, with the values that go with them.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_stats.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

struct DnDImportNewStatsObject {
  DnDImportStats stats{};
  std::optional<std::vector<std::int64_t>> integers{};
  /// One per listed ability, or six (strength to charisma).
  std::optional<std::vector<double>> doubles{};

  /// Six values, strength to charisma: the doubles as they are when there are six, else each placed
  /// at the index of the listed ability it goes with. None without doubles or when their count
  /// matches neither.
  std::optional<std::vector<double>> multipliersByAbility() const;
  /// One value per listed ability: the doubles as they are when their count matches, else picked
  /// from six by the listed abilities' indexes. None without doubles or when neither fits.
  std::optional<std::vector<double>> multipliersForListedAbilities() const;

  friend bool operator==(const DnDImportNewStatsObject&, const DnDImportNewStatsObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportNewStatsObject> {
  static constexpr auto keys() {
    using R = velmora::DnDImportNewStatsObject;
    return record::Keys{record::key("stats", &R::stats), record::key("integers", &R::integers),
                        record::key("doubles", &R::doubles)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportNewStatsObject>;
extern template bool velmora::record::equal(const velmora::DnDImportNewStatsObject&,
                                            const velmora::DnDImportNewStatsObject&);
