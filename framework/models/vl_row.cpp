/*
 * Builds table rows and derives a text and a list of widths from their cells.
 */
#include "framework/models/vl_row.h"

#include "framework/support/text_helpers.h"

#include <utility>

namespace quorin {

VLRow::VLRow() : entries{std::make_shared<VLEntry>("", VLTableSize::VL12)} {}

VLRow::VLRow(std::vector<std::shared_ptr<VLEntry>> entries, bool isHeader)
    : entries(std::move(entries)), isHeader(isHeader) {}

std::string VLRow::readable() const {
  if (entries.empty()) return "None";
  std::vector<std::string> values;
  for (const auto& entry : entries) {
    // Only a text of length zero is skipped; a cell holding a blank still takes its place between
    // separators.
    if (!entry->value().empty()) values.push_back(entry->value());
  }
  return joinedText(values, " , ");
}

std::vector<VLTableSize> VLRow::sizes() const {
  std::vector<VLTableSize> widths;
  widths.reserve(entries.size());
  // One width for each cell, empty ones included, so positions match those in `entries`.
  for (const auto& entry : entries)
    widths.push_back(entry->size());
  return widths;
}

} // namespace quorin
