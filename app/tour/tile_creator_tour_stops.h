#pragma once

// The tour's stops in the DM-screen tile creators, each opened from the compendium list as a user
// opens it there.

#include <string>

namespace velmora {

class MainTableVC;

/// The simple-text tile creator on `page`, filled as a user would when `filled`.
bool openSimpleTextCreator(MainTableVC& home, const std::string& page, bool filled);
/// The PDF-location tile creator on `page`; filled, it has the library's first PDF and a place in it.
bool openScrollableImageCreator(MainTableVC& home, const std::string& page, bool filled);
bool openGlossaryDropdownCreator(MainTableVC& home, const std::string& page, bool filled);
bool openPDFLocationCreator(MainTableVC& home, const std::string& page, bool filled);
/// The roll-table tile creator on `page`; filled, a plain weather table, or with `combination` a
/// travel day that rolls on two stored tables.
/// The compendium-group tile creator on `page`; filled, an evening's undead.
bool openCompendiumGroupCreator(MainTableVC& home, const std::string& page, bool filled);
/// The information-table tile creator on `page`; filled, a table of spells by level.
bool openInformationTableCreator(MainTableVC& home, const std::string& page, bool filled);
/// The information-table tile creator with two empty rows, asked whether a pasted wild-magic
/// table replaces them or follows them.
bool openPastedInformationTable(MainTableVC& home);
bool openRollTableCreator(MainTableVC& home, const std::string& page, bool filled, bool combination);

} // namespace velmora
