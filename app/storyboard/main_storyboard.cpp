#include "app/storyboard/main_storyboard.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/compendium/compendium_scenes.h"
#include "app/compendium/compendium_storyboard.h"
#include "app/compendium/detail/detail_scenes.h"
#include "app/compendium/detail/detail_storyboard.h"
#include "app/creators/creator_scenes.h"
#include "app/creators/creator_storyboard.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/dm_screen_scenes.h"
#include "app/dm_screens/dm_screen_storyboard.h"
#include "app/dm_screens/visibility/visibility_storyboard.h"
#include "app/library/library_storyboard.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/tracker/initiative_container_vc.h"
#include "app/tracker/tracker_scenes.h"
#include "app/tracker/tracker_storyboard.h"
#include "app/ui/calculator/calculator_scenes.h"
#include "app/ui/calculator/calculator_storyboard.h"
#include "app/ui/calculator/calculator_vc.h"
#include "app/ui/card_actions/content_card_actions.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/bundle.h"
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

constexpr std::string_view kName = "Main";

// A trip to a screen whose scene is still to be built: the storyboard knows where it leads and
// says so once when it is performed.
struct SegueRow {
  std::string_view source;
  DnDSegue segue;
  std::string_view destination;
};

constexpr auto kSegues = std::to_array<SegueRow>({
    {scene::campaign.name, DnDSegue::toCampaignMenuFromMain, "campaignMenuVC"},
    {scene::campaign.name, DnDSegue::toLibraryFromMain, "libraryVC"},
    {scene::campaign.name, DnDSegue::toNewCampaignCreation, "newCampaignVC"},
    {scene::settings.name, DnDSegue::toScreenVisibilityOptionsFromSettings, "screenVisibilityOptionsVC"},
    {scene::campaignMenu.name, DnDSegue::toCompendiumFromCampaign, "compendiumVC"},
    {scene::campaignMenu.name, DnDSegue::toWebFromCampaignMenu, "characterWebVC"},
    {scene::sessionMenu.name, DnDSegue::toSessionNotesFromSession, "sessionNotesVC"},
    {scene::sessionMenu.name, DnDSegue::toCreateCampaignCharacterFromSession, "campaignCharacterVC"},
    {scene::sessionMenu.name, DnDSegue::toCompendiumFromSession, "compendiumVC"},
    {scene::sessionMenu.name, DnDSegue::toMapFromSession, "mapCoverVC"},
    {scene::creator.name, DnDSegue::toCreatorDetailFromCreator, "creatorDetailVC"},
    {scene::creator.name, DnDSegue::toCreateClassFromCreator, "customClassCreationVC"},
    {scene::creator.name, DnDSegue::toCreateRaceFromCreator, "customRaceCreationVC"},
    {scene::creator.name, DnDSegue::toCreateBackgroundFromCreator, "customBackgroundCreationVC"},
    {scene::creator.name, DnDSegue::toCreateWeaponFromCreator, "customWeaponCreationVC"},
    {scene::creator.name, DnDSegue::toCreateArmorFromCreator, "customArmorCreationVC"},
    {scene::creator.name, DnDSegue::toCreateItemFromCreator, "customItemCreationVC"},
    {scene::creator.name, DnDSegue::toCreateSpellFromCreator, "customSpellCreationVC"},
    {scene::creator.name, DnDSegue::toCreateFeatureFromCreator, "customFeatureCreationVC"},
    {scene::creator.name, DnDSegue::toCreateSubclassFromCreator, "customSubclassCreationVC"},
    {scene::creator.name, DnDSegue::toCreateSubraceFromCreator, "customSubraceCreationVC"},
    {scene::creator.name, DnDSegue::toCreateSelectionGroupFromCreator, "customSelectionGroupCreationVC"},
    {scene::creator.name, DnDSegue::toCreateMagicItemFromCreator, "customMagicItemCreationVC"},
    {scene::creator.name, DnDSegue::toCreateEldritchInvocationFromCreator,
     "customEldritchInvocationCreationVC"},
    {scene::creator.name, DnDSegue::toCreateMonsterFromCreator, "customMonsterCreationVC"},
    {scene::creator.name, DnDSegue::toCreateDeityFromCreator, "customDeityCreationVC"},
    {scene::creator.name, DnDSegue::toCreateDropdownGlossaryFromCreator, "customGlossaryDropdownVC"},
    {scene::creator.name, DnDSegue::toCreateRollTableFromCreator, "customRollTableVC"},
    {scene::creator.name, DnDSegue::toCreateInformationTableFromCreator, "customInformationTableVC"},
    {scene::creator.name, DnDSegue::toCreateScrollableImageFromCreator, "customScrollableImageVC"},
    {scene::creator.name, DnDSegue::toCreateSimpleTextFromCreator, "customSimpleTextVC"},
    {scene::creator.name, DnDSegue::toCreatePDFLocationFromCreator, "customPDFLocationVC"},
    {scene::creator.name, DnDSegue::toCreateCompendiumGroupFromCreator, "customCompendiumGroupVC"},
    {scene::creator.name, DnDSegue::toCreateFeatFromCreator, "customFeatureCreationVC"},
    {scene::creator.name, DnDSegue::toCreateFightingStyleFromCreator, "customFeatureCreationVC"},
    {scene::creator.name, DnDSegue::toCreatePactBoonFromCreator, "customFeatureCreationVC"},
    {scene::creator.name, DnDSegue::toCreateMetamagicAugmentFromCreator, "customFeatureCreationVC"},
});

SegueDefinition definitionOf(const SegueRow& row) {
  return SegueDefinition::show(SceneId<ViewController>{row.source}, row.segue.id(),
                               SceneId<ViewController>{row.destination});
}

platform::ui::Storyboard& registerMainStoryboard() {
  auto& storyboard = platform::ui::Bundle::main().addStoryboard(
      std::make_unique<platform::ui::Storyboard>(std::string(kName)));
  addShellScenes(storyboard);
  addCampaignScenes(storyboard);
  addCalculatorScenes(storyboard);
  addCompendiumDetailScenes(storyboard);
  addDMScreenScenes(storyboard);
  // The DM screen opens from home, a campaign's menu and a session.
  storyboard.addSegue(
      SegueDefinition::show(scene::campaign, DnDSegue(DnDSegue::toScreenFromMain).id(), scene::dmScreen));
  storyboard.addSegue(SegueDefinition::show(
      scene::campaignMenu, DnDSegue(DnDSegue::toScreenFromCampaignMenu).id(), scene::dmScreen));
  storyboard.addSegue(SegueDefinition::show(scene::sessionMenu, DnDSegue(DnDSegue::toScreenFromSession).id(),
                                            scene::dmScreen));
  addScreenVisibilityScenes(storyboard);
  addTrackerScenes(storyboard);
  addLibraryScenes(storyboard);
  storyboard.addSegue(SegueDefinition::show(scene::sessionMenu,
                                            DnDSegue(DnDSegue::toInitiativeTrackerFromSession).id(),
                                            scene::initiativeContainer));
  storyboard.addSegue(SegueDefinition::show(scene::campaign, segue::toCalculatorFromMain, scene::calculator));
  storyboard.addSegue(
      SegueDefinition::show(scene::campaignMenu, segue::toCalculatorFromCampaign, scene::calculator));
  storyboard.addSegue(
      SegueDefinition::show(scene::sessionMenu, segue::toCalculatorFromSession, scene::calculator));
  storyboard.addSegue(
      SegueDefinition::show(scene::dmScreen, segue::toCalculatorFromScreen, scene::calculator));
  addCompendiumScenes(storyboard);
  addCreatorScenes(storyboard);
  // The creators open full screen over the homebrew list and the creation detail screen.
  for (const auto& [source, segue] :
       {std::pair{scene::creator.name, DnDSegue::toCreateLanguageFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreateLanguageFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(SceneId<ViewController>{source}, DnDSegue(segue).id(),
                                                        scene::languageCreatorNavigation,
                                                        platform::ui::ModalPresentationStyle::fullScreen));
  storyboard.addSegue(SegueDefinition::show(scene::campaign, segue::toCreatorFromMain, scene::creator));
  // The cards every screen opens get their kinds' buttons with the program's screens.
  installContentCardActions();
  storyboard.setInitialScene(scene::main);
  for (const SegueRow& row : kSegues)
    storyboard.addSegue(definitionOf(row));
  return storyboard;
}

} // namespace

platform::ui::Storyboard& mainStoryboard() {
  if (platform::ui::Storyboard* registered =
          platform::ui::Storyboard::named(kName, platform::ui::Bundle::main()))
    return *registered;
  return registerMainStoryboard();
}

} // namespace velmora
