#pragma once

// The paste format of the table editors: rows typed or pasted as plain text. Blocks are separated
// by "&&&"; in a block the first line holds the cell texts between "###", the second their widths
// in twelfths between "@@@", and any further line makes the row a header row. A malformed block is
// left out with a console line and the others are still read.

#include "framework/models/vl_row.h"

#include <string_view>
#include <vector>

namespace velmora {

/// The well-formed blocks of `text` as rows, in order; empty when none is well formed.
std::vector<quorin::VLRow> parseInformationTableText(std::string_view text);

/// What the editors tell the user the paste accepts.
extern const char* const kInformationTablePasteHelp;

} // namespace velmora
