/*
 * Registers a factory that makes a new editor each time it runs, then a navigation scene that
 * names the same scene id as its root, so the editor can be requested alone or wrapped.
 */
#include "app/character_editor/character_editor_storyboard.h"

#include "app/character_editor/character_editor_scenes.h"
#include "app/character_editor/vlo_campaign_character_vc.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string>

namespace velmora {

void addCharacterEditorScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::campaignCharacter, [] { return std::make_shared<VLOCampaignCharacterVC>(); });
  storyboard.addNavigationScene(scene::campaignCharacterNavigation, scene::campaignCharacter,
                                std::string(scene::campaignCharacterNavigation.name));
}

} // namespace velmora
