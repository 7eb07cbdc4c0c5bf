#pragma once

// The parts that race and subrace records share and convert the same way: ability-score choices,
// speeds, fixed bonuses and name lists.

#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/content-file/records/dnd_import_movement.h"
#include "app/writers/race_writers.h"
#include "framework/effects/vlse_ability_score.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One record per choice: its kind, level, points (`i1`), number of abilities (`i2`) and abilities.
std::optional<std::vector<DnDImportEffectsObject>>
abilityScoreSelectionRecords(const std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>& selections);
/// Each record becomes a choice of `i1` points (0 when absent) among the flagged abilities, for
/// `i2` abilities (0 when absent).
std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>
abilityScoreSelections(const std::optional<std::vector<DnDImportEffectsObject>>& records);

/// Speed, climb, fly, hover, burrow, swim.
DnDImportMovement movementRecord(const std::vector<std::int64_t>& values);
/// -1 (no speed) for each of the six when there is no record.
RaceSpeeds speeds(const std::optional<DnDImportMovement>& movement);

/// Exactly six bonuses, strength to charisma; any other count is refused naming `freePoints`.
platform::foundation::Expected<AbilityBonuses> abilityBonuses(const std::vector<std::int64_t>& freePoints);

/// The names of a "#####"-joined text: a text without the separator is one name, a blank one none.
std::vector<std::string> splitNames(const std::optional<std::string>& joined);

} // namespace velmora
