#pragma once

// Advantage or disadvantage on initiative rolls, or a flat initiative bonus given by a formula.

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEInitiative : public VLSEProtocol {
public:
  /// `flatBonus`, `advantage` or `disadvantage`; none until chosen.
  std::optional<DnDSpecialEffectType> type;
  // The flat bonus formula (see VLSEModifier).
  std::optional<std::int64_t> i1;
  bool b2 = false;
  std::optional<double> d2;
  bool b3 = false;
  std::optional<double> d3;
  std::optional<std::int64_t> i4;
  bool b5 = false;
  std::optional<double> d5;
  bool b7 = false;
  std::vector<DnDStats> stats;
  std::vector<double> m1Arr;

  explicit VLSEInitiative(std::optional<std::int64_t> level);

  void setShouldRoundUp(bool shouldRoundUp);
  void setAdvantage();
  void setDisadvantage();
  void setFlatBonus();
  /// Any sign.
  void setBase(std::int64_t base);
  void setClassLevel(bool classLevel, std::optional<double> multiplier);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  void setCharacterLevel(bool characterLevel, std::optional<double> multiplier);
  /// A negative minimum is ignored.
  void setMinimum(std::int64_t minimum);
  /// Ignored unless both lists have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);

  /// The sentence of the kind; "error" without a supported kind.
  std::string readable() const override;
  /// One flat bonus, and one of advantage or disadvantage, per feature or per level; (false, none)
  /// without a supported kind.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEInitiative>>& others) const;

  /// The flat bonus; none unless the kind is `flatBonus`.
  std::optional<std::int64_t> flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                             std::optional<std::int64_t> parentLevel,
                                             const std::optional<std::vector<std::int64_t>>& statModifiers,
                                             std::optional<std::int64_t> profBonus) const;

private:
  VLSEModifier modifier() const;
};

} // namespace quorin
