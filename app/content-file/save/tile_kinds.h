#pragma once

// The list links of the six kinds of DM-screen tile in a batch. Each record is compared, by the
// import name rule, with every stored tile of every tile kind, PDF locations included: a tile of
// its own kind is updated, a tile of another kind blocks it (nothing is written), no match stores
// it as new. The stored tiles are read anew for every record; a record is refused when they cannot
// be read, rather than stored a second time. Each record is written in one save.
//
// A roll table's combination tables are stored (or updated) as roll tables of their own in the
// same save, before the table that holds them as tiers; their lines go to the console only. A
// combination table named like the table it belongs to, or like one above it, is left out, and so
// is a tier through whose stored tiers the table would reach itself: no table becomes its own tier.

#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"
#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/save/record_save.h"

#include <vector>

namespace velmora {

void saveInformationTables(std::vector<DnDImportInformationTableDMTile> records, ImportProgress progress,
                           ImportCompletion completion);
void saveRollTables(std::vector<DnDImportRollTableDMTile> records, ImportProgress progress,
                    ImportCompletion completion);
void saveSimpleTexts(std::vector<DnDImportSimpleTextDMTile> records, ImportProgress progress,
                     ImportCompletion completion);
void saveGlossaryDropdowns(std::vector<DnDImportGlossaryDropdownDMTile> records, ImportProgress progress,
                           ImportCompletion completion);
/// A picture that cannot be read (or is too large) is no picture: an updated tile keeps its own.
void saveScrollableImages(std::vector<DnDImportScrollableImageDMTile> records, ImportProgress progress,
                          ImportCompletion completion);
/// Items that name no known content are left out; the group is stored with the others.
void saveCompendiumGroups(std::vector<DnDImportCompendiumGroupDMTile> records, ImportProgress progress,
                          ImportCompletion completion);

} // namespace velmora
