/*
 * Supplies the roll-table headings as plain strings and as a ready header row, both built on the
 * first call and returned by reference, so callers share the same cells.
 */
#include "app/universal/roll_tables/magic_item_table_headings.h"

#include <memory>

namespace velmora {

const std::vector<std::string>& magicItemTableHeadings() {
  static const std::vector<std::string> headings{"Roll", "Item"};
  return headings;
}

const quorin::VLRow& magicItemTableHeaderRow() {
  static const quorin::VLRow row({std::make_shared<quorin::VLEntry>("Roll", quorin::VLTableSize::VL3),
                                  std::make_shared<quorin::VLEntry>("Item", quorin::VLTableSize::VL9)},
                                 true);
  return row;
}

} // namespace velmora
