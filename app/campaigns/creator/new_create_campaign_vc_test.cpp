// The new-campaign creator in a navigation controller over a fresh store: its pages, the pages a
// custom adventure adds, the checks before saving, importing players, and what Save stores.

#include "app/campaigns/creator/new_create_campaign_vc.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/content-file/codec/codec.h"
#include "app/store/core_data_manager.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace velmora {
namespace {

using Page = CCampaignPages::Case;

class NewCampaignCreatorTest : public platform::ui::testing::ScreenTest {
protected:
  NewCampaignCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
  }

  NewCreateCampaignVC& openCreator() {
    creator_ = storyboard_.instantiate(scene::newCampaign);
    navigation_ = std::make_shared<platform::ui::NavigationController>(creator_);
    window().setRootViewController(navigation_);
    settle();
    return *creator_;
  }

  std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(folder_.path().toStdString()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  testing::ScopedStore store_;

private:
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<NewCreateCampaignVC> creator_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(NewCampaignCreatorTest, ACustomAdventureAddsItsColourAndIconPages) {
  NewCreateCampaignVC& creator = openCreator();
  EXPECT_TRUE(shows("What is the name of your campaign?"));
  snapshot("name");
  for (const Page page : {Page::color1, Page::color2, Page::icon})
    EXPECT_FALSE(creator.visibleIndex(page)) << page;
  EXPECT_EQ(creator.visibleIndex(Page::review), 4);

  creator.VLOListPanePressedFor(
      *platform::ui::findSubview<vlo::VLOListPane>(*creator.vloPages->getPageAt(Page::adventure)),
      std::ssize(DnDCampaign::adventures()));
  settle();
  EXPECT_TRUE(creator.draft.isCustom());
  EXPECT_TRUE(shows("What is the name of your custom adventure?"));
  EXPECT_EQ(creator.visibleIndex(Page::icon), 4);
  EXPECT_EQ(creator.visibleIndex(Page::review), 7);
}

TEST_F(NewCampaignCreatorTest, SavingChecksTheNamesThenStoresTheCampaign) {
  NewCreateCampaignVC& creator = openCreator();
  creator.validateAndSave();
  settle();
  EXPECT_TRUE(shows("Please give your campaign a name!"));
  EXPECT_TRUE(CoreDataManager::fetchCampaigns().empty());

  creator.draft.tempName = "Barovia Nights";
  creator.draft.tempAdventure = DnDCampaign::curseOfStrahd;
  creator.draft.tempPlayers.push_back({"Vex", 2, 3, false, std::nullopt});
  platform::foundation::LogCapture console;
  creator.validateAndSave();
  settle();
  const auto campaigns = CoreDataManager::fetchCampaigns();
  ASSERT_EQ(campaigns.size(), 1u);
  EXPECT_EQ(campaigns[0]->userDefinedName(), "Barovia Nights");
  EXPECT_EQ(CoreDataManager::getSessions(*campaigns[0]).at(0)->name(), "Introductions");
  EXPECT_EQ(CoreDataManager::getCharacters(campaigns[0]).size(), 1u);
}

TEST_F(NewCampaignCreatorTest, ImportingAddsCharacterFilesAndRefusesOtherKinds) {
  NewCreateCampaignVC& creator = openCreator();
  DnDImportDMCharacterInfo record;
  record.name = "Vex the Bold";
  creator.importCharacter(writeFile("Vex.quorin", record::encodeFile(record)));
  settle();
  ASSERT_EQ(creator.draft.tempPlayers.size(), 1u);
  EXPECT_EQ(creator.draft.tempPlayers[0].name, "Vex the Bold");
  EXPECT_TRUE(creator.draft.tempPlayers[0].isImport);

  platform::foundation::LogCapture console;
  creator.importCharacter(writeFile("Goblin.quorin", R"({"name":"Goblin","ac":13,"hp":7})"));
  settle();
  EXPECT_TRUE(shows("Invalid"));
  EXPECT_EQ(creator.draft.tempPlayers.size(), 1u);
  snapshot("invalid-import");

  creator.importCharacter(writeFile("Missing.quorin", ""));
  settle();
  EXPECT_EQ(creator.draft.tempPlayers.size(), 1u);
}

} // namespace
} // namespace velmora
