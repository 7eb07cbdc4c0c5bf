#pragma once

// The context that every reader and writer of stored data uses on the main thread: the view
// context of the program's one container (core_data_stack.h).

#include "platform/store/object_context.h"

namespace velmora {

platform::store::ObjectContext& viewContext();

} // namespace velmora
