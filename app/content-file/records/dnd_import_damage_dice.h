#pragma once

// One damage roll of an attack in a content file: its dice, damage kind (a raw value) and the
// fixed damage printed before the dice.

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
