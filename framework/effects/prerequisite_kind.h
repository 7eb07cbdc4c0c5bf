#pragma once

// The kinds a prerequisite effect understands, as an enumeration of their own so that the
// prerequisite's switches name every one of them.

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/support/case_subset.h"

#include <array>
#include <optional>
#include <utility>

namespace quorin {

enum class PrerequisiteKind { raceSubrace, unarmored, unarmoredBesidesShield, unarmed, level };

/// The prerequisite kind of `type`; none for a kind no prerequisite has.
constexpr std::optional<PrerequisiteKind> prerequisiteKind(DnDSpecialEffectType type) {
  using Kind = DnDSpecialEffectType;
  constexpr std::array kinds{
      std::pair{Kind(Kind::raceSubrace), PrerequisiteKind::raceSubrace},
      std::pair{Kind(Kind::unarmored), PrerequisiteKind::unarmored},
      std::pair{Kind(Kind::unarmoredBesidesShield), PrerequisiteKind::unarmoredBesidesShield},
      std::pair{Kind(Kind::unarmed), PrerequisiteKind::unarmed},
      std::pair{Kind(Kind::level), PrerequisiteKind::level}};
  return caseWithin(type, kinds);
}

} // namespace quorin
