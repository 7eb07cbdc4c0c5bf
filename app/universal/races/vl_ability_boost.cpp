/*
 * Turns a distribute-points effect into a bonus, checks that enough abilities exist for it, and
 * words it for the player. The check and the wording both ask isLimited, so an empty list and a
 * full one behave alike. Neither the constructor nor readableText calls isValid, so callers must
 * ask for it themselves.
 */
#include "app/universal/races/vl_ability_boost.h"

#include "framework/effects/vlse_ability_score.h"
#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

using quorin::DnDStats;

VLAbilityBoost::VLAbilityBoost(std::int64_t points, std::int64_t numberUniqueStats,
                               std::vector<DnDStats> stats)
    : points(points), numberUniqueStats(numberUniqueStats), stats(std::move(stats)) {}

std::shared_ptr<VLAbilityBoost>
VLAbilityBoost::fromAbilityScore(const quorin::VLSEAbilityScore& abilityScore) {
  if (abilityScore.type.rawValue() != "distributePoints") return nullptr;
  if (!abilityScore.i1 || *abilityScore.i1 == 0) return nullptr;
  // An i2 of 0 is kept, because value_or replaces only an absent value.
  return std::make_shared<VLAbilityBoost>(*abilityScore.i1, abilityScore.i2.value_or(1), abilityScore.stats);
}

bool VLAbilityBoost::isLimited() const {
  return !stats.empty() && stats.size() != DnDStats::constants::all().size();
}

bool VLAbilityBoost::isValid() const {
  if (points < 1) return false;
  // A free spread asks for no distinct abilities, so the list does not matter.
  if (numberUniqueStats == 0) return true;
  // Without a limit there are six candidates: asking for 6 passes, 7 fails.
  const auto candidates =
      static_cast<std::int64_t>(isLimited() ? stats.size() : DnDStats::constants::all().size());
  return candidates >= numberUniqueStats;
}

std::string VLAbilityBoost::readableText() const {
  if (points == 0) return "ERR - No bonus!";
  std::vector<std::string> names;
  for (DnDStats stat : stats)
    names.push_back(stat.short_());
  const std::string signedPoints = quorin::signedText(points);
  const std::string count = std::to_string(numberUniqueStats);
  const std::string pointWord = points == 1 ? " point" : " points";
  const std::int64_t unique = numberUniqueStats;
  if (isLimited()) {
    // Comes before the rule for 1, so one ability from a list of one reads "+2 to STR", not as a
    // choice.
    if (unique != 0 && unique == static_cast<std::int64_t>(names.size()))
      return signedPoints + " to " + quorin::joinedWithCommas(names);
    if (unique == 1) return signedPoints + " to " + quorin::listed(names, "or");
    if (unique != 0)
      return signedPoints + " to " + count + " unique stats from " + quorin::joinedWithCommas(names);
    // Here unique is 0, and a sole candidate takes all the points.
    if (names.size() == 1) return signedPoints + " " + names.front();
    return "Distribute " + std::to_string(points) + pointWord + " among " + quorin::joinedWithCommas(names);
  }
  if (unique == 1) return signedPoints + " to any stat";
  if (unique == 6) return signedPoints + " to all stats";
  if (unique != 0) return signedPoints + " to " + count + " unique ability scores";
  return "Distribute " + std::to_string(points) + pointWord + " among any stat";
}

} // namespace velmora
