#pragma once

// Long work the user waits for (a large file's preview, the batch of what was chosen in it), done
// on the main queue in parts: a part takes steps of the work until a share of the turn is used, a
// step at least, and the next part runs on a later turn, so that input and frames come between
// the parts. Parts are timed on the clock of work beside the user (beside_turns.h: the wall clock,
// unless a test sets one) and take its share, but are not counted among its turns: the user waits
// for them. Main thread only.

#include "platform/foundation/steps.h"

#include <functional>

namespace platform::services {

/// Steps `work` a part per turn of the main queue, the first on a later turn, and calls `done` on
/// the turn after its last part.
void runInParts(foundation::Steps work, std::function<void()> done);

} // namespace platform::services
