#include "app/compendium/detail/detail_storyboard.h"

#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/detail/detail_scenes.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

// The creators an edit opens are declared with the program's segues (dnd_segue.def) and added by
// the program's storyboard.
void addCompendiumDetailScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::creatorDetail, [] { return std::make_shared<CustomCreatorDetailVC>(); });
  storyboard.addSegue(SegueDefinition::unwind(scene::creatorDetail, segue::unwindFromCreatorDetailToCreator));
}

} // namespace velmora
