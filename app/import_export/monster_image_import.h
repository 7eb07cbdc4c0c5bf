#pragma once

// Pictures for monsters from the import menu: the list of which picture found its monster (✅)
// and which did not (🛑), each picture viewable, then a question, and the matched pictures replace
// their monsters' pictures.

#include "app/content-file/import/monster_pictures.h"
#include "app/import_export/import_run.h"

#include <vector>

namespace velmora {

void importMonsterImages(const std::vector<NamedPicture>& pictures, const ImportRun& run);

} // namespace velmora
