#pragma once

// A store whose index of sessions by campaign misses every session, as a store that took another's
// log for its own can be: every page is sound, so only the check of the whole file, after the
// open, finds it.

#include <string>

namespace velmora::testing {

/// Damages the closed store at `path` so: that index's root page and one of an empty table's index
/// are swapped. The store must hold sessions of a campaign and no home-made monster.
void loseTheIndexOfSessions(const std::string& path);

} // namespace velmora::testing
