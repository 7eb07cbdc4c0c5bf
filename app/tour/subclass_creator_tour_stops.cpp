/*
 * Opens the subclass creator by two routes and fills it with sample content. One route goes from
 * the home screen to the compendium list and on to the creator; the other opens the class creator
 * the same way and lets it present the subclass creator on top. Each step looks up the screen the
 * previous segue should have shown, and a stop returns false as soon as one is not there. Values
 * are written straight into the creator's fields, then the panes are filled, and the page is
 * chosen last.
 */
#include "app/tour/subclass_creator_tour_stops.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/subclass/new_custom_subclass_creation_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/spell_lists.h"
#include "platform/ui/navigation_controller.h"

namespace velmora {

namespace {

// Runs both segues and returns the creator they end at, or null when the list or a creator of the
// requested type does not appear. The list is pushed on the home's navigation controller, while
// the creator is the top of a second navigation controller presented by the first.
template <class Creator>
Creator* openSubclassTourCreator(MainTableVC& home, DnDSegue segue) {
  platform::ui::NavigationController* root = home.navigationController();
  if (root == nullptr) return nullptr;
  home.performSegue(segue::toCreatorFromMain);
  auto* list = dynamic_cast<CustomCreatorTableVC*>(root->topViewController());
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(segue);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root->presentedViewController());
  return navigation != nullptr ? dynamic_cast<Creator*>(navigation->topViewController()) : nullptr;
}

void fillAshCircle(NewCustomSubclassCreationVC& creator) {
  creator.tempName = "Circle of Ash";
  creator.tempDescription = "Druids who tend the burned forests and carry the first seeds back into them.";
  // If no class is named Druid, the parent class simply stays as the creator had it.
  for (const auto& candidate : UVLClass::allClasses(true, false, false))
    if (candidate && candidate->name() == "Druid") creator.tempClass = *candidate;
  // Takes the first three leveled features that have a level, in the order the container lists
  // them; with fewer matches the list is just shorter.
  for (const auto& feature : UVLFeatureContainer::allFeatures(false))
    if (feature && feature->type == quorin::DnDFeatureType::leveledFeature && feature->level() &&
        creator.tempFeatures.size() < 3)
      creator.tempFeatures.push_back(feature);
  auto& casting = *creator.spellcastingWrapper;
  casting.isCaster = true;
  casting.isCustomSpellList = true;
  casting.spellTable->castingAbility = quorin::DnDStats::wisdom;
  casting.setCasterType(3);
  casting.spellTable->setCantrips(3, 2);
  casting.spellTable->setSlotLevel(3, 1, 2);
  casting.spellTable->setSlotLevel(7, 2, 2);
  // The list goes with the isCustomSpellList flag set above; the two are set separately and have
  // to be kept in step.
  creator.tempCustomSpellList = spells({"Fireball", "Light", "Shield"});
  creator.fillPanes();
}

} // namespace

bool openSubclassCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator =
      openSubclassTourCreator<NewCustomSubclassCreationVC>(home, DnDSegue::toCreateSubclassFromCreator);
  if (creator == nullptr) return false;
  if (filled) fillAshCircle(*creator);
  creator->goToPage(page);
  return true;
}

bool openSubclassCreatorFromClass(MainTableVC& home) {
  auto* classCreator =
      openSubclassTourCreator<CustomClassCreationVC>(home, DnDSegue::toCreateClassFromCreator);
  if (classCreator == nullptr) return false;
  // The class gets its values before the segue, so the subclass creator is opened from a class
  // that already has a name, color and icon.
  classCreator->values.name = "Runesmith";
  classCreator->values.colorIndex = 6;
  classCreator->values.iconIndex = 3;
  classCreator->performSegue(segue::toCreateSubclassFromCreateClass);
  // This creator is presented by the class creator's own navigation controller, one level above
  // the one the home screen presented.
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(
      classCreator->navigationController()->presentedViewController());
  auto* creator = navigation != nullptr
                      ? dynamic_cast<NewCustomSubclassCreationVC*>(navigation->topViewController())
                      : nullptr;
  if (creator == nullptr) return false;
  creator->tempName = "Path of Glyphs";
  creator->fillPanes();
  creator->goToPage("review");
  return true;
}

} // namespace velmora
