#pragma once

// The effect formula, evaluated: a base with a multiplier, multiples of the character level, the
// class level, the proficiency bonus and chosen ability modifiers, plus dice, with a minimum and
// a choice between rounding down and rounding up. Effects build one for a single text or a single
// evaluation and drop it.

#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

class VLSEModifier {
public:
  /// The sixteen fields, in declaration order. An absent multiplier counts as 1, an absent base as
  /// 0, an absent or false flag as off.
  struct Fields {
    std::optional<std::int64_t> base{};
    std::optional<double> multiplier{};
    std::optional<bool> classLevel{};
    std::optional<double> classLevelMultiplier{};
    std::optional<bool> characterLevel{};
    std::optional<double> characterLevelMultiplier{};
    std::optional<bool> proficiencyBonus{};
    std::optional<double> proficiencyBonusMultiplier{};
    std::optional<std::vector<DnDStats>> abilityScoreStats{};
    /// One multiplier per ability of `abilityScoreStats`, same order.
    std::optional<std::vector<double>> abilityScoreModifiers{};
    /// Raises the plain value; shown beside the labelled total.
    std::optional<std::int64_t> minimumTotalValue{};
    /// Kept only; nothing reads it.
    std::optional<std::int64_t> maximumTotalValue{};
    std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> dice{};
    /// The caption of the formula.
    std::optional<std::string> name{};
    /// The formula has no number at all.
    bool isUnlimited = false;
    /// Multiplied terms round up (ceiling) instead of down (floor).
    bool shouldRoundUp = false;
  };

  /// The value of a term that is a dice roll left unrolled.
  static constexpr std::int64_t kUnrolledDiceMarker = -32768;

  /// The labelled evaluation: the caption, the unlimited flag, the terms as (value, label), the
  /// minimum text and the total (not raised to the minimum).
  struct Calculation {
    std::string caption;
    bool isUnlimited = false;
    /// None for an unlimited formula. The base has the empty label.
    std::optional<std::vector<std::pair<std::int64_t, std::string>>> parts;
    /// "(min 3)"; none without a minimum or with a minimum of 0.
    std::optional<std::string> minimumText;
    double total = 0.0;
  };

  explicit VLSEModifier(Fields fields);
  virtual ~VLSEModifier() = default;
  VLSEModifier(const VLSEModifier&) = delete;
  VLSEModifier& operator=(const VLSEModifier&) = delete;

  /// The fields, read-only once built.
  const Fields& fields() const { return fields_; }

  /// The formula as text without character values: "8 + PROF. BONUS + WIS Mod (min 1) (round up)";
  /// "0" when no piece is present.
  std::string readableEquation() const;

  /// The terms for a character. `statModifiers` holds the six ability modifiers in ability order.
  /// A term whose input is missing is left out and reported on the console. Unrolled dice count as
  /// `kUnrolledDiceMarker` in the parts and nothing in the total.
  virtual Calculation calculateWithReadable(
      std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
      const std::optional<std::vector<std::int64_t>>& statModifiers,
      std::optional<std::int64_t> proficiencyBonus, bool shouldRoll,
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

  /// The plain value with the dice rolled, raised to the minimum (or to 0 without one); none for
  /// an unlimited formula.
  virtual std::optional<std::int64_t> calculate(
      std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
      const std::optional<std::vector<std::int64_t>>& statModifiers,
      std::optional<std::int64_t> proficiencyBonus,
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

private:
  struct Term;
  std::vector<Term> terms(std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
                          const std::optional<std::vector<std::int64_t>>& statModifiers,
                          std::optional<std::int64_t> proficiencyBonus, bool shouldRoll,
                          platform::foundation::RandomSource& source) const;

  Fields fields_;
};

} // namespace quorin
