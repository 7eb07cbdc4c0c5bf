#pragma once

// Adds the calculator's scene and its ways back to a storyboard; each screen that opens it adds its
// own segue to `scene::calculator`.

#include "platform/ui/forward.h"

namespace velmora {

void addCalculatorScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
