#pragma once

// The rows of a stored information table or roll table as table rows, in their stored order.

#include "app/store/velmora_model.h"
#include "framework/models/vl_row.h"

#include <vector>

namespace velmora {

/// Rows by `order` (a tile's rows, or else the rows of a feature's effect table), each row's cells by
/// `order`; a cell keeps its text (empty when missing) and the width whose raw value is its stored size (a
/// twelfth when none is). Empty without a table.
std::vector<quorin::VLRow> getEntryRows(const CDMSInformationTable* informationTable);

/// The rows of a stored roll table as the DM screens show it: each row by `order`, followed by the
/// rows of the table nested in it; a multi-tier table gives the rows of each of its tiers in turn.
/// A table met again inside itself adds nothing, and nesting stops at a depth of 32.
std::vector<quorin::VLRow> getRollTableRows(const CDMSRollTable& rollTable);

} // namespace velmora
