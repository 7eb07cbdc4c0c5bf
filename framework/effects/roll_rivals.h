#pragma once

// The rule that advantage and disadvantage effects on abilities, saving throws and skills share:
// an advantage and a disadvantage may not cover the same item, and two of the same roll clash by
// level.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/first_shared.h"
#include "framework/effects/level_clash.h"
#include "framework/effects/vlse_protocol.h"
#include "platform/foundation/log.h"

namespace quorin {

/// The end of the refusal of an effect that clashes with one already there.
inline constexpr std::string_view kTryAdjusting = ". Try adjusting the effect you already have";

/// An advantage or a disadvantage.
inline bool isRollKind(DnDSpecialEffectType kind) {
  return kind == DnDSpecialEffectType::advantage || kind == DnDSpecialEffectType::disadvantage;
}

/// `effect` is an advantage or disadvantage effect whose covered items are `effect.*items`.
/// `comparingLine` is logged before each comparison with an opposite roll; `sharedMessage` refuses
/// an overlap with one.
template <typename Effect, typename Items>
VLSEValidity rollRivalsValidity(const Effect& effect, const std::vector<std::shared_ptr<Effect>>& others,
                                Items Effect::*items, std::string_view comparingLine,
                                std::string_view sharedMessage) {
  using Kind = DnDSpecialEffectType;
  const Kind opposite = effect.type == Kind::advantage ? Kind::disadvantage : Kind::advantage;
  const std::string stem = "You cannot have two " + effect.type.rawValue() + " special effects";
  const std::string withoutLevel = stem + std::string(kTryAdjusting);
  const std::string atSameLevel = stem + " at the same level" + std::string(kTryAdjusting);
  for (const auto& other : others) {
    if (!other) continue;
    if (other->type == opposite) {
      // Levels play no part here.
      platform::foundation::log(comparingLine);
      if (firstShared((*other).*items, effect.*items)) return {false, std::string(sharedMessage)};
    } else if (other->type == effect.type) {
      if (auto message = clashMessage(levelClash(effect.level, other->level), withoutLevel, atSameLevel))
        return {false, std::move(message)};
    }
  }
  return {true, std::nullopt};
}

} // namespace quorin
