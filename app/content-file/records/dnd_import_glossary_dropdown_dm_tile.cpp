#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"

#include "framework/models/vl_entry.h"

namespace velmora {

std::vector<std::pair<std::string, std::string>> DnDImportGlossaryDropdownDMTile::dropdownEntries() const {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const quorin::VLRow& row : DnDImportTableRow::toEntryRows(dropdowns)) {
    if (row.entries.size() != 2) continue;
    entries.emplace_back(row.entries[0]->value(), row.entries[1]->value());
  }
  return entries;
}

} // namespace velmora
