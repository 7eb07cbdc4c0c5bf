#pragma once

// The tour's stops in the background creator, opened from the compendium list as a user opens it
// there.

#include <string>

namespace velmora {

class MainTableVC;

/// The background creator on `page`; filled as a user would when `filled`: a 2014 sailor with
/// skills to choose, starting equipment and gold, a feature and all four characteristics tables.
bool openBackgroundCreator(MainTableVC& home, const std::string& page, bool filled);

} // namespace velmora
