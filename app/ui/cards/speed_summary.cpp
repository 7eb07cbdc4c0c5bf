/*
 * Pairs each speed with the label at the same index and skips negatives: {30, -1, 0} gives "SPD 30
 * ft., FLY 0 ft.".
 */
#include "app/ui/cards/speed_summary.h"

#include "framework/support/text_helpers.h"

#include <array>

namespace velmora {

std::string speedSummary(const std::vector<std::int64_t>& speeds) {
  static constexpr std::array<const char*, 6> kLabels{"SPD", "CLI", "FLY", "HOV", "BUR", "SWIM"};
  std::vector<std::string> pieces;
  // Speeds past the sixth have no label and are ignored.
  for (std::size_t index = 0; index < kLabels.size() && index < speeds.size(); ++index)
    if (speeds[index] >= 0)
      pieces.push_back(std::string(kLabels[index]) + " " + std::to_string(speeds[index]) + " ft.");
  return quorin::joinedText(pieces, ", ");
}

} // namespace velmora
