#pragma once

// The option lists that the filters, their activity tests and the filter alerts share. Each is made
// once, on first use.

#include "app/universal/content_kind/uvl_type.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/rules/dnd_source_type.h"

#include <string>
#include <vector>

namespace velmora {

/// The 16 compendium kinds, in the order of the compendium filter's flags.
const std::vector<UVLType>& filterCompendiumTypes();
/// The six feature kinds: leveled, no level, feat, fighting style, metamagic augment, pact boon.
const std::vector<quorin::DnDFeatureType>& filterFeatureTypes();
/// The four origins: canon, unearthed arcana, homebrew, quorin.
const std::vector<quorin::DnDSourceType>& filterSourceTypes();
/// "A" … "Z", then "0" … "9".
const std::vector<std::string>& filterAlphabet();
/// "1" … "20".
const std::vector<std::string>& filterLevels();
/// "0", "1/8", "1/4", "1/2", "1" … "30", "> 30".
const std::vector<std::string>& filterChallengeRatings();

} // namespace velmora
