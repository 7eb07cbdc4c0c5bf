#pragma once

// Prerequisites of home-made features in generic effect records: the kind in `type`, the level in
// `level`, a required character level in `i1`, and the races and subraces as connectors.

#include "app/store/velmora_model.h"
#include "framework/effects/vlse_prerequisite.h"

#include <memory>

namespace velmora {

/// Null for a kind other than unarmored, unarmoredBesidesShield, unarmed, raceSubrace and level,
/// and for a race prerequisite without races and subraces.
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEPrerequisite& prerequisite);

/// Null without a record and for a kind the list does not hold. Races and subraces that no longer
/// resolve are left out; a level requirement below 1 reads as 1.
std::shared_ptr<quorin::VLSEPrerequisite> prerequisite(const CustomPNSpecialEffectObject* record);

} // namespace velmora
