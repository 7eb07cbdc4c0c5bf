#pragma once

// A flat bonus to passive investigation, given by a formula.

#include "framework/effects/vlse_passive_score.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorin {

class VLSEPassiveInvestigation : public VLSEPassiveScore {
public:
  explicit VLSEPassiveInvestigation(std::optional<std::int64_t> level)
      : VLSEPassiveScore(
            level,
            {"This special effect gives a flat passive investigation bonus of ",
             "You already have a special effect that gives you a flat bonus to your passive investigation. "
             "Please try adjusting the special effects that you already have",
             "You already have a special effect that gives you a flat bonus to your passive investigation at "
             "that level. Please try adjusting the special effects that you already have"}) {}

  /// One effect per feature, or one per level when levelled.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSEPassiveInvestigation>>& others) const {
    return isValidBeside({others.begin(), others.end()});
  }
};

} // namespace quorin
