/*
 * Opens the subrace creator by way of the compendium list and, when asked, fills it with a sample
 * elf subrace before turning to the wanted page. The sample draws on stored content for its parent
 * race and features, while the bonuses, speeds and skills are fixed here. A missing screen along
 * the way makes the stop return false, but missing content only leaves the matching field as it
 * was.
 */
#include "app/tour/subrace_creator_tour_stops.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "platform/ui/navigation_controller.h"

namespace velmora {

namespace {

// Returns null if the list did not become the top screen or the presented navigation controller
// does not hold a subrace creator on top.
NCustomSubraceCreationVC* openSubraceFromCompendium(MainTableVC& home) {
  platform::ui::NavigationController* root = home.navigationController();
  if (root == nullptr) return nullptr;
  home.performSegue(segue::toCreatorFromMain);
  auto* list = dynamic_cast<CustomCreatorTableVC*>(root->topViewController());
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(DnDSegue::toCreateSubraceFromCreator);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root->presentedViewController());
  return navigation != nullptr ? dynamic_cast<NCustomSubraceCreationVC*>(navigation->topViewController())
                               : nullptr;
}

void fillMarshElf(NCustomSubraceCreationVC& creator) {
  using quorin::DnDSkills;
  creator.tempName = "Marsh Elf";
  creator.tempDescription =
      "Elves of the salt marshes, who pole their reed boats through fog no one else can see in.";
  // The parent goes in through takeParentRace rather than by setting a field, and before the
  // bonuses and skills, so the values assigned below are the ones that remain.
  for (const auto& race : UVLRace::allRaces(true, false, false))
    if (race->name() == "Elf") creator.takeParentRace(race->asObject());
  creator.tempFreeAbilityBonuses = {0, 0, 0, 0, 1, 0};
  creator.tempAbilityBonuses = {VLAbilityBoost(1, 1, {})};
  creator.movementWrapper->movement = {30, -1, -1, -1, -1, 30};
  creator.freeSkillsWrapper->skills = {DnDSkills::survival};
  // One skill is to be chosen from the three in the next list; survival, set above, is kept in a
  // list of its own.
  creator.tempNumSkills = 1;
  creator.skillsWrapper->skills = {DnDSkills::nature, DnDSkills::stealth, DnDSkills::perception};
  // The features of a built-in elf subrace, as the feature picker offers them.
  for (const auto& subrace : UVLSubrace::allSubraces())
    if (subrace && !subrace->isCustom && subrace->parentRace() && subrace->parentRace()->name() == "Elf") {
      // Replaces the whole feature list with that of the first match and stops, so features of
      // several elf subraces are never mixed.
      creator.tempFeatures = subrace->features();
      break;
    }
  // Runs after all the fields are set, so that the panes are reloaded with the finished values.
  creator.reloadAllPanes();
}

} // namespace

bool openSubraceCreator(MainTableVC& home, const std::string& page, bool filled) {
  NCustomSubraceCreationVC* creator = openSubraceFromCompendium(home);
  if (creator == nullptr) return false;
  if (filled) fillMarshElf(*creator);
  creator->goToPage(page);
  return true;
}

} // namespace velmora
