#pragma once

// How two rival effects meet by level: most effect classes refuse a second effect of the same sort
// when either has no level (it then applies at every level) or when both apply at the same level.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

enum class LevelClash : std::uint8_t {
  /// Both levels set and different: the two never meet.
  none,
  /// At least one of the two has no level.
  withoutLevel,
  /// Both levels set and equal.
  atSameLevel,
};

LevelClash levelClash(std::optional<std::int64_t> level, std::optional<std::int64_t> otherLevel);

/// The refusal for a clash: `withoutLevel` or `atSameLevel` as the clash says, none when there is
/// no clash.
std::optional<std::string> clashMessage(LevelClash clash, std::string_view withoutLevel,
                                        std::string_view atSameLevel);

} // namespace quorin
