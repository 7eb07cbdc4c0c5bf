#pragma once

// Connectors: the by-name references from a stored effect to other content. The store does not
// link an effect to the content itself; a connector keeps the content's kind, display name and
// whether it is home-made, and readers resolve the name again.

#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/data/races/dnd_races.h"
#include "framework/data/races/dnd_subraces.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// A new connector on the view context; saved with the effect that lists it.
VLCDConnector* makeConnector(const std::string& type, const std::string& name, bool isCustom);

/// Connectors that name content by its display name ("equipment", "language", "spell", "class");
/// content that cannot be named still gets one, under the wrapper's "error" name.
VLCDConnector* makeConnector(const UVLEquipment& equipment);
VLCDConnector* makeConnector(const UVLLanguage& language);
VLCDConnector* makeConnector(const UVLSpell& spell);
VLCDConnector* makeConnector(const UVLClass& uvlClass);

/// One connector per race ("race") and per subrace ("subrace"), named by display name, in order.
std::pair<std::vector<VLCDConnector*>, std::vector<VLCDConnector*>>
makeRaceAndSubraceConnectors(const std::vector<quorin::DnDRaces>& races,
                             const std::vector<quorin::DnDSubraces>& subraces);

/// The built-in race a connector names; none without a connector, for home-made content or for a
/// name that matches no race.
std::optional<quorin::DnDRaces> race(const VLCDConnector* connector);
std::optional<quorin::DnDSubraces> subrace(const VLCDConnector* connector);

} // namespace velmora
