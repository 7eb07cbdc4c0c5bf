#pragma once

// The ability and skill flag records that effect records, race choices and exports share: building
// them from lists of abilities or skills, and reading them back as lists.

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"

#include <optional>
#include <vector>

namespace velmora {

struct StatSelections {
  /// The flagged abilities, strength to charisma.
  std::vector<quorin::DnDStats> stats;
  /// Six entries by ability position, 0 for an unflagged ability; only when asked for.
  std::optional<std::vector<std::int64_t>> ints;
  std::optional<std::vector<double>> doubles;
};

struct SkillSelections {
  /// The flagged skills in skill order; none without a record.
  std::optional<std::vector<quorin::DnDSkills>> skills;
  /// Eighteen entries by skill position, 0 for an unflagged skill; only when asked for.
  std::optional<std::vector<std::int64_t>> ints;
  std::optional<std::vector<double>> doubles;
};

StatSelections getStatSelectionsFrom(const VLCDStatObject* statObject, bool includeInts, bool includeDoubles);
SkillSelections getSkillSelectionsFrom(const VLCDSkillObject* skillObject, bool includeInts,
                                       bool includeDoubles);

/// The multipliers of the flagged abilities, in their order: the entries of `doubles` at their
/// positions; empty without decimals.
std::vector<double> multipliersOfSelectedStats(const StatSelections& selections);

/// A new record on the view context flagging `stats` (`any` skipped). With exactly six multipliers each
/// ability takes the one at its own position; otherwise the one at its position in `stats`, when there is
/// one.
VLCDStatObject* makeStatObject(const std::vector<quorin::DnDStats>& stats,
                               const std::optional<std::vector<double>>& multipliers);
/// A new record flagging `skills` (`any` skipped); numbers keep their defaults.
VLCDSkillObject* makeSkillObject(const std::vector<quorin::DnDSkills>& skills);

} // namespace velmora
