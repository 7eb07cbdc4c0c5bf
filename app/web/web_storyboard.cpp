#include "app/web/web_storyboard.h"

#include "app/ui/dnd_segue.h"
#include "app/web/character_web_vc.h"
#include "app/web/web_scenes.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addWebScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::characterWeb, [] { return std::make_shared<CharacterWebVC>(); });
  storyboard.addSegue(SegueDefinition::unwind(scene::characterWeb, segue::unwindToCampaign));
}

} // namespace velmora
