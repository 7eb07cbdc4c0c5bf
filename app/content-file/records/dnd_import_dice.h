#pragma once

// One configured dice roll in a content file: the damage dice of spells, weapons, items and
// special effects, and the dice of saved rolls.

#include "app/content-file/codec/value.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportDice {
  std::int64_t num = 0;
  std::int64_t type = 0;
  std::optional<std::int64_t> base{};
  /// A damage type's raw value with its first letter in upper case ("Fire").
  std::optional<std::string> damageType{};
  std::optional<bool> proficiency{};
  std::optional<bool> expertise{};
  std::optional<bool> halfMod{};
  std::optional<bool> spellAttackBonus{};
  /// An empty record when the roll adds no ability modifier.
  DnDImportStats mods{};
  std::optional<std::int64_t> colorIndex{};
  std::optional<std::int64_t> level{};
  std::optional<std::int64_t> classLevel{};
  std::optional<std::int64_t> slotLevel{};
  std::optional<std::int64_t> spellLevel{};

  /// The roll's fields; what the roll leaves unset stays absent, but the damage type and the
  /// abilities are always written. The standard damage is not carried.
  static DnDImportDice fromDiceRoll(const quorin::VLDiceRoll& diceRoll);
  /// A new roll: the damage type matched ignoring case (none when absent or unknown), the abilities
  /// of "mods", everything else copied. Dice of no faces or a negative count roll only the base.
  std::shared_ptr<quorin::VLDiceRoll> toDiceRoll() const;

  friend bool operator==(const DnDImportDice&, const DnDImportDice&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDice> {
  static constexpr auto keys() {
    using R = DnDImportDice;
    return std::tuple{key("num", &R::num),
                      key("type", &R::type),
                      key("base", &R::base),
                      key("damageType", &R::damageType),
                      key("proficiency", &R::proficiency),
                      key("expertise", &R::expertise),
                      key("halfMod", &R::halfMod),
                      key("spellAttackBonus", &R::spellAttackBonus),
                      key("mods", &R::mods),
                      key("colorIndex", &R::colorIndex),
                      key("level", &R::level),
                      key("classLevel", &R::classLevel),
                      key("slotLevel", &R::slotLevel),
                      key("spellLevel", &R::spellLevel)};
  }
};
