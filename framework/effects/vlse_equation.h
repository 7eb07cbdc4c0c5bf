#pragma once

// A named formula that a feature's text refers to (a damage amount, a number of targets, a DC).

#include "framework/effects/vlse_formula.h"
#include "framework/effects/vlse_modifier.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSEEquation : public VLSEProtocol, public VLSEFormula {
public:
  /// Fixed at creation.
  const std::string name;
  // What this formula adds to the shared one.
  std::optional<double> d1;
  bool b5 = false;
  std::optional<double> d5;
  std::vector<std::shared_ptr<VLDiceRoll>> dice;
  bool isUnlimited = false;

  VLSEEquation(std::string name, std::optional<std::int64_t> level);

  /// A negative base changes nothing; a multiplier of 0 or none keeps the old one.
  void setBase(std::int64_t base, std::optional<double> multiplier);
  void setDice(const std::vector<std::shared_ptr<VLDiceRoll>>& newDice);
  void add(const std::vector<std::shared_ptr<VLDiceRoll>>& moreDice);
  void addSingle(const std::shared_ptr<VLDiceRoll>& roll);
  void setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier);
  bool hasDice() const { return !dice.empty(); }
  void unlimited();

  /// "Ki Save DC : 8 + PROF. BONUS + WIS Mod @ level 2".
  std::string readable() const override;
  /// Refused only without a name.
  VLSEValidity isValid() const;
  /// Any number of equations may stand together.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEEquation>>& others) const;

  /// The labelled evaluation, captioned with the equation's name.
  VLSEModifier::Calculation equationConstantsUsing(
      std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
      const std::optional<std::vector<std::int64_t>>& statModifiers, std::optional<std::int64_t> profBonus,
      bool shouldRoll,
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

private:
  VLSEModifier modifier() const;
};

} // namespace quorin
