#pragma once

// The title and question of each page of the special-effect creator, as its kind and sub-kind
// word them (the points page of charges asks for charges, that of a skill choice for a count).

#include "app/creators/special_effects/special_effect_values.h"
#include "app/universal/effects/cse_pages.h"

#include <string>
#include <utility>

namespace velmora {

/// The page's title and question for the values' kind and sub-kind.
std::pair<std::string, std::string> specialEffectPageTexts(CSEPages page, const SpecialEffectValues& values);

} // namespace velmora
