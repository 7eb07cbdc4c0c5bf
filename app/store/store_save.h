#pragma once

// The shared store's one save, giving the error of a failed one, for work that must say why it
// stopped (an imported batch). Defined with the shared store, in core_data_stack.cpp.

#include "platform/foundation/expected.h"

namespace velmora {

/// Saves as CoreDataStack::saveContext does (a failure is logged, reported and keeps the changes),
/// giving the save's error rather than false.
platform::foundation::Status saveSharedStore();

} // namespace velmora
