#pragma once

// Which pages the special-effect creator shows for a kind and sub-kind, in the levelled form
// (a level page first, as a rule) or the other, and the range and starting value of its points
// picker. Fixed data, shared by every screen.

#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/effects/cse_pages.h"
#include "framework/effects/dnd_special_effect_type.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/// The pages of the kind and sub-kind; empty when the creator makes no such effect.
std::vector<CSEPages> specialEffectPages(CFPages kind, std::optional<quorin::DnDSpecialEffectType> subKind,
                                         bool levelled);

struct SpecialEffectPointsRange {
  std::int64_t from = 0;
  std::int64_t through = 30;
  std::int64_t start = 0;
  /// Whether the minimum starts at 0 as well.
  bool resetsMinimum = false;
};

/// The points range of the kind and sub-kind; none keeps 0 through 30 and the current value.
std::optional<SpecialEffectPointsRange>
specialEffectPointsRange(CFPages kind, std::optional<quorin::DnDSpecialEffectType> subKind,
                         std::int64_t featCount);

} // namespace velmora
