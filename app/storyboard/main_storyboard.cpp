/*
 * Builds the program's main storyboard on first request and hands the same one back afterwards.
 * mainStoryboard looks it up by name in the main bundle and, if it is not there, calls
 * registerMainStoryboard, which adds the scene groups, then the modal segues, then the shown
 * segues from dnd_segue.def. Segues join scenes by id, so a screen can open another without either
 * one building it. The same pass registers work for launch and installs the card actions, so these
 * too depend on the storyboard having been requested.
 */
#include "app/storyboard/main_storyboard.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/creator/new_create_campaign_vc.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/notes/session_notes_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/character_editor/character_editor_scenes.h"
#include "app/character_editor/character_editor_storyboard.h"
#include "app/character_editor/vlo_campaign_character_vc.h"
#include "app/compendium/compendium_scenes.h"
#include "app/compendium/compendium_storyboard.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/detail/detail_scenes.h"
#include "app/compendium/detail/detail_storyboard.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/creator_storyboard.h"
#include "app/dice/calculator_scenes.h"
#include "app/dice/calculator_storyboard.h"
#include "app/dice/calculator_vc.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/dm_screen_scenes.h"
#include "app/dm_screens/dm_screen_storyboard.h"
#include "app/dm_screens/visibility/screen_visibility_settings_vc.h"
#include "app/dm_screens/visibility/visibility_scenes.h"
#include "app/dm_screens/visibility/visibility_storyboard.h"
#include "app/import_export/import_export_scenes.h"
#include "app/import_export/import_export_storyboard.h"
#include "app/import_export/quorin_import_menu_vc.h"
#include "app/library/library_scenes.h"
#include "app/library/library_storyboard.h"
#include "app/library/maps/map_cover_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/news_vc.h"
#include "app/shell/settings_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/tracker/initiative_container_vc.h"
#include "app/tracker/tracker_scenes.h"
#include "app/tracker/tracker_storyboard.h"
#include "app/ui/card_actions/content_card_actions.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/launch_work_ahead.h"
#include "app/ui/scenes_not_built.h"
#include "app/web/character_web_vc.h"
#include "app/web/web_scenes.h"
#include "app/web/web_storyboard.h"
#include "framework/ui/vl_loading.h"
#include "platform/ui/bundle.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>
#include <string_view>

namespace velmora {

namespace {

using platform::ui::SegueDefinition;

// Used both to register the storyboard and to look it up. Were the two names to differ, the lookup
// would miss and another storyboard would be registered on each call.
constexpr std::string_view kName = "Main";

// Every shown segue of dnd_segue.def, from its source scene to its destination scene; the class
// each declares it leads to must be what the destination scene makes, checked here.
void addShownSegues(platform::ui::Storyboard& storyboard) {
// The .def file is included as a list of rows, and these two macros decide what a row turns into.
// Plain case rows expand to nothing, so they add no segue here.
#define DND_SEGUE_CASE(name, Destination, Sender)
// A row with name N, source a and destination b becomes addSegue(SegueDefinition::show(scene::a,
// segue::N, scene::b)). Source and destination must therefore be spelled exactly as their ids in
// the scene namespace, or the row does not compile. Both macros are undefined afterwards so that
// the .def file can be included elsewhere with other meanings.
#define DND_SEGUE_SHOWN(name, Destination, Sender, source, destination)                                      \
  storyboard.addSegue(SegueDefinition::show(scene::source, segue::name, scene::destination));
#include "app/ui/dnd_segue.def"
#undef DND_SEGUE_SHOWN
#undef DND_SEGUE_CASE
}

// Meant to run once, through mainStoryboard; calling it directly again would add a second
// storyboard under the same name.
platform::ui::Storyboard& registerMainStoryboard() {
  // Ownership moves to the bundle and only a reference is kept. The storyboard is added while
  // still empty and filled in place afterwards.
  auto& storyboard = platform::ui::Bundle::main().addStoryboard(
      std::make_unique<platform::ui::Storyboard>(std::string(kName)));
  // Scene groups go in first and the segues that join them follow. The character editor's group
  // comes later, just ahead of the two segues that lead to it.
  addShellScenes(storyboard);
  addCampaignScenes(storyboard);
  addCalculatorScenes(storyboard);
  addCompendiumDetailScenes(storyboard);
  addDMScreenScenes(storyboard);
  addScreenVisibilityScenes(storyboard);
  addTrackerScenes(storyboard);
  addLibraryScenes(storyboard);
  addCompendiumScenes(storyboard);
  // The list a launch's menu leads to first slides in showing its guide, and its loading cover.
  addLaunchWorkAhead(CustomCreatorTableVC::drawGuideGlyphsAhead);
  // Both functions are passed on, not called, so no glyphs are drawn while the storyboard is being
  // built.
  addLaunchWorkAhead(quorin::VLLoading::drawGlyphsAhead);
  addCreatorScenes(storyboard);
  addWebScenes(storyboard);
  addImportExportScenes(storyboard);
  // The creators open full screen over the homebrew list and the creation detail screen.
  struct CreatorOpening {
    // The scene presented is the navigation controller around the creator. customFeatureCreation
    // below is such a scene too, though its name lacks the suffix the others have.
    platform::ui::SceneId<platform::ui::NavigationController> creator;
    // The same creator has a separate segue for each screen that opens it, as the case names the
    // source as well as the destination.
    DnDSegue::Case fromList;
    DnDSegue::Case fromDetail;
  };
  // Each row yields two segues. The language row gives toCreateLanguageFromCreator starting at the
  // list and toCreateLanguageFromCreatorDetail starting at the detail screen, both presenting
  // languageCreatorNavigation; the 20 rows make 40 in all. A new creator needs both cases in its
  // row, or it cannot be opened for a new object and for an edit alike. The list's type is written
  // out because nested braces give the compiler nothing to deduce it from.
  for (const CreatorOpening& opening : std::initializer_list<CreatorOpening>{
           {scene::languageCreatorNavigation, DnDSegue::toCreateLanguageFromCreator,
            DnDSegue::toCreateLanguageFromCreatorDetail},
           {scene::spellCreatorNavigation, DnDSegue::toCreateSpellFromCreator,
            DnDSegue::toCreateSpellFromCreatorDetail},
           {scene::invocationCreatorNavigation, DnDSegue::toCreateEldritchInvocationFromCreator,
            DnDSegue::toCreateEldritchInvocationFromCreatorDetail},
           {scene::deityCreatorNavigation, DnDSegue::toCreateDeityFromCreator,
            DnDSegue::toCreateDeityFromCreatorDetail},
           {scene::itemCreatorNavigation, DnDSegue::toCreateItemFromCreator,
            DnDSegue::toCreateItemFromCreatorDetail},
           {scene::monsterCreatorNavigation, DnDSegue::toCreateMonsterFromCreator,
            DnDSegue::toCreateMonsterFromCreatorDetail},
           {scene::classCreatorNavigation, DnDSegue::toCreateClassFromCreator,
            DnDSegue::toCreateClassFromCreatorDetail},
           {scene::raceCreatorNavigation, DnDSegue::toCreateRaceFromCreator,
            DnDSegue::toCreateRaceFromCreatorDetail},
           {scene::backgroundCreatorNavigation, DnDSegue::toCreateBackgroundFromCreator,
            DnDSegue::toCreateBackgroundFromCreatorDetail},
           {scene::weaponCreatorNavigation, DnDSegue::toCreateWeaponFromCreator,
            DnDSegue::toCreateWeaponFromCreatorDetail},
           {scene::armorCreatorNavigation, DnDSegue::toCreateArmorFromCreator,
            DnDSegue::toCreateArmorFromCreatorDetail},
           {scene::magicItemCreatorNavigation, DnDSegue::toCreateMagicItemFromCreator,
            DnDSegue::toCreateMagicItemFromCreatorDetail},
           {scene::customFeatureCreation, DnDSegue::toCreateFeatureFromCreator,
            DnDSegue::toCreateFeatureFromCreatorDetail},
           {scene::featCreatorNavigation, DnDSegue::toCreateFeatFromCreator,
            DnDSegue::toCreateFeatFromCreatorDetail},
           {scene::fightingStyleCreatorNavigation, DnDSegue::toCreateFightingStyleFromCreator,
            DnDSegue::toCreateFightingStyleFromCreatorDetail},
           {scene::metamagicAugmentCreatorNavigation, DnDSegue::toCreateMetamagicAugmentFromCreator,
            DnDSegue::toCreateMetamagicAugmentFromCreatorDetail},
           {scene::pactBoonCreatorNavigation, DnDSegue::toCreatePactBoonFromCreator,
            DnDSegue::toCreatePactBoonFromCreatorDetail},
           {scene::selectionGroupCreatorNavigation, DnDSegue::toCreateSelectionGroupFromCreator,
            DnDSegue::toCreateSelectionGroupFromCreatorDetail},
           {scene::subraceCreatorNavigation, DnDSegue::toCreateSubraceFromCreator,
            DnDSegue::toCreateSubraceFromCreatorDetail},
           {scene::subclassCreatorNavigation, DnDSegue::toCreateSubclassFromCreator,
            DnDSegue::toCreateSubclassFromCreatorDetail},
       })
    for (const auto& [source, segue] : {std::pair{scene::creator.name, opening.fromList},
                                        std::pair{scene::creatorDetail.name, opening.fromDetail}})
      storyboard.addSegue(SegueDefinition::presentModally(
          platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(), opening.creator,
          platform::ui::ModalPresentationStyle::fullScreen));
  // The tile creators open full screen over the DM screen, the homebrew list and the detail screen.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toCreateSimpleTextFromScreen},
        std::pair{scene::creator.name, DnDSegue::toCreateSimpleTextFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreateSimpleTextFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::simpleTextCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // The pairs carry the scene's name because ids of scenes with different classes have different
  // types, while a braced list needs one element type. The name is wrapped again as an id of a
  // plain ViewController, so the compiler does not check here that the source's class fits the
  // segue.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toCreatePDFLocationFromScreen},
        std::pair{scene::creator.name, DnDSegue::toCreatePDFLocationFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreatePDFLocationFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::pdfLocationCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // Tile creators have a third source, the DM screen, so they do not fit the two-column table
  // above and get a loop each.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toCreateScrollableImageFromScreen},
        std::pair{scene::creator.name, DnDSegue::toCreateScrollableImageFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreateScrollableImageFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::scrollableImageCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // The segues say DropdownGlossary and the scene says glossaryDropdown; a search for one spelling
  // misses the other.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toCreateDropdownGlossaryFromScreen},
        std::pair{scene::creator.name, DnDSegue::toCreateDropdownGlossaryFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreateDropdownGlossaryFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::glossaryDropdownCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // The segue in each pair must be the one its source performs. With two of them swapped, this
  // would still compile, but neither screen would find its segue under its own id.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toCreateRollTableFromScreen},
        std::pair{scene::creator.name, DnDSegue::toCreateRollTableFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreateRollTableFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::rollTableCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // Traced for the second pair: source is the list's name, segue is
  // toCreateCompendiumGroupFromCreator, and the added segue presents
  // compendiumGroupCreatorNavigation over the list.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toCreateCompendiumGroupFromScreen},
        std::pair{scene::creator.name, DnDSegue::toCreateCompendiumGroupFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreateCompendiumGroupFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::compendiumGroupCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // The last of the seven tile creators, which together add 21 segues, three for each.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toCreateInformationTableFromScreen},
        std::pair{scene::creator.name, DnDSegue::toCreateInformationTableFromCreator},
        std::pair{scene::creatorDetail.name, DnDSegue::toCreateInformationTableFromCreatorDetail}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::informationTableCreatorNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // The library's viewer opens full screen over the screens that show a place in a document.
  for (const auto& [source, segue] :
       {std::pair{scene::dmScreen.name, DnDSegue::toPDFLocationViewerFromScreen},
        std::pair{scene::creatorDetail.name, DnDSegue::toPDFLocationViewerFromCreatorDetail},
        std::pair{scene::pdfLocationCreator.name, DnDSegue::toPDFViewerFromCreatePDFLocation}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::libraryViewerNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // The import menu opens as a sheet over the home screen and the homebrew list.
  for (const auto& [source, segue] : {std::pair{scene::campaign.name, DnDSegue::toImportMenuFromMain},
                                      std::pair{scene::creator.name, DnDSegue::toImportMenuFromCreator}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(), scene::importMenu,
        platform::ui::ModalPresentationStyle::pageSheet));
  // The character editor opens full screen over the campaign hub and the session screen.
  addCharacterEditorScenes(storyboard);
  // The two cases are worded differently, CharacterCreation from the campaign and
  // CreateCampaignCharacter from the session, yet both present the same scene.
  for (const auto& [source, segue] :
       {std::pair{scene::campaignMenu.name, DnDSegue::toCampaignCharacterCreationFromCampaign},
        std::pair{scene::sessionMenu.name, DnDSegue::toCreateCampaignCharacterFromSession}})
    storyboard.addSegue(SegueDefinition::presentModally(
        platform::ui::SceneId<platform::ui::ViewController>{source}, DnDSegue(segue).id(),
        scene::campaignCharacterNavigation, platform::ui::ModalPresentationStyle::fullScreen));
  // Scenes that have an id but no screen yet are declared as such, so that the storyboard knows of
  // them before the shown segues are added.
  for (const platform::ui::SceneId<platform::ui::NotBuiltYet> notBuilt : kScenesNotBuilt)
    storyboard.declareNotBuilt(notBuilt);
  // This covers just the rows marked as shown in dnd_segue.def. A modal segue listed there as a
  // plain case gets nothing from it and needs an addSegue call of its own, like those above.
  addShownSegues(storyboard);
  // The cards every screen opens get their kinds' buttons with the program's screens.
  installContentCardActions();
  storyboard.setInitialScene(scene::main);
  return storyboard;
}

} // namespace

// Callers may ask for it as often as they like: the first call pays for the whole build and later
// ones cost a lookup by name. The result is a reference to the bundle's storyboard, so the caller
// must not delete it.
platform::ui::Storyboard& mainStoryboard() {
  if (platform::ui::Storyboard* registered =
          platform::ui::Storyboard::named(kName, platform::ui::Bundle::main()))
    return *registered;
  // Reached when the main bundle has no storyboard named "Main" yet. The one registered here is
  // what the lookup above finds next time.
  return registerMainStoryboard();
}

} // namespace velmora
