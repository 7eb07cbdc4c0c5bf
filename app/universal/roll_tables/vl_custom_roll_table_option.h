#pragma once

// One result of a user roll table: the rolls that pick it, its text and the table rolled in turn.
// Shared by reference (std::shared_ptr).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

class VLCustomRollTable;

class VLCustomRollTableOption {
public:
  std::int64_t lower = 0;
  std::optional<std::int64_t> upper;
  std::string result;
  /// Null when no table is rolled in turn.
  std::shared_ptr<VLCustomRollTable> table;
};

} // namespace velmora
