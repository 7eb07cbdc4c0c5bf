#pragma once

#include "platform/ui/forward.h"

namespace velmora {

/// Adds the character web's scene and its way back to the campaign.
void addWebScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
