/*
 * Translates damage entries to and from the rows of picker wheels, and keeps a spell's list of
 * entries ordered and fitting its level. An entry is read into a SpellDamageChoice, which gives
 * the wheel rows to show, takes back the rows chosen and builds a new entry. The free functions
 * work on the whole list: sorting, copying to higher slots, dropping what a level change rules
 * out, limiting dice and wording the summary. Throughout, a spell level of 0 means a cantrip,
 * whose entries are keyed by character level; other spells use the slot level.
 */
#include "app/creators/spell/spell_damage_entries.h"

#include "app/universal/roll_tables/dice_bounds.h"
#include "framework/support/range_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace velmora {

namespace {

using quorin::DnDDamageTypes;
using quorin::VLDice;
using quorin::VLDiceRoll;

// The limits of the wheels, not of the values: an entry may hold more dice or a larger modifier
// than a wheel can show.
constexpr std::int64_t kDamageTopCountRow = 50;
constexpr std::int64_t kDamageModifierReach = 200;
constexpr std::int64_t kDamageTopSlot = 9;
constexpr std::int64_t kDamageTopCharacterLevel = 20;
constexpr const char* kDamageBreaks = "\r\n\r\n";

std::int64_t damageRowOf(const std::string& text, const std::vector<std::string>& rows) {
  const auto found = std::ranges::find(rows, text);
  return found == rows.end() ? 0 : std::distance(rows.begin(), found);
}

bool isDamageRow(std::int64_t row, const std::vector<std::string>& rows) {
  return row >= 0 && row < std::ssize(rows);
}

// The row must already be within range; callers check with isDamageRow(). The plus sign of rows
// such as "+5" is removed before parsing.
std::int64_t damageRowNumber(const std::vector<std::string>& rows, std::int64_t row) {
  std::string_view text = rows[static_cast<std::size_t>(row)];
  if (text.starts_with('+')) text.remove_prefix(1);
  return platform::foundation::parseInteger(text).value_or(0);
}

// An entry without the level that applies gets 0, and so sorts ahead of those that have one.
std::int64_t damageLevelKey(const VLDiceRoll& roll, std::int64_t spellLevel) {
  return (spellLevel != 0 ? roll.slotLevel : roll.level).value_or(0);
}

std::string damageLevelText(const std::optional<std::int64_t>& level) {
  return std::to_string(level.value_or(-1));
}

} // namespace

const std::vector<std::string>& SpellDamageRows::counts() {
  static const auto rows = quorin::stringRange(kDamageTopCountRow, 0, true, 0);
  return rows;
}

const std::vector<std::string>& SpellDamageRows::faces() {
  static const std::vector<std::string> rows{"4", "6", "8", "10", "12", "20"};
  return rows;
}

const std::vector<std::string>& SpellDamageRows::modifiers() {
  static const auto rows = quorin::signedTextRange(kDamageModifierReach, -kDamageModifierReach);
  return rows;
}

const std::vector<std::string>& SpellDamageRows::damageTypes() {
  // Keeps the order of constants::all(), because takeDamageTypeRows() uses a row of this list as
  // an index into that one.
  static const auto rows = [] {
    std::vector<std::string> names;
    for (const DnDDamageTypes type : DnDDamageTypes::constants::all())
      names.push_back(platform::foundation::capitalized(type.rawValue()));
    return names;
  }();
  return rows;
}

// Starts at the spell's own level, so row 0 is the base slot: for a level 3 spell the rows run
// from "3" to "9". The list depends on the level and is therefore built on each call.
std::vector<std::string> SpellDamageRows::slotLevels(std::int64_t spellLevel) {
  return quorin::stringRange(kDamageTopSlot, 0, true, spellLevel);
}

const std::vector<std::string>& SpellDamageRows::characterLevels() {
  static const auto rows = quorin::stringRange(kDamageTopCharacterLevel, 0, true, 1);
  return rows;
}

const std::vector<std::string>& SpellDamageRows::duplicateCounts() {
  static const auto rows = quorin::stringRange(100, 0, true, 0);
  return rows;
}

SpellDamageChoice SpellDamageChoice::of(const VLDiceRoll& entry, std::int64_t spellLevel) {
  SpellDamageChoice choice;
  choice.count = entry.dice->num;
  choice.faces = entry.dice->type;
  choice.modifier = entry.dice->base;
  choice.damageType = entry.type;
  // Fills in a missing level with the lowest one that fits, the spell's own level or character
  // level 1. The entry's dice must not be null.
  choice.level = spellLevel != 0 ? entry.slotLevel.value_or(spellLevel) : entry.level.value_or(1);
  return choice;
}

// Gives the rows for four columns, of which the second has nothing to choose. Counts start at 0,
// so the row equals the count, and the modifier's row is shifted by 200. 850d100 + 250 becomes 50,
// 0, 0, 400.
std::vector<std::int64_t> SpellDamageChoice::diceRows() const {
  return {std::clamp<std::int64_t>(count, 0, kDamageTopCountRow), 0,
          damageRowOf(std::to_string(faces), SpellDamageRows::faces()),
          std::clamp<std::int64_t>(modifier.value_or(0), -kDamageModifierReach, kDamageModifierReach) +
              kDamageModifierReach};
}

std::int64_t SpellDamageChoice::damageTypeRow() const {
  return damageRowOf(platform::foundation::capitalized(damageType.rawValue()),
                     SpellDamageRows::damageTypes());
}

// Character levels start at 1, so level 5 is row 4. For a level 3 spell, slot 5 is row 2, and a
// slot below 3 falls back to row 0.
std::int64_t SpellDamageChoice::levelRow(std::int64_t spellLevel) const {
  if (spellLevel == 0) return std::clamp<std::int64_t>(level - 1, 0, kDamageTopCharacterLevel - 1);
  return damageRowOf(std::to_string(level), SpellDamageRows::slotLevels(spellLevel));
}

bool SpellDamageChoice::takeDiceRows(const std::vector<std::int64_t>& rows) {
  if (rows.size() != 4) return false;
  // Taken before anything is assigned. A column is written back only if it differs from the row
  // shown, so values the wheel can't display survive: 850 dice shown at row 50 stay 850 unless
  // that column is moved.
  const std::vector<std::int64_t> shown = diceRows();
  if (rows[0] != shown[0] && isDamageRow(rows[0], SpellDamageRows::counts()))
    count = damageRowNumber(SpellDamageRows::counts(), rows[0]);
  if (rows[2] != shown[2] && isDamageRow(rows[2], SpellDamageRows::faces()))
    faces = damageRowNumber(SpellDamageRows::faces(), rows[2]);
  if (rows[3] != shown[3] && isDamageRow(rows[3], SpellDamageRows::modifiers()))
    modifier = damageRowNumber(SpellDamageRows::modifiers(), rows[3]);
  return true;
}

bool SpellDamageChoice::takeDamageTypeRows(const std::vector<std::int64_t>& rows) {
  if (rows.size() != 1) return false;
  const auto& all = DnDDamageTypes::constants::all();
  if (rows[0] != damageTypeRow() && rows[0] >= 0 && rows[0] < std::ssize(all))
    damageType = all[static_cast<std::size_t>(rows[0])];
  return true;
}

bool SpellDamageChoice::takeLevelRows(const std::vector<std::int64_t>& rows, std::int64_t spellLevel) {
  if (rows.size() != 1) return false;
  // Must be the same list that levelRow() counts in, or the comparison below would mix rows of two
  // wheels.
  const auto levels =
      spellLevel != 0 ? SpellDamageRows::slotLevels(spellLevel) : SpellDamageRows::characterLevels();
  if (rows[0] != levelRow(spellLevel) && isDamageRow(rows[0], levels))
    level = damageRowNumber(levels, rows[0]);
  return true;
}

// Sets exactly one of the two levels, which adjustedToLevel() relies on to tell cantrip entries
// from slotted ones.
std::shared_ptr<VLDiceRoll> SpellDamageChoice::entry(std::int64_t spellLevel) const {
  const bool cantrip = spellLevel == 0;
  return std::make_shared<VLDiceRoll>(
      std::make_shared<VLDice>(count, faces, modifier), damageType, std::nullopt,
      cantrip ? std::optional(level) : std::nullopt, cantrip ? std::nullopt : std::optional(level),
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

std::vector<std::string> SpellDamageChoice::rows(std::int64_t spellLevel, bool editing) const {
  const VLDice dice(count, faces, modifier);
  std::string third = "Char. Level - " + std::to_string(level);
  if (spellLevel != 0) third = (editing ? "Slot Level - Level " : "Slot - Level ") + std::to_string(level);
  return {"🎲 " + dice.readable(), "Damage Type - " + platform::foundation::capitalized(damageType.rawValue()),
          third};
}

void sortSpellDamage(SpellDamage& damage, std::int64_t spellLevel) {
  // A stable sort keeps entries of the same level in the order they were added.
  std::ranges::stable_sort(damage, {}, [spellLevel](const std::shared_ptr<VLDiceRoll>& roll) {
    return damageLevelKey(*roll, spellLevel);
  });
}

void duplicateToHigherSlots(SpellDamage& damage, const VLDiceRoll& saved, std::int64_t perLevel,
                            std::int64_t spellLevel) {
  // Without a slot, or at slot 9 already, there is nothing higher to copy to.
  if (!saved.slotLevel || *saved.slotLevel >= kDamageTopSlot) return;
  const std::int64_t from = *saved.slotLevel;
  const std::int64_t count = std::min(saved.dice->num, kMostDice);
  for (std::int64_t slot = std::max<std::int64_t>(from + 1, 1); slot <= kDamageTopSlot; ++slot) {
    // The addition grows with the distance from the saved slot. From 3 dice at slot 3 with 2 per
    // level, slot 4 gets 5 dice and slot 5 gets 7, up to kMostDice.
    const std::int64_t more = std::clamp<std::int64_t>(perLevel, 0, kMostDice) * (slot - from);
    auto dice =
        std::make_shared<VLDice>(std::min(count + more, kMostDice), saved.dice->type, saved.dice->base);
    damage.push_back(std::make_shared<VLDiceRoll>(std::move(dice), saved.type, std::nullopt, std::nullopt,
                                                  slot, std::nullopt, std::nullopt, std::nullopt,
                                                  std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  }
  sortSpellDamage(damage, spellLevel);
}

SpellDamage adjustedToLevel(const SpellDamage& damage, std::int64_t spellLevel) {
  SpellDamage kept;
  for (const auto& roll : damage) {
    // An entry with neither level is kept for a cantrip but dropped for a slotted spell. The
    // result shares its rolls with the input list, which stays unchanged.
    const bool fits = spellLevel != 0 ? !roll->level && roll->slotLevel && *roll->slotLevel >= spellLevel
                                      : !roll->slotLevel;
    if (fits) kept.push_back(roll);
  }
  sortSpellDamage(kept, spellLevel);
  return kept;
}

void boundSpellDamage(SpellDamage& damage) {
  // Changes the rolls in place, so other lists sharing them see the new dice. Rolls within bounds
  // keep their dice object, and the modifier is carried over as it is.
  for (const auto& roll : damage)
    if (exceedsDiceBounds(roll->dice->num, roll->dice->type))
      roll->setDice(std::make_shared<VLDice>(std::min(roll->dice->num, kMostDice),
                                             std::min(roll->dice->type, kMostFaces), roll->dice->base));
}

std::string spellDamageReviewText(const SpellDamage& damage, std::int64_t spellLevel,
                                  std::int64_t appliedDamageIndex) {
  if (damage.empty()) return "None";
  std::string text;
  for (const auto& roll : damage) {
    if (!text.empty()) text += kDamageBreaks;
    text += roll->readable();
    text += spellLevel != 0 ? " when cast at level " + damageLevelText(roll->slotLevel)
                            : " when cast at character level " + damageLevelText(roll->level);
  }
  // Any other index adds no heading. An empty list has already returned "None", whatever the
  // index.
  if (appliedDamageIndex == 1)
    return "Damage applied based on the results of the target(s) DC roll" + std::string(kDamageBreaks) + text;
  if (appliedDamageIndex == 2)
    return "Damage applied after a successful attack roll" + std::string(kDamageBreaks) + text;
  return text;
}

bool cantripHasBaseDamage(const SpellDamage& damage, std::int64_t spellLevel) {
  // True as well for spells this rule doesn't concern: those with a level and those without
  // damage. An entry without a character level doesn't equal 1 and so doesn't count.
  return spellLevel != 0 || damage.empty() ||
         std::ranges::any_of(damage, [](const auto& roll) { return roll->level == 1; });
}

bool slottedSpellHasBaseDamage(const SpellDamage& damage, std::int64_t spellLevel) {
  // The counterpart for slotted spells: an entry at a higher slot is not enough, one must match
  // the spell's level exactly.
  return spellLevel == 0 || damage.empty() || std::ranges::any_of(damage, [spellLevel](const auto& roll) {
           return roll->slotLevel == spellLevel;
         });
}

} // namespace velmora
