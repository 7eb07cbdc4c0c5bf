// The program's storyboard: it opens on the home screen in its navigation controller, and every
// trip the home screen offers is declared, so that one to a screen not built yet says so instead
// of failing as an unknown segue.

#include "app/storyboard/main_storyboard.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/library/maps/map_cover_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/settings_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/testing/scoped_store.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/scenes_not_built.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace velmora {
namespace {

// Checks the program's storyboard in two ways: by reading its tables of scenes and segues, and by
// instantiating a scene, performing a declared segue on it and looking at what the scene then
// presents. The tests share the one storyboard that mainStoryboard() hands out, so they read it
// and make scenes from it but add nothing to it. Trips are performed without a window, and the
// presented screen is read straight after the call. A LogCapture around a trip catches the line
// logged when a segue leads to a screen not built yet.
TEST(MainStoryboard, OpensOnTheHomeScreenInsideItsNavigationController) {
  platform::ui::Storyboard& storyboard = mainStoryboard();
  // The storyboard is registered on first use, so a second call has to return the same object
  // instead of building another.
  EXPECT_EQ(&storyboard, &mainStoryboard());
  const auto root = storyboard.instantiateInitialViewController();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->sceneIdentifier(), scene::main.name);
  EXPECT_EQ(root->restorationIdentifier(), "main");
}

// A misspelt or forgotten destination would show nothing, as a screen not built yet does, but
// silently to every test.
TEST(MainStoryboard, EverySegueLeadsToAnAddedSceneOrToOneDeclaredNotBuiltYet) {
  const platform::ui::Storyboard& storyboard = mainStoryboard();
  // With no segues the loop below would pass without having checked anything.
  ASSERT_FALSE(storyboard.segues().empty());
  // The key is source and identifier together: one identifier may start from two scenes, but not
  // twice from the same scene.
  std::set<std::pair<std::string, std::string>> seen;
  for (const platform::ui::SegueDefinition& segue : storyboard.segues()) {
    EXPECT_TRUE(storyboard.hasScene(segue.source) || storyboard.isDeclaredNotBuilt(segue.source))
        << segue.identifier << " from " << segue.source;
    EXPECT_TRUE(seen.emplace(segue.source, segue.identifier).second)
        << segue.identifier << " is added twice from " << segue.source;
    const std::optional<DnDSegue> declared = DnDSegue::fromRawValue(segue.identifier);
    // Asserted, not expected, because `declared` is dereferenced further down.
    ASSERT_TRUE(declared) << segue.identifier << " is no case of DnDSegue";
    // An unwind segue is excused from the destination checks; its source, uniqueness and
    // identifier have been checked by this point.
    if (segue.kind == platform::ui::SegueKind::unwind) continue;
    const bool added = storyboard.hasScene(segue.destination);
    const bool notBuilt = storyboard.isDeclaredNotBuilt(segue.destination);
    // Exactly one of the two must hold. Both false means a misspelt or forgotten destination; both
    // true means a scene was added while its "not built" declaration stayed behind.
    EXPECT_NE(added, notBuilt) << segue.identifier << " leads to " << segue.destination;
    // DnDSegue gives its own answer to whether the screen is built, so adding a scene means
    // changing the enum's answer along with the storyboard's declaration.
    EXPECT_EQ(declared->leadsToScreenNotBuilt(), notBuilt) << segue.identifier;
  }
}

TEST(MainStoryboard, AScreenNotBuiltYetIsNoSceneOfTheStoryboard) {
  const platform::ui::Storyboard& storyboard = mainStoryboard();
  for (const platform::ui::SceneId<platform::ui::NotBuiltYet> notBuilt : kScenesNotBuilt) {
    EXPECT_TRUE(storyboard.isDeclaredNotBuilt(notBuilt.name)) << notBuilt.name;
    EXPECT_FALSE(storyboard.hasScene(notBuilt.name)) << notBuilt.name;
  }
  // The loop alone would also pass if isDeclaredNotBuilt said yes to every name; this name has to
  // get a no.
  EXPECT_FALSE(storyboard.isDeclaredNotBuilt("compendiumVC"));
}

TEST(MainStoryboard, EveryTripOfTheHomeScreenIsDeclared) {
  const DnDSegue trips[] = {DnDSegue::toLibraryFromMain, DnDSegue::toCalculatorFromMain,
                            DnDSegue::toSettingsFromMain};
  // One home screen serves all three trips, which is enough here because the log is what gets
  // checked, not the presented screen.
  const auto home = mainStoryboard().instantiate(scene::campaign);
  ASSERT_NE(home, nullptr);
  for (const DnDSegue trip : trips) {
    // Made anew for each trip, so that the lines read below belong to this trip.
    platform::foundation::LogCapture log;
    home->performDeclaredSegue(trip);
    // Each leads to a screen of the storyboard, none to one still to be built.
    EXPECT_FALSE(trip.leadsToScreenNotBuilt()) << trip.rawValue();
    for (const std::string& line : log.lines())
      EXPECT_EQ(line.find("leads to the screen"), std::string::npos) << line;
  }
}

TEST(MainStoryboard, TheHomeScreenOpensTheCampaignScreens) {
  const struct {
    DnDSegue trip;
    const char* scene;
  } trips[] = {{DnDSegue::toCampaignMenuFromMain, "campaignMenuVC"},
               {DnDSegue::toNewCampaignCreation, "newCampaignVC"},
               {DnDSegue::toScreenFromMain, "dmScreenVC"},
               {DnDSegue::toCreatorFromMain, "creatorVC"},
               {DnDSegue::toLibraryFromMain, "libraryVC"}};
  for (const auto& [trip, sceneName] : trips) {
    // A fresh home screen for each trip: on a shared one, the screen presented by the trip before
    // could answer for this one.
    const auto home = mainStoryboard().instantiate(scene::campaign);
    ASSERT_NE(home, nullptr);
    platform::foundation::LogCapture log;
    home->performDeclaredSegue(trip);
    for (const std::string& line : log.lines())
      EXPECT_EQ(line.find("leads to the screen"), std::string::npos) << line;
    // Stops here when nothing was presented, since the next line dereferences the result.
    ASSERT_NE(home->presentedViewController(), nullptr) << trip.rawValue();
    EXPECT_EQ(home->presentedViewController()->sceneIdentifier(), sceneName);
  }
}

TEST(MainStoryboard, TheSettingsOpenTheScreenVisibilityPage) {
  const auto settings = mainStoryboard().instantiate(scene::settings);
  ASSERT_NE(settings, nullptr);
  platform::foundation::LogCapture log;
  settings->performDeclaredSegue(DnDSegue::toScreenVisibilityOptionsFromSettings);
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.find("leads to the screen"), std::string::npos) << line;
  ASSERT_NE(settings->presentedViewController(), nullptr);
  EXPECT_EQ(settings->presentedViewController()->sceneIdentifier(), "screenVisibilityOptionsVC");
}

TEST(MainStoryboard, AMapRowOfASessionOpensTheMapScreenOnThatMap) {
  // Declared before the session screen and so destroyed after it: the screen holds a plain pointer
  // to a map that lives in this store's context.
  testing::ScopedStore store;
  auto* map = store.context().insert<CampaignMap>();
  const auto session = mainStoryboard().instantiate(scene::sessionMenu);
  ASSERT_NE(session, nullptr);
  // The segue takes no map as an argument, so the row's map has to be set on the session screen
  // before the trip is performed.
  session->targetMap = map;
  session->performDeclaredSegue(DnDSegue::toMapFromSession);
  ASSERT_NE(session->presentedViewController(), nullptr);
  auto* screen = dynamic_cast<MapCoverVC*>(session->presentedViewController());
  ASSERT_NE(screen, nullptr);
  // Compares pointers: the map screen must work on the very object of the store, not on another
  // map with equal values.
  EXPECT_EQ(screen->campaignMap, map);
}

} // namespace
} // namespace velmora
