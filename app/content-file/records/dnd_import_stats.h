#pragma once

// A set of abilities in a content file: one flag per ability; only true counts.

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
