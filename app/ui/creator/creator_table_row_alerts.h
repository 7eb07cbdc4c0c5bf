#pragma once

// The alerts that edit one row of a table a creator builds (a feature's table, a DM screen's
// information table): the row alert (its columns, its font, copies, moving and deleting it), the
// columns alert over it, and the alerts of one column (text, width, moving and deleting it) or of a
// new one. They work on a copy of the row and store it into the working rows after every change;
// editing or moving a column makes a bold row regular, adding a column or copying the row does
// not. A changed cell is always a new cell, so copies of a row never change through one another.
// Every change is made only while the creator still exists.

#include "app/ui/creator/creator_table_rows.h"
#include "framework/models/vl_row.h"
#include "framework/models/vl_table_size.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

/// Where the two creators' row alerts part ways.
struct CreatorTableRowRules {
  /// The number "Duplicate Row" asks for is the copies added; else it is how often the row stands
  /// in all (1 leaves it alone).
  bool duplicateCountsCopies = true;
  /// A column's "Edit" and "New" alerts are padded like the row's.
  bool paddedColumnAlerts = false;
  /// Deleting a column makes a bold row regular too.
  bool deletedColumnMakesRegular = true;
  /// A moved row's alert fades over to its new title; else the title changes at once.
  bool movedRowTitleFades = true;
};

void showCreatorTableRowAlert(const CreatorTableRows& table, std::size_t rowIndex,
                              const CreatorTableRowRules& rules);

/// "33.3% - text" for each cell of the row, "None" for a blank text.
std::vector<std::string> creatorTableColumnTexts(const quorin::VLRow& row);
/// The width proposed for a new column after `sizes`: what is left of 12 twelfths when that is a
/// width a cell may have, else 1/12 (also when nothing is left).
quorin::VLTableSize sizeForNewColumn(const std::vector<quorin::VLTableSize>& sizes);
/// `copies` copies of the row stand before it.
void duplicateCreatorTableRow(const CreatorTableRows& table, std::size_t row, std::size_t copies);
/// Swaps the row with the one `by` away; false, changing nothing, when there is none.
bool moveCreatorTableRow(const CreatorTableRows& table, std::size_t row, std::ptrdiff_t by);

} // namespace velmora
