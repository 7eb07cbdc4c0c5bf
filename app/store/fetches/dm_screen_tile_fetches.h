#pragma once

// The user's own DM-screen tiles of each kind, A to Z by name. Information tables that belong to a
// special effect and roll tables nested under a table row are parts of other content and left
// out. A failed fetch writes its console line ("error getting cd …") and gives an empty list.

#include "app/store/velmora_model.h"

#include <vector>

namespace velmora {

std::vector<CDMSInformationTable*> fetchInformationTables();
std::vector<CDMSRollTable*> fetchRollTables();
std::vector<CDMSSimpleText*> fetchSimpleTexts();
std::vector<CDMSGlossaryDropdown*> fetchGlossaryDropdowns();
std::vector<CDMSScrollableImage*> getCustomScrollableImages();
std::vector<CDMSPDFLocation*> fetchPDFLocations();
/// A failed fetch writes "error getting cd compendium groups".
std::vector<CDMSCompendiumGroup*> getCustomCompendiumGroups();

} // namespace velmora
