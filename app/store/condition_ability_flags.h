#pragma once

// The stored flag records of conditions (`VLCDConditions`, one truth value per condition) and of
// abilities (`VLCDStats`' `hasStr` … `hasChr`), made from lists of rules values and read back into
// them. Making and updating change the view context without saving; the caller attaches and saves.

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_stats.h"

#include <vector>

namespace velmora {

/// A new record with the flag of each listed condition set and the others cleared.
VLCDConditions& createCDConditions(const std::vector<quorin::DnDConditions>& conditions);
/// The conditions whose flag is set, in the tracker's order (asleep, blinded, … unconscious first,
/// then stunned back to deafened, exhaustion, ablaze, diseased, madness, stressed); none for none.
std::vector<quorin::DnDConditions> getConditionsFrom(const VLCDConditions* record);

/// A new record with the flag of each listed ability set; `any` sets nothing.
VLCDStats& createCDStats(const std::vector<quorin::DnDStats>& stats);
/// Sets each ability's flag to whether it is listed; nothing for no record.
void updateCDStats(VLCDStats* record, const std::vector<quorin::DnDStats>& stats);
/// The abilities whose flag is set, strength to charisma; none for no record.
std::vector<quorin::DnDStats> getStatsFrom(const VLCDStats* record);

} // namespace velmora
