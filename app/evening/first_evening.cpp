/*
 * Plays one scripted evening by driving the program's own screens, then looks for the results in
 * what was saved. A step pairs a run function, which taps and types and fails when the expected
 * screen or text does not appear, with a check function, which reads the store, the preferences or
 * an exported file and returns a sentence for whatever is missing. The steps share state and keep
 * to their order: later ones use the campaign, session and encounter made earlier, and some begin
 * on the screen the step before left open. EveningProgram owns the launched application, its
 * virtual clock and its data folder, and records how long gestures take.
 */
#include "app/evening/first_evening.h"

#include "app/evening/evening_driving.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_content_views.h"
#include "app/campaigns/creator/new_create_campaign_vc.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/new_session/new_session_alert.h"
#include "app/campaigns/notes/session_note_type.h"
#include "app/campaigns/notes/session_notes_vc.h"
#include "app/campaigns/play_times/vl_play_time_edit_alert.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/content-codec/codec.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/dice/calculator_vc.h"
#include "app/dice/vl_calculator.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/tiles/ndm_screen_info_table_alert.h"
#include "app/driving/program_driving.h"
#include "app/evening/evening_driving.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/services/initiative/participant_store.h"
#include "app/shell/app_delegate.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/news_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/storyboard/main_storyboard.h"
#include "app/tracker/initiative_container_vc.h"
#include "app/tracker/initiative_tracker_vc.h"
#include "app/tracker/nvl_initiative_alert.h"
#include "app/tracker/vl_initiative_cell.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert_view.h"
#include "app/ui/quick_rolls/vl_quick_roll_results_view.h"
#include "app/universal/notes/note_rich_text.h"
#include "app/universal/settings/settings_key.h"
#include "app/writers/spell_writers.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/quorin_search_alert_cell.h"
#include "framework/ui/vl_loading.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/file_paths.h"
#include "platform/services/beside_turns.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/services/testing/longest_turn.h"
#include "platform/store/persistent_container.h"
#include "platform/ui/application.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "platform/ui/window.h"

#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>

namespace velmora::evening {

namespace {

using platform::ui::IndexPath;
using platform::ui::View;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// What the game master types and chooses, and what the checks look for.
constexpr const char* kCampaign = "The Lantern Road";
// The order is free for the checks: checkCampaign sorts both sides before comparing, and
// checkSessions compares only the number of characters.
constexpr std::array<const char*, 3> kPlayers{"Mara", "Tobin", "Quill"};
// Serves twice, as the row tapped in the days list and as the dayOfWeek() expected in the store,
// so both must count days alike.
constexpr std::int64_t kFriday = 5;
// Hours run on a twelve-hour wheel, with PM kept apart in isPM(), so 19 would not work here.
constexpr std::int64_t kPlayHour = 7; // 7:30 PM
// Must be a multiple of 15: the wheel row is kPlayMinute / 15, so 30 gives row 2, while 40 would
// also give row 2 and then miss the stored minute.
constexpr std::int64_t kPlayMinute = 30;
constexpr const char* kSession = "Into the Mire";
constexpr const char* kEncounter = "Goblin Ford";
// With the one bugbear this makes four participants. runIntoTracker and leaveCombat spell out the
// resulting 4 and 3 as plain numbers, so they have to change along with this value.
constexpr std::int64_t kGoblins = 3;
// Typed into the hit point alert and expected as the difference in checkDamage, whose message
// spells out the 5.
constexpr std::int64_t kDamage = 5;
// The three pieces are typed one after another. The spaces belong to the outer pieces, so the bold
// run is exactly the middle word: positions 14 to 17, with plain text again from 18.
constexpr const char* kNoteBefore = "The party met ";
constexpr const char* kNoteBold = "Vell";
constexpr const char* kNoteAfter = " at the ford.";
// Used to store the spell, to search the compendium for it and to recognise it in the exported
// file.
constexpr const char* kSpell = "Lantern Flare";
// dragTile picks its tile by position, the fifth, and compares the name only afterwards. This must
// therefore be the name of the tile that stands fifth before the drag.
constexpr const char* kDraggedTile = "Monster Cards";

// ---- What the checks read ----

Campaign* storedCampaign() {
  // Looks the campaign up again on each call instead of keeping a pointer, because a restart
  // replaces the store the objects came from. With two campaigns of this name the first one
  // fetched is taken.
  for (Campaign* campaign : CoreDataManager::fetchCampaigns())
    if (campaign->userDefinedName() == kCampaign) return campaign;
  // Null lets a check answer with a sentence about what is missing instead of stopping.
  return nullptr;
}

// The number is the session's own num(), not its place in a list: 0 is "Introductions" and 1 is
// the session that addSession starts.
Session* storedSession(std::int64_t number) {
  Campaign* campaign = storedCampaign();
  if (campaign == nullptr) return nullptr;
  for (Session* session : CoreDataManager::getSessions(*campaign))
    if (session->num() == number) return session;
  return nullptr;
}

// Looks in session 1 only, where buildEncounter saves the encounter. Null covers both a missing
// session and a missing encounter.
CustomPEncounter* storedEncounter() {
  Session* session = storedSession(1);
  if (session == nullptr) return nullptr;
  for (CustomPEncounter* encounter : session->encounters())
    if (encounter->name() == kEncounter) return encounter;
  return nullptr;
}

// A participant without a name is kept as an empty string, so the size of the result still equals
// the number of rows, which the checks count on.
std::vector<std::string> namesOf(const std::vector<CDInitiativeParticipant*>& rows) {
  std::vector<std::string> names;
  for (const CDInitiativeParticipant* row : rows)
    names.push_back(row->name().value_or(""));
  // The order makes lists comparable whatever order the store returns, and checkTrackerRows needs
  // it for its binary search.
  std::ranges::sort(names);
  return names;
}

// Formats names for the messages: Mara and Tobin become "[Mara, Tobin]", and no names at all
// become "[]", so an empty result is still visible in the sentence.
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ", ") + name;
  return "[" + text + "]";
}

// ---- The steps ----

// The news opens by itself over the home screen on the very first launch; the user leaves it.
void leaveNews(EveningProgram& program) {
  // Nothing has been tapped yet, so the news has to be given time to open before it can be looked
  // up as the top screen.
  program.settle();
  auto& news = top<NewsVC>(program, "the news");
  expectShown(program, "Welcome!");
  tapBarItem(program, news.vloPages->back, "way back from the news");
  (void)top<MainTableVC>(program, "the home screen");
}

// Compares the stored patch count with the number of patch notes there are now. A missing value
// and a different number both count as not seen.
std::vector<std::string> checkNewsSeen() {
  const auto seen =
      platform::foundation::UserDefaults::standard().object(SettingsKey(SettingsKey::patchCount).key());
  const auto versions = static_cast<std::int64_t>(DnDPatchNotes::allCases().size());
  if (!seen || *seen != versions) return {"the news is not recorded as seen, so it would open again"};
  return {};
}

// Asks for the top screen afresh each time, so the helpers built on it stop with a failure as soon
// as the creator is no longer in front.
NewCreateCampaignVC& creator(EveningProgram& program) {
  return top<NewCreateCampaignVC>(program, "the campaign creator");
}

// The page control's right cover: the next page, as a tap beside the thumb moves there.
void nextPage(EveningProgram& program) {
  auto* control = platform::ui::findSubview<vlo::VLOPageControl>(*creator(program).view());
  // The control is searched for in the view tree, so both the control itself and its right cover
  // are tested before the tap.
  if (control == nullptr || control->rightButton == nullptr) fail("the creator shows no page control");
  tapView(program, *control->rightButton);
}

// Fetches a page by its case, so a caller can search for a field inside that page alone and not
// hit a similar one on another page.
vlo::VLOPage& creatorPage(EveningProgram& program, CCampaignPages::Case page) {
  vlo::VLOPage* shownPage = creator(program).vloPages->getPageAt(page);
  if (shownPage == nullptr) fail("the creator has no page " + std::to_string(page));
  return *shownPage;
}

// Two alerts are stacked here: the player alert opens first, and pressing its first row opens the
// name alert above it. The name alert is confirmed first and the player alert last, through the
// reference taken at the start.
void addPlayer(EveningProgram& program, const char* name) {
  tapText(program, "Add");
  QuorinAlert& player = alertShowing(program, "Create a new player by at least having a name");
  // The page's own title is also "Name": the alert's first row is pressed through its list.
  player.pressed(0, quorin_alert::QuorinAlertButtonCellState::selected, std::nullopt);
  // The row was pressed by a direct call and not through a tap helper, so the wait for the name
  // alert is made here.
  program.settle();
  typeText(program, name);
  pressAlertButton(program, alertShowing(program, "What is your player's name?"),
                   QuorinAlertButton::doubleIconRight);
  pressAlertButton(program, player, QuorinAlertButton::doubleIconRight);
}

// Walks the creator's pages in their fixed order: name, adventure, days played, players, summary.
// Each nextPage call leaves exactly one page, so a page added to or removed from the creator means
// one call more or less here.
void createCampaign(EveningProgram& program) {
  tapBarItem(program, program.home().addButton, "create button");
  tapText(program, "📚 Campaign");
  (void)creator(program);
  // Name.
  auto* name = platform::ui::findSubview<platform::ui::TextField>(creatorPage(program, CCampaignPages::name));
  // The field is looked for only inside the name page. Without it the typed name would go nowhere.
  if (name == nullptr) fail("the name page has no field");
  tapView(program, *name);
  typeText(program, kCampaign);
  nextPage(program); // the adventure: the one offered first stays chosen
  nextPage(program);
  // Days played: Friday at 7:30 PM.
  expectShown(program, "What days do you play this campaign on?");
  auto* days = platform::ui::findSubview<vlo::VLOListPane>(creatorPage(program, CCampaignPages::datePlayed));
  if (days == nullptr) fail("the days page has no list");
  // Rows count from 0, so row 5 is the sixth day of the list.
  tapRow(program, *days->list, {.section = 0, .row = kFriday});
  auto& day = lastShown<VLPlayTimeEditAlert>(program, "the play time");
  // The wheel is turned to its rows: hour 7, ":", 30, PM (the harness has no wheel gesture).
  auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(day);
  if (wheel == nullptr) fail("the play time has no wheel");
  // Each pair is a row and then a component. Hour 7 lies on row 6 because the rows count from 0,
  // minute 30 on row 30 / 15 = 2, and PM on row 1. Component 1 holds the ":" and is left alone.
  for (const auto& [row, component] : std::array<std::pair<std::int64_t, std::int64_t>, 3>{
           {{kPlayHour - 1, 0}, {kPlayMinute / 15, 2}, {1, 3}}})
    wheel->selectRow(row, component, false);
  pressAlertButton(program, day, QuorinAlertButton::threeIconsRight);
  // The chosen time has to appear on the days page again before moving on, which shows that the
  // alert handed its choice back.
  expectShown(program, "7:30 PM");
  nextPage(program);
  // Players.
  for (const char* player : kPlayers)
    addPlayer(program, player);
  // Looks for the names only after the last player is in, so one that replaced another on the list
  // would be noticed.
  for (const char* player : kPlayers)
    expectShown(program, player);
  nextPage(program);
  // The summary page joins day and time into one line, the last sight of the choices before they
  // are saved.
  expectShown(program, "Friday at 7:30 PM");
  tapText(program, "Save");
  (void)top<MainTableVC>(program, "the home screen after saving");
  expectShown(program, kCampaign);
}

// Stops at once if the campaign is missing, since everything else hangs from it. Otherwise it
// gathers every difference, so one run tells all that is wrong.
std::vector<std::string> checkCampaign() {
  Campaign* campaign = storedCampaign();
  if (campaign == nullptr) return {std::string("no campaign is called \"") + kCampaign + "\""};
  std::vector<std::string> missing;
  std::vector<std::string> players;
  for (CampaignCharacter* character : CoreDataManager::getCharacters(campaign))
    players.push_back(character->name().value_or(""));
  std::ranges::sort(players);
  // kPlayers is constant and in typing order, so a copy is made that can be sorted for the
  // comparison.
  std::vector<std::string> expected(kPlayers.begin(), kPlayers.end());
  std::ranges::sort(expected);
  if (players != expected) missing.push_back("the campaign's players are " + listed(players));
  const auto times = campaign->playTimes();
  // The size is tested first, which keeps front() from being called on an empty list. A second
  // play time fails the check too, even if the first is right.
  const bool friday = times.size() == 1 && times.front()->dayOfWeek() == kFriday &&
                      times.front()->hour() == kPlayHour && times.front()->minute() == kPlayMinute &&
                      times.front()->isPM();
  if (!friday) missing.emplace_back("the campaign is not played on Fridays at 7:30 PM alone");
  // No step adds session 0 by hand; it has to be there once the campaign is saved.
  Session* first = storedSession(0);
  if (first == nullptr || first->name() != "Introductions")
    missing.emplace_back("the campaign has no session 0 \"Introductions\"");
  return missing;
}

// Goes back home first, so a step can call this from whatever screen the step before ended on.
CampaignMenuVC& openCampaign(EveningProgram& program) {
  backHome(program);
  MainTableVC& home = program.home();
  // Searches the list the home screen itself holds, not the store, because the position found is
  // used as the table row.
  const auto found = std::ranges::find_if(
      home.campaigns, [](const Campaign* campaign) { return campaign->userDefinedName() == kCampaign; });
  if (found == home.campaigns.end()) fail("the home screen lists no campaign of that name");
  // The distance from the start of the list is the row: the third campaign is tapped at row 2.
  tapRow(program, *home.tableView(), {.section = 0, .row = found - home.campaigns.begin()});
  return top<CampaignMenuVC>(program, "the campaign hub");
}

// Starts from the campaign hub and fills in only the session's name. The number is given by the
// program and has to come out as 1, after session 0.
void addSession(EveningProgram& program) {
  (void)openCampaign(program);
  tapText(program, "+ New Session");
  auto& alert = lastShown<NewSessionAlert>(program, "the new session");
  tapView(program, *alert.nameLTF->textField);
  typeText(program, kSession);
  tapText(program, "Start");
  expectShown(program, "Session 1");
}

// Compares the sessions unsorted, so the order in which they are returned is part of the check: "0
// Introductions" and then "1 Into the Mire".
std::vector<std::string> checkSessions() {
  Campaign* campaign = storedCampaign();
  if (campaign == nullptr) return {"there is no campaign to hold the sessions"};
  std::vector<std::string> numbered;
  for (Session* session : CoreDataManager::getSessions(*campaign))
    numbered.push_back(std::to_string(session->num()) + " " + session->name().value_or(""));
  const std::vector<std::string> expected{"0 Introductions", std::string("1 ") + kSession};
  if (numbered != expected) return {"the sessions in order are " + listed(numbered)};
  // Session 1 was just found in the comparison above, so the lookup cannot give null here.
  if (storedSession(1)->characters().size() != kPlayers.size())
    return {"the new session does not have every player"};
  return {};
}

// Reaches session 1 from the home screen by way of the hub, so it too works from wherever the
// previous step stopped.
SessionMenuVC& openSession(EveningProgram& program) {
  CampaignMenuVC& hub = openCampaign(program);
  const auto found =
      std::ranges::find_if(hub.sessions, [](const Session* session) { return session->num() == 1; });
  if (found == hub.sessions.end()) fail("the hub lists no session 1");
  // The sessions begin one row down in this section: the session at index 0 is on row 1, hence the
  // added 1.
  tapRow(program, *hub.tableView, {.section = 0, .row = found - hub.sessions.begin() + 1});
  return top<SessionMenuVC>(program, "the session screen");
}

// The row of the monster picker or builder list that shows `name`.
quorin::QuorinSearchAlertCell& searchRow(EveningProgram& program, quorin::VLSearchAlert& list,
                                         const std::string& name) {
  // The table has to be laid out after a search before its cells match the new text. Hidden cells
  // are passed over, so a title on a row that is not on show cannot match.
  program.window().layoutIfNeeded();
  auto* row = platform::ui::findSubview<quorin::QuorinSearchAlertCell>(
      *list.view->table, [&name](const quorin::QuorinSearchAlertCell& cell) {
        return !cell.isHidden() && cell.title->text() == name;
      });
  if (row == nullptr) fail("the list shows no row \"" + name + "\"");
  return *row;
}

// In the monster picker: searches `name` and sets its count on the row's number (a tap on the row
// itself opens the monster's card).
void pickMonster(EveningProgram& program, quorin::VLSearchAlert& picker, const std::string& name,
                 std::int64_t count) {
  // The picker is used for one monster after another. Without clearing, the second search would be
  // typed behind the first and read "GoblinBugbear".
  clearSearchField(program, *picker.view->searchBar);
  tapSearchField(program, *picker.view->searchBar, name);
  tapView(program, *searchRow(program, picker, name).numButton);
  QuorinAlert& quantity =
      alertShowing(program, "How many of this monster would you like to be in your encounter?");
  auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(quantity);
  if (wheel == nullptr) fail("the quantity has no wheel");
  // The row is the count itself, so three goblins are on row 3. This differs from the hour wheel,
  // where the row is one less than the value.
  wheel->selectRow(count, 0, false);
  pressAlertButton(program, quantity, QuorinAlertButton::singleIcon);
}

// Picks the monsters, keeps them ungrouped, names and saves the encounter, then opens its summary.
// The summary is left open on purpose for the order of steps: runIntoTracker begins by tapping its
// "Run".
void buildEncounter(EveningProgram& program) {
  SessionMenuVC& session = openSession(program);
  tapText(program, "Encounters");
  // With no encounter in the session yet this is row 1, and each encounter already there moves it
  // one row further down.
  tapRow(program, *session.tableView, {.section = 3, .row = std::ssize(session.encounters) + 1});
  auto& picker = lastShown<quorin::VLSearchAlert>(program, "the monster picker");
  pickMonster(program, picker, "Goblin", kGoblins);
  pickMonster(program, picker, "Bugbear", 1);
  // Confirming the choice brings up the question about grouping. "Don't Group" is needed for the
  // goblins to be separate participants, as checkEncounter counts three of them.
  tapView(program, *picker.view->confirm);
  tapText(program, "Don't Group");
  // The builder's list, named by typing into its prompt in place of the name it offers, then saved.
  tapText(program, "Edit Name");
  QuorinAlert& naming = alertShowing(program, "What would you like to call this encounter?");
  platform::ui::TextField& name = *naming.view->textfieldModule->textfield;
  tapView(program, name);
  // Deletes the offered name key by key, as a user would. A key that is not accepted ends the
  // step, so the loop cannot run forever on a field that never becomes empty.
  while (name.hasText())
    if (!platform::ui::input::deleteBackward()) fail("the encounter's name takes no keys");
  typeText(program, kEncounter);
  pressAlertButton(program, naming, QuorinAlertButton::singleIcon);
  // The encounter's list is looked up only after the naming alert is confirmed, because lastShown
  // depends on what was shown most recently.
  auto& list = lastShown<quorin::VLSearchAlert>(program, "the encounter's list");
  tapView(program, *list.view->confirm);
  tapText(program, "Yes");
  expectShown(program, "You have saved a new encounter!");
  // The message has to go before the encounter's row on the session screen below can be tapped.
  closeAlerts(program.window(), program.clock());
  // Its summary rates it for the session's three players.
  tapText(program, kEncounter);
  expectShown(program, "Run");
  // The alert is recognised by its "Run" text, and the labels are gathered from it alone, so a
  // rating elsewhere on the screen does not count.
  QuorinAlert& summary = alertShowing(program, "Run");
  std::vector<platform::ui::Label*> labels;
  collect(summary, labels);
  // Only the beginning of the label is known in advance. The rating that follows it is not
  // checked, just that there is such a label.
  if (std::ranges::none_of(labels, [](const platform::ui::Label* label) {
        return label->text().find("Approx. Difficulty : ") != std::string::npos;
      }))
    fail("the summary gives no difficulty");
}

// Checks the saved encounter itself, not the copies that the tracker makes of its monsters.
std::vector<std::string> checkEncounter() {
  CustomPEncounter* encounter = storedEncounter();
  if (encounter == nullptr) return {std::string("session 1 has no encounter \"") + kEncounter + "\""};
  const std::vector<std::string> names = namesOf(encounter->participants());
  // Counts by the start of the name, so anything that follows the kind, such as a number telling
  // goblins apart, does not matter.
  const auto named = [&names](const char* kind) {
    return std::ranges::count_if(names, [kind](const std::string& name) { return name.starts_with(kind); });
  };
  // The total is tested together with the kinds: 3 goblins and 1 bugbear must make up all 4 names,
  // so a stranger in the encounter fails the check even when both kinds are complete.
  if (names.size() != kGoblins + 1 || named("Goblin") != kGoblins || named("Bugbear") != 1)
    return {"the encounter's participants are " + listed(names)};
  return {};
}

// Goes through the container on top to the list inside it. The steps ask again after a tap instead
// of trusting that the tracker is still in front.
InitiativeTrackerVC& trackerList(EveningProgram& program) {
  auto& container = top<InitiativeContainerVC>(program, "the initiative tracker");
  if (!container.tableDelegate) fail("the tracker shows no list");
  return *container.tableDelegate;
}

// Lays the window out first, because a row has a cell only once the table has been laid out in its
// present order.
VLInitiativeCell& trackerRow(EveningProgram& program, std::size_t row) {
  InitiativeTrackerVC& list = trackerList(program);
  program.window().layoutIfNeeded();
  // The cast gives null both for a row without a cell and for a cell of another kind, so the
  // single test below covers the two cases.
  auto* cell = dynamic_cast<VLInitiativeCell*>(
      list.tableView()->cellForRow({.section = 0, .row = static_cast<std::int64_t>(row)}));
  if (cell == nullptr) fail("the tracker shows no row " + std::to_string(row));
  return *cell;
}

// The row of the first participant whose name starts with `name`.
std::size_t trackerRowNamed(EveningProgram& program, const std::string& name) {
  // The index in the participants is also the table row. It holds only until the order changes, so
  // it is looked up anew for each use and not kept over a turn.
  const auto& participants = trackerList(program).activeParticipants();
  for (std::size_t row = 0; row < participants.size(); ++row)
    if (participants[row]->name().starts_with(name)) return row;
  fail("the tracker shows no " + name);
}

// The participant's editor, opened from its row's menu.
NVLInitiativeAlert& openParticipant(EveningProgram& program, const std::string& name) {
  // Works for both ways a row can react to the tap, so its callers need not know which one
  // applies.
  tapView(program, trackerRow(program, trackerRowNamed(program, name)));
  // The row opens its editor, or a menu whose "Details" does.
  if (platform::ui::input::findVisibleViewWithText(program.window(), "Details") != nullptr)
    tapText(program, "Details");
  return lastShown<NVLInitiativeAlert>(program, "the participant's editor");
}

// Begins on the encounter summary that buildEncounter left open, without opening anything first.
void runIntoTracker(EveningProgram& program) {
  tapText(program, "Run");
  tapText(program, "Roll");
  InitiativeTrackerVC& list = trackerList(program);
  // Four is kGoblins plus the bugbear. The players are not expected as rows here.
  if (list.activeParticipants().size() != 4) fail("the tracker does not show the encounter's four");
}

// Only starts the reroll. Whether each participant got a number is left to checkInitiative.
void rollInitiative(EveningProgram& program) {
  auto& container = top<InitiativeContainerVC>(program, "the initiative tracker");
  tapBarItem(program, container.navigationItem().rightBarButtonItems().front(), "tracker menu");
  tapText(program, "🎲 Reroll Initiatives");
}

// Copies of the encounter's monsters, never its own participants; later steps take turns, hurt the
// bugbear and send one goblin away, so the check holds for what stays.
std::vector<std::string> checkTrackerRows() {
  // Needs both the session and its encounter, because the tracker's rows are compared with the
  // names in the encounter.
  Session* session = storedSession(1);
  CustomPEncounter* encounter = storedEncounter();
  if (session == nullptr || encounter == nullptr) return {"there is no session 1 with its encounter"};
  // Sorted by namesOf, which the binary search below requires.
  const std::vector<std::string> template_ = namesOf(encounter->participants());
  std::vector<std::string> missing;
  const auto rows = session->initiativeParticipants();
  // One row fewer is allowed for the goblin that leaves: of 4 names in the encounter at least 3
  // must remain, whether the check runs before or after leaveCombat.
  if (rows.size() < template_.size() - 1) missing.push_back("the tracker holds " + listed(namesOf(rows)));
  for (const CDInitiativeParticipant* row : rows) {
    // A row that still belongs to an encounter would be the stored template, and damage or turns
    // in the tracker would then change the encounter itself.
    if (row->encounter() != nullptr) missing.emplace_back("a tracker row is the encounter's own participant");
    if (!std::ranges::binary_search(template_, row->name().value_or("")))
      missing.push_back("the tracker holds " + row->name().value_or("") + ", who is not in the encounter");
  }
  return missing;
}

// An initiative of 1 or more counts as rolled; 0 and anything below it is reported with the
// participant's name.
std::vector<std::string> checkInitiative() {
  Session* session = storedSession(1);
  if (session == nullptr) return {"there is no session 1 for the initiative"};
  std::vector<std::string> missing;
  for (const CDInitiativeParticipant* row : session->initiativeParticipants())
    if (row->initiative() < 1) missing.push_back(row->name().value_or("") + " has rolled no initiative");
  return missing;
}

// The participant whose turn it is stands in row 0, and finishing moves it to the end. Tapping row
// 0 twice therefore ends the turns of two different participants.
void takeTwoTurns(EveningProgram& program) {
  for (int turn = 0; turn < 2; ++turn) {
    // Copied as text before the tap, since the tap reorders the list and front() is then somebody
    // else.
    const std::string next = trackerList(program).activeParticipants().front()->name();
    tapView(program, *trackerRow(program, 0).finished);
    if (trackerList(program).activeParticipants().back()->name() != next)
      fail(next + " did not finish the turn");
  }
}

// A participant whose state() is false has finished its turn. Exactly 2 must remain so through the
// later steps, which is why leaveCombat removes only somebody still to act.
std::vector<std::string> checkTurns() {
  Session* session = storedSession(1);
  if (session == nullptr) return {"there is no session 1 for the turns"};
  const auto rows = session->initiativeParticipants();
  const auto done =
      std::ranges::count_if(rows, [](const CDInitiativeParticipant* row) { return !row->state(); });
  if (done != 2) return {std::to_string(done) + " participants have finished their turn, not 2"};
  return {};
}

void applyDamage(EveningProgram& program) {
  // The editor is held by reference while the smaller amount alert opens above it, since its close
  // button is needed again at the end.
  NVLInitiativeAlert& alert = openParticipant(program, "Bugbear");
  tapView(program, *alert.editor->mathButtons[VLInitiativeCustomAlertView::current]);
  QuorinAlert& math = alertShowing(program, "How much would you like to add or subtract?");
  typeText(program, std::to_string(kDamage));
  // The left button is the one that takes the amount away, as checkDamage expects the total less 5
  // and not the total plus 5.
  pressAlertButton(program, math, QuorinAlertButton::doubleTextLeft);
  tapView(program, *alert.editor->actionButtons.front()); // Close
  closeAlerts(program.window(), program.clock());
}

// Compares with the row's own total, so the bugbear's hit points need not be known here: a total
// of 27, say, has to show 22.
std::vector<std::string> checkDamage() {
  Session* session = storedSession(1);
  if (session == nullptr) return {"there is no session 1 for the damage"};
  for (const CDInitiativeParticipant* row : session->initiativeParticipants())
    if (row->name().value_or("").starts_with("Bugbear") && row->hitpoints() != row->totalHP() - kDamage)
      return {"the bugbear has " + std::to_string(row->hitpoints()) + " of " +
              std::to_string(row->totalHP()) + " hit points, not 5 fewer"};
  return {};
}

// A goblin still to act leaves, so the turns taken stay as they were.
void leaveCombat(EveningProgram& program) {
  // There is a goblin to find whatever the initiative was: two turns can have been finished by at
  // most two of the three goblins, which leaves at least one still to act.
  const auto& participants = trackerList(program).activeParticipants();
  const auto goblin = std::ranges::find_if(participants, [](const InitiativeParticipantPtr& participant) {
    return participant->name().starts_with("Goblin") && participant->state();
  });
  if (goblin == participants.end()) fail("no goblin is still to act");
  // openParticipant searches by name again and takes the first match from the top. Finished
  // participants were moved to the end, so among goblins of one name the match is one still to
  // act.
  NVLInitiativeAlert& alert = openParticipant(program, (*goblin)->name());
  tapView(program, *alert.editor->actionButtons[4]); // Leave
  tapText(program, "Yes");
  closeAlerts(program.window(), program.clock());
  // The list is asked for again after the tap: four participants less the goblin make three.
  if (trackerList(program).activeParticipants().size() != 3) fail("the goblin is still in combat");
}

// The size is compared with kGoblins because the numbers happen to meet: 2 goblins left and 1
// bugbear are 3 rows. With two bugbears this condition would have to change.
std::vector<std::string> checkLeftCombat() {
  Session* session = storedSession(1);
  if (session == nullptr) return {"there is no session 1 for the combat"};
  const std::vector<std::string> names = namesOf(session->initiativeParticipants());
  const auto goblins =
      std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("Goblin"); });
  if (names.size() != kGoblins || goblins != kGoblins - 1)
    return {"after a goblin left, the tracker holds " + listed(names)};
  return {};
}

// Opens the calculator from the home menu, so quickRoll and calculatorExpression each start from
// the same place.
CalculatorVC& openCalculator(EveningProgram& program) {
  backHome(program);
  tapBarItem(program, program.home().menuButton, "main menu");
  tapText(program, "🧮 Calculator");
  return top<CalculatorVC>(program, "the calculator");
}

void quickRoll(EveningProgram& program) {
  CalculatorVC& calculator = openCalculator(program);
  tapBarItem(program, calculator.navigationItem().rightBarButtonItem(), "dice toggle");
  expectShown(program, "Press '+' to build a roll");
  // The composer's view is kept by reference while the dice picker opens and closes above it, and
  // it is read again for the dice and the total. Its dismiss button is therefore pressed last.
  VLQuickRollAlertView& composer = *lastShown<VLQuickRollAlert>(program, "the quick roll").view;
  // Two six-sided dice, from the add menu's dice picker.
  tapView(program, *composer.add);
  tapText(program, "Dice");
  auto& dice = lastShown<QuorinDicePickerAlert>(program, "the dice picker");
  auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(dice);
  if (wheel == nullptr) fail("the dice picker has no wheel");
  // The wheels are turned to their rows: two dice, of six sides (the harness has no wheel gesture).
  wheel->selectRow(2, 0, false);
  wheel->selectRow(4, 1, false);
  pressAlertButton(program, dice, QuorinAlertButton::doubleIconRight);
  // Tested before rolling, so that dice which never arrived are reported as such and not as a
  // missing total.
  if (composer.objects.empty()) fail("the dice were not added to the roll");
  tapView(program, *composer.roll);
  // Only an empty total fails, since the sum of the dice depends on chance. calculatorExpression
  // is the step that tests a range.
  const std::string total = composer.results->roll->text();
  if (total.empty()) fail("the quick roll shows no total");
  tapView(program, *composer.dismissButton);
}

void calculatorExpression(EveningProgram& program) {
  CalculatorVC& calculator = openCalculator(program);
  // After "d" the die is chosen as "d6", and the two keys together add a single "d6" to the
  // expression: five taps read "2d6 + 3".
  for (const char* key : {"2", "d", "d6", "+", "3"})
    tapText(program, key);
  if (calculator.calculator->equation->text() != "2d6 + 3")
    fail("the calculator reads " + calculator.calculator->equation->text());
  tapView(program, *calculator.calculator->roll);
  // atoi gives 0 for text that does not start with a number, so an empty or unreadable result
  // falls below 5 and fails in the range test.
  const int total = std::atoi(calculator.calculator->resultTotal->text().c_str());
  // Two dice show between 2 and 12, and the added 3 makes that 5 to 15.
  if (total < 5 || total > 15) fail("2d6 + 3 came to " + calculator.calculator->resultTotal->text());
}

// Searches in lower case and then taps the capitalised name, so the tap goes to the row and not to
// the text in the search field.
void searchCompendium(EveningProgram& program) {
  backHome(program);
  tapBarItem(program, program.home().menuButton, "main menu");
  tapText(program, "📚 Compendium");
  auto& list = top<CustomCreatorTableVC>(program, "the compendium");
  tapSearchField(program, *list.searchBar, "fireball");
  tapText(program, "Fireball");
  (void)lastShown<quorin::QuorinCardAlert>(program, "the spell's card");
  expectShown(program, "Casting Time : 1 action");
  closeAlerts(program.window(), program.clock());
}

// Goes home first and opens the screen from the main menu. The reference it returns serves
// useDMScreen for both of its searches.
DMScreenMainCollectionVC& openDMScreen(EveningProgram& program) {
  backHome(program);
  tapBarItem(program, program.home().menuButton, "main menu");
  tapText(program, "🗺 Screen");
  return top<DMScreenMainCollectionVC>(program, "the DM screen");
}

// Searches the DM screen for `name` and taps its tile.
// Typed in lower case, so that the search field does not show the tile's own text.
void openTile(EveningProgram& program, DMScreenMainCollectionVC& screen, const char* name) {
  // The step opens two tiles in a row, so the name left from the first search has to be removed.
  clearSearchField(program, *screen.searchBar);
  std::string typed = name;
  // tolower is defined only for values an unsigned char can hold, hence the parameter's type.
  // "Travel Pace" is typed as "travel pace".
  std::ranges::transform(typed, typed.begin(), [](unsigned char letter) { return std::tolower(letter); });
  tapSearchField(program, *screen.searchBar, typed);
  tapText(program, name);
}

// Opens one tile with fixed text and one with a roll button. The alerts are closed in between, so
// the search field can be reached again.
void useDMScreen(EveningProgram& program) {
  DMScreenMainCollectionVC& screen = openDMScreen(program);
  openTile(program, screen, "Travel Pace");
  expectShown(program, "400 ft");
  closeAlerts(program.window(), program.clock());
  openTile(program, screen, "Something Happens!");
  auto& table = lastShown<NDMScreenInfoTableAlert>(program, "the roll table");
  tapView(program, *table.view->rollButton);
  expectShown(program, "Roll!");
  closeAlerts(program.window(), program.clock());
  // The screen stays open for dragTile, which counts tiles by position. A search left in the field
  // would leave it too few tiles or the wrong ones.
  clearSearchField(program, *screen.searchBar);
}

// A long press picks the fifth tile up; dropping it on the first moves it there.
void dragTile(EveningProgram& program) {
  // Takes the screen that useDMScreen left in front and does not open it itself, so the two steps
  // have to follow each other.
  auto& screen = top<DMScreenMainCollectionVC>(program, "the DM screen");
  platform::ui::CollectionView& grid = *screen.collectionView;
  // Brings the first tile to the top and lays the grid out, because only tiles on show have a cell
  // to ask for.
  grid.scrollToItem({0, 0}, platform::ui::CollectionView::ScrollPosition::top, false);
  program.window().layoutIfNeeded();
  auto* fifth = grid.cellForItem({0, 4});
  auto* first = grid.cellForItem({0, 0});
  if (fifth == nullptr || first == nullptr) fail("the DM screen shows fewer than five tiles");
  // Both centres are read before the press, as the tiles may shift once one of them has been
  // picked up.
  const auto from = fifth->frame().center();
  const auto to = first->frame().center();
  platform::ui::input::press(grid, from);
  // The finger rests for 0.3 seconds of virtual time before it moves; this wait is what turns the
  // press into a long one.
  program.clock().advance(0.3);
  // Moves by way of the halfway point and lets a little time pass, so the grid sees a drag in
  // progress and not one jump to the target.
  platform::ui::input::moveTo(grid, {(from.x + to.x) / 2, (from.y + to.y) / 2});
  program.clock().advance(0.05);
  platform::ui::input::moveTo(grid, to);
  program.clock().advance(0.05);
  platform::ui::input::release(grid, to);
  // The press, moves and release go straight to the input functions, so the waiting that a tap
  // helper would do has to be done here.
  program.settle();
  if (screen.uvlOptions.empty() || screen.uvlOptions.front().name() != kDraggedTile)
    fail(std::string("the dragged tile is not first: ") + kDraggedTile);
}

std::vector<std::string> checkDraggedTile() {
  Screen* main = getMainScreen();
  if (main == nullptr) return {"there is no main DM screen"};
  std::vector<ScreenOption*> options = main->options();
  // The options are sorted by their stored order(), as the order in which the relation returns
  // them is not relied on.
  std::ranges::sort(options, {}, [](const ScreenOption* option) { return option->order(); });
  // The screen must also be marked as moved, so a tile that merely happens to be first is not
  // enough.
  if (!main->didMove() || options.empty() || options.front()->name() != kDraggedTile)
    return {std::string("the main DM screen does not start with the dragged tile ") + kDraggedTile};
  return {};
}

// Types the note in three pieces with the bold shortcut before and after the middle one, and then
// leaves the screen. The first press turns bold on and the second turns it off, so both are
// needed.
void writeNote(EveningProgram& program) {
  SessionMenuVC& session = openSession(program);
  tapText(program, "Notes");
  tapRow(program, *session.tableView, {.section = 2, .row = 2}); // During
  auto& notes = top<SessionNotesVC>(program, "the session notes");
  tapView(program, *notes.textView);
  typeText(program, kNoteBefore);
  pressKey(program, QKeySequence::Bold);
  typeText(program, kNoteBold);
  pressKey(program, QKeySequence::Bold);
  typeText(program, kNoteAfter);
  tapBarItem(program, notes.navigationItem().leftBarButtonItem(), "way back from the notes");
  (void)top<SessionMenuVC>(program, "the session screen after the notes");
}

// Accepts either the bold flag or a font whose name ends in "-Bold", because formatted text may
// carry its weight in either. A missing font name counts as not bold.
bool isBold(const platform::foundation::TextAttributes& attributes) {
  return attributes.bold || attributes.fontName.value_or("").ends_with("-Bold");
}

// The note is kept in two forms, plain and formatted, and both have to hold the same sentence.
std::vector<std::string> checkNote() {
  Session* session = storedSession(1);
  if (session == nullptr) return {"there is no session 1 for the note"};
  const std::string written = std::string(kNoteBefore) + kNoteBold + kNoteAfter;
  std::vector<std::string> missing;
  // A note that was never stored is an empty optional, which differs from any string, so it is
  // reported here as an empty text.
  if (plainNote(*session, SessionNoteType::during) != written)
    missing.push_back("the note during the session reads \"" +
                      plainNote(*session, SessionNoteType::during).value_or("") + "\"");
  const auto rich = attributedText(attributedNote(*session, SessionNoteType::during));
  // Stops here, because the positions used below have a meaning only if the formatted text is
  // exactly the sentence typed.
  if (!rich || rich->string() != written)
    return missing.emplace_back("the note keeps no formatted text"), missing;
  // Here bold is 14 and after is 18. Lengths in bytes serve as positions because the sentence has
  // only ASCII letters.
  const std::size_t bold = std::string(kNoteBefore).size();
  const std::size_t after = bold + std::string(kNoteBold).size();
  // Tests the two ends of the word, positions 14 and 17, so a bold that starts late or stops early
  // is found.
  if (!isBold(rich->attributes(bold)) || !isBold(rich->attributes(after - 1)))
    missing.push_back(std::string("\"") + kNoteBold + "\" is not bold in the note");
  // Tests the start of the note and the first character behind the word, position 18. That
  // position exists because kNoteAfter is not empty.
  if (isBold(rich->attributes(0)) || isBold(rich->attributes(after)))
    missing.emplace_back("the note is bold beyond its bold word");
  return missing;
}

// Where the game master saves the copy the share sheet offers.
std::filesystem::path savedCopiesFolder() {
  // Kept apart from the documents folder, which checkExportedSpell expects to hold no content file
  // once the copy is saved.
  return platform::foundation::dataDirectory() / "Saved copies";
}

// The content files in `folder`.
std::vector<std::filesystem::path> contentFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // With an error code the iterator comes back empty for a folder that does not exist, instead of
  // throwing. A check run before any export therefore sees no files.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".quorin") files.push_back(entry.path());
  // A directory is listed in no particular order, so sorting keeps the result the same from run to
  // run.
  std::ranges::sort(files);
  return files;
}

// The exported files the game master saved.
std::vector<std::filesystem::path> exportedFiles() {
  return contentFilesIn(savedCopiesFolder());
}

// Takes a spell through the whole circle: store it, find it in the compendium, export it to the
// folder the scripted dialog names, open the file and import it again. At the end the windows and
// the dialog's answer are put back for whatever follows.
void exportSpell(EveningProgram& program) {
  // No spell creator opens yet: the spell is stored by the writer its creator will call.
  SpellValues values;
  values.name = kSpell;
  values.school = "Evocation";
  values.level = 2;
  values.castingTime = "1 action";
  values.range = "60 feet";
  values.components = "V, S";
  values.duration = "Instantaneous";
  values.officialDescription = "A lantern's light bursts over a 10-foot sphere.";
  // The spell has to be stored and saved before the compendium opens, since it is looked for there
  // by name.
  if (!mastermind(nullptr, values) || !CoreDataStack::saveContext()) fail("the spell could not be stored");
  backHome(program);
  tapBarItem(program, program.home().menuButton, "main menu");
  tapText(program, "📚 Compendium");
  auto& list = top<CustomCreatorTableVC>(program, "the compendium");
  tapSearchField(program, *list.searchBar, kSpell);
  tapView(program, *list.exportButton);
  // The export offers what the search has left on the list. The 1 in the text shows that the
  // search narrowed it to this one spell.
  expectShown(program, "Would you like to export the following 1 compendium item(s)?");
  // The folder is made and set as the dialog's answer before "Yes" is tapped, because the tap sets
  // off the export that asks for it.
  std::filesystem::create_directories(savedCopiesFolder());
  program.fileDialogs().folderAnswer = savedCopiesFolder();
  tapText(program, "Yes");
  // The file is written on a thread while the list's loader turns.
  waitWhile(
      program, [&list] { return list.loader->isLoading(); }, "the export is still writing its file");
  // Counted only after the loader has stopped, when the writing is over. Exactly one file also
  // means that front() below has something to return.
  const auto files = exportedFiles();
  if (files.size() != 1) fail("the export left " + std::to_string(files.size()) + " files");
  // Read back as the file manager hands a file to the program.
  backHome(program);
  const auto url = platform::services::fileUrlForArgument(files.front().string(), "/");
  // The order of the tests matters: the address and the application are known to exist before
  // openUrl is called on them.
  if (!url || platform::ui::Application::shared() == nullptr ||
      !platform::ui::Application::shared()->openUrl(*url, {true}))
    fail("the program did not take the exported file");
  program.settle(1);
  // The import menu takes the file and shows its preview; importing it again updates the spell.
  expectShown(program, "Import Summary");
  tapText(program, "Import All");
  program.settle();
  // The import runs from "Yes" in turns the window answers between, each timed as a tap waits.
  tapViewStartingWork(program, shown(program, "Yes"), 3.5);
  expectShown(program, "You now have a bunch of new options to play with!");
  closeAlerts(program.window(), program.clock());
  // The import menu may still be presented over the home screen. It is dismissed without
  // animation, and nothing is done when there is no menu.
  if (auto* navigation = program.home().navigationController();
      navigation && navigation->presentedViewController())
    navigation->dismiss(false);
  program.settle();
  // Without the reset, a later file dialog would be answered with this folder as well.
  program.fileDialogs().folderAnswer.reset();
}

// Looks first for copies left behind in the documents folder, then reads the saved file back with
// the program's own decoder.
std::vector<std::string> checkExportedSpell() {
  if (const auto left = contentFilesIn(platform::foundation::documentsDirectory()); !left.empty())
    return {"the documents folder keeps " + std::to_string(left.size()) + " shared exports"};
  const auto files = exportedFiles();
  if (files.size() != 1) return {"the game master saved " + std::to_string(files.size()) + " exported files"};
  // Opened as binary so that no byte is changed on the way to the decoder.
  std::ifstream stream(files.front(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  const auto batch = record::decodeFile<DnDImportBatch>(bytes);
  if (!batch) return {"the exported file does not decode: " + batch.error().message};
  // The number of spells is tested before front() is used. An additional spell in the file fails
  // the check as much as a wrong one.
  if (batch->spells.size() != 1 || batch->spells.front().name != kSpell || batch->spells.front().level != 2)
    return {std::string("the exported file does not hold the spell ") + kSpell};
  return {};
}

// Stands in the step list for steps that only show something, so checkSteps can call a check for
// every step without asking whether there is one.
std::vector<std::string> nothingStored() {
  return {};
}

} // namespace

// Sets up a world of its own and launches into it. The preferences file is placed by the member
// dataFolder_, since the parameter has already been moved from; the member therefore has to be
// initialised first.
EveningProgram::EveningProgram(std::filesystem::path dataFolder, std::uint64_t seed)
    : dataFolder_(std::move(dataFolder)),
      random_(std::make_shared<platform::foundation::SeededRandomSource>(seed)),
      preferences_(platform::foundation::UserDefaults::atFile(dataFolder_ / "preferences.json")),
      fileDialogs_(std::make_shared<platform::services::testing::ScriptedFileDialogs>()),
      dialogs_(fileDialogs_) {
  std::filesystem::create_directories(dataFolder_);
  // The old value is copied before setenv replaces it. If there was none, previousDataFolder_
  // stays empty, and the destructor removes the variable instead of setting it.
  if (const char* previous = std::getenv("VELMORA_DATA_DIR")) previousDataFolder_ = previous;
  setenv("VELMORA_DATA_DIR", dataFolder_.c_str(), 1);
  // The next use of the store opens the data folder's own file, as a launch does.
  previousStore_ = CoreDataStack::replacePersistentContainer(nullptr);
  // The clock for gestures starts before the launch, so the first time recorded covers the launch
  // itself.
  gestureStart_ = platform::services::testing::turnClockSeconds();
  besideAtGestureStart_ = platform::services::BesideTurn::totalSeconds();
  launch();
}

// Quits first, while the store and the data folder are still this program's own, so that last
// writes go there. Only then are the earlier store and the environment put back.
EveningProgram::~EveningProgram() {
  quit();
  CoreDataStack::replacePersistentContainer(std::move(previousStore_));
  if (previousDataFolder_) {
    setenv("VELMORA_DATA_DIR", previousDataFolder_->c_str(), 1);
  } else {
    unsetenv("VELMORA_DATA_DIR");
  }
}

// Keeps the data folder, the preferences and the random source, so whatever is seen after it comes
// from what was saved. References to windows or controllers taken before the call are no longer
// valid.
void EveningProgram::restart() {
  quit();
  // The next use of the store opens the file again, as the next launch does.
  CoreDataStack::replacePersistentContainer(nullptr);
  launch();
}

void EveningProgram::launch() {
  // The application is given a reference to the delegate, so the delegate is made first here and
  // destroyed last in quit.
  delegate_ = std::make_unique<AppDelegate>(mainStoryboard());
  application_ = std::make_unique<platform::ui::Application>(*delegate_);
  (void)application_->launch();
  settle();
  // home() follows these pointers without testing them, so a launch without a home screen is
  // stopped here with a clear message.
  if (delegate_->window() == nullptr || homeOf(*delegate_->window()) == nullptr)
    throw EveningStepFailure("the program shows no home screen");
  // Painting every frame of virtual time would cost more than the steps; the window is laid out,
  // not drawn.
  window().nativeWindow().setUpdatesEnabled(false);
}

// The order is what makes this an orderly end: alerts close while the window exists, terminate is
// given time for the work it starts, and the application goes before its delegate. The clock then
// runs dry, and the preferences are written last, so changes made on the way out are included.
void EveningProgram::quit() {
  closeAlerts(window(), clock_);
  application_->terminate();
  // Advances the clock directly instead of calling settle, so that quitting adds no gesture time.
  clock_.advance(kSettle);
  application_.reset();
  delegate_.reset();
  (void)clock_.runUntilIdle();
  (void)preferences_.defaults().synchronize();
}

// Valid only between launch and quit. A restart makes a new delegate, so the reference should be
// asked for again and not kept.
platform::ui::Window& EveningProgram::window() {
  return *delegate_->window();
}

MainTableVC& EveningProgram::home() {
  return *homeOf(window());
}

// Lets virtual time pass, lays the window out and closes the current gesture. All that happened
// since the previous one ended, the tap included, is counted in its time.
void EveningProgram::settle(double seconds) {
  clock_.advance(seconds);
  window().layoutIfNeeded();
  const double now = platform::services::testing::turnClockSeconds();
  const double beside = platform::services::BesideTurn::totalSeconds();
  // Work that BesideTurn counted is taken off: 0.050 seconds since the start with 0.020 of them
  // beside the turn are recorded as 30 milliseconds.
  gestureMilliseconds_.push_back(1000 * ((now - gestureStart_) - (beside - besideAtGestureStart_)));
  // The next gesture begins where this one ended, so no time falls between the two.
  gestureStart_ = now;
  besideAtGestureStart_ = beside;
}

// Like settle, but for work spread over several turns: the figure recorded comes from LongestTurn
// and not from the whole span. It starts at gestureStart_, so the tap that set off the work is
// part of the measure.
void EveningProgram::waitTurnByTurn(double seconds) {
  platform::services::testing::LongestTurn turns(gestureStart_);
  clock_.advance(seconds);
  window().layoutIfNeeded();
  // Ended after the layout, so laying out the window counts as part of the last turn.
  turns.endTurn();
  gestureMilliseconds_.push_back(turns.milliseconds());
  gestureStart_ = platform::services::testing::turnClockSeconds();
}

// Waits for work on another thread, which the virtual clock cannot hurry. The limit is therefore
// 120 seconds of real time, and the caller's sentence is what the failure says when it runs out.
void EveningProgram::waitTurnByTurnWhile(const std::function<bool()>& busy, const std::string& stillBusy) {
  platform::services::testing::LongestTurn turns(gestureStart_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (busy()) {
    if (std::chrono::steady_clock::now() > deadline) throw EveningStepFailure(stillBusy);
    // A false result means the queue never came to rest, so waiting longer would not help and the
    // step ends at once.
    if (!clock_.runUntilIdle()) throw EveningStepFailure("a task on the main queue keeps queueing itself");
    // Leaves the other thread some time to work between looks. idled() then tells the measure
    // about the pause, so it is not taken for a slow turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    turns.idled();
  }
  window().layoutIfNeeded();
  turns.endTurn();
  gestureMilliseconds_.push_back(turns.milliseconds());
  gestureStart_ = platform::services::testing::turnClockSeconds();
}

// Hands over the times and leaves the list empty, so each call returns only the gestures since the
// last one. Both starting points are set anew, which keeps the caller's own work out of the next
// gesture.
std::vector<double> EveningProgram::takeGestureTimes() {
  gestureStart_ = platform::services::testing::turnClockSeconds();
  besideAtGestureStart_ = platform::services::BesideTurn::totalSeconds();
  return std::exchange(gestureMilliseconds_, {});
}

// Turned into milliseconds to match the gesture times. The figure belongs to BesideTurn as a whole
// and not to this one program.
double EveningProgram::takeLongestBesideTurn() {
  return 1000 * platform::services::BesideTurn::takeLongestSeconds();
}

// The order is part of the script: the tracker steps build on the open encounter summary, and the
// drag builds on the open DM screen. Each check must also hold after all the later steps, because
// checkSteps may run it only at the end. The list is built once and shared.
const std::vector<EveningStep>& firstEveningSteps() {
  static const std::vector<EveningStep> steps{
      {"the news opens and closes", leaveNews, checkNewsSeen},
      {"a campaign with three players and a play day", createCampaign, checkCampaign},
      {"a session added", addSession, checkSessions},
      {"an encounter of goblins and a bugbear, rated", buildEncounter, checkEncounter},
      {"the encounter run into the tracker", runIntoTracker, checkTrackerRows},
      {"initiative rolled", rollInitiative, checkInitiative},
      {"two turns taken", takeTwoTurns, checkTurns},
      {"damage applied", applyDamage, checkDamage},
      {"a goblin leaves combat", leaveCombat, checkLeftCombat},
      {"a quick roll", quickRoll, nothingStored},
      {"a calculator expression", calculatorExpression, nothingStored},
      {"the compendium searched for fireball, its card opened", searchCompendium, nothingStored},
      {"the DM screen's reference and roll tiles opened", useDMScreen, nothingStored},
      {"a DM screen tile dragged", dragTile, checkDraggedTile},
      {"a session note with bold text", writeNote, checkNote},
      {"a home-made spell exported and read back", exportSpell, checkExportedSpell},
  };
  return steps;
}

// Runs the steps in order and stops at the first failure, so no step starts on a screen its
// predecessor did not reach.
void runSteps(EveningProgram& program, const std::vector<EveningStep>& steps, const StepDone& afterEach) {
  for (const EveningStep& step : steps) {
    // Real time, not the program's virtual clock: this is what the step cost to run.
    const auto start = std::chrono::steady_clock::now();
    try {
      step.run(program);
    } catch (const EveningStepFailure& failure) {
      // Puts the step's name in front, as in "a goblin leaves combat: no goblin is still to act".
      // Exceptions of other types pass through unchanged.
      throw EveningStepFailure(std::string(step.name) + ": " + failure.what());
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The callback may be empty and is then left out. It is called only for steps that succeeded.
    if (afterEach) afterEach(step, took.count());
  }
}

// Runs the checks of the first stepsDone steps and collects every sentence, going on after the
// first one that finds something missing.
std::vector<std::string> checkSteps(const std::vector<EveningStep>& steps, std::size_t stepsDone) {
  std::vector<std::string> missing;
  // A number larger than the list is cut to its size, so a caller may pass a large value to check
  // everything.
  const std::size_t count = std::min(stepsDone, steps.size());
  for (std::size_t index = 0; index < count; ++index)
    for (const std::string& sentence : steps[index].check())
      missing.push_back(std::string(steps[index].name) + ": " + sentence);
  return missing;
}

// Runs the whole list; afterEach gets each finished step with its time in milliseconds.
void runFirstEvening(EveningProgram& program, const StepDone& afterEach) {
  runSteps(program, firstEveningSteps(), afterEach);
}

// Pass the number of steps that were finished: 9 checks everything up to and including the goblin
// that leaves combat.
std::vector<std::string> checkFirstEvening(std::size_t stepsDone) {
  return checkSteps(firstEveningSteps(), stepsDone);
}

} // namespace velmora::evening
