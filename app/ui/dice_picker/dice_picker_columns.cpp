/*
 * Translates in both directions between dice values and the row numbers selected on the picker's
 * wheels. The column texts are the shared vocabulary: rowsShowing mostly looks up a value's text
 * to find its row, while read takes the text at a row and parses it back to a number. diceFromRows
 * and rollFromRows check the number of rows first, because read indexes them without a check, and
 * build dice only from a usable Reading.
 */
#include "app/ui/dice_picker/dice_picker_columns.h"

#include "framework/models/dnd_dice.h"
#include "framework/support/range_helpers.h"
#include "framework/support/text_helpers.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora::dice_picker {

using quorin::DnDDamageTypes;
using quorin::VLDice;
using quorin::VLDiceRoll;

namespace {

constexpr std::string_view kPickerColumnsNone = "-";
constexpr std::size_t kCountColumn = 0;
constexpr std::size_t kDieColumn = 1;
constexpr std::size_t kModifierColumn = 2;
constexpr std::size_t kDamageColumn = 3;

std::vector<std::string> withNoneFirst(std::vector<std::string> texts) {
  texts.insert(texts.begin(), std::string(kPickerColumnsNone));
  return texts;
}

std::size_t columnCount(bool withDamage) {
  return withDamage ? 4 : 3;
}

/// The text of `row` in `column`; none for a row outside it.
std::optional<std::string> textAt(const std::vector<std::string>& column, std::int64_t row) {
  if (row < 0 || row >= static_cast<std::int64_t>(column.size())) return std::nullopt;
  return column[static_cast<std::size_t>(row)];
}

std::optional<std::int64_t> pickerColumnsRowOf(const std::vector<std::string>& column,
                                               std::string_view text) {
  return quorin::Quorin::actions().getIndexFor(text, column);
}

// The damage column has no "-" row, so "None" is looked up by name; its place depends on the order
// of the names in DnDDamageTypes.
std::int64_t noneDamageRow() {
  return pickerColumnsRowOf(damageColumn(), "None").value_or(0);
}

std::optional<DnDDamageTypes> damageAt(std::int64_t row) {
  const auto name = textAt(damageColumn(), row);
  if (!name) return std::nullopt;
  return DnDDamageTypes::actions().getDamageTypeFrom(name);
}

/// What the rows say, before it becomes dice: count and faces when both are chosen, and the
/// modifier (none for "-").
struct Reading {
  std::optional<std::int64_t> count;
  std::optional<std::int64_t> faces;
  std::optional<std::int64_t> modifier;
  // Set only when both count and faces hold a value, so callers test it before dereferencing them.
  bool usable = false;
};

// Gives nothing both for "-" and for a row outside the column. A plus sign is cut off before
// parsing and a minus sign is kept: "+3" is parsed as "3", "-2" as it stands.
std::optional<std::int64_t> modifierAt(std::int64_t row) {
  const auto text = textAt(modifierColumn(), row);
  if (!text || *text == kPickerColumnsNone) return std::nullopt;
  return platform::foundation::parseInteger(text->front() == '+' ? text->substr(1) : *text);
}

// Expects at least three rows. Count and die matter only together: {3, 0, 997} has no die, so the
// count is dropped and the modifier -2 stands alone as 0 dice of 0 faces. When both are chosen but
// one row lies past its column, as in {1, 40, 999}, the reading is unusable and does not fall back
// to the modifier.
Reading read(const std::vector<std::int64_t>& rows) {
  Reading reading;
  reading.modifier = modifierAt(rows[kModifierColumn]);
  if (rows[kCountColumn] > 0 && rows[kDieColumn] > 0) {
    const auto count = textAt(countColumn(), rows[kCountColumn]);
    const auto die = textAt(dieColumn(), rows[kDieColumn]);
    if (count) reading.count = platform::foundation::parseInteger(*count);
    if (die) reading.faces = platform::foundation::parseInteger(die->substr(1));
    reading.usable = reading.count && reading.faces;
    return reading;
  }
  if (reading.modifier && *reading.modifier != 0) {
    reading.count = 0;
    reading.faces = 0;
    reading.usable = true;
  }
  return reading;
}

} // namespace

const std::vector<std::string>& countColumn() {
  // Built on the first call and shared afterwards. With "-" at row 0, row n shows n dice, which
  // lets rowsShowing use the count itself as the row.
  static const std::vector<std::string> texts = withNoneFirst(quorin::stringRange(kMostDice, 1, true, 1));
  return texts;
}

const std::vector<std::string>& dieColumn() {
  static const std::vector<std::string> texts = withNoneFirst(quorin::DnDDice::actions().standardDiceNames());
  return texts;
}

const std::vector<std::string>& modifierColumn() {
  static const std::vector<std::string> texts = [] {
    // One text for each whole number from -999 to 999, so a modifier m sits at row m + 999: -1 at
    // 998, +3 at 1002. The text for zero, at row 999, is replaced by "-".
    auto signedTexts = quorin::signedTextRange(999, -999);
    signedTexts[static_cast<std::size_t>(kNoModifierRow)] = std::string(kPickerColumnsNone);
    return signedTexts;
  }();
  return texts;
}

const std::vector<std::string>& damageColumn() {
  static const std::vector<std::string> texts = DnDDamageTypes::actions().names();
  return texts;
}

std::vector<std::vector<std::string>> columns(bool withDamage) {
  std::vector<std::vector<std::string>> all{countColumn(), dieColumn(), modifierColumn()};
  if (withDamage) all.push_back(damageColumn());
  return all;
}

std::vector<std::int64_t> rowsShowing(const VLDice* dice, std::optional<DnDDamageTypes> damage,
                                      bool withDamage, bool withBase) {
  // Starting from the reset rows leaves whatever cannot be shown at its none row, and makes sure
  // the damage entry exists before it is written.
  std::vector<std::int64_t> rows = resetRows(withDamage);
  if (dice) {
    if (dice->num >= 0 && dice->num <= kMostDice) rows[kCountColumn] = dice->num;
    rows[kDieColumn] = pickerColumnsRowOf(dieColumn(), "d" + std::to_string(dice->type)).value_or(0);
    if (withBase && dice->base)
      rows[kModifierColumn] =
          pickerColumnsRowOf(modifierColumn(), quorin::signedText(*dice->base)).value_or(kNoModifierRow);
  }
  if (withDamage && damage) {
    const std::string name = platform::foundation::capitalized(std::string(damage->rawValue()));
    rows[kDamageColumn] = pickerColumnsRowOf(damageColumn(), name).value_or(noneDamageRow());
  }
  return rows;
}

std::vector<std::int64_t> resetRows(bool withDamage) {
  std::vector<std::int64_t> rows{0, 0, kNoModifierRow};
  if (withDamage) rows.push_back(noneDamageRow());
  return rows;
}

std::shared_ptr<VLDice> diceFromRows(const std::vector<std::int64_t>& rows) {
  if (rows.size() != columnCount(false)) return nullptr;
  const Reading reading = read(rows);
  if (!reading.usable) return nullptr;
  // Passes an empty modifier on, so {1, 5, 999} gives 1d8 with no base, where rollFromRows gives
  // it base 0.
  return std::make_shared<VLDice>(*reading.count, *reading.faces, reading.modifier);
}

std::shared_ptr<VLDiceRoll> rollFromRows(const std::vector<std::int64_t>& rows, bool withDamage,
                                         DnDDamageTypes damage) {
  if (rows.size() != columnCount(withDamage)) return nullptr;
  if (withDamage) {
    const auto picked = damageAt(rows[kDamageColumn]);
    if (!picked) return nullptr;
    damage = *picked;
  }
  const Reading reading = read(rows);
  if (!reading.usable) return nullptr;
  auto dice = std::make_shared<VLDice>(*reading.count, *reading.faces, reading.modifier.value_or(0));
  return std::make_shared<VLDiceRoll>(std::move(dice), damage, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt);
}

} // namespace velmora::dice_picker
