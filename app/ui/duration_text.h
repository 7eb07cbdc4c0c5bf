#pragma once

// The elapsed time of a combat as the stopwatch shows it.

#include <cstdint>
#include <string>

namespace velmora {

/// "59s" below a minute, else whole minutes and the rest: "1m 15s", "60m 0s" (never hours).
std::string durationText(std::int64_t seconds);

} // namespace velmora
