// Encounters of a session over a fresh store: the builder's save, its row cards, the summary with
// its totals and difficulty, the options, and running an encounter into the session's tracker rows,
// which never changes the encounter itself.

#include "app/campaigns/encounters/encounter_runner.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_content_views.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/encounters/encounter_builder.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/services/initiative/participant_store.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/ui/store_failure_alert.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Wraps a stat block that ships with the program as the kind of monster the builder takes. The
// custom pointer stays null because isCustom is false.
std::shared_ptr<UVLMonster> builtIn(quorin::DnDMonster::Case which) {
  return std::make_shared<UVLMonster>(
      UVLMonster{.isCustom = false, .monster = quorin::DnDMonster(which), .customMonster = nullptr});
}

// A copy by value of what the tests compare of a participant. It holds no pointer to the row, so
// one taken before a run can still be compared after the tracker has been refilled.
struct Snapshot {
  std::string name;
  std::int64_t hitpoints;
  std::int64_t total;
  std::int64_t groupCount;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Sorts by name, so the expected lists must be written in name order and do not depend on the
// order the rows come in: "Bat 1" stands before "Goblin 1" although the goblins were added first.
// A row without a name reads as an empty string.
std::vector<Snapshot> snapshotOf(const std::vector<CDInitiativeParticipant*>& rows) {
  std::vector<Snapshot> result;
  for (const CDInitiativeParticipant* row : rows)
    result.push_back({row->name().value_or(""), row->hitpoints(), row->totalHP(), row->groupCount()});
  std::ranges::sort(result, {}, &Snapshot::name);
  return result;
}

// Gives each test its own store with one campaign and one session. The store is declared before
// the screens, so it is destroyed after them and their pointers into it hold until they are gone.
class EncounterScreensTest : public quorin_alert::testing::AlertScreenTest {
protected:
  EncounterScreensTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.encounters")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    (void)campaign_->setUserDefinedName(std::string("Barovia Nights"));
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return from the function and
    // cannot be used in a constructor. The session made here is the only one, which is why index 0
    // finds it.
    EXPECT_TRUE(CoreDataManager::createSession(*campaign_, "Into the Mists", 3, 4, std::nullopt));
    session_ = CoreDataManager::getSessions(*campaign_)[0];
    openWindow(platform::ui::testing::ScreenSize::tablet);
  }

  // Makes a new menu and navigation controller on each call and drops the ones before, so a
  // reference from an earlier call must not be used afterwards. The session and campaign are set
  // before the menu goes on screen, since it has nothing to show without them.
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
    // With `grouped`, four goblins become one row "(4) Goblin" with a group count of 4. Without it
    // they become four rows, "Goblin 1" to "Goblin 4". The counts passed to the save are the
    // draft's own, so nothing is altered on the way, and the result is the encounter the builder
    // holds after saving.
    EncounterBuilder& builder = *openSession().encounterBuilder;
    builder.editEncounter(nullptr);
    settle();
    builder.addMonsterRows(monsters, grouped);
    builder.saveEncounter(builder.draft.counts());
    settle();
    return builder.encounter;
  }

  // The builder on a new encounter of `monsters`, one row each, the picker it opened closed.
  EncounterBuilder& builderWith(const std::vector<MonsterCount>& monsters) {
    EncounterBuilder& builder = *openSession().encounterBuilder;
    builder.editEncounter(nullptr);
    settle();
    // The builder's own list is a search alert too, so it has to be left out here or the draft's
    // screen would close with the picker.
    for (quorin::VLSearchAlert* picker : shownOf<quorin::VLSearchAlert>())
      if (picker != builder.list) picker->dismiss();
    builder.addMonsterRows(monsters, false);
    settle();
    return builder;
  }

  // Replaces the text of the prompt on top and closes it with its icon.
  void answerTextPrompt(const std::string& text) {
    // The last alert in view order is the one on top. A prompt must already be open, since back()
    // needs a list that is not empty.
    quorin_alert::QuorinAlert& prompt = *shownOf<quorin_alert::QuorinAlert>().back();
    prompt.view->textfieldModule->textfield->setText(text);
    tapButton(&prompt, quorin_alert::QuorinAlertButton::singleIcon);
  }

  template <class Alert>
  std::vector<Alert*> shownOf() {
    // Searches the view tree under the navigation controller, so openSession must have run first.
    // The pointers are only as good as the alerts: one dismissed later is freed.
    return platform::ui::subviewsOf<Alert>(*navigation_->view());
  }

  // Sets nothing but the link to the session, so the difficulty expected below rests on the values
  // a new character starts with.
  CampaignCharacter* levelOneCharacter() {
    auto* character = store_.context().insert<CampaignCharacter>();
    (void)session_->addToCharacters(character);
    return character;
  }

  // Writes fail at once while a test holds the write lock.
  testing::ScopedStore store_{testing::failingFast()};
  // Both point into the store's context. After store_.reopen() the tests fetch the campaign and
  // session again instead of using these.
  Campaign* campaign_ = nullptr;
  Session* session_ = nullptr;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<SessionMenuVC> menu_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(EncounterScreensTest, TheBuilderStoresANewEncounterOfTheSession) {
  SessionMenuVC& screen = openSession();
  // The section is opened first so that its row 1, which starts a new encounter, is there to be
  // selected.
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
  // The counts follow the rows in the order they were added, four goblins and then two bats. The
  // fourth goblin gets 3 and the second bat 0, so six rows store five participants.
  builder.draft.setCounts({1, 1, 1, 3, 1, 0});
  builder.saveEncounter(builder.draft.counts());
  settle();
  EXPECT_TRUE(shows("You have saved a new encounter!"));
  CustomPEncounter* stored = builder.encounter;
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->name(), "Encounter 1");
  EXPECT_EQ(stored->campaign(), campaign_);
  // The menu's own list must already hold the new encounter, without the screen being opened
  // again.
  EXPECT_EQ(screen.encounters, std::vector<CustomPEncounter*>{stored});
  EXPECT_EQ(snapshotOf(stored->participants()), (std::vector<Snapshot>{{"Bat 1", 1, 1, 1},
                                                                       {"Goblin 1", 7, 7, 1},
                                                                       {"Goblin 2", 7, 7, 1},
                                                                       {"Goblin 3", 7, 7, 1},
                                                                       {"Goblin 4", 7, 7, 3}}))
      << "a row raised to 3 is one group; a row at 0 makes nothing";
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(EncounterScreensTest, AnEncounterThatCannotBeSavedIsNotCalledSaved) {
  EncounterBuilder& builder = builderWith({{builtIn(quorin::DnDMonster::goblin), 2}});
  // Installed before the save that fails, so that the failure reaches the screen as an alert.
  installStoreFailureAlert();
  {
    // The lock lasts only for this block. It has to be released before the second save below,
    // which is expected to succeed.
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture console; // "Unresolved error ..."
    builder.saveEncounter(builder.draft.counts());
    settle();
  }
  EXPECT_TRUE(shows(kNotSavedYet));
  EXPECT_FALSE(shows("You have saved a new encounter!"));
  snapshot("encounter-not-saved");
  // The reporter is cleared before the second try, so from here on only the result of saveContext
  // and the reopened store tell whether the encounter was written.
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_TRUE(CoreDataStack::saveContext()) << "the encounter stays pending for the next save";
  // Reopening makes the check read what was stored and not objects still in memory. Exactly one
  // encounter means the failed try left no second copy behind.
  store_.reopen();
  ASSERT_EQ(CoreDataManager::getSessions(*CoreDataManager::fetchCampaigns()[0])[0]->encounters().size(), 1U);
}

TEST_F(EncounterScreensTest, EditingAnEncounterReplacesItsMonstersAndKeepsItsLinks) {
  CustomPEncounter* encounter = buildEncounter({{builtIn(quorin::DnDMonster::goblin), 4}}, true);
  ASSERT_NE(encounter, nullptr);
  EncounterBuilder& builder = *menu_->encounterBuilder;
  builder.editEncounter(encounter);
  settle();
  // The draft is rebuilt from the stored participants: one group of four comes back as one label
  // with a count of 4.
  EXPECT_EQ(builder.draft.labels(), std::vector<std::string>{"(4) Goblin"});
  EXPECT_EQ(builder.draft.counts(), std::vector<std::int64_t>{4});
  builder.draft.name = "Ambush";
  // One count for the one row. The group count becomes 2 while the row keeps the name it was given
  // when it was added, "(4) Goblin".
  builder.saveEncounter({2});
  settle();
  EXPECT_TRUE(shows("You have updated your encounter."));
  EXPECT_EQ(encounter->name(), "Ambush");
  EXPECT_EQ(snapshotOf(encounter->participants()), (std::vector<Snapshot>{{"(4) Goblin", 7, 7, 2}}));
  // The same object is still the session's only encounter, so the edit changed it in place and did
  // not add another.
  EXPECT_EQ(session_->encounters(), std::vector<CustomPEncounter*>{encounter});
}

TEST_F(EncounterScreensTest, TheSummaryTotalsTheMonstersAndRatesThemForTheSession) {
  CustomPEncounter* encounter = buildEncounter({{builtIn(quorin::DnDMonster::goblin), 4}}, true);
  ASSERT_NE(encounter, nullptr);
  // The single row counts four times: 4 x 0.25 gives the rating of 1.0 and 4 x 50 the 200 points.
  // Without characters the text ends there, with no difficulty line.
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
  // The menu was opened by buildEncounter, before the four characters existed, so it has to load
  // them before the summary is shown from it.
  menu_->reloadCharacters();
  menu_->encounterRunner->showEncounterSummary(encounter);
  settle();
  EXPECT_TRUE(shows("Run"));
  snapshot("summary");
}

TEST_F(EncounterScreensTest, TheMonsterPickerShowsItsTitleOnTwoLines) {
  EncounterBuilder& builder = *openSession().encounterBuilder;
  builder.editEncounter(nullptr);
  settle();
  const auto lists = shownOf<quorin::VLSearchAlert>();
  // Several search alerts can be open at once, so the picker is found by its title's text.
  const auto picker = std::ranges::find_if(
      lists, [](quorin::VLSearchAlert* list) { return list->view->title->text() == "Encounter\r\nCreator"; });
  ASSERT_NE(picker, lists.end());
  // Where a label breaks its lines depends on its width, so the layout must be done before the
  // lines are read. The carriage return and line feed together must make one break, with no empty
  // line between the words.
  window().layoutIfNeeded();
  EXPECT_EQ((*picker)->view->title->displayedLines(), (std::vector<std::string>{"Encounter", "Creator"}));
}

TEST_F(EncounterScreensTest, ARowCardRenamesDeletesAndShowsItsMonstersPictureAndSpells) {
  using Action = quorin::QuorinCardActions;
  // One action on the card of row 0, a goblin, and what must follow. An empty `answer` means there
  // is no prompt to answer, and a null `shown` means no text is looked for.
  struct Case {
    const char* name;
    Action action;
    /// What the game master does in the prompt the action opens.
    std::function<void()> answer;
    const char* shown;
    std::vector<std::string> labels;
    bool cardStays;
  };
  const std::vector<Case> cases{
      {"rename",
       Action::titled("Edit Name"),
       [this] { answerTextPrompt("Sentry"); },
       nullptr,
       {"Sentry", "Acolyte 1"},
       true},
      {"delete", Action::trash, [this] { tap("Yes"); }, nullptr, {"Acolyte 1"}, false},
      {"keep", Action::trash, [this] { tap("No"); }, nullptr, {"Goblin 1", "Acolyte 1"}, true},
      {"picture",
       Action::camera,
       nullptr,
       "There is no picture for this monster.",
       {"Goblin 1", "Acolyte 1"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new screen and draft, so a row renamed or deleted in one case is back as
    // "Goblin 1" in the next.
    EncounterBuilder& builder =
        builderWith({{builtIn(quorin::DnDMonster::goblin), 1}, {builtIn(quorin::DnDMonster::acolyte), 1}});
    builder.showRowCard(0);
    settle();
    const auto cards = shownOf<quorin::QuorinCardAlert>();
    ASSERT_EQ(cards.size(), 1u);
    // A QPointer turns null when its object is deleted, so the card can be asked about after the
    // action may have freed it.
    const QPointer<quorin::QuorinCardAlert> card(cards.front());
    card->actionPressed(c.action);
    settle();
    if (c.answer) c.answer();
    settle();
    if (c.shown != nullptr) {
      EXPECT_TRUE(shows(c.shown));
    }
    EXPECT_EQ(builder.draft.labels(), c.labels);
    EXPECT_EQ(!card.isNull(), c.cardStays) << "a card closed is freed";
    // A card that stayed is closed here, so that in each case the last check can expect it to be
    // freed.
    if (card) card->dismiss();
    settle();
    EXPECT_TRUE(card.isNull());
  }
}

TEST_F(EncounterScreensTest, ASpellcastersCardListsItsSpells) {
  EncounterBuilder& builder = builderWith({{builtIn(quorin::DnDMonster::acolyte), 1}});
  builder.showRowCard(0);
  settle();
  ASSERT_EQ(shownOf<quorin::QuorinCardAlert>().size(), 1u);
  // The size check above guards front(), which must not be called on an empty list.
  shownOf<quorin::QuorinCardAlert>().front()->actionPressed(quorin::QuorinCardActions::spells);
  settle();
  EXPECT_TRUE(shows("Sacred Flame"));
  EXPECT_TRUE(shows("Cure Wounds"));
}

TEST_F(EncounterScreensTest, TheOptionsRenameAndDeleteTheStoredEncounter) {
  CustomPEncounter* encounter = buildEncounter({{builtIn(quorin::DnDMonster::goblin), 2}}, true);
  ASSERT_NE(encounter, nullptr);
  menu_->encounterRunner->showEncounterOptions(encounter);
  settle();
  tap("Rename");
  settle();
  ASSERT_TRUE(shows("What would you like to call this encounter?"));
  answerTextPrompt("Goblin Ambush");
  EXPECT_EQ(encounter->name(), "Goblin Ambush");
  EXPECT_FALSE(store_.context().hasChanges()) << "saved at once";

  // The options are opened again for each choice. Answering "No" must leave the encounter in the
  // session, and only "Yes" removes it.
  menu_->encounterRunner->showEncounterOptions(encounter);
  settle();
  tap("Delete");
  settle();
  tap("No");
  settle();
  EXPECT_EQ(session_->encounters(), std::vector<CustomPEncounter*>{encounter});
  menu_->encounterRunner->showEncounterOptions(encounter);
  settle();
  tap("Delete");
  settle();
  tap("Yes");
  settle();
  // Checked in the session and in the menu's own list, which are separate. The deleted encounter's
  // pointer is not used from here on.
  EXPECT_TRUE(session_->encounters().empty());
  EXPECT_TRUE(menu_->encounters.empty());
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(EncounterScreensTest, RunningPutsCopiesIntoTheTrackerAndNeverChangesTheEncounter) {
  CustomPEncounter* encounter =
      buildEncounter({{builtIn(quorin::DnDMonster::goblin), 3}, {builtIn(quorin::DnDMonster::bat), 1}}, true);
  ASSERT_NE(encounter, nullptr);
  const std::vector<Snapshot> saved = snapshotOf(encounter->participants());
  // Someone already in the tracker is replaced.
  InitiativeParticipant::newCustomParticipant(*session_);
  // A fixed seed gives the same rolls on each run of the test.
  platform::foundation::SeededRandomSource random(7);
  // Rolling twice shows that a second run replaces the first one's rows instead of adding to them.
  // The averaged run comes last, so that the rows left behind have known hit points for the check
  // after the loop.
  for (const bool roll : {true, true, false}) {
    ASSERT_TRUE(EncounterRunner::runEncounter(*encounter, roll, *session_, random));
    const std::vector<CDInitiativeParticipant*> rows = session_->initiativeParticipants();
    ASSERT_EQ(rows.size(), 2u) << "exactly the encounter's participants, however often it runs";
    EXPECT_EQ(snapshotOf(encounter->participants()), saved) << "the encounter is a template";
    for (const CDInitiativeParticipant* row : rows) {
      // A copy must not belong to the encounter, or each run would add to the template's
      // participants.
      EXPECT_NE(row->encounter(), encounter);
      // The rolled or averaged number is set as both the current and the total hit points, so a
      // monster enters unhurt.
      EXPECT_EQ(row->hitpoints(), row->totalHP());
    }
  }
  // Averages are the stat blocks' own.
  EXPECT_EQ(snapshotOf(session_->initiativeParticipants()),
            (std::vector<Snapshot>{{"(3) Goblin", 7, 7, 3}, {"Bat", 1, 1, 1}}));
  // The test itself saves nothing after the runs, so rows found after reopening were saved by
  // runEncounter. Everything below is fetched again from the reopened store.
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
