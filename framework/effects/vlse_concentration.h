#pragma once

// A bonus, advantage or disadvantage on the saving throws made to keep concentration.

#include "framework/effects/vlse_special_saving_throw.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorin {

class VLSEConcentration : public VLSESpecialSavingThrow {
public:
  explicit VLSEConcentration(DnDSpecialEffectType type)
      : VLSESpecialSavingThrow(type, {" on concentration dice checks", " to concentration checks",
                                      " on your concentration checks", " to your concentration checks",
                                      "error - concentration special effect"}) {}

  static std::shared_ptr<VLSEConcentration> bonus(std::int64_t bonus, std::optional<std::int64_t> level) {
    return madeWithBonus<VLSEConcentration>(bonus, level);
  }
  /// `advantage` when true, `disadvantage` when false.
  static std::shared_ptr<VLSEConcentration> isAdvantage(bool isAdvantage, std::optional<std::int64_t> level) {
    return madeWithRoll<VLSEConcentration>(isAdvantage, level);
  }

  /// One flat bonus per level, and one advantage or disadvantage in all.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEConcentration>>& others) const {
    return isValidBeside({others.begin(), others.end()});
  }
};

} // namespace quorin
