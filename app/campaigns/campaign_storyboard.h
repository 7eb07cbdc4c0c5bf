#pragma once

#include "platform/ui/forward.h"

namespace velmora {

/// Adds the campaign screens' scenes and the trips between them.
void addCampaignScenes(platform::ui::Storyboard& storyboard);

} // namespace velmora
