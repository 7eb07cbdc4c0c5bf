#pragma once

// The preview of an incoming batch as a stack of searchable lists on the import menu: the root list
// of kinds ("Import Summary"), a list of the items of a tapped kind, and a list of the children of a
// tapped item. Every import of the preview starts from them; the lists never change and are never
// refreshed, also after an import.

#include "app/content-file/preview/dnd_importer_object.h"
#include "app/import_export/import_run.h"

#include <vector>

namespace velmora {

/// Ends the menu's loading and shows the root list; nothing (a console line) for an empty tree.
void showImportTreeIfAny(const std::vector<DnDImporterObjectPtr>& groups, const ImportRun& run);

} // namespace velmora
