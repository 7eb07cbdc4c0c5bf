#pragma once

// A bonus to attack rolls (`toHit`) or to damage (`damage`) with chosen weapon groups or single
// weapons, or a formula that replaces the damage of one weapon.

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_formula.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/effects/weapon_combinations.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEAttackSTD : public VLSEProtocol, public VLSEFormula {
public:
  /// `toHit` or `damage`; none only when cleared later.
  std::optional<DnDSpecialEffectType> type;
  /// The formula replaces the damage of the first equipment entry instead of adding a bonus.
  bool doesReplaceDamage = false;
  // What this formula adds to the shared one.
  std::optional<double> d1;
  bool b5 = false;
  std::optional<double> d5;
  std::vector<std::shared_ptr<VLDiceRoll>> dice;
  /// The weapon groups the effect applies to.
  std::vector<VLWeaponCombination> weaponCombinations;
  /// The single weapons the effect applies to.
  std::vector<DnDEquipment> equipment;

  VLSEAttackSTD(std::optional<DnDSpecialEffectType> type, std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAttackSTD> toHitLevel(std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAttackSTD> damageLevel(std::optional<std::int64_t> level);

  void setDoesReplaceDamage(bool doesReplaceDamage);
  /// A negative base changes nothing; otherwise base and multiplier (none included) are stored.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setDice(const std::vector<std::shared_ptr<VLDiceRoll>>& newDice);
  void add(const std::vector<std::shared_ptr<VLDiceRoll>>& moreDice);
  void setWeaponCombinations(const std::vector<VLWeaponCombination>& combinations);
  void setEquipment(const std::vector<DnDEquipment>& items);
  void addEquipment(const std::vector<DnDEquipment>& items);
  void addSingle(const std::shared_ptr<VLDiceRoll>& roll);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  bool hasDice() const { return !dice.empty(); }

  /// Needs a weapon group or a weapon.
  VLSEValidity isValid() const;
  /// "This special effect grants you a To-Hit bonus of 2 @ level 3 with the following weapon
  /// group(s) : ...".
  std::string readable() const override;
  /// Any number of attack effects may stand together.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEAttackSTD>>& others) const;
  /// The weapon groups as text (see `weaponCombinationsReadable`).
  std::string combinationsReadable() const;

  /// The labelled evaluation, captioned with the kind's display name.
  VLSEModifier::Calculation attackConstantsUsing(
      std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
      const std::optional<std::vector<std::int64_t>>& statModifiers, std::optional<std::int64_t> profBonus,
      bool shouldRoll,
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

private:
  VLSEModifier modifier() const;
};

} // namespace quorin
