#include "app/ui/shared_texts.h"

#include <array>
#include <string_view>

namespace velmora {

std::string speedSummary(std::int64_t walk, std::int64_t climb, std::int64_t fly, std::int64_t hover,
                         std::int64_t burrow, std::int64_t swim) {
  const std::array<std::pair<std::string_view, std::int64_t>, 6> speeds{
      {{"SPD", walk}, {"CLI", climb}, {"FLY", fly}, {"HOV", hover}, {"BUR", burrow}, {"SWIM", swim}}};
  std::string summary;
  for (const auto& [label, feet] : speeds) {
    if (feet < 0) continue;
    if (!summary.empty()) summary += ", ";
    summary += std::string(label) + " " + std::to_string(feet) + " ft.";
  }
  return summary;
}

std::string durationText(std::int64_t seconds) {
  if (seconds < 60) return std::to_string(seconds) + "s";
  return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}

} // namespace velmora
