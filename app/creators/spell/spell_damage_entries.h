#pragma once

// A home-made spell's damage: one roll per spell-slot level (a levelled spell) or per character
// level (a cantrip) from which it applies, kept in damage order. The choices of the damage window
// are values, not wheel positions: a value the wheels cannot show (a count of 850 from
// duplication, d100 from a file) stays what it is until the user turns that wheel.

#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_damage_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

using SpellDamage = std::vector<std::shared_ptr<quorin::VLDiceRoll>>;

/// The rows of the damage window's wheels.
struct SpellDamageRows {
  /// "0" to "50".
  static const std::vector<std::string>& counts();
  /// "4", "6", "8", "10", "12", "20".
  static const std::vector<std::string>& faces();
  /// "-200" to "+200"; "+0" at 200.
  static const std::vector<std::string>& modifiers();
  /// The capitalised raw value of every damage type, in display order.
  static const std::vector<std::string>& damageTypes();
  /// The spell's level to "9".
  static std::vector<std::string> slotLevels(std::int64_t spellLevel);
  /// "1" to "20".
  static const std::vector<std::string>& characterLevels();
  /// "0" to "100".
  static const std::vector<std::string>& duplicateCounts();
};

/// The choices of an open damage window.
struct SpellDamageChoice {
  std::int64_t count = 1;
  std::int64_t faces = 4;
  std::optional<std::int64_t> modifier = 0;
  quorin::DnDDamageTypes damageType = quorin::DnDDamageTypes::acid;
  /// The slot level of a levelled spell, the character level of a cantrip.
  std::int64_t level = 1;

  /// The choices of `entry`: a levelled spell's entry without a slot level at `spellLevel`, a
  /// cantrip's without a character level at 1.
  static SpellDamageChoice of(const quorin::VLDiceRoll& entry, std::int64_t spellLevel);

  /// The wheel rows to preselect: the dice picker's four (count, "d", faces, modifier), the damage
  /// type's one, the level's one. A value the wheel lacks shows its nearest row.
  std::vector<std::int64_t> diceRows() const;
  std::int64_t damageTypeRow() const;
  std::int64_t levelRow(std::int64_t spellLevel) const;

  /// Takes the dice picker's answer; a wheel left on the row it was shown at keeps its value.
  /// False (and nothing changes) for an answer of other than four rows.
  bool takeDiceRows(const std::vector<std::int64_t>& rows);
  bool takeDamageTypeRows(const std::vector<std::int64_t>& rows);
  bool takeLevelRows(const std::vector<std::int64_t>& rows, std::int64_t spellLevel);

  /// The new roll: slot level for a levelled spell, character level for a cantrip.
  std::shared_ptr<quorin::VLDiceRoll> entry(std::int64_t spellLevel) const;
  /// The window's three rows.
  std::vector<std::string> rows(std::int64_t spellLevel, bool editing) const;
};

/// Sorts `damage` by slot level (levelled) or character level (cantrip), stably; a missing level
/// counts as 0.
void sortSpellDamage(SpellDamage& damage, std::int64_t spellLevel);
/// Adds copies of `saved` at every slot level above its own up to 9, each with `perLevel` more dice
/// per level, then sorts. Each copy is a roll of its own. Counts stay within the dice bounds.
void duplicateToHigherSlots(SpellDamage& damage, const quorin::VLDiceRoll& saved, std::int64_t perLevel,
                            std::int64_t spellLevel);
/// Keeps what fits the spell's level: slotted entries from its level up for a levelled spell,
/// cantrip entries for a cantrip.
SpellDamage adjustedToLevel(const SpellDamage& damage, std::int64_t spellLevel);
/// Each roll with its count and faces within the dice bounds (a restored or templated roll).
void boundSpellDamage(SpellDamage& damage);
/// The review's damage text.
std::string spellDamageReviewText(const SpellDamage& damage, std::int64_t spellLevel,
                                  std::int64_t appliedDamageIndex);
/// Whether a damaging cantrip has its roll at character level 1 (always true for other spells).
bool cantripHasBaseDamage(const SpellDamage& damage, std::int64_t spellLevel);
/// Whether a damaging levelled spell has a roll at its own level (always true for others).
bool slottedSpellHasBaseDamage(const SpellDamage& damage, std::int64_t spellLevel);

} // namespace velmora
