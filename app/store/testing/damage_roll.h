#pragma once

// The damage rolls that tests of stored monsters, equipment and spells hand in.

#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_damage_types.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora::testing {

/// `num` dice of `type` faces of one damage type.
std::shared_ptr<quorin::VLDiceRoll> damageRoll(std::int64_t num, std::int64_t type,
                                               quorin::DnDDamageTypes::Case damageType,
                                               std::optional<std::int64_t> base = std::nullopt,
                                               std::optional<std::int64_t> standardDamage = std::nullopt);

} // namespace velmora::testing
