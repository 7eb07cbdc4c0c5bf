#pragma once

// What the spell attack bonus and spell save DC effects share: a bonus given by a formula. They
// differ only in their sentence and caption. The base multiplier and the dice are stored for the
// app but take no part in the formula of these effects.

#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_stats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The texts of one spell bonus.
struct VLSESpellBonusTexts {
  /// Put before the formula in the sentence.
  std::string_view prefix;
  /// The caption of the labelled evaluation.
  std::string_view caption;
};

class VLSESpellBonus : public VLSEProtocol {
public:
  std::optional<std::int64_t> i1;
  /// Stored only.
  std::optional<double> d1;
  bool b2 = false;
  std::optional<double> d2;
  bool b3 = false;
  std::optional<double> d3;
  std::optional<std::int64_t> i4;
  bool b5 = false;
  std::optional<double> d5;
  std::vector<DnDStats> stats;
  std::vector<double> m1Arr;
  /// Stored only.
  std::vector<std::shared_ptr<VLDiceRoll>> dice;
  bool b7 = false;

  void setShouldRoundUp(bool shouldRoundUp);
  /// A negative base changes nothing; otherwise base and multiplier (none included) are stored.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setDice(const std::vector<std::shared_ptr<VLDiceRoll>>& newDice);
  void add(const std::vector<std::shared_ptr<VLDiceRoll>>& moreDice);
  void addSingle(const std::shared_ptr<VLDiceRoll>& roll);
  void setClassLevel(bool classLevel, std::optional<double> multiplier);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  void setCharacterLevel(bool characterLevel, std::optional<double> multiplier);
  /// A negative minimum is ignored.
  void setMinimum(std::int64_t minimum);
  /// Ignored unless both lists have the same count.
  void setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers);
  bool hasDice() const { return !dice.empty(); }

  /// The class's prefix, the formula and the level.
  std::string readable() const override;
  std::optional<std::int64_t> flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                             std::optional<std::int64_t> parentLevel,
                                             const std::optional<std::vector<std::int64_t>>& statModifiers,
                                             std::optional<std::int64_t> profBonus) const;

protected:
  VLSESpellBonus(std::optional<std::int64_t> level, VLSESpellBonusTexts texts);

  /// The labelled evaluation under the class's caption.
  VLSEModifier::Calculation constantsUsing(std::optional<std::int64_t> characterLevel,
                                           std::optional<std::int64_t> parentLevel,
                                           const std::optional<std::vector<std::int64_t>>& statModifiers,
                                           std::optional<std::int64_t> profBonus, bool shouldRoll) const;

private:
  VLSEModifier modifier() const;

  VLSESpellBonusTexts texts_;
};

} // namespace quorin
