#pragma once

// A feature's grant on skills: a flat bonus given by a formula, a choice of proficiency from a pool,
// proficiency at a degree (half proficiency, proficiency, expertise), advantage or disadvantage, or
// half the proficiency bonus on every ability check that lacks it (jack of all trades).

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSESkill : public VLSEProtocol {
public:
  /// `flatBonus`, `select`, `proficiency`, `jackOfAllTrades`, `advantage` or `disadvantage`.
  const DnDSpecialEffectType type;
  /// The degree for `select` and `proficiency`: 0 half proficiency, 1 proficiency, 2 expertise.
  /// Nothing checks the range; a degree outside it reads as a missing degree in the texts.
  std::optional<std::int64_t> proficiencyIndex;
  /// The skills concerned; for `select`, the pool; empty for `jackOfAllTrades`.
  std::vector<DnDSkills> skills;
  // The flat bonus formula (see VLSEModifier): ability modifiers with one multiplier each.
  std::vector<DnDStats> modifierStats;
  std::vector<double> m1Arr;
  /// `flatBonus`: the base of the formula; `select`: how many skills are picked.
  std::optional<std::int64_t> i1;
  /// Kept for the app; nothing here reads it.
  std::optional<std::int64_t> i2;
  /// The minimum of the formula.
  std::optional<std::int64_t> i3;
  bool b5 = false;
  std::optional<double> d5;
  bool b7 = false;

  explicit VLSESkill(DnDSpecialEffectType type);

  static std::shared_ptr<VLSESkill> bonus(std::int64_t bonus, const std::vector<DnDSkills>& skills,
                                          std::optional<std::int64_t> level);
  static std::shared_ptr<VLSESkill> pick(std::int64_t pick, std::int64_t proficiency,
                                         const std::vector<DnDSkills>& skills,
                                         std::optional<std::int64_t> level);
  static std::shared_ptr<VLSESkill> proficiency(std::int64_t proficiency,
                                                const std::vector<DnDSkills>& skills,
                                                std::optional<std::int64_t> level);
  /// `advantage` when true, `disadvantage` when false.
  static std::shared_ptr<VLSESkill> isAdvantage(bool isAdvantage, const std::vector<DnDSkills>& skills,
                                                std::optional<std::int64_t> level);

  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  /// Any value, negative included; writes `i3`.
  void setMinimum(std::int64_t minimum);
  void setShouldRoundUp(bool shouldRoundUp);
  /// Six multipliers are a table by ability; otherwise the lists must have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);

  /// The short text; the level only when asked for.
  std::string condensed(bool includeLevel) const;
  /// How many skills a `select` effect picks; 0 for the other kinds.
  std::int64_t selectionCount() const;
  std::string readable() const override;
  VLSEValidity isValid() const;
  /// One effect of a sort per first skill and level, one jack of all trades per level; advantage
  /// and disadvantage may not share a skill. (false, none) for a kind this class does not use.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSESkill>>& others) const;

  std::optional<std::int64_t> flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                             std::optional<std::int64_t> parentLevel,
                                             const std::optional<std::vector<std::int64_t>>& statModifiers,
                                             std::optional<std::int64_t> profBonus) const;

private:
  VLSEModifier modifier() const;
  std::string condensedSelect(const std::string& names, const std::string& suffix) const;
  std::string readableSelect(const std::string& names, const std::string& suffix) const;
  VLSEValidity isValidBesideRivals(const std::vector<std::shared_ptr<VLSESkill>>& others) const;
  VLSEValidity isValidBesideJacks(const std::vector<std::shared_ptr<VLSESkill>>& others) const;
  VLSEValidity isValidBesideRolls(const std::vector<std::shared_ptr<VLSESkill>>& others) const;
};

} // namespace quorin
