#include "app/tour/tile_creator_tour_stops.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/tiles/custom_simple_text_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/navigation_controller.h"

namespace velmora {

namespace {

// The creator the compendium list presents for `segue`.
template <class Creator>
Creator* openFromCompendium(MainTableVC& home, DnDSegue segue) {
  platform::ui::NavigationController* root = home.navigationController();
  if (root == nullptr) return nullptr;
  home.performSegue(segue::toCreatorFromMain);
  auto* list = dynamic_cast<CustomCreatorTableVC*>(root->topViewController());
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(segue);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root->presentedViewController());
  return navigation != nullptr ? dynamic_cast<Creator*>(navigation->topViewController()) : nullptr;
}

} // namespace

bool openSimpleTextCreator(MainTableVC& home, const std::string& page, bool filled) {
  auto* creator = openFromCompendium<CustomSimpleTextVC>(home, DnDSegue::toCreateSimpleTextFromCreator);
  if (creator == nullptr) return false;
  if (filled) {
    creator->basics = {"Table Rules",
                       "Every player rolls their own dice in the open, and a natural 1 on a "
                       "saving throw always fails.",
                       creator->basics.colorIndex, 3};
    creator->fillPanes();
  }
  creator->goToPage(page);
  return true;
}

} // namespace velmora
