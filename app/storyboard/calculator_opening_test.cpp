// The places that open the calculator hand it the way back to themselves and show its keypad.

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/dice/calculator_vc.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/dm_screen_scenes.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/testing/scoped_store.h"
#include "app/storyboard/main_storyboard.h"
#include "platform/foundation/log.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace velmora {
namespace {

class CalculatorOpening : public platform::ui::testing::ScreenTest {
protected:
  testing::ScopedStore store_;
};

TEST_F(CalculatorOpening, HomeCampaignSessionAndDMScreenEachGetTheirWayBack) {
  auto* campaign = store_.context().insert<Campaign>();
  ASSERT_TRUE(campaign->setCampaignType(std::string("custom")).ok());
  struct Case {
    const char* name;
    std::function<std::shared_ptr<platform::ui::ViewController>()> source;
    DnDSegue trip;
    DnDLocation conductor;
  };
  const std::vector<Case> cases{
      {"home", [] { return mainStoryboard().instantiate(scene::campaign); }, DnDSegue::toCalculatorFromMain,
       DnDLocation::main},
      {"campaign",
       [campaign] {
         auto menu = mainStoryboard().instantiate(scene::campaignMenu);
         menu->receive(campaign);
         return menu;
       },
       DnDSegue::toCalculatorFromCampaign, DnDLocation::campaign},
      {"session",
       [campaign] {
         auto session = mainStoryboard().instantiate(scene::sessionMenu);
         session->campaign = campaign;
         return session;
       },
       DnDSegue::toCalculatorFromSession, DnDLocation::session},
      {"DM screen", [] { return mainStoryboard().instantiate(scene::dmScreen); },
       DnDSegue::toCalculatorFromScreen, DnDLocation::screen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto source = c.source();
    ASSERT_NE(source, nullptr);
    platform::foundation::LogCapture log;
    source->performSegue(c.trip.id());
    settle();
    for (const std::string& line : log.lines())
      EXPECT_EQ(line.find("leads to the screen"), std::string::npos) << line;
    auto* calculator = dynamic_cast<CalculatorVC*>(source->presentedViewController());
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->conductor, c.conductor);
    calculator->loadViewIfNeeded();
    EXPECT_TRUE(calculator->isShowingCalculator);
    EXPECT_EQ(calculator->title(), "Calculator");
  }
}

} // namespace
} // namespace velmora
