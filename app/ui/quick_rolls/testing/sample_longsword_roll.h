#pragma once

// A longsword attack as a game master builds it in the quick rolls: a To-Hit with advantage and a
// critical from 19, strength and proficiency, its damage in the second group and a saving throw
// switched off. The gallery and the tour show it.

#include "app/services/quick_rolls/vl_quick_roll_object.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora::testing {

inline QuickRollObjects sampleLongswordRoll() {
  using Kind = DnDQuickRollTypes;
  const auto scaled = [](Kind kind, std::int64_t i1, std::optional<std::int64_t> i2, std::int64_t group) {
    auto component = VLQuickRollObject::make(kind, group);
    component->i1 = i1;
    component->i2 = i2;
    component->m1 = 1.0;
    return component;
  };
  QuickRollObjects objects;
  objects.push_back(VLQuickRollObject::make(Kind::toHit, 0));
  auto critical = VLQuickRollObject::make(Kind::critical, 0);
  critical->i1 = 19;
  objects.push_back(critical);
  objects.push_back(VLQuickRollObject::make(Kind::advantage, 0));
  objects.push_back(scaled(Kind::abilityStatModifier, 0, 3, 0));
  objects.push_back(scaled(Kind::proficiencyBonus, 2, std::nullopt, 0));
  auto dice = VLQuickRollObject::make(Kind::dice, 1);
  dice->d1 = std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(1, 8, 3), quorin::DnDDamageTypes::slashing, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt);
  objects.push_back(dice);
  auto off = scaled(Kind::savingThrowModifier, 1, 4, 1);
  off->isOff = true;
  objects.push_back(off);
  return objects;
}

} // namespace velmora::testing
