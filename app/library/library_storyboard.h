#pragma once

#include "platform/ui/forward.h"

namespace velmora {

/// Adds the library's scenes and the ways back from them.
void addLibraryScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
