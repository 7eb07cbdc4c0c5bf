#pragma once

// The launch's head start on the program's store (CoreDataStack): its shared container opens on a
// thread of its own while the launch loads the fonts and builds the home screen.

namespace velmora {

/// Begins opening the shared container on a thread of its own, unless it is open or opening;
/// `CoreDataStack::persistentContainer` waits for it, and reports a failure at that first use.
/// Defined with the shared store, in core_data_stack.cpp.
void openStoreInBackground();

} // namespace velmora
