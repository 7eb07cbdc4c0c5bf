#pragma once

// Home-made monsters for tests of the monster wrapper and lists, inserted into the view context of
// the test's store and left unsaved.

#include "app/store/velmora_model.h"

#include <string>

namespace velmora::testing {

CustomPMonster* insertMonster(const std::string& name);

} // namespace velmora::testing
