#include "app/week/keyboard_evening.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_content_views.h"
#include "app/campaigns/creator/new_create_campaign_vc.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/new_session/new_session_alert.h"
#include "app/campaigns/play_times/vl_play_time_edit_alert.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/tiles/ndm_screen_info_table_alert.h"
#include "app/evening/evening_driving.h"
#include "app/evening/keyboard_driving.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/news_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/tracker/initiative_container_vc.h"
#include "app/tracker/initiative_tracker_vc.h"
#include "app/tracker/vl_initiative_cell.h"
#include "app/ui/creator/creator_screen.h"
#include "app/week/homebrew_week.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/testing/store_walk.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <variant>

namespace velmora::evening {

namespace {

using platform::ui::View;

// A step of the mouse evening, by its name.
const EveningStep& mouseStep(const std::vector<EveningStep>& steps, std::string_view name) {
  const auto found =
      std::ranges::find_if(steps, [name](const EveningStep& step) { return name == step.name; });
  if (found == steps.end())
    throw EveningStepFailure("the mouse evening has no step \"" + std::string(name) + "\"");
  return *found;
}

const EveningStep& firstEveningStep(std::string_view name) {
  return mouseStep(firstEveningSteps(), name);
}

// A mouse step that starts on the home screen, taken there first as the back buttons take the user.
EveningStep fromHome(const EveningStep& step) {
  return {step.name,
          [run = step.run](EveningProgram& program) {
            backHome(program);
            run(program);
          },
          step.check};
}

const EveningStep& homebrewStep(std::string_view name) {
  return mouseStep(week::homebrewWeekMakingSteps(), name);
}

constexpr const char* kNews = "the news opens and closes";
constexpr const char* kCampaign = "a campaign with three players and a play day";
constexpr const char* kSession = "a session added";
constexpr const char* kRound = "a round of the tracker with the party";
constexpr const char* kTiles = "the DM screen's reference and roll tiles opened";
constexpr const char* kMonster = "a monster with hit points, armor class, size and challenge rating";

// What the homebrew week's monster is made of (its creator's questions and the answers).
constexpr const char* kMonsterName = "Brine Hag";
struct TypedAnswer {
  const char* question;
  const char* typed;
};
constexpr TypedAnswer kMonsterNumbers[] = {{"What is this monster's hitpoints?", "45"},
                                           {"What is this monster's armor class?", "13"},
                                           {"What is this monster's challenge rating?", "3"}};
constexpr const char* kMonsterSize = "What is the size or size(s) of your new monster?";

// A bar button item's view on the screen on top.
View& barItem(platform::ui::NavigationController& shownIn,
              const std::shared_ptr<platform::ui::BarButtonItem>& item, const char* what) {
  View* view = item ? shownIn.navigationBar().viewForItem(*item) : nullptr;
  if (view == nullptr) fail(std::string("the bar shows no ") + what);
  return *view;
}

// The bar button pressed by Return, and the row `row` of the menu it opens chosen.
void chooseFromBarMenu(EveningProgram& program, View& button, const char* what, const char* row) {
  tabTo(program, button, what);
  key(program, Qt::Key_Return);
  choose(program, row);
}

// The creator presented over the home screen's navigation, or pushed on it.
CreatorScreen& shownCreator(EveningProgram& program) {
  auto* presented =
      dynamic_cast<platform::ui::NavigationController*>(navigation(program).presentedViewController());
  auto* creator =
      dynamic_cast<CreatorScreen*>((presented ? *presented : navigation(program)).topViewController());
  if (creator == nullptr) fail("no creator is open; the screen shows " + textsOnScreen(program.window()));
  return *creator;
}

View& pageOnView(EveningProgram& program, CreatorScreen& creator) {
  program.window().layoutIfNeeded();
  vlo::VLOPage* page = creator.vloPages->getPageAt(creator.vloPages->currentPage());
  if (page == nullptr) fail("the creator shows no page");
  return *page;
}

bool asks(EveningProgram& program, CreatorScreen& creator, std::string_view question) {
  return platform::ui::input::findVisibleViewWithText(pageOnView(program, creator), question) != nullptr;
}

// The pages turned by the page control's covers, pressed by Space, until one asks `question`: onwards
// to the last page, then back to the first.
void turnToByKeys(EveningProgram& program, CreatorScreen& creator, std::string_view question) {
  auto* control = platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
  if (control == nullptr || control->rightButton == nullptr || control->leftButton == nullptr)
    fail("the creator shows no page control");
  for (platform::ui::Button* cover : {control->rightButton, control->leftButton})
    for (std::int64_t turn = 0; turn <= creator.VLOPagesNumberOfPages(); ++turn) {
      if (asks(program, creator, question)) return;
      tabToWhatATapReaches(program, *cover, "a cover of the page control");
      key(program, Qt::Key_Space);
    }
  fail("no page asks \"" + std::string(question) + "\"");
}

// Tab to the text field of the page on view, and type `text` there.
void typeInPageField(EveningProgram& program, CreatorScreen& creator, std::string_view text) {
  auto* field = platform::ui::findSubview<platform::ui::TextField>(
      pageOnView(program, creator),
      [](const platform::ui::TextField& shown) { return platform::ui::input::isOnScreen(shown); });
  if (field == nullptr) fail("the page on view has no field; it shows " + textsOnScreen(program.window()));
  tabTo(program, *field, "the page's field");
  typeText(program, text);
}

void makeMonsterByKeys(EveningProgram& program) {
  tabTo(program, barItem(navigation(program), program.home().menuButton, "main menu"), "the main menu");
  key(program, Qt::Key_Return);
  choose(program, "📚 Compendium");
  auto& list = top<CustomCreatorTableVC>(program, "the compendium");
  chooseFromBarMenu(program, barItem(navigation(program), list.addButton, "create button"),
                    "the create button", "👹 Monster");
  CreatorScreen& creator = shownCreator(program);
  typeInPageField(program, creator, kMonsterName);
  for (const TypedAnswer& answer : kMonsterNumbers) {
    turnToByKeys(program, creator, answer.question);
    typeInPageField(program, creator, answer.typed);
  }
  turnToByKeys(program, creator, kMonsterSize);
  tabToText(program, "Medium");
  key(program, Qt::Key_Space);
  auto& creatorNavigation = *creator.navigationController();
  chooseFromBarMenu(program, barItem(creatorNavigation, creator.vloPages->menu, "creator's menu"),
                    "the creator's menu", "Review");
  tabToText(program, "Save");
  key(program, Qt::Key_Return);
  if (navigation(program).presentedViewController() != nullptr)
    fail("the monster creator stayed open after Save");
}

// The welcome, left by its back button.
void leaveNewsByKeys(EveningProgram& program) {
  program.settle();
  auto& news = top<NewsVC>(program, "the news");
  expectShown(program, "Welcome!");
  View* back = navigation(program).navigationBar().viewForItem(*news.vloPages->back);
  if (back == nullptr) fail("the news shows no way back");
  tabTo(program, *back, "the way back from the news");
  key(program, Qt::Key_Return);
  (void)top<MainTableVC>(program, "the home screen");
}

// What the first evening's campaign is made of.
constexpr const char* kCampaignName = "The Lantern Road";
constexpr std::array<const char*, 3> kPlayers{"Mara", "Tobin", "Quill"};
// Friday at 7:30 PM: the play time's wheels are the hour (from 1), ":", the quarter hour and AM/PM.
constexpr const char* kPlayDay = "Friday";
constexpr int kHourDowns = 6;
constexpr int kQuarterDowns = 2;
constexpr int kPMDowns = 1;

void pressAlertButtonByKeys(EveningProgram& program, quorin_alert::QuorinAlert& alert,
                            quorin_alert::QuorinAlertButton button, const char* what) {
  tabTo(program, alert.view->buttons->button(button), what);
  key(program, Qt::Key_Space);
}

void nextPageByKeys(EveningProgram& program, CreatorScreen& creator) {
  auto* control = platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
  if (control == nullptr || control->rightButton == nullptr) fail("the creator shows no page control");
  tabToWhatATapReaches(program, *control->rightButton, "the page control's next cover");
  key(program, Qt::Key_Space);
}

void downs(EveningProgram& program, int times) {
  for (int down = 0; down < times; ++down)
    key(program, Qt::Key_Down);
}

// The play time's wheels turned by the arrows to 7:30 PM, and its checkmark pressed.
void setPlayTimeByKeys(EveningProgram& program) {
  auto& day = lastShown<VLPlayTimeEditAlert>(program, "the play time");
  auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(day);
  if (wheel == nullptr) fail("the play time has no wheel");
  tabTo(program, *wheel, "the play time's wheel");
  downs(program, kHourDowns);
  key(program, Qt::Key_Right);
  downs(program, kQuarterDowns);
  key(program, Qt::Key_Right);
  downs(program, kPMDowns);
  pressAlertButtonByKeys(program, day, quorin_alert::QuorinAlertButton::threeIconsRight,
                         "the play time's checkmark");
  expectShown(program, "7:30 PM");
}

void addPlayerByKeys(EveningProgram& program, const char* name) {
  choose(program, "Add");
  quorin_alert::QuorinAlert& player = alertShowing(program, "Create a new player by at least having a name");
  choose(program, "Name");
  quorin_alert::QuorinAlert& naming = alertShowing(program, "What is your player's name?");
  typeText(program, name);
  pressAlertButtonByKeys(program, naming, quorin_alert::QuorinAlertButton::doubleIconRight,
                         "the name's checkmark");
  pressAlertButtonByKeys(program, player, quorin_alert::QuorinAlertButton::doubleIconRight,
                         "the player's checkmark");
}

// Escape, a screen at a time, back to the home screen.
void homeByKeys(EveningProgram& program) {
  for (int screen = 0; screen < 8 && navigation(program).topViewController() != &program.home(); ++screen)
    key(program, Qt::Key_Escape);
  (void)top<MainTableVC>(program, "the home screen, after Escape");
}

void createCampaignByKeys(EveningProgram& program) {
  homeByKeys(program);
  chooseFromBarMenu(program, barItem(navigation(program), program.home().addButton, "create button"),
                    "the create button", "📚 Campaign");
  CreatorScreen& creator = shownCreator(program);
  typeInPageField(program, creator, kCampaignName);
  nextPageByKeys(program, creator); // the adventure: the one offered first stays chosen
  nextPageByKeys(program, creator);
  expectShown(program, "What days do you play this campaign on?");
  choose(program, kPlayDay);
  setPlayTimeByKeys(program);
  nextPageByKeys(program, creator);
  for (const char* player : kPlayers)
    addPlayerByKeys(program, player);
  nextPageByKeys(program, creator);
  expectShown(program, "Friday at 7:30 PM");
  choose(program, "Save");
  (void)top<MainTableVC>(program, "the home screen after saving");
  expectShown(program, kCampaignName);
}

void addSessionByKeys(EveningProgram& program) {
  homeByKeys(program);
  choose(program, kCampaignName);
  (void)top<CampaignMenuVC>(program, "the campaign hub");
  choose(program, "+ New Session");
  auto& alert = lastShown<NewSessionAlert>(program, "the new session");
  tabTo(program, *alert.nameLTF->textField, "the session's name");
  typeText(program, "Into the Mire");
  choose(program, "Start");
  expectShown(program, "Session 1");
}

// What two evenings done alike still store differently: the moment a thing was made, and what the
// program picks or rolls by chance for the user (a player's colour and icon, the party's initiative),
// drawn from the source the confetti draws from for as many frames as the user takes.
struct UnsharedColumn {
  const char* table;
  const char* column;
};
constexpr UnsharedColumn kUnsharedColumns[] = {{"Campaign", "createdDate"},
                                               {"CampaignCharacter", "colorIndex"},
                                               {"CampaignCharacter", "iconIndex"},
                                               {"CDInitiativeParticipant", "colorIndex"},
                                               {"CDInitiativeParticipant", "initiative"}};

// The places in a row of `table` of the columns the two evenings cannot share.
std::vector<std::size_t> unsharedPlaces(platform::store::SqliteDatabase& database, const std::string& table) {
  auto columns = database.query("PRAGMA table_info(" + platform::store::quotedIdentifier(table) + ")", {});
  if (!columns) throw EveningStepFailure("the store's table " + table + " cannot be read");
  std::vector<std::size_t> places;
  for (std::size_t place = 0; place < columns->size(); ++place) {
    const auto* name = std::get_if<std::string>(&(*columns)[place][1]);
    if (name != nullptr && std::ranges::any_of(kUnsharedColumns, [&](const UnsharedColumn& unshared) {
          return table == unshared.table && *name == unshared.column;
        }))
      places.push_back(place);
  }
  return places;
}

constexpr const char* kSessionName = "Into the Mire";
// The session screen's row of action buttons: the tracker's is the third.
constexpr std::size_t kTrackerAction = 2;
constexpr const char* kAddParty = "👥 Add Party";

View& trackerButton(EveningProgram& program) {
  auto& session = top<SessionMenuVC>(program, "the session screen");
  program.window().layoutIfNeeded();
  std::vector<platform::ui::Button*> buttons;
  collect(*session.actionStack, buttons);
  std::erase_if(buttons,
                [](const platform::ui::Button* button) { return !platform::ui::input::isOnScreen(*button); });
  std::ranges::sort(buttons, {}, [](const platform::ui::Button* button) {
    return button->convertRect(button->bounds(), nullptr).minX();
  });
  if (buttons.size() <= kTrackerAction) fail("the session screen shows no tracker button");
  return *buttons[kTrackerAction];
}

InitiativeContainerVC& tracker(EveningProgram& program) {
  auto& container = top<InitiativeContainerVC>(program, "the initiative tracker");
  if (!container.tableDelegate) fail("the tracker shows no list");
  return container;
}

// The finished button of the tracker's first row: the participant whose turn it is.
platform::ui::Button& finishedOfTheFirst(EveningProgram& program) {
  program.window().layoutIfNeeded();
  auto* cell = dynamic_cast<VLInitiativeCell*>(
      tracker(program).tableDelegate->tableView()->cellForRow({.section = 0, .row = 0}));
  if (cell == nullptr || cell->finished == nullptr) fail("the tracker shows no first row");
  return *cell->finished;
}

std::shared_ptr<platform::ui::BarButtonItem> trackerMenu(EveningProgram& program) {
  const auto items = tracker(program).navigationItem().rightBarButtonItems();
  return items.empty() ? nullptr : items.front();
}

// Each of the party takes a turn, the first row's finished button pressed for each.
void roundByMouse(EveningProgram& program) {
  backHome(program);
  tapText(program, kCampaignName);
  tapText(program, kSessionName);
  tapView(program, trackerButton(program));
  tapBarItem(program, trackerMenu(program), "tracker menu");
  tapText(program, kAddParty);
  for (std::size_t turn = 0; turn < kPlayers.size(); ++turn)
    tapView(program, finishedOfTheFirst(program));
}

void roundByKeys(EveningProgram& program) {
  homeByKeys(program);
  choose(program, kCampaignName);
  choose(program, kSessionName);
  tabTo(program, trackerButton(program), "the tracker's button");
  key(program, Qt::Key_Space);
  chooseFromBarMenu(program, barItem(navigation(program), trackerMenu(program), "tracker menu"),
                    "the tracker menu", kAddParty);
  // The list, its first row picked by Down, and that row's finished button by Tab.
  for (std::size_t turn = 0; turn < kPlayers.size(); ++turn) {
    tabTo(program, *tracker(program).tableDelegate->tableView(), "the tracker's list");
    key(program, Qt::Key_Down);
    tabTo(program, finishedOfTheFirst(program), "the finished button of the one whose turn it is");
    key(program, Qt::Key_Space);
  }
}

// The party is in the session's tracker, and each has had a turn.
std::vector<std::string> checkRound() {
  for (Campaign* campaign : CoreDataManager::fetchCampaigns()) {
    if (campaign->userDefinedName() != kCampaignName) continue;
    for (Session* session : CoreDataManager::getSessions(*campaign)) {
      if (session->num() != 1) continue;
      std::vector<std::string> names;
      for (const CDInitiativeParticipant* row : session->initiativeParticipants())
        names.push_back(row->name().value_or(""));
      std::ranges::sort(names);
      std::vector<std::string> party(kPlayers.begin(), kPlayers.end());
      std::ranges::sort(party);
      if (names != party) return {"the tracker does not hold the party alone"};
      const auto done =
          std::ranges::count_if(session->initiativeParticipants(),
                                [](const CDInitiativeParticipant* row) { return !row->state(); });
      if (done != std::ssize(party)) return {std::to_string(done) + " of the party have had their turn"};
      return {};
    }
  }
  return {"there is no session 1 for the tracker"};
}

// The DM screen searched by Ctrl+F for the roll table, its tile opened and rolled.
void rollTileByKeys(EveningProgram& program) {
  homeByKeys(program);
  chooseFromBarMenu(program, barItem(navigation(program), program.home().menuButton, "main menu"),
                    "the main menu", "🗺 Screen");
  (void)top<DMScreenMainCollectionVC>(program, "the DM screen");
  key(program, Qt::Key_F, Qt::ControlModifier);
  // Typed in lower case, so that the search field does not show the tile's own text.
  typeText(program, "something happens!");
  choose(program, "Something Happens!");
  auto& table = lastShown<NDMScreenInfoTableAlert>(program, "the roll table");
  tabTo(program, *table.view->rollButton, "the roll table's roll button");
  key(program, Qt::Key_Space);
  expectShown(program, "Roll!");
  key(program, Qt::Key_Escape);
}

} // namespace

const std::vector<EveningStep>& keyboardEveningSteps() {
  static const std::vector<EveningStep> steps{
      {kNews, leaveNewsByKeys, firstEveningStep(kNews).check},
      {kMonster, makeMonsterByKeys, homebrewStep(kMonster).check},
      {kCampaign, createCampaignByKeys, firstEveningStep(kCampaign).check},
      {kSession, addSessionByKeys, firstEveningStep(kSession).check},
      {kRound, roundByKeys, checkRound},
      {kTiles, rollTileByKeys, firstEveningStep(kTiles).check},
  };
  return steps;
}

const std::vector<EveningStep>& mouseEveningTwinSteps() {
  static const std::vector<EveningStep> steps{
      firstEveningStep(kNews),
      homebrewStep(kMonster),
      fromHome(firstEveningStep(kCampaign)),
      firstEveningStep(kSession),
      {kRound, roundByMouse, checkRound},
      firstEveningStep(kTiles),
  };
  return steps;
}

std::string storeRows() {
  const std::string path = CoreDataStack::storePath().string();
  std::istringstream dump(platform::store::testing::dumpStore(path));
  auto database = platform::store::SqliteDatabase::openReadOnly(path);
  if (!database) throw EveningStepFailure("the store cannot be read: " + database.error().message);
  std::string rows;
  std::vector<std::size_t> masked;
  for (std::string line; std::getline(dump, line);) {
    if (line.starts_with("[")) {
      masked = unsharedPlaces(**database, line.substr(1, line.size() - 2));
      rows += line + "\n";
      continue;
    }
    std::vector<std::string> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, '|');)
      fields.push_back(field);
    for (const std::size_t column : masked)
      if (column < fields.size()) fields[column] = "*";
    for (const std::string& field : fields)
      rows += field + "|";
    rows += "\n";
  }
  return rows;
}

} // namespace velmora::evening
