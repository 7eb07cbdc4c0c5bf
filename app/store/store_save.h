#pragma once

// The shared store's one save, giving the error of a failed one, for work that must say why it
// stopped (an imported batch). Defined with the shared store, in core_data_stack.cpp.

#include "platform/foundation/expected.h"
#include "platform/store/object_context.h"

#include <cstdint>

namespace velmora {

/// Who tells the user that a save failed.
enum class FailedSaveTeller : std::uint8_t {
  store,  ///< the store's failure reporter: the change waits for the next save
  caller, ///< the work that saved, which says itself what became of its changes
};

/// Saves as CoreDataStack::saveContext does (a failure is logged, reported and keeps the changes),
/// giving the save's error rather than false. A failure the caller tells is only logged. `checkpoint`
/// as ObjectContext::save takes it.
platform::foundation::Status saveSharedStore(FailedSaveTeller teller = FailedSaveTeller::store,
                                             platform::store::ObjectContext::Checkpoint checkpoint =
                                                 platform::store::ObjectContext::Checkpoint::withTheSave);

} // namespace velmora
