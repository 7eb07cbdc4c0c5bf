#pragma once

// The damage list of an equipment creator: the dice picker for one roll of it, opened over the
// creator's navigation.

#include "framework/models/vl_dice_roll.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class ViewController;
}

namespace velmora {

/// Starts from the roll at `index` of `rolls` (none, or a missing roll: a new one of no damage
/// type). The chosen roll replaces it, or joins the end, on a later turn while `creator` lives,
/// which owns `rolls`; then `changed` runs. Cancelling changes nothing.
void editCreatorDamageRoll(platform::ui::ViewController& creator,
                           std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls,
                           std::optional<std::size_t> index, std::function<void()> changed);

} // namespace velmora
