#include "app/compendium/detail/detail_storyboard.h"

#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/detail/detail_scenes.h"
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

// The creators an edit opens are built by their own features; until a creator's scene is
// registered, its trip shows nothing and logs once.
struct CreatorTrip {
  DnDSegue segue;
  std::string_view creator;
};

constexpr auto kCreatorTrips = std::to_array<CreatorTrip>({
    {DnDSegue::toCreateClassFromCreatorDetail, "customClassCreationVC"},
    {DnDSegue::toCreateRaceFromCreatorDetail, "customRaceCreationVC"},
    {DnDSegue::toCreateBackgroundFromCreatorDetail, "customBackgroundCreationVC"},
    {DnDSegue::toCreateWeaponFromCreatorDetail, "customWeaponCreationVC"},
    {DnDSegue::toCreateArmorFromCreatorDetail, "customArmorCreationVC"},
    {DnDSegue::toCreateItemFromCreatorDetail, "customItemCreationVC"},
    {DnDSegue::toCreateSpellFromCreatorDetail, "customSpellCreationVC"},
    {DnDSegue::toCreateFeatureFromCreatorDetail, "customFeatureCreationVC"},
    {DnDSegue::toCreateFeatFromCreatorDetail, "customFeatureCreationVC"},
    {DnDSegue::toCreateFightingStyleFromCreatorDetail, "customFeatureCreationVC"},
    {DnDSegue::toCreateMetamagicAugmentFromCreatorDetail, "customFeatureCreationVC"},
    {DnDSegue::toCreatePactBoonFromCreatorDetail, "customFeatureCreationVC"},
    {DnDSegue::toCreateSubclassFromCreatorDetail, "customSubclassCreationVC"},
    {DnDSegue::toCreateSubraceFromCreatorDetail, "customSubraceCreationVC"},
    {DnDSegue::toCreateSelectionGroupFromCreatorDetail, "customSelectionGroupCreationVC"},
    {DnDSegue::toCreateMagicItemFromCreatorDetail, "customMagicItemCreationVC"},
    {DnDSegue::toCreateEldritchInvocationFromCreatorDetail, "customEldritchInvocationCreationVC"},
    {DnDSegue::toCreateMonsterFromCreatorDetail, "customMonsterCreationVC"},
    {DnDSegue::toCreateDeityFromCreatorDetail, "customDeityCreationVC"},
    {DnDSegue::toCreateDropdownGlossaryFromCreatorDetail, "customGlossaryDropdownVC"},
    {DnDSegue::toCreateRollTableFromCreatorDetail, "customRollTableVC"},
    {DnDSegue::toCreateInformationTableFromCreatorDetail, "customInformationTableVC"},
    {DnDSegue::toCreateScrollableImageFromCreatorDetail, "customScrollableImageVC"},
    {DnDSegue::toCreateSimpleTextFromCreatorDetail, "customSimpleTextVC"},
    {DnDSegue::toCreatePDFLocationFromCreatorDetail, "customPDFLocationVC"},
    {DnDSegue::toCreateCompendiumGroupFromCreatorDetail, "customCompendiumGroupVC"},
    {DnDSegue::toPDFLocationViewerFromCreatorDetail, "libraryViewerVC"},
});

} // namespace

void addCompendiumDetailScenes(platform::ui::Storyboard& storyboard) {
  storyboard.addScene(scene::creatorDetail, [] { return std::make_shared<CustomCreatorDetailVC>(); });
  storyboard.addSegue(SegueDefinition::unwind(scene::creatorDetail,
                                              DnDSegue(DnDSegue::unwindFromCreatorDetailToCreator).id()));
  for (const CreatorTrip& trip : kCreatorTrips)
    storyboard.addSegue(
        SegueDefinition::show(scene::creatorDetail, trip.segue.id(), SceneId<ViewController>{trip.creator}));
}

} // namespace velmora
