#pragma once

// The tour's stops in the subrace creator, opened from the compendium list as a user opens it
// there.

#include <string>

namespace velmora {

class MainTableVC;

/// The subrace creator on `page`; filled as a user would when `filled`: a subrace of the built-in
/// elf with bonuses, speeds, skills to choose and a feature.
bool openSubraceCreator(MainTableVC& home, const std::string& page, bool filled);

} // namespace velmora
