#include "app/content-file/records/dnd_import_stats.h"

namespace velmora {

namespace {

struct StatFlag {
  quorin::DnDStats::Case stat;
  std::optional<bool> DnDImportStats::*flag;
};

constexpr StatFlag statFlags[] = {
    {quorin::DnDStats::strength, &DnDImportStats::strength},
    {quorin::DnDStats::dexterity, &DnDImportStats::dexterity},
    {quorin::DnDStats::constitution, &DnDImportStats::constitution},
    {quorin::DnDStats::intelligence, &DnDImportStats::intelligence},
    {quorin::DnDStats::wisdom, &DnDImportStats::wisdom},
    {quorin::DnDStats::charisma, &DnDImportStats::charisma},
};

} // namespace

std::vector<quorin::DnDStats> DnDImportStats::toStats() const {
  std::vector<quorin::DnDStats> stats;
  for (const StatFlag& entry : statFlags)
    if ((this->*entry.flag).value_or(false)) stats.emplace_back(entry.stat);
  return stats;
}

std::optional<DnDImportStats> DnDImportStats::fromStats(const std::vector<quorin::DnDStats>& stats) {
  if (stats.empty()) return std::nullopt;
  DnDImportStats record;
  for (const StatFlag& entry : statFlags)
    for (auto s : stats)
      if (s.value() == entry.stat) record.*entry.flag = true;
  return record;
}

} // namespace velmora
