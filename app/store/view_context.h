#pragma once

// The context that every reader and writer of stored data uses on the main thread: the view
// context of the program's one container.

#include "app/store/core_data_stack.h"
#include "platform/store/object_context.h"

namespace velmora {

inline platform::store::ObjectContext& viewContext() {
  return CoreDataStack::persistentContainer().viewContext();
}

} // namespace velmora
