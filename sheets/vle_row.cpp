/*
 * Builds table rows and reads them back as one line of text or a list of widths.
 */
#include "sheets/vle_row.h"

#include "platform/foundation/assert.h"
#include "sheets/vle_helpers.h"

namespace vle {

VLERow::VLERow() : entries{std::make_shared<VLEEntry>("", VLETableSize::VL12)} {}

VLERow::VLERow(std::vector<std::shared_ptr<VLEEntry>> entries, bool isHeader)
    : entries(std::move(entries)), isHeader(isHeader) {
  // this-> is needed: the plain name means the parameter, which has been moved from.
  for (const auto& entry : this->entries)
    platform::foundation::check(entry != nullptr, "a table row holds entries, never null");
}

std::string VLERow::readable() const {
  // Differs from a row whose values are all empty, which gives an empty string.
  if (entries.empty()) return "None";
  std::vector<std::string> values;
  for (const auto& entry : entries) {
    if (!entry->value.empty()) values.push_back(entry->value);
  }
  return join(" - ", values);
}

std::vector<VLETableSize> VLERow::sizes() const {
  std::vector<VLETableSize> widths;
  widths.reserve(entries.size());
  for (const auto& entry : entries)
    widths.push_back(entry->size);
  return widths;
}

} // namespace vle
