#pragma once

// What the concentration and death-saving-throw effects share: a flat bonus given by a formula
// (dice included), or advantage or disadvantage, on one particular saving throw. They differ only
// in their texts.

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The texts of one saving throw.
struct VLSESpecialSavingThrowTexts {
  /// After "Advantage" or "Disadvantage" in the short text.
  std::string_view shortRoll;
  /// After the formula in the short text.
  std::string_view shortFlatBonus;
  /// After "advantage" or "disadvantage" in the sentence.
  std::string_view sentenceRoll;
  /// After the formula in the sentence.
  std::string_view sentenceFlatBonus;
  /// The whole text of a kind the class does not use.
  std::string_view unknownKind;
};

class VLSESpecialSavingThrow : public VLSEProtocol {
public:
  /// `flatBonus`, `advantage` or `disadvantage`.
  const DnDSpecialEffectType type;
  /// Kept for the app; nothing here reads it.
  std::optional<std::int64_t> proficiencyIndex;
  // The flat bonus formula (see VLSEModifier).
  std::vector<DnDStats> modifierStats;
  std::vector<std::shared_ptr<VLDiceRoll>> dice;
  std::vector<double> m1Arr;
  /// The base of the formula.
  std::optional<std::int64_t> i1;
  /// The minimum of the formula.
  std::optional<std::int64_t> i2;
  /// Kept for the app; nothing here reads it.
  std::optional<std::int64_t> i3;
  bool b5 = false;
  std::optional<double> d5;
  bool b7 = false;

  void setShouldRoundUp(bool shouldRoundUp);
  /// Six multipliers are a table by ability; otherwise the lists must have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  /// Any value, negative included.
  void setMinimum(std::int64_t minimum);

  /// The short text; the level only when asked for.
  std::string condensed(bool includeLevel) const;
  std::string readable() const override;
  VLSEValidity isValid() const;

  /// The bonus with its dice rolled.
  std::optional<std::int64_t> flatBonusUsing(
      std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
      const std::optional<std::vector<std::int64_t>>& statModifiers, std::optional<std::int64_t> profBonus,
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

protected:
  VLSESpecialSavingThrow(DnDSpecialEffectType type, VLSESpecialSavingThrowTexts texts);

  /// One flat bonus per level (no level counts as a level of its own), and one advantage or
  /// disadvantage in all. The subclass passes only effects of its own class.
  VLSEValidity isValidBeside(const std::vector<std::shared_ptr<VLSESpecialSavingThrow>>& others) const;

  template <typename Effect>
  static std::shared_ptr<Effect> madeWithBonus(std::int64_t bonus, std::optional<std::int64_t> level) {
    auto effect = std::make_shared<Effect>(DnDSpecialEffectType::flatBonus);
    effect->i1 = bonus;
    effect->level = level;
    return effect;
  }

  template <typename Effect>
  static std::shared_ptr<Effect> madeWithRoll(bool isAdvantage, std::optional<std::int64_t> level) {
    auto effect = std::make_shared<Effect>(isAdvantage ? DnDSpecialEffectType::advantage
                                                       : DnDSpecialEffectType::disadvantage);
    effect->level = level;
    return effect;
  }

private:
  VLSEModifier modifier() const;

  VLSESpecialSavingThrowTexts texts_;
};

} // namespace quorin
