/*
 * Plays two steps of the mouse evening by key presses alone, so that the stores left by both ways
 * can be compared. A keyboard step takes its name and its check from the mouse step and brings
 * only its own way of acting. The helpers move the focus to a control, press it with Return or
 * Space, and fail the step when the expected control is not there. The twin list holds the same
 * mouse steps in the same order as the keyboard list.
 */
#include "app/evening/keyboard_evening.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/evening/evening_driving.h"
#include "app/evening/keyboard_driving.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/news_vc.h"
#include "app/store/core_data_stack.h"
#include "app/ui/creator/creator_screen.h"
#include "app/week/homebrew_week.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "platform/store/testing/store_walk.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"

#include <algorithm>
#include <string_view>

namespace velmora::evening {

namespace {

using platform::ui::View;

// A step of the mouse evening, by its name.
const EveningStep& mouseStep(const std::vector<EveningStep>& steps, std::string_view name) {
  // Names are compared by their whole text, so a step renamed in the mouse evening needs the same
  // change in the constants below.
  const auto found =
      std::ranges::find_if(steps, [name](const EveningStep& step) { return name == step.name; });
  if (found == steps.end())
    throw EveningStepFailure("the mouse evening has no step \"" + std::string(name) + "\"");
  // The result refers to an element of `steps` and is valid only as long as that vector is.
  return *found;
}

const EveningStep& firstEveningStep(std::string_view name) {
  return mouseStep(firstEveningSteps(), name);
}

const EveningStep& homebrewStep(std::string_view name) {
  return mouseStep(week::homebrewWeekMakingSteps(), name);
}

constexpr const char* kNews = "the news opens and closes";
constexpr const char* kCampaign = "a campaign with three players and a play day";
constexpr const char* kMonster = "a monster with hit points, armor class, size and challenge rating";

// What the homebrew week's monster is made of (its creator's questions and the answers).
constexpr const char* kMonsterName = "Brine Hag";
// The question is searched for on the pages, and the typed text goes into the field of the page
// that shows it.
struct TypedAnswer {
  const char* question;
  const char* typed;
};
constexpr TypedAnswer kMonsterNumbers[] = {{"What is this monster's hitpoints?", "45"},
                                           {"What is this monster's armor class?", "13"},
                                           {"What is this monster's challenge rating?", "3"}};
// The size is picked with Space and not typed, so it stays out of the table above.
constexpr const char* kMonsterSize = "What is the size or size(s) of your new monster?";

// A bar button item's view on the screen on top.
View& barItem(platform::ui::NavigationController& shownIn,
              const std::shared_ptr<platform::ui::BarButtonItem>& item, const char* what) {
  // An item that was never made and one that is not on the bar both give a null view, and so the
  // same failure. The reference below relies on that failure leaving the function.
  View* view = item ? shownIn.navigationBar().viewForItem(*item) : nullptr;
  if (view == nullptr) fail(std::string("the bar shows no ") + what);
  return *view;
}

// The bar button pressed by Return, and the row `row` of the menu it opens chosen.
void chooseFromBarMenu(EveningProgram& program, View& button, const char* what, const char* row) {
  // The focus has to be on the button first, because Return is sent to the program and not to a
  // view.
  tabTo(program, button, what);
  key(program, Qt::Key_Return);
  choose(program, row);
}

// The creator presented over the home screen's navigation.
CreatorScreen& presentedCreator(EveningProgram& program) {
  // The creator sits in a navigation controller of its own. A dynamic_cast of null gives null, so
  // nothing presented, something else presented and another screen on top all end in the one
  // failure below.
  auto* presented =
      dynamic_cast<platform::ui::NavigationController*>(navigation(program).presentedViewController());
  auto* creator = presented ? dynamic_cast<CreatorScreen*>(presented->topViewController()) : nullptr;
  if (creator == nullptr) fail("no creator is open; the screen shows " + textsOnScreen(program.window()));
  return *creator;
}

// The page is looked up anew on each call, since each turn changes the current page, and the
// layout is brought up to date before the page is searched.
View& pageOnView(EveningProgram& program, CreatorScreen& creator) {
  program.window().layoutIfNeeded();
  vlo::VLOPage* page = creator.vloPages->getPageAt(creator.vloPages->currentPage());
  if (page == nullptr) fail("the creator shows no page");
  return *page;
}

// Only visible text on the current page counts, so a question that stands on another page gives
// false.
bool asks(EveningProgram& program, CreatorScreen& creator, std::string_view question) {
  return platform::ui::input::findVisibleViewWithText(pageOnView(program, creator), question) != nullptr;
}

// The pages turned by the page control's covers, pressed by Space, until one asks `question`: onwards
// to the last page, then back to the first.
void turnToByKeys(EveningProgram& program, CreatorScreen& creator, std::string_view question) {
  auto* control = platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
  if (control == nullptr || control->rightButton == nullptr || control->leftButton == nullptr)
    fail("the creator shows no page control");
  // Each direction gets one turn more than there are pages: with 5 pages, up to 6 looks onwards
  // and 6 back. The search can therefore start on any page, and the answers need not follow the
  // order of the pages.
  for (platform::ui::Button* cover : {control->rightButton, control->leftButton})
    for (std::int64_t turn = 0; turn <= creator.VLOPagesNumberOfPages(); ++turn) {
      // Looking comes before pressing, so no key is sent when the page on view already asks the
      // question.
      if (asks(program, creator, question)) return;
      tabTo(program, *cover, "a cover of the page control");
      key(program, Qt::Key_Space);
    }
  fail("no page asks \"" + std::string(question) + "\"");
}

// Tab to the text field of the page on view, and type `text` there.
void typeInPageField(EveningProgram& program, CreatorScreen& creator, std::string_view text) {
  // Only a field on screen is accepted, so text cannot go into one that the page holds but does
  // not show.
  auto* field = platform::ui::findSubview<platform::ui::TextField>(
      pageOnView(program, creator),
      [](const platform::ui::TextField& shown) { return platform::ui::input::isOnScreen(shown); });
  if (field == nullptr) fail("the page on view has no field; it shows " + textsOnScreen(program.window()));
  tabTo(program, *field, "the page's field");
  typeText(program, text);
}

// Starts from the home screen, which the news step leaves on top, and goes through the
// compendium's create menu into the creator, then by Review to Save.
void makeMonsterByKeys(EveningProgram& program) {
  tabTo(program, barItem(navigation(program), program.home().menuButton, "main menu"), "the main menu");
  key(program, Qt::Key_Return);
  choose(program, "📚 Compendium");
  auto& list = top<CustomCreatorTableVC>(program, "the compendium");
  chooseFromBarMenu(program, barItem(navigation(program), list.addButton, "create button"),
                    "the create button", "👹 Monster");
  CreatorScreen& creator = presentedCreator(program);
  // No page is turned before the name, so the creator has to open on the page with the name field.
  typeInPageField(program, creator, kMonsterName);
  for (const TypedAnswer& answer : kMonsterNumbers) {
    turnToByKeys(program, creator, answer.question);
    typeInPageField(program, creator, answer.typed);
  }
  turnToByKeys(program, creator, kMonsterSize);
  tabToText(program, "Medium");
  key(program, Qt::Key_Space);
  // The creator's menu button is on the bar of the creator's own navigation, not on the home
  // screen's.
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
  // The lookup after this key is made for its check alone: it expects the home screen, where the
  // monster step begins.
  key(program, Qt::Key_Return);
  (void)top<MainTableVC>(program, "the home screen");
}

} // namespace

// Built at the first call and then kept, so the returned reference stays valid. A step name that
// the mouse evening lacks throws from here.
const std::vector<EveningStep>& keyboardEveningSteps() {
  static const std::vector<EveningStep> steps{
      {kNews, leaveNewsByKeys, firstEveningStep(kNews).check},
      {kMonster, makeMonsterByKeys, homebrewStep(kMonster).check},
  };
  return steps;
}

// A step added to one of the two lists belongs in the other too, or the stores would differ for
// that reason alone.
const std::vector<EveningStep>& mouseEveningTwinSteps() {
  static const std::vector<EveningStep> steps{
      firstEveningStep(kNews),
      homebrewStep(kMonster),
  };
  return steps;
}

// No folder is passed in: the path comes from CoreDataStack, so the rows are those of the store it
// points to at the time of the call.
std::string storeRows() {
  return platform::store::testing::dumpStore(CoreDataStack::storePath().string());
}

} // namespace velmora::evening
