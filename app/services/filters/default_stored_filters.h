#pragma once

// The default stored filter of each kind: inserted new into the view context with every block it
// needs and linked to its manager, not saved (the caller saves once). Flags not named keep the
// store's initial value, which restricts nothing.

#include "app/store/velmora_model.h"

#include <vector>

namespace velmora {

/// New `sources`, `alphabetical` sorting ascending.
VLCDFilterCompendium* insertDefaultCompendiumFilter(VLCDFilterManager& manager);
/// New `sources`, `alphabetical` and `spellLevels` sorting ascending, `schools`, `spellDamage`, and
/// `spellcasters` holding the given records.
VLCDFilterSpells* insertDefaultSpellFilter(VLCDFilterManager& manager,
                                           const std::vector<VLCDFilterSpellcasters*>& spellcasters);
/// New `sources`, `alphabetical` and `challengeRating` sorting ascending, `size`, `alignment`, `race`.
VLCDFilterMonsters* insertDefaultMonsterFilter(VLCDFilterManager& manager);
/// New `sources`, `alphabetical` and `levels` sorting ascending, `type`.
VLCDFilterFeatures* insertDefaultFeatureFilter(VLCDFilterManager& manager);
/// New `sources`, `alphabetical` sorting ascending, `rarity`; weapons, items, armour and magic
/// items chosen.
VLCDFilterEquipment* insertDefaultEquipmentFilter(VLCDFilterManager& manager);

} // namespace velmora
