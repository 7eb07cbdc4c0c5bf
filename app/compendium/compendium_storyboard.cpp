#include "app/compendium/compendium_storyboard.h"

#include "app/compendium/compendium_scenes.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addCompendiumScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::creator, [] { return std::make_shared<CustomCreatorTableVC>(); });
}

} // namespace velmora
