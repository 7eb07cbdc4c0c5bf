#pragma once

// Advantage or disadvantage on initiative rolls, or a flat initiative bonus given by a formula.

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

class VLSEInitiative : public VLSEProtocol, public VLSEFormula {
public:
  /// `flatBonus`, `advantage` or `disadvantage`; none until chosen.
  std::optional<DnDSpecialEffectType> type;
  // The proficiency term of the flat bonus formula.
  bool b5 = false;
  std::optional<double> d5;

  explicit VLSEInitiative(std::optional<std::int64_t> level);

  void setAdvantage();
  void setDisadvantage();
  void setFlatBonus();
  /// Any sign.
  void setBase(std::int64_t base);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);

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
