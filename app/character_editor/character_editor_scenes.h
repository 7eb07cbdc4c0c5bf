#pragma once

// The scenes of the campaign character editor, declared once with the classes they make. The
// editor is the root of a navigation scene, which the campaign and session screens present full
// screen.

#include "platform/ui/storyboard_ids.h"

namespace platform::ui {
class NavigationController;
}

namespace velmora {

class VLOCampaignCharacterVC;

namespace scene {
inline constexpr platform::ui::SceneId<VLOCampaignCharacterVC> campaignCharacter{"campaignCharacterVC"};
inline constexpr platform::ui::SceneId<platform::ui::NavigationController> campaignCharacterNavigation{
    "campaignCharacterNavigation"};
} // namespace scene

} // namespace velmora
