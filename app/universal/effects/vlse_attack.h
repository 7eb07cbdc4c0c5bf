#pragma once

// A bonus to attack rolls (`toHit`) or to damage (`damage`) with chosen weapon groups or single
// pieces of equipment, or a formula that replaces the damage of one weapon. The program's own form
// of the framework's attack effect: it names equipment through universal wrappers, so home-made
// weapons can be chosen too.

#include "app/universal/equipment/uvl_equipment.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_formula.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/effects/weapon_combinations.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLSEAttack : public quorin::VLSEProtocol, public quorin::VLSEFormula {
public:
  /// `toHit` or `damage`; none while not chosen.
  std::optional<quorin::DnDSpecialEffectType> type;
  /// The formula replaces the damage of the first `equipment` entry instead of adding a bonus.
  bool doesReplaceDamage = false;
  /// Multiplier of the base.
  std::optional<double> d1;
  /// Proficiency bonus, and its multiplier while on.
  bool b5 = false;
  std::optional<double> d5;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> dice;
  std::vector<quorin::VLWeaponCombination> weaponCombinations;
  std::vector<UVLEquipment> equipment;

  /// Nothing chosen but the kind and the level.
  VLSEAttack(std::optional<quorin::DnDSpecialEffectType> type, std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAttack> toHit(std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAttack> damage(std::optional<std::int64_t> level);

  /// Needs a weapon group or a piece of equipment; the kind plays no part.
  quorin::VLSEValidity isValid() const;
  /// "This special effect grants you a To-Hit bonus of 2 @ level 3 with the following weapon
  /// group(s) : Martial Melee Weapons", the replacement sentence, or a message beginning with "❌".
  std::string readable() const override;
  /// The weapon groups in words ("All Martial Weapons, Simple Melee Weapons").
  std::string weaponGroupText() const;

private:
  quorin::VLSEModifier modifier() const;
};

} // namespace velmora
