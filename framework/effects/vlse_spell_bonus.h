#pragma once

// What the spell attack bonus and spell save DC effects share: a bonus given by a formula. They
// differ only in their sentence and caption. The base multiplier and the dice are stored for the
// app but take no part in the formula of these effects.

#include "framework/effects/vlse_formula.h"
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

class VLSESpellBonus : public VLSEProtocol, public VLSEFormula {
public:
  /// Stored only.
  std::optional<double> d1;
  bool b5 = false;
  std::optional<double> d5;
  /// Stored only.
  std::vector<std::shared_ptr<VLDiceRoll>> dice;

  /// A negative base changes nothing; otherwise base and multiplier (none included) are stored.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setDice(const std::vector<std::shared_ptr<VLDiceRoll>>& newDice);
  void add(const std::vector<std::shared_ptr<VLDiceRoll>>& moreDice);
  void addSingle(const std::shared_ptr<VLDiceRoll>& roll);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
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
