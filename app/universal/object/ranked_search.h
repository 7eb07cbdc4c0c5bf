#pragma once

// The search of the content lists: the objects that answer a typed term, best answers first.

#include "app/universal/forward.h"

#include <string_view>

namespace velmora {

/// The objects of `pool` that `searchMatch` accepts, by score (name, then subtitle, then kind),
/// equal scores by name as plain text; equal names keep their pool order. A blank term finds
/// nothing.
UVLObjectList rankedSearch(std::string_view term, const UVLObjectList& pool);

} // namespace velmora
