#pragma once

// One row per effect kind of the special-effect creator: how its effect is built from the working
// values, what refuses those values before the effect is handed over, how an effect being edited
// is copied back into the values, and which operation of the receiver takes it. The screen reads
// the row of its kind instead of switching over kinds in each operation.

#include "app/creators/special_effects/special_effect_values.h"
#include "app/ui/special_effects_receiver.h"
#include "app/universal/effects/cse_pages.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// Why the values cannot be handed over yet: the message and the page to fix, or a choice between
/// two pages (the buttons' titles with their pages, left then right).
struct EffectRefusal {
  std::string message;
  std::optional<CSEPages> page;
  std::vector<std::pair<std::string, CSEPages>> choices;
};

struct SpecialEffectKindRow {
  CFPages kind;
  /// The effect of the values; none while they describe none.
  std::function<std::optional<SpecialEffectModel>(const SpecialEffectValues&)> build;
  /// The first refusal; none when the effect may be handed over.
  std::function<std::optional<EffectRefusal>(const SpecialEffectValues&)> check;
  /// Copies an effect of the kind's class into the values; false for an effect of another class.
  std::function<bool(const SpecialEffectModel&, SpecialEffectValues&)> refill;
  /// Hands an effect of the kind's class to its receiver operation; false for another class.
  std::function<bool(SpecialEffectsCreationDelegate&, const SpecialEffectModel&)> handOver;
};

/// Every kind the creator makes, in the feature creator's page order.
const std::vector<SpecialEffectKindRow>& specialEffectKindRows();
/// The row of the kind; none for a page of the feature creator that is no effect kind.
const SpecialEffectKindRow* specialEffectKindRow(CFPages kind);

/// The effect's sentence, as the review shows it.
std::string specialEffectReadable(const SpecialEffectModel& effect);
/// The level the effect applies at, if any.
std::optional<std::int64_t> specialEffectLevel(const SpecialEffectModel& effect);

} // namespace velmora
