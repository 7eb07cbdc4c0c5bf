/*
 * Registers the tracker's scene, with a factory that makes a new controller on each call, and the
 * unwind segue that leads from it back to the session.
 */
#include "app/tracker/tracker_storyboard.h"

#include "app/tracker/initiative_container_vc.h"
#include "app/tracker/tracker_scenes.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addTrackerScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::initiativeContainer, [] { return std::make_shared<InitiativeContainerVC>(); });
  storyboard.addSegue(SegueDefinition::unwind(scene::initiativeContainer, segue::unwindToSession));
}

} // namespace velmora
