/*
 * Builds the display rows of a roll table, rolls on it and copies it. Nested tables are handled by
 * recursion: rows are appended depth first, and copying passes through each option's own deepCopy.
 */
#include "app/universal/roll_tables/vl_custom_roll_table.h"

#include "app/universal/roll_tables/inline_markers.h"

namespace velmora {

using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;

namespace {

// Appends to one shared list, so a nested table's header and rows land directly below the option
// that holds it. The nesting must be finite; a table that contained itself would never finish.
void appendRows(const VLCustomRollTable& table, std::vector<VLRow>& rows) {
  rows.emplace_back(std::vector{std::make_shared<VLEntry>("d" + std::to_string(table.type), VLTableSize::VL2),
                                std::make_shared<VLEntry>(table.title(), VLTableSize::VL10)},
                    true);
  for (const auto& option : table.options) {
    rows.emplace_back(
        std::vector{std::make_shared<VLEntry>(option->rangeText(), VLTableSize::VL2),
                    std::make_shared<VLEntry>(option->displayText(true).second, VLTableSize::VL10)},
        false);
    if (option->table) appendRows(*option->table, rows);
  }
}

} // namespace

VLCustomRollTable::VLCustomRollTable(std::string name, std::int64_t type,
                                     std::vector<std::shared_ptr<VLCustomRollTableOption>> options)
    : name(std::move(name)), type(type), options(std::move(options)) {}

const std::string& VLCustomRollTable::title() const {
  return headerTitle ? *headerTitle : name;
}

std::vector<VLRow> VLCustomRollTable::rows() const {
  std::vector<VLRow> rows;
  appendRows(*this, rows);
  return rows;
}

std::pair<std::int64_t, std::string>
VLCustomRollTable::roll(platform::foundation::RandomSource& source) const {
  // A die of fewer than one face rolls nothing, even where an imported row holds 0.
  if (type < 1) return {0, "None"};
  const std::int64_t rolled = source.uniformInRange(1, type);
  const VLCustomRollTableOption* matched = nullptr;
  // There is no break, so a later option overwrites an earlier match: with 1-4 and then 3-6, a 3
  // gives the second.
  for (const auto& option : options)
    if (option->holds(rolled)) matched = option.get();
  if (!matched) return {rolled, "None"};
  // The die is drawn first, then whatever resultText draws, then the inline dice, all from one
  // source; a scripted source depends on this order.
  return {rolled, expandingInlineMarkers(matched->resultText(source), source)};
}

std::shared_ptr<VLCustomRollTable> VLCustomRollTable::deepCopy() const {
  // Fields are copied one by one, so a new field must be added here too. The copy is a plain
  // VLCustomRollTable even when made from a derived class.
  auto copy = std::make_shared<VLCustomRollTable>(name, type,
                                                  std::vector<std::shared_ptr<VLCustomRollTableOption>>{});
  copy->iconIndex = iconIndex;
  copy->colorIndex = colorIndex;
  copy->headerTitle = headerTitle;
  copy->options.reserve(options.size());
  for (const auto& option : options)
    copy->options.push_back(option->deepCopy());
  return copy;
}

} // namespace velmora
