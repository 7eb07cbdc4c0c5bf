/*
 * Formats seconds by integer division and remainder, so 75 becomes 1m 15s.
 */
#include "app/ui/duration_text.h"

namespace velmora {

std::string durationText(std::int64_t seconds) {
  if (seconds < 60) return std::to_string(seconds) + "s";
  return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}

} // namespace velmora
