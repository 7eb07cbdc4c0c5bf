#pragma once

// A feature's, race's or subrace's grant on ability scores: a flat bonus to the scores, a bonus to
// ability checks, a degree of proficiency on ability checks, points to distribute, advantage or
// disadvantage on ability checks, or a minimum or maximum score. Its numbers are plain values.

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEAbilityScore : public VLSEProtocol {
public:
  /// `flatBonus`, `checkBonus`, `proficiency`, `distributePoints`, `advantage`, `disadvantage`,
  /// `minimum` or `maximum`.
  const DnDSpecialEffectType type;
  /// Kept for the app; nothing here reads it (a `proficiency` effect keeps its degree in `i1`).
  std::optional<std::int64_t> proficiencyIndex;
  /// The abilities concerned, in the order given.
  std::vector<DnDStats> stats;
  /// The value of the kind: the bonus, the degree (0 half proficiency, 1 proficiency, 2
  /// expertise), the points to distribute, or the minimum or maximum score.
  std::optional<std::int64_t> i1;
  /// `distributePoints`: over how many different abilities the points go; 0 or none spreads them
  /// freely.
  std::optional<std::int64_t> i2;
  /// Kept for the app; nothing here reads it.
  std::optional<std::int64_t> i3;

  explicit VLSEAbilityScore(DnDSpecialEffectType type);

  static std::shared_ptr<VLSEAbilityScore> bonus(std::int64_t bonus, const std::vector<DnDStats>& stats,
                                                 std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAbilityScore>
  checkBonus(std::int64_t checkBonus, const std::vector<DnDStats>& stats, std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAbilityScore> proficiency(std::int64_t proficiency,
                                                       const std::vector<DnDStats>& stats,
                                                       std::optional<std::int64_t> level);
  /// An empty list of abilities stands for all six.
  static std::shared_ptr<VLSEAbilityScore> distributePoints(std::int64_t distributePoints,
                                                            const std::vector<DnDStats>& stats,
                                                            std::int64_t toNumberOfStats,
                                                            std::optional<std::int64_t> level);
  /// `advantage` when true, `disadvantage` when false.
  static std::shared_ptr<VLSEAbilityScore> isAdvantage(bool isAdvantage, const std::vector<DnDStats>& stats,
                                                       std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAbilityScore> minimumScore(std::int64_t minimumScore,
                                                        const std::vector<DnDStats>& stats,
                                                        std::optional<std::int64_t> level);
  static std::shared_ptr<VLSEAbilityScore> maximumScore(std::int64_t maximumScore,
                                                        const std::vector<DnDStats>& stats,
                                                        std::optional<std::int64_t> level);

  /// How many abilities a point distribution asks the user to choose; 0 for the other kinds.
  std::int64_t selectionCount() const;
  /// The short text; the level only when asked for.
  std::string condensed(bool includeLevel) const;
  std::string readable() const override;
  /// Whether the effect is complete; the range of the degree is not checked.
  VLSEValidity isValid() const;
  /// One effect of a sort per first ability and level, one point distribution per level;
  /// advantage and disadvantage may not share an ability, and a minimum must stay below a maximum.
  /// (false, none) for a kind this class does not use.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const;

private:
  std::string condensedDistribution(const std::string& abilities) const;
  std::string readableDistribution(const std::string& abilities) const;
  bool sharesFirstAbility(const VLSEAbilityScore& other) const;
  VLSEValidity isValidBesideRivals(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const;
  VLSEValidity isValidBesideDistributions(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const;
  VLSEValidity isValidBesideRolls(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const;
  VLSEValidity isValidBesideLimits(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const;
};

} // namespace quorin
