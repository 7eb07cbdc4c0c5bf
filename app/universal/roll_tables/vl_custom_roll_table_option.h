#pragma once

// One result of a user roll table: the rolls that pick it, its text and the table rolled in turn.
// Shared by reference (std::shared_ptr).

#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

class VLCustomRollTable;

class VLCustomRollTableOption {
public:
  std::int64_t lower = 0;
  std::optional<std::int64_t> upper;
  std::string result;
  /// Null when no table is rolled in turn.
  std::shared_ptr<VLCustomRollTable> table;

  VLCustomRollTableOption() = default;
  VLCustomRollTableOption(std::int64_t lower, std::optional<std::int64_t> upper, std::string result,
                          std::shared_ptr<VLCustomRollTable> table);
  virtual ~VLCustomRollTableOption() = default;

  /// The last roll the row holds: `upper`, or `lower` for a single roll.
  std::int64_t end() const { return upper.value_or(lower); }
  bool holds(std::int64_t roll) const;

  /// "4" or "1-3".
  virtual std::string rangeText() const;
  /// What a roll on this row gives before its markers are expanded; rolls the nested table.
  virtual std::string resultText(
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  /// The range ("1 - 3") and the result shown in lists; rolls nothing. With the nested table shown,
  /// the markers are stripped.
  virtual std::pair<std::string, std::string> displayText(bool showingSubtable) const;

  /// An independent copy, nested tables included, so that an edit can be dropped.
  std::shared_ptr<VLCustomRollTableOption> deepCopy() const;
};

} // namespace velmora
