#pragma once

// What a campaign character's numbers hold when the game master never entered them, one meaning
// for every writer and reader: an armour class, hit points or passive perception of -1 reads as
// none entered (and the card leaves it out), and an initiative bonus never entered is a bonus of 0.

#include <cstdint>
#include <optional>

namespace velmora {

inline constexpr std::int64_t kCharacterValueNotSet = -1;
inline constexpr std::int64_t kInitiativeNotSet = 0;

/// The stored armour class, hit points or passive perception; none when never entered.
constexpr std::optional<std::int64_t> enteredCharacterValue(std::int64_t stored) {
  return stored == kCharacterValueNotSet ? std::nullopt : std::optional<std::int64_t>(stored);
}

} // namespace velmora
