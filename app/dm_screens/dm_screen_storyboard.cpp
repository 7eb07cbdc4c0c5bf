#include "app/dm_screens/dm_screen_storyboard.h"

#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/dm_screen_scenes.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <array>
#include <memory>
#include <string_view>

namespace velmora {

namespace {

using platform::ui::SceneId;
using platform::ui::SegueDefinition;
using platform::ui::ViewController;

// Trips to screens still to be built: the tile creators, the homebrew list and the PDF viewer.
struct Trip {
  DnDSegue segue;
  std::string_view destination;
};

constexpr auto kTrips = std::to_array<Trip>({
    {DnDSegue::toCreateInformationTableFromScreen, "createInformationTableVC"},
    {DnDSegue::toCreateRollTableFromScreen, "createRollTableVC"},
    {DnDSegue::toCreateSimpleTextFromScreen, "createSimpleTextVC"},
    {DnDSegue::toCreateDropdownGlossaryFromScreen, "createGlossaryDropdownVC"},
    {DnDSegue::toCreateScrollableImageFromScreen, "createScrollableImageVC"},
    {DnDSegue::toCreatePDFLocationFromScreen, "createPDFLocationVC"},
    {DnDSegue::toCreateCompendiumGroupFromScreen, "createCompendiumGroupVC"},
    {DnDSegue::toCreatorFromScreen, "creatorVC"},
    {DnDSegue::toPDFLocationViewerFromScreen, "libraryViewerVC"},
});

constexpr auto kWaysBack = std::to_array<DnDSegue::Case>({
    DnDSegue::unwindToMain,
    DnDSegue::unwindToCampaign,
    DnDSegue::unwindToSession,
});

} // namespace

void addDMScreenScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::dmScreen, [] { return std::make_shared<DMScreenMainCollectionVC>(); });
  for (const Trip& trip : kTrips)
    storyboard.addSegue(
        SegueDefinition::show(scene::dmScreen, trip.segue.id(), SceneId<ViewController>{trip.destination}));
  for (const DnDSegue::Case back : kWaysBack)
    storyboard.addSegue(SegueDefinition::unwind(scene::dmScreen, DnDSegue(back).id()));
}

} // namespace velmora
