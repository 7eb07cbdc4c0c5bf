/*
 * Walks from the home table through the compendium list to the background creator, optionally
 * fills in a sample background, and turns to the requested page. The screens are reached by
 * performing segues and reading back what the navigation controller then shows, so a step that
 * lands on an unexpected screen yields null, reported as false. Filling comes before the page is
 * chosen.
 */
#include "app/tour/background_creator_tour_stops.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/background/custom_background_creation_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/ui/navigation_controller.h"

namespace velmora {

namespace {

CustomBackgroundCreationVC* openBackgroundFromCompendium(MainTableVC& home) {
  platform::ui::NavigationController* root = home.navigationController();
  if (root == nullptr) return nullptr;
  home.performSegue(segue::toCreatorFromMain);
  // Read straight after the segue, so the list must already be on top of the stack when
  // performSegue returns; any other screen there makes the cast null.
  auto* list = dynamic_cast<CustomCreatorTableVC*>(root->topViewController());
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(DnDSegue::toCreateBackgroundFromCreator);
  // The creator is looked up inside a navigation controller presented over the root. With nothing
  // presented, the cast of null stays null and the result is nullptr.
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root->presentedViewController());
  return navigation != nullptr ? dynamic_cast<CustomBackgroundCreationVC*>(navigation->topViewController())
                               : nullptr;
}

void fillSailor(CustomBackgroundCreationVC& creator) {
  using quorin::DnDSkills;
  creator.values.name = "Harbour Rat";
  creator.values.description = "You grew up on the docks of Vell, running errands for smugglers and sailors.";
  creator.values.numberOfChoices = 1;
  creator.freeSkillsWrapper->skills = {DnDSkills::athletics, DnDSkills::stealth};
  creator.skillsWrapper->skills = {DnDSkills::perception, DnDSkills::sleightOfHand, DnDSkills::survival};
  creator.startingEquipmentWrapper->startingEquipment = {"(1) Belaying pin", "(1) Silk rope (50 feet)",
                                                         "(1) Lucky charm or (1) Dagger"};
  creator.startingEquipmentWrapper->startingGold = 10;
  creator.values.features = {
      std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, false, nullptr,
                                            quorin::DnDFeatures(quorin::DnDFeatures::rage), std::nullopt)};
  creator.values.personalityTraits = {"I can tie any knot, and I tell everyone so.",
                                      "I trust the tide more than I trust people."};
  creator.values.ideals = {"Freedom. The sea belongs to no one."};
  creator.values.bonds = {"The old harbourmaster took me in; I owe her everything."};
  creator.values.flaws = {"I pocket small shiny things without thinking."};
  // The values above are written straight to the creator's data, not through its inputs, so the
  // panes and the review are brought up to date once all are set.
  creator.fillPanes();
  creator.refreshReview();
}

} // namespace

bool openBackgroundCreator(MainTableVC& home, const std::string& page, bool filled) {
  CustomBackgroundCreationVC* creator = openBackgroundFromCompendium(home);
  if (creator == nullptr) return false;
  if (filled) fillSailor(*creator);
  creator->goToPage(page);
  return true;
}

} // namespace velmora
