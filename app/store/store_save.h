#pragma once

// The shared store's one save, giving the error of a failed one, for work that must say why it
// stopped (an imported batch). Defined with the shared store, in core_data_stack.cpp.

#include "platform/foundation/expected.h"
#include "platform/store/object_context.h"

#include <cstdint>
#include <functional>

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

/// `saveSharedStore` with its commit on a thread beside the window's (ObjectContext::prepareSave),
/// for a save that writes much (an import's one save): `ended` is given what `saveSharedStore` would
/// give, on a later turn of the main queue under the same work mark (in this turn when nothing was
/// to commit or a write before the commit failed). Until then whatever else uses the store ends the
/// save first, and the saves that other work asks for meanwhile wait as they do for the import.
void saveSharedStoreBeside(FailedSaveTeller teller, platform::store::ObjectContext::Checkpoint checkpoint,
                           std::function<void(platform::foundation::Status)> ended);

/// Whether a save was held for the import running as the store's separate work since the last call,
/// which forgets it: the import saves the held changes once it has dropped its own.
bool takeHeldSave();

} // namespace velmora
