#include "framework/effects/vlse_protocol.h"

#include <map>

namespace quorin {

std::string levelSuffix(std::optional<std::int64_t> level) {
  if (!level) return {};
  return " @ level " + std::to_string(*level);
}

std::vector<VLSELevelGroup<VLSEProtocol>>
groupSpecialEffectsByLevel(const std::vector<std::shared_ptr<VLSEProtocol>>& effects) {
  // Keyed by level, so a long list of distinct levels stays quick; a map also leaves the groups
  // sorted by ascending level.
  std::map<std::int64_t, std::vector<std::shared_ptr<VLSEProtocol>>> byLevel;
  for (const auto& effect : effects) {
    const std::int64_t key = effect ? effect->level.value_or(0) : 0;
    byLevel[key].push_back(effect);
  }
  return {byLevel.begin(), byLevel.end()};
}

} // namespace quorin
