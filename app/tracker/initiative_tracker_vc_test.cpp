// The initiative screen over a fresh store: rounds run from the row buttons, participants leave by
// their own row (also after the list re-sorted under a swipe) and the removal is stored at once,
// the participant's alert closes once however far it is pulled, rows are added from the add menu,
// and an attack rolled against a target takes the damage off that target.

#include "app/tracker/initiative_container_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_view.h"
#include "alert/quorin_alert_view.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "alert/testing/window_keys.h"
#include "app/services/initiative/participant_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/tracker/initiative_tracker_vc.h"
#include "app/tracker/nvl_initiative_alert.h"
#include "app/tracker/vl_initiative_cell.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/characters/testing/stored_characters.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "app/writers/monster_writer.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/testing/accessible_tree.h"
#include "platform/ui/testing/desktop_program.h"
#include "platform/ui/testing/view_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using velmora::testing::namesOf;

class InitiativeScreenTest : public quorin_alert::testing::AlertScreenTest {
protected:
  InitiativeScreenTest() { session_ = store_.context().insert<Session>(); }

  InitiativeParticipantPtr add(const std::string& name, std::int64_t initiative,
                               std::int64_t hitpoints = 10) {
    return std::make_shared<InitiativeParticipant>(
        InitiativeParticipant::Fields{
            .name = name, .initiative = initiative, .colorIndex = 3, .state = true, .hitpoints = hitpoints},
        session_);
  }

  InitiativeContainerVC& open() {
    container_ = std::make_shared<InitiativeContainerVC>();
    container_->receive(session_, nullptr);
    navigation_ = std::make_shared<platform::ui::NavigationController>(container_);
    window().setRootViewController(navigation_);
    settle();
    return *container_;
  }
  InitiativeTrackerVC& list() { return *container_->tableDelegate; }

  VLInitiativeCell& rowNamed(const std::string& name) {
    auto* cell = platform::ui::findSubview<VLInitiativeCell>(
        *list().tableView(),
        [&name](const VLInitiativeCell& row) { return !row.isHidden() && row.name->text() == name; });
    EXPECT_NE(cell, nullptr) << name;
    return *cell;
  }

  /// "+ Add Participant", then "NPC": the monster search that opens (none when it did not).
  quorin::VLSearchAlert* openMonsterSearch() {
    tap("+ Add Participant");
    settle(0.2);
    tap("NPC");
    settle();
    return findVisible<quorin::VLSearchAlert>();
  }

  testing::ScopedStore store_;
  Session* session_ = nullptr;

private:
  std::shared_ptr<InitiativeContainerVC> container_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(InitiativeScreenTest, ARoundRunsFromTheRowButtonsIntoTheNextTurn) {
  add("Archer", 20);
  add("Brute", 10);
  InitiativeContainerVC& screen = open();
  EXPECT_EQ(namesOf(list().activeParticipants()), (std::vector<std::string>{"Archer", "Brute"}));
  EXPECT_EQ(screen.stopWatchButton->title(), "  ⏱ 0s");
  snapshot("combat");

  tap(*rowNamed("Archer").finished);
  settle();
  EXPECT_EQ(namesOf(list().activeParticipants()), (std::vector<std::string>{"Brute", "Archer"}));
  EXPECT_EQ(rowNamed("Archer").leftConstraint->constant(), VLInitiativeCell::kInsetFinished);
  EXPECT_FALSE(shows("Next Turn"));
  tap(*rowNamed("Brute").finished);
  settle();
  ASSERT_TRUE(shows("Next Turn"));
  tap("Yes");
  settle();
  EXPECT_EQ(session_->time(), 6);
  EXPECT_EQ(screen.stopWatchButton->title(), "  ⏱ 6s");
  EXPECT_EQ(namesOf(list().activeParticipants()), (std::vector<std::string>{"Archer", "Brute"}));
  for (const auto& participant : getParticipants(session_))
    EXPECT_TRUE(participant->state()) << participant->name();
}

// A participant's row is one object to a listener, read once by its texts, with its own buttons
// inside it; pressing it does what a tap on it does: the participant's alert opens.
TEST_F(InitiativeScreenTest, EachRowIsReadOnceWithItsButtonsAndPressesAsATapOnIt) {
  add("Archer", 20, 27);
  open();
  const auto tree = platform::ui::testing::readAccessibleTree(window());
  std::vector<const platform::ui::testing::AccessibleNode*> archer;
  for (const auto& node : tree)
    if (node.name.find("Archer") != std::string::npos) archer.push_back(&node);
  ASSERT_EQ(archer.size(), 1U) << platform::ui::testing::outline(tree);
  const auto& row = *archer.front();
  EXPECT_EQ(row.role, QAccessible::ListItem);
  EXPECT_TRUE(row.name.starts_with("Archer, initiative : 20")) << row.name;
  std::vector<std::string> inside;
  for (auto node = tree.begin() + (&row - tree.data()) + 1; node != tree.end() && node->depth > row.depth;
       ++node)
    inside.push_back(platform::ui::testing::roleName(node->role) + " " + node->name);
  EXPECT_EQ(inside, (std::vector<std::string>{"push button Done", "push button Leave"}));

  platform::ui::testing::doAccessibleAction(row, "Press");
  settle();
  auto* alert = findVisible<NVLInitiativeAlert>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->editor->name->text(), "Archer");
}

// The list redraws only the rows a change reached: after each change every row on screen shows
// its own participant and answers for its own row, and a change to one row leaves the others'
// cells as they were.
TEST_F(InitiativeScreenTest, EachChangeRedrawsTheRowsItReachedSoEveryRowShowsItsParticipant) {
  add("Archer", 20);
  add("Brute", 15);
  add("Cleric", 10);
  add("Druid", 5);
  open();
  const auto expectRowsShowTheirParticipants = [this] {
    const auto& participants = list().activeParticipants();
    for (std::size_t row = 0; row < participants.size(); ++row) {
      auto* cell = dynamic_cast<VLInitiativeCell*>(
          list().tableView()->cellForRow({.section = 0, .row = static_cast<std::int64_t>(row)}));
      ASSERT_NE(cell, nullptr) << row;
      const InitiativeParticipant& participant = *participants[row];
      EXPECT_EQ(cell->name->text(), participant.name()) << row;
      EXPECT_EQ(cell->hp->text(), std::to_string(participant.hitpoints())) << row;
      EXPECT_EQ(cell->leftConstraint->constant(),
                participant.state() ? VLInitiativeCell::kInsetToAct : VLInitiativeCell::kInsetFinished)
          << row;
      EXPECT_EQ(cell->finished->tag(), static_cast<std::int64_t>(row));
    }
  };
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"damage to one", [this] { list().applyDamage(4, 2); }},
      {"a turn finished, re-sorting the list", [this] { list().finishedPressed(0); }},
      {"a participant edited elsewhere",
       [this] {
         list().activeParticipants()[1]->setHitpoints(1);
         list().resort();
       }},
      {"a new round", [this] { list().startNewRound(); }},
      {"a participant stored and the list read again",
       [this] {
         add("Elf", 1);
         list().reloadParticipants();
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.make();
    settle();
    expectRowsShowTheirParticipants();
  }

  // Damage to one row fills that row again and no other.
  const std::string untouched = "untouched";
  for (std::int64_t row : {0, 1, 3})
    dynamic_cast<VLInitiativeCell*>(list().tableView()->cellForRow({.section = 0, .row = row}))
        ->initiative->setText(untouched);
  list().applyDamage(1, 2);
  settle();
  for (std::int64_t row : {0, 1, 3})
    EXPECT_EQ(dynamic_cast<VLInitiativeCell*>(list().tableView()->cellForRow({.section = 0, .row = row}))
                  ->initiative->text(),
              untouched)
        << row;
  expectRowsShowTheirParticipants();
}

TEST_F(InitiativeScreenTest, ASwipeRemovesTheSwipedParticipantEvenAfterTheListResortedAndStoresIt) {
  add("Archer", 20);
  add("Brute", 10);
  open();
  auto configuration =
      list().trailingSwipeActionsConfigurationForRowAt(*list().tableView(), platform::ui::IndexPath{0, 1});
  ASSERT_TRUE(configuration.has_value());
  ASSERT_EQ(configuration->actions.size(), 1U);
  EXPECT_EQ(configuration->actions[0]->title(), "Delete");
  list().finishedPressed(0); // Archer done: Brute moves to the top before the swipe is answered
  ASSERT_EQ(namesOf(list().activeParticipants()), (std::vector<std::string>{"Brute", "Archer"}));

  bool slidBack = false;
  configuration->actions[0]->perform(*list().tableView(),
                                     [&slidBack](bool performed) { slidBack = performed; });
  settle();
  EXPECT_TRUE(slidBack);
  ASSERT_TRUE(shows("Do you want Brute to leave combat?"));
  tap("Yes");
  settle();
  EXPECT_EQ(namesOf(list().activeParticipants()), std::vector<std::string>{"Archer"});
  EXPECT_FALSE(store_.context().hasChanges());
  store_.reopen();
  EXPECT_EQ(namesOf(getParticipants(testing::storedRecords<Session>().front())),
            std::vector<std::string>{"Archer"});
}

TEST_F(InitiativeScreenTest, LeavingCombatTakesTheRowThatAskedAmongNamesakes) {
  add("Goblin 1", 12, 7);
  add("Goblin 1", 12, 9);
  open();
  const InitiativeParticipantPtr second = list().activeParticipants()[1];
  const InitiativeParticipantPtr first = list().activeParticipants()[0];
  list().promptLeaveCombat(second);
  settle();
  tap("Yes");
  settle();
  ASSERT_EQ(list().activeParticipants().size(), 1U);
  EXPECT_EQ(list().activeParticipants()[0], first);
  EXPECT_TRUE(second->cd()->isDeleted());
  EXPECT_FALSE(first->cd()->isDeleted());
}

TEST_F(InitiativeScreenTest, TheParticipantsAlertClosesOnceHoweverFarItIsPulled) {
  add("Archer", 20);
  open();
  list().showParticipantAlert(list().activeParticipants()[0]);
  settle();
  auto* alert = findVisible<NVLInitiativeAlert>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->editor->name->text(), "Archer");
  snapshot("participant alert");
  platform::foundation::LogCapture log;
  for (double offset : {-60.0, -80.0, -120.0})
    alert->editor->scrollview->setContentOffset({0, offset});
  EXPECT_EQ(std::ranges::count(log.lines(), std::string("dismiss")), 1);
  settle();
  EXPECT_EQ(findVisible<NVLInitiativeAlert>(), nullptr);
}

TEST_F(InitiativeScreenTest, TheEditorWritesHitPointsAndTemporaryOverflowThroughToTheRow) {
  add("Archer", 20, 20)->setTempHitpoints(5);
  open();
  const InitiativeParticipantPtr archer = list().activeParticipants()[0];
  list().showParticipantAlert(archer);
  settle();
  VLInitiativeCustomAlertView& editor = *findVisible<NVLInitiativeAlert>()->editor;
  editor.applyMath(false, 8, VLInitiativeCustomAlertView::temporary);
  EXPECT_EQ(archer->tempHitpoints(), 0);
  EXPECT_EQ(archer->hitpoints(), 17);
  editor.minusButtonPressed(VLInitiativeCustomAlertView::current);
  EXPECT_EQ(archer->cd()->hitpoints(), 16);
  editor.coverButtonPressed(0);
  editor.coverButtonPressed(1);
  EXPECT_FALSE(editor.halfCover);
  EXPECT_EQ(archer->cover(), 2);
  editor.conditionTapped(0);
  EXPECT_EQ(editor.conditionsLabel->text(), "conditions : ablaze");
  EXPECT_EQ(archer->conditions(), std::vector<quorin::DnDConditions>{quorin::DnDConditions::ablaze});
  EXPECT_FALSE(store_.context().hasChanges());
}

// Text that is no whole number, typed at a desktop keyboard into a number field of the editor, is
// refused with a message; the field shows again what it held and the participant keeps its numbers.
TEST_F(InitiativeScreenTest, TheEditorRefusesTextThatIsNoNumberAndKeepsWhatItHeld) {
  add("Archer", 20, 20);
  open();
  const InitiativeParticipantPtr archer = list().activeParticipants()[0];
  list().showParticipantAlert(archer);
  settle();
  VLInitiativeCustomAlertView& editor = *findVisible<NVLInitiativeAlert>()->editor;
  const auto numbers = [&archer] {
    return std::tuple(archer->initiative(), archer->armorClass(), archer->hitpoints(),
                      archer->tempHitpoints());
  };
  const auto kept = numbers();
  const std::pair<platform::ui::TextField*, const char*> entries[] = {
      {editor.initiativeTF, "1d"},
      {editor.armorClassTF, "ten"},
      {editor.hitPointFields[VLInitiativeCustomAlertView::current], "4a5"},
      {editor.hitPointFields[VLInitiativeCustomAlertView::temporary], "2.5"},
  };
  for (const auto& [field, typed] : entries) {
    SCOPED_TRACE(typed);
    const std::string before = field->text();
    tap(*field);
    while (!field->text().empty())
      quorin_alert::testing::pressKey(window(), Qt::Key_Backspace);
    quorin_alert::testing::typeKeys(window(), typed);
    quorin_alert::testing::pressReturn(window());
    settle();
    EXPECT_EQ(field->text(), before);
    EXPECT_TRUE(shows("\"" + std::string(typed) + "\" is not a whole number, so nothing was changed."));
    press(alertShowing("Not a Number"), quorin_alert::QuorinAlertButton::singleIcon);
  }
  EXPECT_EQ(numbers(), kept);
}

TEST_F(InitiativeScreenTest, TheAddRowOpensTheAddMenuAndACustomEntryOpensItsAlert) {
  open();
  EXPECT_EQ(list().tableView()->numberOfRowsInSection(0), 1);
  tap("+ Add Participant");
  settle();
  ASSERT_TRUE(shows("Add New"));
  tap("Custom");
  settle();
  EXPECT_EQ(list().activeParticipants().size(), 1U);
  EXPECT_EQ(session_->initiativeParticipants().size(), 1U);
  EXPECT_NE(findVisible<NVLInitiativeAlert>(), nullptr);
}

TEST_F(InitiativeScreenTest, AMonsterCountThatDoesNotFitIsRefusedAtEntryAndAFittingOneAddsInOneSave) {
  open();
  auto goblin = std::make_shared<UVLMonster>();
  goblin->monster = quorin::DnDMonster::goblin;
  const auto enterCount = [&](const std::string& count, bool grouped = true) {
    list().askCount(goblin, grouped);
    settle();
    type(count, 0.15);
    tapButton(topAlert(), quorin_alert::QuorinAlertButton::doubleIconRight);
  };
  // Ungrouped, each creature is a row of its own: the count is bounded by the rows the list shows.
  const struct {
    const char* count;
    bool grouped;
    const char* range;
  } refused[] = {
      {"40000", true, "The count must be a whole number from 1 to 32767."},
      {"32768", true, "The count must be a whole number from 1 to 32767."},
      {"0", true, "The count must be a whole number from 1 to 32767."},
      {"101", false, "The count must be a whole number from 1 to 100."},
      {"0", false, "The count must be a whole number from 1 to 100."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.count);
    enterCount(c.count, c.grouped);
    EXPECT_TRUE(shows(c.range));
    EXPECT_FALSE(shows("Would you like to use average hp or roll?"));
    EXPECT_TRUE(list().activeParticipants().empty());
    if (std::string_view(c.count) == "40000") snapshot("count-refused");
    tapButton(topAlert(), quorin_alert::QuorinAlertButton::singleIcon);
  }

  int saves = 0;
  setSaveObserver([&saves] { ++saves; });
  enterCount("32767");
  tap("Average");
  settle();
  setSaveObserver(nullptr);
  ASSERT_EQ(list().activeParticipants().size(), 1U);
  EXPECT_EQ(list().activeParticipants()[0]->name(), "(32767) Goblin");
  EXPECT_EQ(session_->initiativeParticipants()[0]->groupCount(), 32767);
  EXPECT_EQ(saves, 1);
  // The least count, and the most ungrouped, each a row per creature.
  std::size_t rows = 1;
  for (const char* bound : {"1", "100"}) {
    SCOPED_TRACE(bound);
    enterCount(bound, false);
    EXPECT_FALSE(shows("The count must be a whole number from 1 to 100."));
    tap("Average");
    settle();
    rows += std::stoul(bound);
    EXPECT_EQ(list().activeParticipants().size(), rows);
  }
}

// Return confirms the tracker's number prompts as their bar's Done does: the timer takes its
// seconds, the count of monsters to add goes on to the hit-point question. Typed key by key.
TEST_F(InitiativeScreenTest, ReturnConfirmsTheTimerAndTheCount) {
  open();
  tap("  ⏱ 0s");
  settle();
  ASSERT_TRUE(shows("Timer"));
  quorin_alert::testing::pressKey(window(), Qt::Key_Backspace); // the 0 it shows
  type("90\n", 0.2);
  settle();
  EXPECT_FALSE(shows("Timer"));
  EXPECT_TRUE(shows("  ⏱ 1m 30s"));
  EXPECT_EQ(session_->time(), 90);

  auto* monsters = openMonsterSearch();
  ASSERT_NE(monsters, nullptr);
  tap(*monsters->view->searchBar->searchTextField());
  type("Gobl", 0.2);
  settle();
  tap("Goblin");
  settle();
  tap("Yes");
  settle();
  ASSERT_TRUE(shows("Count"));
  type("3\n", 0.2);
  settle();
  ASSERT_TRUE(shows("Would you like to use average hp or roll?"));
  tap("Average");
  settle();
  ASSERT_EQ(list().activeParticipants().size(), 1U);
  EXPECT_EQ(list().activeParticipants()[0]->name(), "(3) Goblin");
}

// On the desktop, a double click on the Count prompt's tick, its second click 0.2 s or 0.3 s after
// the first: the first gives the count, and the second answers nothing of the hit-point question
// that opened meanwhile, whose Roll lies under the tick; the question waits for its own answer.
TEST_F(InitiativeScreenTest, ADoubleClickOnTheCountsTickLeavesTheHitPointQuestionUnanswered) {
  const platform::ui::testing::DesktopProgram desktop(window());
  open();
  auto goblin = std::make_shared<UVLMonster>();
  goblin->monster = quorin::DnDMonster::goblin;
  std::size_t rows = 0;
  for (const double gap : {0.2, 0.3}) {
    SCOPED_TRACE(gap);
    list().askCount(goblin, false);
    settle();
    type("2", 0.15);
    quorin_alert::QuorinAlert* count = alertShowing("Count");
    ASSERT_NE(count, nullptr);
    platform::ui::View* tick =
        &count->view->buttons->button(quorin_alert::QuorinAlertButton::doubleIconRight);
    tapRepeatedly(window(), tick->convertPoint(tick->bounds().center(), nullptr), 2, gap);
    settle();
    EXPECT_TRUE(shows("Would you like to use average hp or roll?"));
    EXPECT_EQ(list().activeParticipants().size(), rows);
    tap("Average");
    settle();
    rows += 2;
    EXPECT_EQ(list().activeParticipants().size(), rows);
  }
}

// The alerts that open on a text field take the first typing there: the monster search, and a
// custom entry's name, which is kept however the form is left.
TEST_F(InitiativeScreenTest, TheMonsterSearchAndACustomNameTakeTheFirstTyping) {
  open();
  auto* monsters = openMonsterSearch();
  ASSERT_NE(monsters, nullptr);
  type("Gobl", 0.2);
  settle();
  EXPECT_EQ(monsters->view->searchBar->text(), "Gobl");
  tap("Goblin");
  settle();
  EXPECT_TRUE(shows("Do you want these NPC's to be grouped?"));
  tap("No");
  settle();
  tapButton(alertShowing("Count"), quorin_alert::QuorinAlertButton::doubleIconLeft); // no monster after all

  const struct {
    const char* name;
    std::function<void(NVLInitiativeAlert&)> close;
  } cases[] = {
      {"Hooded Stranger",
       [this](NVLInitiativeAlert& alert) {
         tapRepeatedly(*alert.backgroundView, {8, 8}, 1, 0.2);
       }},
      {"Tollkeeper", [this](NVLInitiativeAlert&) { tap("Close"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tap("+ Add Participant");
    settle(0.2);
    tap("Custom");
    settle();
    auto* alert = findVisible<NVLInitiativeAlert>();
    ASSERT_NE(alert, nullptr);
    type(c.name, 0.2);
    settle(0.2);
    c.close(*alert);
    settle();
    EXPECT_EQ(findVisible<NVLInitiativeAlert>(), nullptr);
    EXPECT_EQ(rowNamed(c.name).name->text(), c.name);
    const auto kept = session_->initiativeParticipants();
    EXPECT_NE(std::ranges::find_if(kept, [&c](const auto* row) { return row->name() == c.name; }),
              kept.end());
  }
}

// One gesture while another program writes to the store (a custom participant added, named and
// closed) saves several times, each refused: the user hears once that the change waits for the
// next save, in one alert, and the next save stores it.
TEST_F(InitiativeScreenTest, OneGestureWhileAnotherProgramWritesSaysOnceThatItIsNotSavedYet) {
  open();
  installStoreFailureAlert();
  {
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture console; // "Unresolved error ..."
    tap("+ Add Participant");
    settle(0.2);
    tap("Custom");
    settle();
    ASSERT_NE(findVisible<NVLInitiativeAlert>(), nullptr);
    type("Tollkeeper", 0.2);
    settle(0.2);
    tap("Close");
    settle();
    EXPECT_GT(
        std::ranges::count_if(console.lines(),
                              [](const std::string& line) { return line.starts_with("Unresolved error"); }),
        1)
        << "the gesture saved once: nothing to tell twice";
    EXPECT_EQ(platform::ui::input::findVisibleViewsWithText(window(), "Not Saved Yet").size(), 1u);
  }
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_TRUE(CoreDataStack::saveContext());
  EXPECT_FALSE(store_.context().hasChanges());
  EXPECT_EQ(session_->initiativeParticipants().size(), 1u);
}

// A home-made monster enters the fight alive: without a hit-point roll, "Roll" gives its listed hit
// points as "Average" does; with one, "Roll" rolls it. The shown and the stored rows agree.
TEST_F(InitiativeScreenTest, AddedMonstersTakeTheirListedHitPointsWhenTheyHaveNoRoll) {
  const struct {
    const char* search;
    const char* name;
    std::shared_ptr<quorin::VLDice> hitDice;
    const char* grouped;
    const char* hitPoints;
    std::vector<std::string> rows;
    std::int64_t expected;
  } cases[] = {
      {"Marsh", "Marsh Hag", nullptr, "No", "Roll", {"Marsh Hag 1", "Marsh Hag 2", "Marsh Hag 3"}, 45},
      {"Bog", "Bog Wight", nullptr, "Yes", "Roll", {"(3) Bog Wight"}, 45},
      {"Fen", "Fen Troll", nullptr, "No", "Average", {"Fen Troll 1", "Fen Troll 2", "Fen Troll 3"}, 45},
      {"Reed",
       "Reed Imp",
       std::make_shared<quorin::VLDice>(2, 1, 10),
       "No",
       "Roll",
       {"Reed Imp 1", "Reed Imp 2", "Reed Imp 3"},
       12},
  };
  for (const auto& c : cases) {
    MonsterValues values;
    values.name = c.name;
    values.race = "Fey";
    values.hitPoints = 45;
    values.hitDice = c.hitDice;
    ASSERT_TRUE(mastermind(nullptr, values).ok()) << c.name;
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session_ = store_.context().insert<Session>(); // a fight of its own, its add row in view
    open();
    tap("+ Add Participant");
    settle();
    tap("NPC");
    settle();
    auto* monsters = findVisible<quorin::VLSearchAlert>();
    ASSERT_NE(monsters, nullptr);
    tap(*monsters->view->searchBar->searchTextField());
    type(c.search);
    settle();
    tap(c.name);
    settle();
    tap(c.grouped);
    settle();
    type("3");
    tapButton(topAlert(), quorin_alert::QuorinAlertButton::doubleIconRight);
    tap(c.hitPoints);
    settle();
    for (const std::string& row : c.rows) {
      EXPECT_EQ(rowNamed(row).hp->text(), std::to_string(c.expected)) << row;
      const auto kept = session_->initiativeParticipants();
      const auto stored = std::ranges::find_if(kept, [&row](const auto* one) { return one->name() == row; });
      ASSERT_NE(stored, kept.end()) << row;
      EXPECT_EQ((*stored)->hitpoints(), c.expected) << row;
      EXPECT_EQ((*stored)->totalHP(), c.expected) << row;
    }
  }
}

TEST_F(InitiativeScreenTest, AnAttackOnATargetTakesTheDamageOffItAndReportsIt) {
  auto goblin = std::make_shared<UVLMonster>();
  goblin->monster = quorin::DnDMonster::goblin;
  const auto attacker = std::make_shared<InitiativeParticipant>(
      InitiativeParticipant::Fields{
          .name = "", .initiative = 15, .npc = goblin, .state = true, .hitpoints = 7},
      session_);
  add("Ogre", 8, 30);
  open();
  const InitiativeParticipantPtr ogre = list().activeParticipants()[1];
  ASSERT_EQ(ogre->name(), "Ogre");
  list().showParticipantAlert(list().activeParticipants()[0]);
  settle();
  NVLInitiativeAlert& alert = *findVisible<NVLInitiativeAlert>();
  const auto attacks = alert.attackActions();
  ASSERT_FALSE(attacks.empty());
  // A natural 20 doubles the damage dice: two d6 of 3 each.
  platform::foundation::ScopedRandomSource dice(
      std::make_shared<testing::ScriptedFaces>(std::deque<std::int64_t>{20, 3, 3}));
  const auto index = *list().combat().indexOf(*ogre);
  alert.resolveAttack(attacks[0], ogre, index);
  settle();
  EXPECT_EQ(ogre->hitpoints(), 22);
  EXPECT_EQ(ogre->cd()->hitpoints(), 22);
  auto* report = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(report->subTitleContent.has_value());
  EXPECT_EQ(report->subTitleContent->substr(0, report->subTitleContent->find("\r\n")),
            "✅ Goblin hit Ogre with their " + attacks[0].name() + " attack, dealing 8 damage.");
}

TEST_F(InitiativeScreenTest, APartyCharacterIsRenamedAndRollsWithItsBonusFromItsAlert) {
  auto* hero = store_.context().insert<CampaignCharacter>();
  ASSERT_TRUE(hero->setName(std::string("Mira")));
  ASSERT_TRUE(hero->setInitiative(-3));
  std::make_shared<InitiativeParticipant>(
      InitiativeParticipant::Fields{.name = "Mira", .character = hero, .state = true, .hitpoints = 12},
      session_);
  open();
  list().showParticipantAlert(list().activeParticipants()[0]);
  settle();
  NVLInitiativeAlert& alert = *findVisible<NVLInitiativeAlert>();
  int updates = 0;
  alert.updateCompletion = [&updates] { ++updates; };

  alert.nameChanged("Mira the Bold");
  EXPECT_EQ(hero->name(), "Mira the Bold");
  EXPECT_EQ(alert.previous->name(), "Mira the Bold");
  EXPECT_EQ(updates, 1);
  // The editor's own d20 (the first face) gives way to the character's d20 plus its bonus.
  platform::foundation::ScopedRandomSource dice(
      std::make_shared<testing::ScriptedFaces>(std::deque<std::int64_t>{17, 2}));
  alert.editor->rollInitiativeButtonPressed();
  EXPECT_EQ(alert.previous->initiative(), -1); // no lower bound from the editor
  EXPECT_EQ(alert.editor->initiativeTF->text(), "-1");
  EXPECT_EQ(alert.previous->cd()->initiative(), -1);
  EXPECT_EQ(updates, 1); // initiative changes do not re-sort the list
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(InitiativeScreenTest, APartyCharactersCardRollsItsAttackAgainstATarget) {
  testing::CharacterDraft draft;
  draft.name = "Mira";
  draft.actions = {"Longsword. Melee Weapon Attack: +5 to hit, reach 5 ft., one target. Hit: 7 (1d8 + 3) "
                   "slashing damage."};
  CampaignCharacter* hero = testing::insertCharacter(draft);
  std::make_shared<InitiativeParticipant>(
      InitiativeParticipant::Fields{
          .name = "Mira", .initiative = 18, .character = hero, .state = true, .hitpoints = 12},
      session_);
  add("Ogre", 8, 30);
  open();
  const InitiativeParticipantPtr ogre = list().activeParticipants()[1];
  ASSERT_EQ(ogre->name(), "Ogre");
  list().showParticipantAlert(list().activeParticipants()[0]);
  settle();
  findVisible<NVLInitiativeAlert>()->showCard();
  settle();
  auto* card = findVisible<quorin::QuorinCardAlert>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(shows("Mira"));
  // No delete or edit from the tracker; the roll is the tracker's own.
  EXPECT_EQ(card->view->actions, (std::vector<quorin::QuorinCardActions>{quorin::QuorinCardActions::dismiss,
                                                                         quorin::QuorinCardActions::roll}));
  snapshot("party-character-card");
  card->actionPressed(quorin::QuorinCardActions::roll);
  settle();
  tap("Longsword");
  settle();
  EXPECT_TRUE(shows("Who is Mira going to attack?"));
  platform::foundation::ScopedRandomSource dice(
      std::make_shared<testing::ScriptedFaces>(std::deque<std::int64_t>{15, 6}));
  // The target list's second row; the tracker's own row of that name lies under the alert.
  quorin_alert::QuorinAlert* targets = nullptr;
  for (auto* alert :
       platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*window().rootViewController()->view()))
    if (alert->titleContent == "Attacking...") targets = alert;
  ASSERT_NE(targets, nullptr);
  targets->pressed(1, quorin_alert::QuorinAlertButtonCellState::selected, std::nullopt);
  settle();
  EXPECT_EQ(ogre->hitpoints(), 21) << "20 to hit against the ogre's armour class, then 6 + 3 damage";
  EXPECT_EQ(ogre->cd()->hitpoints(), 21);
}

} // namespace
} // namespace velmora
