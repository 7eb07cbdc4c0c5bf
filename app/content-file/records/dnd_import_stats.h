#pragma once

// A set of abilities in a content file: one flag per ability; only true counts.

#include "app/content-file/codec/value.h"
#include "framework/rules/dnd_stats.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportStats {
  std::optional<bool> strength;
  std::optional<bool> dexterity;
  std::optional<bool> constitution;
  std::optional<bool> intelligence;
  std::optional<bool> wisdom;
  std::optional<bool> charisma;

  /// The abilities whose flag is true, strength to charisma.
  std::vector<quorin::DnDStats> toStats() const;
  static std::optional<DnDImportStats> fromStats(const std::vector<quorin::DnDStats>& stats);

  friend bool operator==(const DnDImportStats&, const DnDImportStats&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportStats> {
  static constexpr auto keys() {
    using R = velmora::DnDImportStats;
    return std::tuple{record::key("strength", &R::strength),
                      record::key("dexterity", &R::dexterity),
                      record::key("constitution", &R::constitution),
                      record::key("intelligence", &R::intelligence),
                      record::key("wisdom", &R::wisdom),
                      record::key("charisma", &R::charisma)};
  }
};
