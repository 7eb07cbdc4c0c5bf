#pragma once

// The scenes of the campaign screens, declared once with the classes they make.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CampaignMenuVC;

namespace scene {
inline constexpr platform::ui::SceneId<CampaignMenuVC> campaignMenu{"campaignMenuVC"};
} // namespace scene

} // namespace velmora
