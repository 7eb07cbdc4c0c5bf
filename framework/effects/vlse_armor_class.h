#pragma once

// The armor class a feature gives: an unarmored defense formula (10 + DEX Mod + CON Mod) or a
// flat bonus added to the armor class.

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_formula.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEArmorClass : public VLSEProtocol, public VLSEFormula {
public:
  /// `unarmoredDefense` or `flatBonus`; fixed at creation.
  const DnDSpecialEffectType type;
  // The proficiency term; the rest of the formula is shared (the base has no multiplier, no dice).
  bool b6 = false;
  std::optional<double> d6;
  /// The effect holds only under circumstances the feature's description tells.
  bool hasSpecialCircumstances = false;
  /// Kept with the effect; no text shows it.
  std::optional<std::string> specialCircumstancesNote;

  explicit VLSEArmorClass(DnDSpecialEffectType type);
  // Unarmored defense from a base, or a flat bonus; the two lists are stored as given.
  static std::shared_ptr<VLSEArmorClass> base(std::int64_t base, const std::vector<DnDStats>& modifiers,
                                              const std::vector<double>& multipliers,
                                              std::optional<std::int64_t> level, bool hasSpecialCircumstances,
                                              std::optional<std::string> note);
  static std::shared_ptr<VLSEArmorClass> bonus(std::int64_t bonus, const std::vector<DnDStats>& modifiers,
                                               const std::vector<double>& multipliers,
                                               std::optional<std::int64_t> level,
                                               bool hasSpecialCircumstances, std::optional<std::string> note);

  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);

  /// "When unarmored, you will have a base armor class of 10 + DEX Mod + CON Mod @ level 1".
  std::string readable() const override;
  /// Only the two armor-class kinds are valid.
  VLSEValidity isValid() const;
  /// One effect per kind, or per kind and level when levelled.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEArmorClass>>& others) const;

  /// The armor class (or bonus) for a character; `parentLevel` is the level in the owning class.
  std::optional<std::int64_t> flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                             std::optional<std::int64_t> parentLevel,
                                             const std::optional<std::vector<std::int64_t>>& statModifiers,
                                             std::optional<std::int64_t> profBonus) const;

private:
  VLSEModifier modifier() const;
};

} // namespace quorin
