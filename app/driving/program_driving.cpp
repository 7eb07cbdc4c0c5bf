/*
 * Finds the home screen at the bottom of the window's navigation and clears a window of what lies
 * over its screens. closeAlerts walks the view tree, dismisses each view of a listed class through
 * that class's own call, then moves the virtual clock on so the dismissals can finish. Cards are
 * remembered during the walk and freed only after that wait.
 */
#include "app/driving/program_driving.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/new_session/new_session_alert.h"
#include "app/campaigns/notes/quorin_mf_edit_note_alert.h"
#include "app/campaigns/notes/quorin_mf_new_note_alert.h"
#include "app/dm_screens/tiles/dm_screen_encounter_table_alert.h"
#include "app/shell/main_table_vc.h"
#include "app/ui/cw_confirmation_alert.h"
#include "app/web/icon_selection_alert.h"
#include "app/web/new_character_token_alert.h"
#include "app/web/web_detail_alert.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/viewers/viewer_modal.h"
#include "framework/ui/vl_search_modal.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"
#include "sheets/vle_sheet_modal.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace velmora {

// Takes the front of the stack, not the top, so home is found even with other screens pushed over
// it. A root that is no navigation controller, an empty stack and a first controller of another
// class all give null.
MainTableVC* homeOf(platform::ui::Window& window) {
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(window.rootViewController());
  if (!navigation || navigation->viewControllers().empty()) return nullptr;
  return dynamic_cast<MainTableVC*>(navigation->viewControllers().front().get());
}

void closeAlerts(platform::ui::View& root, platform::ui::input::VirtualTime& clock) {
  using platform::ui::View;
  // A card closed from outside has no owner left to free it once it leaves its host.
  std::vector<QPointer<quorin::QuorinCardAlert>> cards;
  // A std::function, because the lambda calls itself by name; capturing by reference is enough
  // since it runs only within this call.
  std::function<void(View&)> close = [&close, &cards](View& view) {
    // Closing one may end an editing whose input panel, beside it, goes at once.
    const std::vector<QPointer<View>> children(view.subviews().begin(), view.subviews().end());
    // Walks the copy, because a dismissal may change the view's own list of subviews. A child
    // destroyed in the meantime reads as null here and is skipped.
    for (View* child : children) {
      if (child == nullptr) continue;
      // The first matching class decides, and a dismissed view is not searched further. Only a
      // view of none of these classes is descended into.
      if (auto* alert = dynamic_cast<quorin_alert::QuorinAlert*>(child))
        alert->dismiss();
      else if (auto* newSession = dynamic_cast<NewSessionAlert*>(child))
        newSession->dismiss();
      else if (auto* list = dynamic_cast<quorin::VLSearchModal*>(child))
        list->dismiss();
      else if (auto* note = dynamic_cast<QuorinMFEditNoteAlert*>(child))
        note->dismiss();
      else if (auto* naming = dynamic_cast<QuorinMFNewNoteAlert*>(child))
        naming->dismiss();
      else if (auto* encounter = dynamic_cast<DMScreenEncounterTableAlert*>(child))
        encounter->didTappedOnBackgroundView();
      else if (auto* sheet = dynamic_cast<vle::VLESheetModal*>(child))
        sheet->dismiss();
      else if (auto* viewer = dynamic_cast<quorin::ViewerModal*>(child))
        viewer->dismiss();
      else if (auto* confirmation = dynamic_cast<CWConfirmationAlert*>(child))
        confirmation->dismiss(true);
      else if (auto* newToken = dynamic_cast<NewCharacterTokenAlert*>(child))
        newToken->dismiss();
      else if (auto* picker = dynamic_cast<IconSelectionAlert*>(child))
        picker->dismiss(true);
      else if (auto* detail = dynamic_cast<WebDetailAlert*>(child))
        detail->dismiss(true);
      else if (auto* card = dynamic_cast<quorin::QuorinCardAlert*>(child)) {
        // Recorded before the dismissal, so that the guarded pointer turns null if the card is
        // destroyed along the way.
        cards.emplace_back(card);
        card->dismiss();
      } else
        close(*child);
    }
  };
  close(root);
  // Half a second of virtual time outlasts the third of a second an alert takes to leave; no real
  // waiting happens.
  clock.advance(kSettle);
  // A card that is already gone reads as null and is not deleted twice; one that still has a
  // superview is left alone.
  for (const QPointer<quorin::QuorinCardAlert>& card : cards)
    if (card && card->superview() == nullptr) delete card.data();
}

} // namespace velmora
