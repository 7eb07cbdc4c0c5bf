/*
 * Sorts two optional levels into a clash and picks the refusal that belongs to it; callers chain
 * the two functions and treat an empty result as acceptance.
 */
#include "framework/effects/level_clash.h"

#include "platform/foundation/assert.h"

namespace quorin {

LevelClash levelClash(std::optional<std::int64_t> level, std::optional<std::int64_t> otherLevel) {
  // Has to precede the dereferences below; 3 beside an absent level already counts as a clash.
  if (!level || !otherLevel) return LevelClash::withoutLevel;
  return *level == *otherLevel ? LevelClash::atSameLevel : LevelClash::none;
}

std::optional<std::string> clashMessage(LevelClash clash, std::string_view withoutLevel,
                                        std::string_view atSameLevel) {
  switch (clash) {
  case LevelClash::none:
    return std::nullopt;
  case LevelClash::withoutLevel:
    return std::string(withoutLevel);
  case LevelClash::atSameLevel:
    return std::string(atSameLevel);
  }
  platform::foundation::unreachable("a level clash without a message");
}

} // namespace quorin
