#pragma once

// A test's ear on the program's saves: told after each save of the shared store (CoreDataStack)
// that stored changes, once they are in the file, so that a test can stop the program right
// there. The program itself installs none.

#include <functional>

namespace velmora {

using SaveObserver = std::function<void()>;

/// Replaces the observer; null removes it. Defined with the shared store, in core_data_stack.cpp.
void setSaveObserver(SaveObserver observer);

} // namespace velmora
