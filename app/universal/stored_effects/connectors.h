#pragma once

// Connectors: the by-name references from a stored effect to other content. The store does not
// link an effect to the content itself; a connector keeps the content's kind, display name and
// whether it is home-made, and readers resolve the name again.

#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/forward.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/spells/uvl_spell.h"

#include <memory>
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

/// One connector per race ("race") and per subrace ("subrace"), built-in or home-made, named by
/// display name ("error" when the wrapper holds nothing), in order.
std::pair<std::vector<VLCDConnector*>, std::vector<VLCDConnector*>>
makeRaceAndSubraceConnectors(const std::vector<std::shared_ptr<UVLRace>>& races,
                             const std::vector<std::shared_ptr<UVLSubrace>>& subraces);

/// The connectors that carry the feature's display name (exactly, any type) and sit in a variant
/// group, in fetch order. A failed fetch writes its console line and gives none.
std::vector<VLCDConnector*> getVariantConnectorsFor(const UVLFeatureContainer& feature);

/// The payload of the equipment's own kind is there and home-made.
bool isHomeMadeEquipment(const UVLEquipment& equipment);

} // namespace velmora
