#pragma once

// One configured dice roll in a content file: the damage dice of weapons, items and spells, and the
// dice of saved rolls and special effects.

#include "app/content-codec/value.h"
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
  /// A `DnDDamageTypes` raw value with its first letter in upper case.
  std::optional<std::string> damageType{};
  std::optional<bool> proficiency{};
  std::optional<bool> expertise{};
  std::optional<bool> halfMod{};
  std::optional<bool> spellAttackBonus{};
  /// An empty record when no modifier is added.
  DnDImportStats mods{};
  std::optional<std::int64_t> colorIndex{};
  std::optional<std::int64_t> level{};
  std::optional<std::int64_t> classLevel{};
  std::optional<std::int64_t> slotLevel{};
  std::optional<std::int64_t> spellLevel{};

  /// Every value the roll has; a value it lacks is left out.
  static DnDImportDice fromDiceRoll(const quorin::VLDiceRoll& roll);
  /// The roll; an unknown damage type reads as none.
  std::shared_ptr<quorin::VLDiceRoll> toDiceRoll() const;

  friend bool operator==(const DnDImportDice&, const DnDImportDice&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDice> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDice;
    return record::Keys{record::key("num", &R::num),
                        record::key("type", &R::type),
                        record::key("base", &R::base),
                        record::key("damageType", &R::damageType),
                        record::key("proficiency", &R::proficiency),
                        record::key("expertise", &R::expertise),
                        record::key("halfMod", &R::halfMod),
                        record::key("spellAttackBonus", &R::spellAttackBonus),
                        record::key("mods", &R::mods),
                        record::key("colorIndex", &R::colorIndex),
                        record::key("level", &R::level),
                        record::key("classLevel", &R::classLevel),
                        record::key("slotLevel", &R::slotLevel),
                        record::key("spellLevel", &R::spellLevel)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDice>;
extern template bool velmora::record::equal(const velmora::DnDImportDice&, const velmora::DnDImportDice&);
