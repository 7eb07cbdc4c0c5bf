#pragma once

// The records of the user's own DM-screen tiles, built from the stored tiles for a tile file or a
// batch. Reads only. A missing name becomes "error", a missing text the empty text.

#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_table_row.h"
#include "app/store/velmora_model.h"

#include <optional>
#include <vector>

namespace velmora {

/// One record per row, in the given order and numbered 0, 1, 2 … in it; each row's cells by their
/// stored order, which they keep; a nested roll table as its record.
std::vector<DnDImportTableRow> tableRowRecords(const std::vector<CDMSTableRow*>& rows);

DnDImportGlossaryDropdownDMTile glossaryDropdownRecord(const CDMSGlossaryDropdown& glossary);
/// Always exactly one table, possibly empty.
DnDImportInformationTableDMTile informationTableRecord(const CDMSInformationTable& table);
/// The rows by stored order as one table, and the tiers of a multi-tiered table in their order. A
/// table that would appear inside itself, or nesting deeper than 32, ends there with no rows.
DnDImportRollTableDMTile rollTableRecord(const CDMSRollTable& table);
/// None without a picture.
std::optional<DnDImportScrollableImageDMTile> scrollableImageRecord(const CDMSScrollableImage& image);
DnDImportSimpleTextDMTile simpleTextRecord(const CDMSSimpleText& text);

} // namespace velmora
