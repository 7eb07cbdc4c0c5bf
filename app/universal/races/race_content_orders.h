#pragma once

// The orders of the feature and subrace lists of the race and subrace creators (and of every other
// creator that lists features). Names compare in plain text order (case-sensitive, upper case
// before lower case); both sorts are stable.

#include "app/universal/forward.h"
#include "app/universal/races/uvl_subrace.h"

#include <vector>

namespace velmora {

/// By level (only leveled features have one; every other kind counts as level 0), then by name.
void sortFeaturesByLevelThenName(UVLFeatureContainerList& features);
void sortSubracesByName(std::vector<UVLSubrace>& subraces);

} // namespace velmora
