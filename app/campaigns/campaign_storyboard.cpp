/*
 * Registers the campaign screens with a storyboard: a factory for each scene, and the segues that
 * lead from the campaign menu to a session, from there to its notes, and back again. Each show
 * segue is added after both scenes it joins.
 */
#include "app/campaigns/campaign_storyboard.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/creator/new_create_campaign_vc.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/notes/session_notes_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addCampaignScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::campaignMenu, [] { return std::make_shared<CampaignMenuVC>(); });
  // The screen calls weak_from_this for its document picker, which works only for an object owned
  // by a shared_ptr.
  storyboard.addScene(scene::newCampaign, [] { return std::make_shared<NewCreateCampaignVC>(); });
  storyboard.addScene(scene::sessionMenu, [] { return std::make_shared<SessionMenuVC>(); });
  storyboard.addSegue(
      SegueDefinition::show(scene::campaignMenu, segue::toSessionFromCampaignMenu, scene::sessionMenu));
  // An unwind names only the scene it leaves, not where it lands.
  storyboard.addSegue(SegueDefinition::unwind(scene::sessionMenu, segue::unwindToCampaign));
  storyboard.addScene(scene::sessionNotes, [] { return std::make_shared<SessionNotesVC>(); });
  storyboard.addSegue(
      SegueDefinition::show(scene::sessionMenu, segue::toSessionNotesFromSession, scene::sessionNotes));
  storyboard.addSegue(SegueDefinition::unwind(scene::sessionNotes, segue::unwindToSession));
  storyboard.addSegue(SegueDefinition::unwind(scene::campaignMenu, segue::unwindToMain));
  storyboard.addSegue(SegueDefinition::unwind(scene::newCampaign, segue::unwindToMain));
}

} // namespace velmora
