#pragma once

// The rows of a stored information table as table rows, in their stored order.

#include "app/store/velmora_model.h"
#include "framework/models/vl_row.h"

#include <vector>

namespace velmora {

/// Rows by `order` (a tile's rows, or else the rows of a feature's effect table), each row's cells by
/// `order`; a cell keeps its text (empty when missing) and the width whose raw value is its stored size (a
/// twelfth when none is). Empty without a table.
std::vector<quorin::VLRow> getEntryRows(const CDMSInformationTable* informationTable);

} // namespace velmora
