/*
 * Decides which rolls a row covers and builds its texts. Both resultText and displayText can bring
 * in the nested table, but only resultText rolls it, drawing on the caller's random source. Rows
 * hold tables and tables hold rows, so deepCopy hands over to the nested table's own deepCopy to
 * reach every level.
 */
#include "app/universal/roll_tables/vl_custom_roll_table_option.h"

#include "app/universal/roll_tables/inline_markers.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "platform/foundation/text.h"

namespace velmora {

namespace {

constexpr std::string_view kTableOptionNone = "None";

bool isBlank(std::string_view text) {
  return platform::foundation::trimmingWhitespaceAndNewlines(text).empty();
}

// Equal bounds count as single, so 4 to 4 prints "4". When this is false, upper is set, which is
// what lets the callers dereference it.
bool isSingle(const VLCustomRollTableOption& option) {
  return !option.upper || *option.upper == option.lower;
}

std::string nestedTableLine(const VLCustomRollTable& table) {
  return "Roll on d" + std::to_string(table.type) + " " + table.name + " table";
}

} // namespace

VLCustomRollTableOption::VLCustomRollTableOption(std::int64_t lower, std::optional<std::int64_t> upper,
                                                 std::string result, std::shared_ptr<VLCustomRollTable> table)
    : lower(lower), upper(upper), result(std::move(result)), table(std::move(table)) {}

bool VLCustomRollTableOption::holds(std::int64_t roll) const {
  if (!upper) return roll == lower;
  return lower <= roll && roll <= *upper;
}

std::string VLCustomRollTableOption::rangeText() const {
  if (isSingle(*this)) return std::to_string(lower);
  return std::to_string(lower) + "-" + std::to_string(*upper);
}

std::string VLCustomRollTableOption::resultText(platform::foundation::RandomSource& source) const {
  if (!table) return isBlank(result) ? std::string(kTableOptionNone) : result;
  std::string nested = table->roll(source).second;
  if (isBlank(nested)) nested = kTableOptionNone;
  // Without text of its own the row gives the nested text alone, with no blank line before it.
  if (result.empty()) return nested;
  return result + "\r\n\r\n" + nested;
}

std::pair<std::string, std::string> VLCustomRollTableOption::displayText(bool showingSubtable) const {
  std::string range =
      isSingle(*this) ? std::to_string(lower) : std::to_string(lower) + " - " + std::to_string(*upper);
  const std::string line = showingSubtable && table ? nestedTableLine(*table) : std::string();
  std::string shown;
  if (!result.empty())
    shown = line.empty() ? result : result + " (" + line + ")";
  else
    shown = line;
  // Stripping comes after joining, so markers in the nested table's name go too.
  if (showingSubtable) shown = strippingInlineMarkers(shown);
  return {std::move(range), std::move(shown)};
}

std::shared_ptr<VLCustomRollTableOption> VLCustomRollTableOption::deepCopy() const {
  return std::make_shared<VLCustomRollTableOption>(lower, upper, result, table ? table->deepCopy() : nullptr);
}

} // namespace velmora
