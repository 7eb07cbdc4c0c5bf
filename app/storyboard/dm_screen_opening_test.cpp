// The three places that open the DM screen hand it their campaign and the way back.

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/testing/scoped_store.h"
#include "app/storyboard/main_storyboard.h"
#include "app/ui/orientation_lock.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Opens the DM screen from the home screen, the campaign menu and the session menu, and checks the
// campaign and return location it receives, then the orientation lock along the way. A source
// screen is made from the storyboard, given its campaign, and passed to openFrom, which performs
// the segue and returns the presented screen. The source must stay alive while that plain pointer
// is used.
class DMScreenOpening : public platform::ui::testing::ScreenTest {
protected:
  // The DM screen is presented directly, with no navigation controller around it, so one cast is
  // enough; another class or no presentation gives null.
  DMScreenMainCollectionVC* openFrom(platform::ui::ViewController& source, DnDSegue trip) {
    source.performSegue(trip.id());
    settle();
    return dynamic_cast<DMScreenMainCollectionVC*>(source.presentedViewController());
  }

  testing::ScopedStore store_;
};

TEST_F(DMScreenOpening, HomeCampaignAndSessionHandOverCampaignAndWayBack) {
  auto* campaign = store_.context().insert<Campaign>();
  ASSERT_TRUE(campaign->setCampaignType(std::string("custom")).ok());

  // The home screen is given no campaign, so the DM screen has to arrive with null and main as its
  // way back.
  const auto home = mainStoryboard().instantiate(scene::campaign);
  auto* fromHome = openFrom(*home, DnDSegue::toScreenFromMain);
  ASSERT_NE(fromHome, nullptr);
  EXPECT_EQ(fromHome->campaign, nullptr);
  EXPECT_EQ(fromHome->conductor, DnDLocation::main);

  const auto menu = mainStoryboard().instantiate(scene::campaignMenu);
  // The menu takes its campaign through receive and the session through a field, in both cases
  // before the segue.
  menu->receive(campaign);
  auto* fromMenu = openFrom(*menu, DnDSegue::toScreenFromCampaignMenu);
  ASSERT_NE(fromMenu, nullptr);
  EXPECT_EQ(fromMenu->campaign, campaign);
  EXPECT_EQ(fromMenu->conductor, DnDLocation::campaign);

  const auto session = mainStoryboard().instantiate(scene::sessionMenu);
  session->campaign = campaign;
  auto* fromSession = openFrom(*session, DnDSegue::toScreenFromSession);
  ASSERT_NE(fromSession, nullptr);
  EXPECT_EQ(fromSession->campaign, campaign);
  EXPECT_EQ(fromSession->conductor, DnDLocation::session);
  // The session shows the campaign's one screen.
  EXPECT_EQ(&fromSession->currentScreen(), &fromMenu->currentScreen());
}

TEST_F(DMScreenOpening, TheHubAndSessionHoldPortraitOnAPhoneAndTheDMScreenFreesIt) {
  using platform::ui::InterfaceOrientationMask;
  using platform::ui::testing::ScreenSize;
  auto* campaign = store_.context().insert<Campaign>();
  ASSERT_TRUE(campaign->setCampaignType(std::string("custom")).ok());
  // On a phone the hub and session expect portrait; on a tablet they expect the full mask, so that
  // round shows that neither screen locks anything.
  const struct {
    ScreenSize size;
    InterfaceOrientationMask shown;
  } devices[] = {
      {ScreenSize::phone, InterfaceOrientationMask::portrait()},
      {ScreenSize::tablet, InterfaceOrientationMask::all()},
  };
  for (const auto& [size, shown] : devices) {
    openWindow(size);
    const auto menu = mainStoryboard().instantiate(scene::campaignMenu);
    menu->receive(campaign);
    // The lock is read with the screen as window root, so it has to be installed and settled
    // first.
    window().setRootViewController(menu);
    settle();
    EXPECT_EQ(orientationLock(), shown);
    ASSERT_NE(openFrom(*menu, DnDSegue::toScreenFromCampaignMenu), nullptr);
    EXPECT_EQ(orientationLock(), InterfaceOrientationMask::all());

    const auto session = mainStoryboard().instantiate(scene::sessionMenu);
    session->campaign = campaign;
    window().setRootViewController(session);
    settle();
    EXPECT_EQ(orientationLock(), shown);
    // Emptying the window must lift the session's lock; it also lets the next device start from an
    // unlocked state.
    window().setRootViewController(nullptr);
    settle();
    EXPECT_EQ(orientationLock(), InterfaceOrientationMask::all());
  }
}

} // namespace
} // namespace velmora
