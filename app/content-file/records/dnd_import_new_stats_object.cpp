/*
 * Fits the doubles to one of two shapes, six values by ability or one per listed ability, without
 * changing the record. A length that fits neither shape is logged and gives none.
 */
#include "app/content-file/records/dnd_import_new_stats_object.h"

#include "framework/rules/dnd_stats.h"
#include "platform/foundation/log.h"

#include <algorithm>

namespace velmora {

namespace {

// Must equal the number of cases in allCases(), because abilityIndex results index vectors of this
// length.
constexpr std::size_t abilityCount = 6;

std::size_t abilityIndex(quorin::DnDStats ability) {
  const auto all = quorin::DnDStats::allCases();
  return static_cast<std::size_t>(std::find(all.begin(), all.end(), ability) - all.begin());
}

} // namespace

std::optional<std::vector<double>> DnDImportNewStatsObject::multipliersByAbility() const {
  if (!doubles) return std::nullopt;
  // Tested before the listed abilities, so six doubles pass whatever their number is.
  if (doubles->size() == abilityCount) return doubles;
  const auto listed = stats.toStats();
  if (listed.size() != doubles->size()) {
    platform::foundation::log("DnDImportNewStatsObject long doubles/stat array mismatch length");
    return std::nullopt;
  }
  // With strength and charisma listed and doubles {2, 0.5}, the result is {2, 0, 0, 0, 0, 0.5}.
  std::vector<double> byAbility(abilityCount, 0);
  for (std::size_t position = 0; position < listed.size(); ++position)
    byAbility[abilityIndex(listed[position])] = (*doubles)[position];
  return byAbility;
}

std::optional<std::vector<double>> DnDImportNewStatsObject::multipliersForListedAbilities() const {
  if (!doubles) return std::nullopt;
  const auto listed = stats.toStats();
  if (listed.size() == doubles->size()) return doubles;
  // With the same two listed and six doubles, positions 0 and 5 are picked.
  if (listed.size() < abilityCount && doubles->size() == abilityCount) {
    std::vector<double> picked;
    for (quorin::DnDStats ability : listed)
      picked.push_back((*doubles)[abilityIndex(ability)]);
    return picked;
  }
  platform::foundation::log("DnDImportNewStatsObject short doubles/stat array mismatch length");
  return std::nullopt;
}

} // namespace velmora
