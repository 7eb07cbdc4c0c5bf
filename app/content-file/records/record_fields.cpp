/*
 * Free functions without shared state that turn stored values into record values and back; a
 * refused value comes back as a returned error.
 */
#include "app/content-file/records/record_fields.h"

#include "app/store/stored_dice.h"
#include "app/universal/tags/uvl_tag.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"

#include <cmath>
#include <limits>

namespace velmora {

std::optional<std::string> presentText(const std::optional<std::string>& stored) {
  if (!stored || stored->empty()) return std::nullopt;
  return stored;
}

// Absent and empty stay apart: no text gives none, while an empty one gives an empty list before
// split is reached.
std::optional<std::vector<std::string>> tagNamesOf(const std::optional<std::string>& tags) {
  if (!tags) return std::nullopt;
  if (tags->empty()) return std::vector<std::string>{};
  return platform::foundation::split(*tags, tagSeparator);
}

platform::foundation::Expected<std::int64_t> wholeCost(std::string_view field, double value) {
  // Checked before the cast: a double beyond the integer range has no defined conversion.
  const double whole = std::trunc(value);
  // The bounds test the cut value, so 2147483647.9 passes as 2147483647 and 2147483648 is refused.
  // NaN compares false with both bounds, so isfinite has to catch it.
  if (!std::isfinite(whole) || whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max())
    return platform::foundation::Error{"The value " + platform::foundation::decimalText(value) +
                                       " does not fit the field \"" + std::string(field) +
                                       "\" (-2147483648 to 2147483647); nothing was saved."};
  return static_cast<std::int64_t>(whole);
}

std::vector<DnDImportDice> diceRecords(const std::vector<VLCDDice*>& stored) {
  std::vector<DnDImportDice> records;
  // A stored entry that yields no roll is skipped, so the result can be shorter than the input.
  for (const VLCDDice* dice : stored)
    if (const auto roll = getDiceRollFrom(dice)) records.push_back(DnDImportDice::fromDiceRoll(*roll));
  return records;
}

std::vector<std::shared_ptr<quorin::VLDiceRoll>>
diceRolls(const std::optional<std::vector<DnDImportDice>>& records) {
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> rolls;
  // value_or returns a vector by value, which the loop keeps alive until it ends.
  for (const DnDImportDice& record : records.value_or(std::vector<DnDImportDice>{}))
    rolls.push_back(record.toDiceRoll());
  return rolls;
}

} // namespace velmora
