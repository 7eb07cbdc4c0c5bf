#pragma once

#include "platform/ui/forward.h"

namespace velmora {

/// Adds the compendium screens' scenes.
void addCompendiumScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
