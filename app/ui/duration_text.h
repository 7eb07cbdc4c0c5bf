#pragma once

// Small texts that several screens show the same way: a creature's movement in one line and the
// elapsed time of a combat.

#include <cstdint>
#include <string>

namespace velmora {

/// "SPD 30 ft., SWIM 30 ft.": every speed of 0 or more in the order walk, climb, fly, hover,
/// burrow, swim; a negative speed means none. Empty when there is none.
std::string speedSummary(std::int64_t walk, std::int64_t climb, std::int64_t fly, std::int64_t hover,
                         std::int64_t burrow, std::int64_t swim);

/// "59s" below a minute, else whole minutes and the rest: "1m 15s", "60m 0s" (never hours).
std::string durationText(std::int64_t seconds);

} // namespace velmora
