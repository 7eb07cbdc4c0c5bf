#pragma once

// Joining caster classes found by name to the ones a record flags: a class whose name (trimmed and
// lower-cased) is already in the list is not added again, so a class both flagged and named keeps
// its flagged place.

#include "app/universal/classes/uvl_class.h"

#include <functional>
#include <memory>

namespace velmora {

using CasterClassesCompletion = std::function<void(const UVLClass::List& casters)>;

/// Posts one task to the main queue, even for an empty `found`: it appends each class of `found`
/// that `casters` does not yet hold, in order, then calls `completion` once with `casters`.
/// Returns at once; the caller sees the result through the shared list.
void mergeCasterClasses(UVLClass::List found, std::shared_ptr<UVLClass::List> casters,
                        CasterClassesCompletion completion);

} // namespace velmora
