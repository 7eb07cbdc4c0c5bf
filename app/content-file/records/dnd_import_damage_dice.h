#pragma once

// One damage roll of an attack in a content file: its dice, damage kind (a raw value) and the
// fixed damage printed before the dice.

#include "app/content-codec/value.h"
#include "app/content-file/records/vl_dice_value.h"
#include "framework/models/vl_dice.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

struct DnDImportDamageDice {
  /// Null when the roll has no dice.
  std::shared_ptr<quorin::VLDice> dice;
  std::string damageType;
  std::int64_t standardDamage = 0;

  /// Dice compare by their numbers, not by identity.
  friend bool operator==(const DnDImportDamageDice& left, const DnDImportDamageDice& right);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDamageDice> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDamageDice;
    return record::Keys{record::key("dice", &R::dice), record::key("damageType", &R::damageType),
                        record::key("standardDamage", &R::standardDamage)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDamageDice>;
extern template bool velmora::record::equal(const velmora::DnDImportDamageDice&,
                                            const velmora::DnDImportDamageDice&);
