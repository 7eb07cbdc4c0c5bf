#include "app/compendium/compendium_storyboard.h"

#include "app/compendium/compendium_scenes.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string>

namespace velmora {

void addCompendiumScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::creator, [] {
    auto list = std::make_shared<CustomCreatorTableVC>();
    // Open at quitting, it comes back at the next launch, and a creator kept over it tells it of
    // what it saves.
    list->setRestorationIdentifier(std::string(scene::creator.name));
    return list;
  });
}

} // namespace velmora
