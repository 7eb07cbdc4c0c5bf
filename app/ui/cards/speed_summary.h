#pragma once

// The one-line movement summary of a race or subrace card.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// "SPD 30 ft., SWIM 30 ft." from the speeds walk, climb, fly, hover, burrow and swim in that
/// order; a negative or missing speed gives no piece, no piece gives "".
std::string speedSummary(const std::vector<std::int64_t>& speeds);

} // namespace velmora
