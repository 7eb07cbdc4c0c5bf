#pragma once

// A configured roll: a dice expression with the kind of damage or effect it carries and what a
// character adds to it (proficiency, spell attack bonus, ability modifiers), the levels at which it
// applies and a colour. It only holds and describes the roll; rolling goes through `dice`.

#include "framework/models/vl_dice.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_stats.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// A shared, mutable reference object: hold it by `std::shared_ptr`. `dice` is itself shared, so
/// `combine()` and changes made through `dice` reach every holder of that dice object; `clone()`
/// gives an independent roll. An absent truth value counts as false in the texts. `dice` is never
/// null: the constructors and `setDice` turn a null expression into an empty one.
class VLDiceRoll {
public:
  std::shared_ptr<VLDice> dice;
  DnDDamageTypes type = DnDDamageTypes::none;
  std::optional<std::int64_t> spellLevel;
  /// The character level from which the roll applies.
  std::optional<std::int64_t> level;
  /// The spell-slot level at which the roll applies.
  std::optional<std::int64_t> slotLevel;
  std::optional<std::int64_t> classLevel;
  /// Add the proficiency bonus once.
  std::optional<bool> proficiency;
  /// Add half the proficiency bonus.
  std::optional<bool> halfMod;
  /// Add the proficiency bonus once more.
  std::optional<bool> expertise;
  std::optional<bool> spellAttackBonus;
  /// A position in the list of named colours.
  std::optional<std::int64_t> colorIndex;
  /// Ability modifiers added to the roll, in order.
  std::optional<std::vector<DnDStats>> mods;
  /// A fixed damage shown before the dice (monster attacks).
  std::optional<std::int64_t> standardDamage;

  /// Stores every argument as given; no standard damage.
  VLDiceRoll(std::shared_ptr<VLDice> dice, DnDDamageTypes type, std::optional<std::int64_t> spellLevel,
             std::optional<std::int64_t> level, std::optional<std::int64_t> slotLevel,
             std::optional<std::int64_t> classLevel, std::optional<bool> proficiency,
             std::optional<bool> halfMod, std::optional<bool> expertise, std::optional<bool> spellAttackBonus,
             std::optional<std::int64_t> colorIndex, std::optional<std::vector<DnDStats>> mods);
  /// The form of monster attacks: dice, type and standard damage; every other field absent.
  VLDiceRoll(std::shared_ptr<VLDice> dice, DnDDamageTypes type, std::optional<std::int64_t> standardDamage);
  VLDiceRoll(const VLDiceRoll&) = delete;
  VLDiceRoll& operator=(const VLDiceRoll&) = delete;

  /// The dictionary form, every key `dict()` writes included; null when "dice" is missing or
  /// refused, or "type" is missing or names no damage type (ignoring letter case). Other keys of the
  /// wrong kind leave their field absent.
  static std::shared_ptr<VLDiceRoll> fromDictionary(const nlohmann::json& dictionary);

  void setDice(std::shared_ptr<VLDice> newDice);
  /// No damage type stores `none`.
  void setType(std::optional<DnDDamageTypes> newType) { type = newType.value_or(DnDDamageTypes::none); }
  /// Sets all three proficiency flags (present afterwards).
  void setProf(bool prof, bool exp, bool half);
  void setSpellAttackBonus(bool bonus) { spellAttackBonus = bonus; }
  void setColorIndex(std::int64_t index) { colorIndex = index; }
  void setStats(std::vector<DnDStats> stats) { mods = std::move(stats); }
  void setStandardDamage(std::int64_t damage) { standardDamage = damage; }
  /// Adds to the base of the shared dice object.
  void combine(std::int64_t base);

  /// A new roll with its own copy of the dice and every other field, standard damage included.
  std::shared_ptr<VLDiceRoll> clone() const;

  /// "2d6 + 3 Fire Damage + 1x Prof. Bonus + Str Mod".
  std::string readable() const;
  /// "2d6 + 3 Fire + 1x Prof. Bonus + Str Mod".
  std::string shortReadable() const;
  /// As `readable` with the dice count doubled.
  std::string readableCritical() const;
  /// "7 (2d6 Slashing Damage)", or `readable` without a standard damage.
  std::string standardDamageReadable() const;
  /// "7 (2d6 Slashing)", or `shortReadable` without a standard damage.
  std::string standardDamageShortReadable() const;
  /// The fields by name between braces, the dice as a nested brace group.
  std::string description() const;

  /// One key per present field; "type" is the display name, "mods" the ability indexes.
  nlohmann::json dict() const;
};

} // namespace quorin
