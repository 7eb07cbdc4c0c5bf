#pragma once

// What no save may leave half-written: the objects the program stores together in one save, each
// found without its partner. The program promises them by how it writes: a campaign is stored
// with its first session numbered 0, an encounter with its creatures, a session, a play day and a
// tracker row always inside what owns them. A store no session was deleted from holds them all.

#include "platform/store/object_context.h"

#include <string>
#include <vector>

namespace velmora::evening {

/// One sentence per object stored without what it must come with; empty when there is none.
std::vector<std::string> halfWrittenObjects(platform::store::ObjectContext& context);

} // namespace velmora::evening
