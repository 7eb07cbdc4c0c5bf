#pragma once

// A class's weapon proficiencies as the content file carries them: one effect record with a flag
// per weapon group and the equipment by name.

#include "app/content-file/records/dnd_import_effects_object.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"

#include <memory>

namespace velmora {

/// Kind, level, one flag per weapon group in `b1` to `b5` and the equipment (listed even when
/// empty). Armor categories travel elsewhere.
DnDImportEffectsObject weaponProficiencyRecord(const VLSEEquipmentProficiency& effect);
/// The weapon proficiency such a record describes: its weapon groups and the equipment its
/// references name (trimmed, in any case) that exists here; a reference to nothing is dropped.
std::shared_ptr<VLSEEquipmentProficiency> importedWeaponProficiency(const DnDImportEffectsObject& record);

} // namespace velmora
