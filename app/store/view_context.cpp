/*
 * Asks the container for its view context on each call, caching nothing.
 */
#include "app/store/view_context.h"

#include "app/store/core_data_stack.h"

namespace velmora {

platform::store::ObjectContext& viewContext() {
  return CoreDataStack::persistentContainer().viewContext();
}

} // namespace velmora
