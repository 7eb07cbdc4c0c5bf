/*
 * Turns a list of abilities into a record of optional flags and back, leaving the matching of
 * flags to cases to the shared record helpers.
 */
#include "app/content-file/records/dnd_import_stats.h"

#include "app/content-file/records/flag_set.h"

namespace velmora {

std::vector<quorin::DnDStats> DnDImportStats::toStats() const {
  return record::setCases<quorin::DnDStats>(*this);
}

std::optional<DnDImportStats>
DnDImportStats::fromStats(const std::optional<std::vector<quorin::DnDStats>>& stats) {
  // The missing list is tested first because `stats->empty()` may only run on a present one.
  if (!stats || stats->empty()) return std::nullopt;
  return record::recordOfCases<DnDImportStats>(*stats);
}

DnDImportStats DnDImportStats::fromFlags(const std::array<bool, 6>& flags) {
  return record::recordOfFlags<DnDImportStats>(flags);
}

} // namespace velmora
