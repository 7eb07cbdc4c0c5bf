#include "app/content-file/import/dnd_import_type_uvl_type.h"

#include "framework/support/text_lists.h"

#include <algorithm>

namespace velmora {

std::optional<UVLType> uvlType(DnDImportType kind) {
  // A compendium group is exported inside batches only, so its kind names no file kind; a file of
  // the tile still holds one.
  if (kind == DnDImportType::compendiumGroupDMS) return UVLType::compendiumGroup;
  const auto& all = UVLType::allCases();
  const auto found =
      std::find_if(all.begin(), all.end(), [&](UVLType type) { return type.importType() == kind; });
  if (found == all.end()) return std::nullopt;
  return *found;
}

std::string proper(DnDImportType kind) {
  if (const auto universal = uvlType(kind)) return universal->proper();
  if (kind == DnDImportType::characterInfo) return "DM Character";
  return quorin::camelCaseToWords(kind.rawValue());
}

} // namespace velmora
