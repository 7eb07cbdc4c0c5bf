#include "app/library/library_storyboard.h"

#include "app/library/library_scenes.h"
#include "app/library/maps/map_cover_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addLibraryScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::mapCover, [] { return std::make_shared<MapCoverVC>(); });
  storyboard.addSegue(SegueDefinition::unwind(scene::mapCover, segue::unwindToSession));
}

} // namespace velmora
