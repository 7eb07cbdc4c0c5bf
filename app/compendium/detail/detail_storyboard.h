#pragma once

#include "platform/ui/forward.h"

namespace velmora {

/// Adds the creation detail screen, its way back to the list and its trips to the creators.
void addCompendiumDetailScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
