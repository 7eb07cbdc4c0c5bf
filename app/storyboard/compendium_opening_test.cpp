// The compendium list hands the item it opens, and itself as the one to tell of changes, to the
// creation detail screen of another feature; a campaign and a session open the compendium list.

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/compendium/compendium_scenes.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/list/creation_menu.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/ui/creator/creator_screen.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/object/uvl_object.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/ui/vl_bottom_buttons_view.h"
#include "framework/ui/vl_loading.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

class CompendiumOpening : public platform::ui::testing::ScreenTest {
protected:
  testing::ScopedStore store_;

  // The campaign menu of a campaign with one session, on the home screen's navigation stack.
  std::shared_ptr<platform::ui::NavigationController> openCampaign() {
    auto* campaign = store_.context().insert<Campaign>();
    EXPECT_TRUE(campaign->setUserDefinedName(std::string("The Sunken Crown")).ok());
    EXPECT_TRUE(campaign->setCampaignType(std::string("curseOfStrahd")).ok());
    EXPECT_TRUE(CoreDataManager::createSession(*campaign, "Arrival", 3, 7, std::nullopt));
    const auto hub = mainStoryboard().instantiate(scene::campaignMenu);
    hub->receive(campaign);
    auto navigation = std::make_shared<platform::ui::NavigationController>(hub);
    window().setRootViewController(navigation);
    settle();
    return navigation;
  }

  // The compendium list at the root of the window, loaded.
  CustomCreatorTableVC& openList() {
    const auto list = mainStoryboard().instantiate(scene::creator);
    window().setRootViewController(std::make_shared<platform::ui::NavigationController>(list));
    settle();
    return *list;
  }

  // Taps the button of the action bar titled `title` on the screen on top.
  void tapAction(platform::ui::ViewController& screen, const std::string& title) {
    auto* bar = platform::ui::findSubview<quorin::VLBottomButtonsView>(*screen.view());
    ASSERT_NE(bar, nullptr);
    const auto found = std::ranges::find(bar->titles, std::optional<std::string>(title));
    ASSERT_NE(found, bar->titles.end()) << title;
    const auto index = static_cast<std::int64_t>(found - bar->titles.begin());
    auto* button = platform::ui::findSubview<quorin::QuorinButton>(
        *bar, [index](const quorin::QuorinButton& candidate) { return candidate.tag() == index; });
    ASSERT_NE(button, nullptr) << title;
    tap(*button);
  }
};

// Both buttons once led to a scene no feature adds, and showed nothing.
TEST_F(CompendiumOpening, TheCompendiumButtonsOfACampaignAndASessionOpenTheCompendiumList) {
  for (const bool fromSession : {false, true}) {
    const auto navigation = openCampaign();
    if (fromSession) {
      tap("Arrival");
      settle();
      ASSERT_NE(dynamic_cast<SessionMenuVC*>(navigation->topViewController()), nullptr);
    }
    platform::foundation::LogCapture log;
    tapAction(*navigation->topViewController(), "📚 Compendium");
    settle();
    for (const std::string& line : log.lines())
      EXPECT_EQ(line.find("leads to the screen"), std::string::npos) << line;
    platform::ui::ViewController* shown = navigation->topViewController();
    ASSERT_NE(shown, nullptr) << fromSession;
    EXPECT_EQ(shown->sceneIdentifier(), scene::creator.name) << fromSession;
    EXPECT_NE(dynamic_cast<CustomCreatorTableVC*>(shown), nullptr);
  }
}

TEST_F(CompendiumOpening, TheDetailScreenGetsTheItemAndHoldsTheListWeakly) {
  auto* stored = store_.context().insert<CustomPClass>();
  ASSERT_TRUE(stored->setName(std::string("Mage")).ok());
  const UVLObjectPtr mage =
      UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}}));

  const auto list = mainStoryboard().instantiate(scene::creator);
  ASSERT_NE(list, nullptr);
  const auto navigation = std::make_shared<platform::ui::NavigationController>(list);
  window().setRootViewController(navigation);
  settle();
  list->targetObject = mage;
  list->performDeclaredSegue(DnDSegue::toCreatorDetailFromCreator);
  settle();

  auto* detail = dynamic_cast<CustomCreatorDetailVC*>(navigation->topViewController());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->customObject, mage);
  const auto opener = detail->delegate.lock();
  EXPECT_EQ(dynamic_cast<CustomCreatorTableVC*>(opener.get()), list.get());
  // Owned by the list's own owners, not kept alive by the detail screen.
  EXPECT_FALSE(opener.owner_before(list) || list.owner_before(opener));
}

// Each kind's creator segue, a column of the kinds' table, is its own and leaves the compendium list.
TEST(CompendiumCreators, EveryKindOpensItsCreatorByASegueOfTheCompendiumList) {
  const platform::ui::Storyboard& storyboard = mainStoryboard();
  std::set<std::string> identifiers;
  for (const UVLType kind : UVLType::allCases()) {
    const std::string identifier = creatorSegue(kind).rawValue();
    EXPECT_TRUE(identifiers.insert(identifier).second) << identifier << " opens two kinds";
    EXPECT_TRUE(std::ranges::any_of(storyboard.segues(), [&](const platform::ui::SegueDefinition& segue) {
      return segue.source == scene::creator.name && segue.identifier == identifier;
    })) << identifier;
  }
}

// The list is gathered again behind its loader after the save; it must show what a list opened
// afresh shows, the new item in its place.
TEST_F(CompendiumOpening, ACreationSavedFromTheListIsAmongItsRowsInOrderWhenTheListIsBack) {
  for (const char* name : {"Zorvane Alpha", "Zorvane Omega"}) {
    auto* spell = store_.context().insert<CustomPSpell>();
    ASSERT_TRUE(spell->setName(std::string(name)).ok());
  }
  ASSERT_TRUE(CoreDataStack::saveContext());
  CustomCreatorTableVC& list = openList();
  list.addButtonPressed();
  settle();
  tap("🏰 Background");
  settle();
  auto* creatorNavigation = dynamic_cast<platform::ui::NavigationController*>(
      list.navigationController()->presentedViewController());
  ASSERT_NE(creatorNavigation, nullptr);
  auto* creator = dynamic_cast<CreatorScreen*>(creatorNavigation->topViewController());
  ASSERT_NE(creator, nullptr);
  auto* field = findVisible<vlo::VLOTextfieldPane>();
  ASSERT_NE(field, nullptr);
  tap(*field->textfield);
  type("Zorvane Mid\n");
  settle();
  for (const CreatorPage& page : creator->pages())
    if (page.pane == CreatorPane::review) creator->goToPage(page.key);
  settle();
  tap("Save");
  settle();
  settle();
  ASSERT_EQ(list.navigationController()->presentedViewController(), nullptr);
  ASSERT_FALSE(list.loader->isLoading());
  const std::vector<std::string> shown = UVLObject::names(list.allObjects, false);
  std::vector<std::string> zorvanes;
  std::ranges::copy_if(shown, std::back_inserter(zorvanes),
                       [](const std::string& name) { return name.starts_with("Zorvane"); });
  EXPECT_EQ(zorvanes, (std::vector<std::string>{"Zorvane Alpha", "Zorvane Mid", "Zorvane Omega"}));

  const CustomCreatorTableVC& fresh = openList();
  EXPECT_EQ(shown, UVLObject::names(fresh.allObjects, false));
}

} // namespace
} // namespace velmora
