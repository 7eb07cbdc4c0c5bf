#include "app/week/homebrew_week.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/evening/evening_driving.h"
#include "app/shell/main_table_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

#include <string>
#include <vector>

namespace velmora::week {

namespace {

using evening::EveningProgram;
using evening::EveningStep;
using evening::fail;
using platform::ui::View;

// What the game master names their world's content, and what the checks look for.
constexpr const char* kLanguage = "Tidewhisper";
constexpr const char* kDeity = "Maren of the Deep";
constexpr const char* kItem = "Drowned Lantern";

// ---- Driving the creators ----

// The navigation a creator is presented in, over the home screen's.
platform::ui::NavigationController& creatorNavigation(EveningProgram& program) {
  auto* presented = dynamic_cast<platform::ui::NavigationController*>(
      evening::navigation(program).presentedViewController());
  if (presented == nullptr)
    fail("no creator is open; the screen shows " + evening::textsOnScreen(program.window()));
  return *presented;
}

template <class T>
T& openedCreator(EveningProgram& program, const char* what) {
  auto* creator = dynamic_cast<T*>(creatorNavigation(program).topViewController());
  if (creator == nullptr)
    fail(std::string(what) + " is not open; the screen shows " + evening::textsOnScreen(program.window()));
  return *creator;
}

// The row showing `title` in a list under `root`, scrolled into view as the wheel would, and tapped.
void tapListedRow(EveningProgram& program, View& root, std::string_view title) {
  std::vector<platform::ui::TableView*> tables;
  evening::collect(root, tables);
  for (platform::ui::TableView* table : tables)
    for (std::int64_t section = 0; section < table->numberOfSections(); ++section)
      for (std::int64_t row = 0; row < table->numberOfRowsInSection(section); ++row) {
        table->scrollToRow({.section = section, .row = row}, platform::ui::TableView::ScrollPosition::middle,
                           false);
        program.window().layoutIfNeeded();
        if (View* cell = table->cellForRow({.section = section, .row = row});
            cell != nullptr && platform::ui::input::findVisibleViewWithText(*cell, title) != nullptr)
          return evening::tapView(program, *cell);
      }
  fail("no list row shows \"" + std::string(title) + "\"; the screen shows " +
       evening::textsOnScreen(program.window()));
}

// The compendium's create menu, from the home screen's main menu, and its row `title`.
void openCreatorFromCompendium(EveningProgram& program, const char* title) {
  evening::backHome(program);
  evening::tapBarItem(program, program.home().menuButton, "main menu");
  evening::tapText(program, "📚 Compendium");
  auto& list = evening::top<CustomCreatorTableVC>(program, "the compendium");
  evening::tapBarItem(program, list.addButton, "create button");
  tapListedRow(program, evening::alertShowing(program, "What do you want to create?"), title);
  program.settle();
}

// The text field of the page on view.
platform::ui::TextField& fieldOnView(EveningProgram& program, View& root) {
  program.window().layoutIfNeeded();
  std::vector<vlo::VLOTextfieldPane*> panes;
  evening::collect(root, panes);
  for (vlo::VLOTextfieldPane* pane : panes)
    if (pane->textfield != nullptr && platform::ui::input::isOnScreen(*pane->textfield)) return *pane->textfield;
  fail("the page on view has no text field; it shows " + evening::textsOnScreen(program.window()));
}

void typeInField(EveningProgram& program, View& root, const std::string& text) {
  evening::tapView(program, fieldOnView(program, root));
  evening::typeText(program, text);
}

// The paged form's "Jump to..." list, from its menu button, and the page `title` in it.
void jumpTo(EveningProgram& program, vlo::VLOPages& pages, const char* title) {
  View* menu = pages.menu ? creatorNavigation(program).navigationBar().viewForItem(*pages.menu) : nullptr;
  if (menu == nullptr) fail("the creator's bar shows no menu");
  evening::tapView(program, *menu);
  tapListedRow(program, evening::alertShowing(program, "Jump to..."), title);
}

// The paged creator's name typed on its first page, then saved from its review page.
template <class Creator>
void nameAndSave(EveningProgram& program, const char* title, const char* what, const std::string& name) {
  openCreatorFromCompendium(program, title);
  auto& creator = openedCreator<Creator>(program, what);
  typeInField(program, *creator.view(), name);
  jumpTo(program, *creator.vloPages, "Review");
  evening::tapText(program, "Save");
  program.settle();
  if (evening::navigation(program).presentedViewController() != nullptr)
    fail(std::string(what) + " stayed open after Save; it shows " + evening::textsOnScreen(program.window()));
}

// ---- What the checks read ----

template <class Entity>
std::vector<Entity*> stored() {
  auto objects = CoreDataStack::persistentContainer().viewContext().fetch<Entity>(
      platform::store::FetchRequest{std::string(Entity::entityName())});
  return objects ? *objects : std::vector<Entity*>{};
}

template <class Entity>
Entity* storedNamed(const std::string& name) {
  for (Entity* entity : stored<Entity>())
    if (entity->name() == name) return entity;
  return nullptr;
}

template <class Entity>
std::vector<std::string> expectStored(const char* what, const char* name) {
  if (storedNamed<Entity>(name) == nullptr) return {std::string("no ") + what + " is called \"" + name + "\""};
  return {};
}

// ---- The steps ----

void makeLanguage(EveningProgram& program) {
  nameAndSave<CustomLanguageCreationVC>(program, "🗣 Language", "the language creator", kLanguage);
}

} // namespace

const std::vector<EveningStep>& homebrewWeekMakingSteps() {
  static const std::vector<EveningStep> steps{
      evening::firstEveningSteps().front(),
      {"a language, with the language creator", makeLanguage,
       [] { return expectStored<CustomPLanguage>("language", kLanguage); }},
  };
  return steps;
}

void runHomebrewWeek(EveningProgram& program, const evening::StepDone& afterEach) {
  evening::runSteps(program, homebrewWeekMakingSteps(), afterEach);
}

std::vector<std::string> checkHomebrewWeek(std::size_t stepsDone) {
  return evening::checkSteps(homebrewWeekMakingSteps(), stepsDone);
}

} // namespace velmora::week
