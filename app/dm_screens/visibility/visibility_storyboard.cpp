/*
 * Registers the page's scene with a factory that makes a new controller, together with the unwind
 * segue that leads out of it.
 */
#include "app/dm_screens/visibility/visibility_storyboard.h"

#include "app/dm_screens/visibility/screen_visibility_settings_vc.h"
#include "app/dm_screens/visibility/visibility_scenes.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addScreenVisibilityScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::screenVisibilityOptions,
                      [] { return std::make_shared<ScreenVisibilitySettingsVC>(); });
  // Has to carry the same identifier that backButtonPressed performs, or the back button has no
  // segue to follow.
  storyboard.addSegue(
      platform::ui::SegueDefinition::unwind(scene::screenVisibilityOptions, segue::unwindToSettings));
}

} // namespace velmora
