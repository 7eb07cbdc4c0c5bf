#pragma once

// The scenes of the campaign screens, declared once with the classes they make.

#include "platform/ui/storyboard_ids.h"

namespace velmora {

class CampaignMenuVC;
class NewCreateCampaignVC;
class SessionMenuVC;
class SessionNotesVC;

namespace scene {
inline constexpr platform::ui::SceneId<CampaignMenuVC> campaignMenu{"campaignMenuVC"};
inline constexpr platform::ui::SceneId<NewCreateCampaignVC> newCampaign{"newCampaignVC"};
inline constexpr platform::ui::SceneId<SessionMenuVC> sessionMenu{"sessionMenuVC"};
inline constexpr platform::ui::SceneId<SessionNotesVC> sessionNotes{"sessionNotesVC"};
} // namespace scene

} // namespace velmora
