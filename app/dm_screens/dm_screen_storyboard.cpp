#include "app/dm_screens/dm_screen_storyboard.h"

#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/dm_screen_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/scenes_not_built.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <array>
#include <memory>

namespace velmora {

namespace {

using platform::ui::SegueDefinition;

constexpr auto kWaysBack = std::to_array<DnDSegue::Case>({
    DnDSegue::unwindToMain,
    DnDSegue::unwindToCampaign,
    DnDSegue::unwindToSession,
});

} // namespace

void addDMScreenScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::dmScreen, [] { return std::make_shared<DMScreenMainCollectionVC>(); });
  // The tile creators are still to be built; the library's viewer is shown by the program's storyboard.
  for (const DnDSegue::Case back : kWaysBack)
    storyboard.addSegue(SegueDefinition::unwind(scene::dmScreen, DnDSegue(back).id()));
}

} // namespace velmora
