#pragma once

// What the three passive-score effects (perception, insight, investigation) share: a flat bonus to
// one passive score given by a formula. They differ only in their texts.

#include "framework/effects/vlse_formula.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The texts of one passive score.
struct VLSEPassiveScoreTexts {
  /// Put before the formula in the sentence.
  std::string_view prefix;
  /// Refusal beside any other effect, for an effect without a level.
  std::string_view generalMessage;
  /// Refusal beside another effect of the same level.
  std::string_view atLevelMessage;
};

class VLSEPassiveScore : public VLSEProtocol, public VLSEFormula {
public:
  // What this formula adds to the shared one.
  bool b5 = false;
  std::optional<double> d5;

  /// Any sign.
  void setBase(std::int64_t base);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);

  /// The class's prefix, the formula and the level.
  std::string readable() const override;

  std::optional<std::int64_t> flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                             std::optional<std::int64_t> parentLevel,
                                             const std::optional<std::vector<std::int64_t>>& statModifiers,
                                             std::optional<std::int64_t> profBonus) const;

protected:
  VLSEPassiveScore(std::optional<std::int64_t> level, VLSEPassiveScoreTexts texts);

  /// One effect per feature, or one per level when levelled; the subclass passes only effects of
  /// its own class. Another effect without a level stands at level -1.
  VLSEValidity isValidBeside(const std::vector<std::shared_ptr<VLSEPassiveScore>>& others) const;

private:
  VLSEModifier modifier() const;

  VLSEPassiveScoreTexts texts_;
};

} // namespace quorin
