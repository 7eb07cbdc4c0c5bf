#pragma once

// The columns of the dice picker (count, die, modifier and optionally damage type), the rows that
// show given dice, and the dice that selected rows stand for.

#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_damage_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::dice_picker {

/// The modifier row that shows "-": no modifier.
inline constexpr std::int64_t kNoModifierRow = 999;
/// The most dice the count column offers.
inline constexpr std::int64_t kMostDice = 300;

/// "-", then "1" to "300".
const std::vector<std::string>& countColumn();
/// "-", then "d2" to "d100".
const std::vector<std::string>& dieColumn();
/// "-999" to "-1", "-", "+1" to "+999".
const std::vector<std::string>& modifierColumn();
/// The capitalised names of every damage kind, "None" among them.
const std::vector<std::string>& damageColumn();

/// The three columns, or four with the damage types.
std::vector<std::vector<std::string>> columns(bool withDamage);

/// The rows showing `dice` (count, die, modifier) and, with a damage column, `damage`. A count
/// past the column, faces no die row has, or a modifier past ±999 show "-"; a damage kind the
/// column lacks shows "None". `withBase` false leaves the modifier at "-".
std::vector<std::int64_t> rowsShowing(const quorin::VLDice* dice,
                                      std::optional<quorin::DnDDamageTypes> damage, bool withDamage,
                                      bool withBase);
/// Every column at "-", the damage column at "None".
std::vector<std::int64_t> resetRows(bool withDamage);

/// The dice of selected rows: the count and die when both are chosen (no base for a "-"
/// modifier), else a flat non-zero modifier; none for nothing usable or rows that do not fit the
/// three columns.
std::shared_ptr<quorin::VLDice> diceFromRows(const std::vector<std::int64_t>& rows);
/// The same as a roll: a "-" modifier gives base 0; with a damage column the kind comes from its
/// row, else it is `damage`. None for nothing usable or rows that do not fit the columns.
std::shared_ptr<quorin::VLDiceRoll> rollFromRows(const std::vector<std::int64_t>& rows, bool withDamage,
                                                 quorin::DnDDamageTypes damage);

} // namespace velmora::dice_picker
