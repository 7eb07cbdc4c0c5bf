#pragma once

// The expected content of each background that the developer self-test checks, found by the
// background's name (lower-cased and trimmed), and the comparison of a background's summary with it.

#include "app/universal/content_kind/content_summary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct BackgroundTestCase {
  std::string displayName;
  /// (level, name) of each feature, by level then name.
  std::vector<std::pair<std::int64_t, std::string>> features;
  std::int64_t spellOptionsCount = 0;
  std::int64_t specialEffectOptionsCount = 0;
  std::int64_t expandedSpellsCount = 0;
  /// Copper, silver, electrum, gold, platinum.
  std::vector<std::int64_t> coins;
  std::vector<std::string> startingEquipment;

  /// The case whose name matches, or none.
  static std::optional<BackgroundTestCase> named(const std::string& name);

  /// (true, "✅ <name> Pass") when the summary holds what the case expects; otherwise false and
  /// "❌ <name> Errors", CR LF and one line per difference.
  std::pair<bool, std::string> compare(const ContentSummary& summary) const;
  /// One line per difference of the equipment lines, compared in sorted order.
  std::vector<std::string> equipmentMismatches(std::vector<std::string> actual) const;
  /// A line when any kind of coin differs (15 gold is not 15 silver), and a warning when coins
  /// are expected and `actual` has none; no coins pass when none are expected.
  std::vector<std::string> coinMismatches(const std::vector<std::int64_t>& actual) const;
};

} // namespace velmora
