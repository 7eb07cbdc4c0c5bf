/*
 * Opens the character editor through the first campaign's hub and leaves it in a chosen state: on
 * a page, with the class dialog open or typed into, or with the edit menu showing. The stops share
 * one helper that performs the navigation and gives null when a screen, campaign or player is
 * absent, which they report as false.
 */
#include "app/tour/character_editor_tour_stops.h"

#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/character_editor/vl_create_class_object.h"
#include "app/character_editor/vlo_campaign_character_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/store/core_data_manager.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

namespace velmora {

namespace {

VLOCampaignCharacterVC* openCharacterEditorFromHub(MainTableVC& home, bool editing) {
  if (home.campaigns.empty() || home.navigationController() == nullptr) return nullptr;
  // The campaign is picked before the segue, and the hub that comes up is checked for a campaign
  // of its own before its players are fetched.
  home.targetCampaign = home.campaigns.front();
  home.performSegue(segue::toCampaignMenuFromMain);
  auto* hub = dynamic_cast<CampaignMenuVC*>(home.navigationController()->topViewController());
  if (hub == nullptr || hub->campaign == nullptr) return nullptr;
  const auto players = CoreDataManager::getCharacters(hub->campaign);
  // Editing needs an existing player, as front() on an empty list is undefined; a new character
  // goes on with a null one.
  if (editing && players.empty()) return nullptr;
  hub->openCharacterEditor(editing ? players.front() : nullptr);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(
      home.navigationController()->presentedViewController());
  return navigation != nullptr ? dynamic_cast<VLOCampaignCharacterVC*>(navigation->topViewController())
                               : nullptr;
}

} // namespace

bool openCharacterEditorStop(MainTableVC& home, const std::string& page, bool editing) {
  VLOCampaignCharacterVC* editor = openCharacterEditorFromHub(home, editing);
  if (editor == nullptr) return false;
  editor->goToPage(page);
  return true;
}

bool openCharacterClassDialogStop(MainTableVC& home) {
  VLOCampaignCharacterVC* editor = openCharacterEditorFromHub(home, false);
  if (editor == nullptr) return false;
  editor->goToPage("classes");
  editor->addClass();
  return true;
}

bool openCharacterClassDialogTypingStop(MainTableVC& home) {
  VLOCampaignCharacterVC* editor = openCharacterEditorFromHub(home, false);
  if (editor == nullptr || editor->navigationController() == nullptr) return false;
  editor->goToPage("classes");
  editor->addClass();
  // The dialog is searched for from the navigation controller's view, not the editor's own, hence
  // the extra null check on that controller above.
  auto* dialog = platform::ui::findSubview<VLCreateClassObject>(*editor->navigationController()->view());
  if (dialog == nullptr) return false;
  dialog->classNameLTF->textField->setText("Warlock");
  // The desktop's keyboard takes no room: the card only moves up.
  dialog->keyboardWillShow(0);
  return true;
}

bool openCharacterEditMenuStop(MainTableVC& home) {
  VLOCampaignCharacterVC* editor = openCharacterEditorFromHub(home, true);
  if (editor == nullptr) return false;
  editor->goToPage("review");
  // Adding the class and showing the menu are handed to later, in that order, so true can be
  // returned before the menu shows. The lambda holds a bare pointer: the editor must outlive it.
  editor->later([editor] {
    editor->appendClass({"Rogue", 1, std::string("Thief")});
    editor->showEditMenu();
  });
  return true;
}

} // namespace velmora
