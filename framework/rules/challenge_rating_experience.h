#pragma once

// The experience a monster is worth by its challenge rating, as the rules' table gives it.

#include <cstdint>
#include <optional>

namespace quorin {

/// The table's experience for challenge 0, 1/8, 1/4, 1/2 and each whole challenge from 1 to 30;
/// none for any other value.
std::optional<std::int64_t> experienceForChallengeRating(double challengeRating);

} // namespace quorin
