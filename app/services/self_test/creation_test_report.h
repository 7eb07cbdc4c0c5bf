#pragma once

// The per-object developer test offered as "🏎 Run Test": a class, race, subclass or subrace is
// compared with the fixture its name finds, a background and a feature run their own tests.

#include "app/universal/forward.h"

#include <string>

namespace velmora {

/// The result text; "Could not run test on : <name> - <kind>" for any other kind or a missing payload.
std::string runCreationTest(const UVLObject& object);

} // namespace velmora
