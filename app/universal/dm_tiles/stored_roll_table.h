#pragma once

// A stored roll table read back as the roll-table model, and the rows of a stored glossary.

#include "app/store/velmora_model.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"

#include <memory>
#include <vector>

namespace velmora {

/// Rows by `order`: the first is the header (its first cell "d" and the die's faces, 20 when it
/// cannot be read; its second the title of the results column, "Result" when it has none, which
/// names the tile's model), each further row an option with its range, result text and nested table.
/// Nesting deeper than 32, or a table nested in itself, ends with a table without options.
std::shared_ptr<VLCustomRollTable> customRollTableFrom(const CDMSRollTable& table);

/// The glossary's rows by `order`.
std::vector<CDMSTableRow*> getTableRows(const CDMSGlossaryDropdown& glossary);
/// The row's cells by `order`.
std::vector<CDMSTableRowEntry*> sortEntriesByOrder(std::vector<CDMSTableRowEntry*> entries);

} // namespace velmora
