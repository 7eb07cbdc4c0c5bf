#pragma once

// What the developer content self-tests count of one class, subclass, race, subrace or background:
// its features, sub-items, spell table, spell options and special effects.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct ContentSummary {
  std::string name;
  std::int64_t featureCount = 0;
  /// (level, name) of every feature in feature order; the level is 0 for features of no level.
  std::vector<std::pair<std::int64_t, std::string>> features;
  /// Classes and races only: how many subclasses or subraces, and their names sorted.
  std::optional<std::int64_t> subCount;
  std::optional<std::vector<std::string>> subNames;
  bool hasSpellTable = false;
  /// Spell-list effects over all features.
  std::int64_t spellOptionsCount = 0;
  /// Only with a custom spell list: how many spells it holds, and their names.
  std::optional<std::int64_t> customSpellListCount;
  std::optional<std::vector<std::string>> customSpellListNames;
  /// Stored special effects over all features.
  std::int64_t specialEffectOptionsCount = 0;
  std::int64_t expandedSpellsCount = 0;

  friend bool operator==(const ContentSummary&, const ContentSummary&) = default;
};

} // namespace velmora
