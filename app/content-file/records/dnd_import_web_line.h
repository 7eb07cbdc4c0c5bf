#pragma once

// A relationship line of a character web in a content file.

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportWebLine {
  /// Unique within the line's web; tokens name their lines by it.
  std::int64_t index = 0;
  std::string note{};
  /// "Friend", "Neutral", "Enemy" or any typed text.
  std::string type{};
  /// Absent: the default colour of a new line.
  std::optional<std::int64_t> colorIndex{};

  friend bool operator==(const DnDImportWebLine&, const DnDImportWebLine&) = default;
};

} // namespace velmora
