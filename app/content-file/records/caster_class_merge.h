#pragma once

// Joining caster classes found by name to the ones a record flags: a class whose name (trimmed and
// lower-cased) is already in the list is not added again, so a class both flagged and named keeps
// its flagged place.

#include "app/universal/classes/uvl_class.h"

namespace velmora {

/// `casters` with each class of `found` that it does not yet hold appended, in order.
UVLClass::List mergedCasterClasses(UVLClass::List casters, const UVLClass::List& found);

} // namespace velmora
