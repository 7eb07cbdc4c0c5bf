#pragma once

// A set of abilities in a content file: one flag per ability, only true counting.

#include "app/content-codec/value.h"
#include "framework/rules/dnd_stats.h"

#include <array>
#include <optional>
#include <vector>

namespace velmora {

struct DnDImportStats {
  std::optional<bool> strength{};
  std::optional<bool> dexterity{};
  std::optional<bool> constitution{};
  std::optional<bool> intelligence{};
  std::optional<bool> wisdom{};
  std::optional<bool> charisma{};

  /// The set abilities, strength first.
  std::vector<quorin::DnDStats> toStats() const;
  /// None for no list or an empty one; otherwise the listed abilities set (any sets nothing).
  static std::optional<DnDImportStats> fromStats(const std::optional<std::vector<quorin::DnDStats>>& stats);
  /// One value per ability in key order; false leaves the flag out.
  static DnDImportStats fromFlags(const std::array<bool, 6>& flags);

  friend bool operator==(const DnDImportStats&, const DnDImportStats&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportStats> {
  static constexpr auto keys() {
    using R = DnDImportStats;
    return record::Keys{key("strength", &R::strength),
                        key("dexterity", &R::dexterity),
                        key("constitution", &R::constitution),
                        key("intelligence", &R::intelligence),
                        key("wisdom", &R::wisdom),
                        key("charisma", &R::charisma)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportStats>;
extern template bool velmora::record::equal(const velmora::DnDImportStats&, const velmora::DnDImportStats&);
