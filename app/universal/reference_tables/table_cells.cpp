/*
 * Turns plain texts, dice and prices into the cells and rows that the table builders put together.
 * The row helpers all end in row, while the text helpers only return strings to be passed to it.
 */
#include "app/universal/reference_tables/table_cells.h"

#include <cassert>
#include <memory>

namespace velmora::reference_tables {

// The texts set the number of cells and the widths are read by the same index, so both lists must
// have equal length. Each call creates new entries.
VLRow row(const std::vector<std::string>& texts, const std::vector<VLTableSize>& widths, bool isHeader) {
  assert(texts.size() == widths.size() && "a text for every width");
  std::vector<std::shared_ptr<quorin::VLEntry>> entries;
  entries.reserve(texts.size());
  for (std::size_t column = 0; column < texts.size(); ++column) {
    entries.push_back(std::make_shared<quorin::VLEntry>(texts[column], widths[column]));
  }
  return VLRow(std::move(entries), isHeader);
}

VLRow fullWidthRow(const std::string& text, bool isHeader) {
  return row({text}, {VLTableSize::VL12}, isHeader);
}

VLRow spacerRow() {
  return fullWidthRow("", false);
}

std::string twoLines(const std::string& first, const std::string& second) {
  return first + "\r\n" + second;
}

std::string distanceText(const quorin::VLDice& dice, std::int64_t feet) {
  return std::to_string(dice.num) + "d" + std::to_string(dice.type) + " x " + std::to_string(feet) + " feet";
}

std::string costText(std::int64_t cost, std::optional<quorin::DnDCurrency> unit) {
  return std::to_string(cost) + " " + (unit ? unit->short_() : std::string());
}

} // namespace velmora::reference_tables
