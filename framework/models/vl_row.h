#pragma once

// One row of a table: its cells from left to right and whether it is a header row.

#include "framework/models/vl_entry.h"
#include "framework/models/vl_table_size.h"

#include <memory>
#include <string>
#include <vector>

namespace quorin {

/// A plain value; copies share their cells. The widths are expected to add up to 12, but nothing
/// checks it. No entry is ever null.
struct VLRow {
  std::vector<std::shared_ptr<VLEntry>> entries;
  /// Header rows are drawn in the bold font.
  bool isHeader = false;

  /// One empty cell spanning the whole row, not a header.
  VLRow();
  VLRow(std::vector<std::shared_ptr<VLEntry>> entries, bool isHeader);

  /// The non-empty cell texts joined by " , "; "None" for a row without cells, the empty text when
  /// every cell is empty. The table editors list rows by this text.
  std::string readable() const;
  /// The cell widths, left to right.
  std::vector<VLTableSize> sizes() const;
};

} // namespace quorin
