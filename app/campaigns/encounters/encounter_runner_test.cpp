// Encounters of a session over a fresh store: the builder's save, the summary with its totals and
// difficulty, and running an encounter into the session's tracker rows, which never changes the
// encounter itself.

#include "app/campaigns/encounters/encounter_runner.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/encounters/encounter_builder.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/initiative/participant_store.h"
#include "framework/data/monsters/dnd_monster.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::shared_ptr<UVLMonster> builtIn(quorin::DnDMonster::Case which) {
  return std::make_shared<UVLMonster>(
      UVLMonster{.isCustom = false, .monster = quorin::DnDMonster(which), .customMonster = nullptr});
}

struct Snapshot {
  std::string name;
  std::int64_t hitpoints;
  std::int64_t total;
  std::int64_t groupCount;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

std::vector<Snapshot> snapshotOf(const std::vector<CDInitiativeParticipant*>& rows) {
  std::vector<Snapshot> result;
  for (const CDInitiativeParticipant* row : rows)
    result.push_back({row->name().value_or(""), row->hitpoints(), row->totalHP(), row->groupCount()});
  std::ranges::sort(result, {}, &Snapshot::name);
  return result;
}

class EncounterScreensTest : public platform::ui::testing::ScreenTest {
protected:
  EncounterScreensTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.encounters")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    (void)campaign_->setUserDefinedName(std::string("Barovia Nights"));
    EXPECT_TRUE(CoreDataManager::createSession(*campaign_, "Into the Mists", 3, 4, std::nullopt));
    session_ = CoreDataManager::getSessions(*campaign_)[0];
    openWindow(platform::ui::testing::ScreenSize::tablet);
  }

  SessionMenuVC& openSession() {
    menu_ = storyboard_.instantiate(scene::sessionMenu);
    menu_->session = session_;
    menu_->campaign = campaign_;
    navigation_ = std::make_shared<platform::ui::NavigationController>(menu_);
    window().setRootViewController(navigation_);
    settle();
    return *menu_;
  }

  // An encounter saved through the builder, as confirming its list does.
  CustomPEncounter* buildEncounter(const std::vector<MonsterCount>& monsters, bool grouped) {
    EncounterBuilder& builder = *openSession().encounterBuilder;
    builder.editEncounter(nullptr);
    settle();
    builder.addMonsterRows(monsters, grouped);
    builder.saveEncounter(builder.draft.counts());
    settle();
    return builder.encounter;
  }

  CampaignCharacter* levelOneCharacter() {
    auto* character = store_.context().insert<CampaignCharacter>();
    (void)session_->addToCharacters(character);
    return character;
  }

  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
  Session* session_ = nullptr;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<SessionMenuVC> menu_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(EncounterScreensTest, TheBuilderStoresANewEncounterOfTheSession) {
  SessionMenuVC& screen = openSession();
  screen.toggleSection(3);
  settle();
  screen.didSelectRowAt(*screen.tableView, {.section = 3, .row = 1});
  settle();
  EXPECT_TRUE(shows("Encounter\r\nCreator")) << "a new encounter opens the monster picker";
  EXPECT_TRUE(shows("Encounter 1"));
  snapshot("monster-picker");
  EncounterBuilder& builder = *screen.encounterBuilder;
  builder.addMonsterRows({{builtIn(quorin::DnDMonster::goblin), 4}, {builtIn(quorin::DnDMonster::bat), 2}},
                         false);
  builder.draft.setCounts({1, 1, 1, 3, 1, 0});
  builder.saveEncounter(builder.draft.counts());
  settle();
  EXPECT_TRUE(shows("You have saved a new encounter!"));
  CustomPEncounter* stored = builder.encounter;
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->name(), "Encounter 1");
  EXPECT_EQ(stored->campaign(), campaign_);
  EXPECT_EQ(screen.encounters, std::vector<CustomPEncounter*>{stored});
  EXPECT_EQ(snapshotOf(stored->participants()), (std::vector<Snapshot>{{"Bat 1", 1, 1, 1},
                                                                       {"Goblin 1", 7, 7, 1},
                                                                       {"Goblin 2", 7, 7, 1},
                                                                       {"Goblin 3", 7, 7, 1},
                                                                       {"Goblin 4", 7, 7, 3}}))
      << "a row raised to 3 is one group; a row at 0 makes nothing";
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(EncounterScreensTest, EditingAnEncounterReplacesItsMonstersAndKeepsItsLinks) {
  CustomPEncounter* encounter = buildEncounter({{builtIn(quorin::DnDMonster::goblin), 4}}, true);
  ASSERT_NE(encounter, nullptr);
  EncounterBuilder& builder = *menu_->encounterBuilder;
  builder.editEncounter(encounter);
  settle();
  EXPECT_EQ(builder.draft.labels(), std::vector<std::string>{"(4) Goblin"});
  EXPECT_EQ(builder.draft.counts(), std::vector<std::int64_t>{4});
  builder.draft.name = "Ambush";
  builder.saveEncounter({2});
  settle();
  EXPECT_TRUE(shows("You have updated your encounter."));
  EXPECT_EQ(encounter->name(), "Ambush");
  EXPECT_EQ(snapshotOf(encounter->participants()), (std::vector<Snapshot>{{"(4) Goblin", 7, 7, 2}}));
  EXPECT_EQ(session_->encounters(), std::vector<CustomPEncounter*>{encounter});
}

TEST_F(EncounterScreensTest, TheSummaryTotalsTheMonstersAndRatesThemForTheSession) {
  CustomPEncounter* encounter = buildEncounter({{builtIn(quorin::DnDMonster::goblin), 4}}, true);
  ASSERT_NE(encounter, nullptr);
  EXPECT_EQ(EncounterRunner::summaryText(*encounter, {}),
            "(4) Goblin - Monster (Goblin)\r\n\r\nMonster Total CR : 1.0\r\n\r\nMonster Total EXP : 200");
  const std::vector<CampaignCharacter*> party{levelOneCharacter(), levelOneCharacter(), levelOneCharacter(),
                                              levelOneCharacter()};
  const std::string text = EncounterRunner::summaryText(*encounter, party);
  EXPECT_NE(
      text.find(
          "Monster Total EXP : 200\r\n\r\nApprox. Difficulty : DEADLY\r\nwith the current character(s)"),
      std::string::npos)
      << text;
  menu_->reloadCharacters();
  menu_->encounterRunner->showEncounterSummary(encounter);
  settle();
  EXPECT_TRUE(shows("Run"));
  snapshot("summary");
}

TEST_F(EncounterScreensTest, RunningPutsCopiesIntoTheTrackerAndNeverChangesTheEncounter) {
  CustomPEncounter* encounter =
      buildEncounter({{builtIn(quorin::DnDMonster::goblin), 3}, {builtIn(quorin::DnDMonster::bat), 1}}, true);
  ASSERT_NE(encounter, nullptr);
  const std::vector<Snapshot> saved = snapshotOf(encounter->participants());
  // Someone already in the tracker is replaced.
  InitiativeParticipant::newCustomParticipant(*session_);
  platform::foundation::SeededRandomSource random(7);
  for (const bool roll : {true, true, false}) {
    ASSERT_TRUE(EncounterRunner::runEncounter(*encounter, roll, *session_, random));
    const std::vector<CDInitiativeParticipant*> rows = session_->initiativeParticipants();
    ASSERT_EQ(rows.size(), 2u) << "exactly the encounter's participants, however often it runs";
    EXPECT_EQ(snapshotOf(encounter->participants()), saved) << "the encounter is a template";
    for (const CDInitiativeParticipant* row : rows) {
      EXPECT_NE(row->encounter(), encounter);
      EXPECT_EQ(row->hitpoints(), row->totalHP());
    }
  }
  // Averages are the stat blocks' own.
  EXPECT_EQ(snapshotOf(session_->initiativeParticipants()),
            (std::vector<Snapshot>{{"(3) Goblin", 7, 7, 3}, {"Bat", 1, 1, 1}}));
  store_.reopen();
  const Session& reloaded = *CoreDataManager::getSessions(*CoreDataManager::fetchCampaigns()[0])[0];
  EXPECT_EQ(reloaded.initiativeParticipants().size(), 2u);
  EXPECT_FALSE(
      EncounterRunner::runEncounter(*store_.context().insert<CustomPEncounter>(), false,
                                    *CoreDataManager::getSessions(*CoreDataManager::fetchCampaigns()[0])[0]))
      << "an encounter without participants runs nothing";
}

} // namespace
} // namespace velmora
