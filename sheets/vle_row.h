#pragma once

// The sheet table model: a row of cells, each a text and a width in twelfths of the row. A row
// travels in a content dictionary under "elementRowData".

#include <memory>
#include <string>
#include <vector>

#include "sheets/vle_table_size.h"

namespace vle {

/// One cell of a row; rows share their entries (a change to one shows in every row holding it).
class VLEEntry {
public:
  VLEEntry(std::string value, VLETableSize size) : value(std::move(value)), size(size) {}

  std::string value;
  VLETableSize size;
};

struct VLERow {
  /// One entry of the empty text and the whole width, not a header.
  VLERow();
  VLERow(std::vector<std::shared_ptr<VLEEntry>> entries, bool isHeader);

  /// Left to right.
  std::vector<std::shared_ptr<VLEEntry>> entries;
  /// Header rows draw their labels bold.
  bool isHeader = false;

  /// The non-empty values joined with " - "; "None" for a row without entries.
  std::string readable() const;
  /// The entries' widths in entry order.
  std::vector<VLETableSize> sizes() const;
};

} // namespace vle
