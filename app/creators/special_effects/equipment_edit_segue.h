#pragma once

// Which creator an equipment card of the special-effect creator opens with "Edit": home-made
// weapons, armor and tools have one here; built-in equipment has nothing to edit, and a magic
// item's creator is not one this creator opens, so neither card offers "Edit".

#include "app/ui/dnd_segue.h"
#include "app/universal/equipment/uvl_equipment.h"

#include <optional>

namespace velmora {

std::optional<DnDSegue> equipmentEditSegue(const UVLEquipment& equipment);

} // namespace velmora
