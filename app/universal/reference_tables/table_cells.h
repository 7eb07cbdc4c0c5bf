#pragma once

// The cell forms the built-in reference and roll tables share: rows from texts and widths, two-line
// cells, coins and encounter distances.

#include "framework/data/equipment/dnd_currency.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::reference_tables {

using quorin::VLRow;
using quorin::VLTableSize;

/// A row of new cells, the texts paired with the widths in order.
VLRow row(const std::vector<std::string>& texts, const std::vector<VLTableSize>& widths,
          bool isHeader = false);
/// One cell across the whole row; a section title when `isHeader`.
VLRow fullWidthRow(const std::string& text, bool isHeader);
/// The empty cell across the whole row that separates two sections.
VLRow spacerRow();

/// The first text, a line break ("\r\n") and the second; an empty part keeps the break.
std::string twoLines(const std::string& first, const std::string& second);
/// The count, "d", the faces, " x ", the feet and " feet"; a flat modifier is not written.
std::string distanceText(const quorin::VLDice& dice, std::int64_t feet);
/// The cost, a blank and the coin's short code; nothing after the blank without a coin.
std::string costText(std::int64_t cost, std::optional<quorin::DnDCurrency> unit);

} // namespace velmora::reference_tables
