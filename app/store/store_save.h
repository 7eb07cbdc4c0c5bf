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
/// as ObjectContext::save takes it. While an import runs as the store's separate work, a save asked
/// for by anything else stores nothing: its changes wait in memory for the import's one save (or
/// are saved right after an import that is not stored), it succeeds, and the user is told so once
/// an import.
platform::foundation::Status saveSharedStore(FailedSaveTeller teller = FailedSaveTeller::store,
                                             platform::store::ObjectContext::Checkpoint checkpoint =
                                                 platform::store::ObjectContext::Checkpoint::withTheSave);

/// Whether a save was held for the import running as the store's separate work since the last call,
/// which forgets it: the import saves the held changes once it has dropped its own.
bool takeHeldSave();

} // namespace velmora
