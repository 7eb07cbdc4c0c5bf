#pragma once

// A feature's grant on saving throws: a flat bonus given by a formula, a choice of proficiency
// from a pool, proficiency, advantage or disadvantage, on the saving throws of one or more
// abilities.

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

class VLSESavingThrow : public VLSEProtocol {
public:
  /// `flatBonus`, `select`, `proficiency`, `advantage` or `disadvantage`.
  const DnDSpecialEffectType type;
  /// Kept for the app; nothing here reads it.
  std::optional<std::int64_t> proficiencyIndex;
  /// The abilities whose saving throws the effect concerns; for `select`, the pool.
  std::vector<DnDStats> stats;
  // The flat bonus formula (see VLSEModifier): ability modifiers with one multiplier each.
  std::vector<DnDStats> modifierStats;
  std::vector<double> m1Arr;
  /// `flatBonus`: the base of the formula; `select`: how many saving throws are picked.
  std::optional<std::int64_t> i1;
  /// The minimum of the formula.
  std::optional<std::int64_t> i2;
  /// Kept for the app; nothing here reads it.
  std::optional<std::int64_t> i3;
  bool b5 = false;
  std::optional<double> d5;
  bool b7 = false;

  explicit VLSESavingThrow(DnDSpecialEffectType type);

  static std::shared_ptr<VLSESavingThrow> bonus(std::int64_t bonus, const std::vector<DnDStats>& stats,
                                                std::optional<std::int64_t> level);
  static std::shared_ptr<VLSESavingThrow> pick(std::int64_t pick, const std::vector<DnDStats>& stats,
                                               std::optional<std::int64_t> level);
  static std::shared_ptr<VLSESavingThrow> proficiencyStats(const std::vector<DnDStats>& proficiencyStats,
                                                           std::optional<std::int64_t> level);
  /// `advantage` when true, `disadvantage` when false.
  static std::shared_ptr<VLSESavingThrow> isAdvantage(bool isAdvantage, const std::vector<DnDStats>& stats,
                                                      std::optional<std::int64_t> level);

  void setShouldRoundUp(bool shouldRoundUp);
  /// Six multipliers are a table by ability; otherwise the lists must have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  /// Any value, negative included.
  void setMinimum(std::int64_t minimum);

  /// The short text for compact lists; the level only when asked for.
  std::string condensed(bool includeLevel) const;
  std::string readable() const override;
  VLSEValidity isValid() const;
  /// One effect of a sort per first ability and level; advantage and disadvantage may not share an
  /// ability. (false, none) for a kind this class does not use.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSESavingThrow>>& others) const;

  std::optional<std::int64_t> flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                             std::optional<std::int64_t> parentLevel,
                                             const std::optional<std::vector<std::int64_t>>& statModifiers,
                                             std::optional<std::int64_t> profBonus) const;

private:
  VLSEModifier modifier() const;
  /// The texts of a `select` effect that cannot be shown; none when it can.
  std::optional<std::string> selectProblem() const;
  VLSEValidity isValidBesideRivals(const std::vector<std::shared_ptr<VLSESavingThrow>>& others) const;
  VLSEValidity isValidBesideRolls(const std::vector<std::shared_ptr<VLSESavingThrow>>& others) const;
};

} // namespace quorin
