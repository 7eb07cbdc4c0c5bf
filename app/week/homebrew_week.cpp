#include "app/week/homebrew_week.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/character_editor/vlo_campaign_character_vc.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/armor/custom_armor_creation_vc.h"
#include "app/creators/background/custom_background_creation_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/deity/custom_deity_creation_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/magic_item/custom_magic_item_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/creators/subclass/new_custom_subclass_creation_vc.h"
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"
#include "app/creators/table/custom_table_creation_vc.h"
#include "app/creators/tiles/custom_compendium_group_vc.h"
#include "app/creators/tiles/custom_glossary_dropdown_vc.h"
#include "app/creators/tiles/custom_information_table_vc.h"
#include "app/creators/tiles/custom_pdf_location_vc.h"
#include "app/creators/tiles/custom_roll_table_vc.h"
#include "app/creators/tiles/custom_scrollable_image_vc.h"
#include "app/creators/tiles/custom_simple_text_vc.h"
#include "app/creators/weapon/custom_weapon_creation_vc.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/evening/evening_driving.h"
#include "app/library/library_vc.h"
#include "app/library/library_viewer_vc.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/shell/main_table_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/dm_tiles/stored_roll_table.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/stored_effects/stored_table_rows.h"
#include "app/web/character_web_vc.h"
#include "app/web/mm_token_view.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/ui/vl_bottom_buttons_view.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/decimal_text.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/outside_work.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

#include <QColor>
#include <QImage>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
constexpr const char* kSpell = "Brine Lance";
constexpr const char* kInvocation = "Voice of the Tide";
constexpr const char* kWeapon = "Coral Trident";
constexpr const char* kMagicItem = "Trident of the Drowned King";
constexpr const char* kArmor = "Sharkskin Coat";
constexpr const char* kFeature = "Salt Blessing";
constexpr const char* kFeat = "Tidecaller";
constexpr const char* kRace = "Merrow";
constexpr const char* kBackground = "Wreck Diver";
constexpr const char* kClass = "Tidewarden";
constexpr const char* kGroup = "Tidal Gifts";
constexpr const char* kMonster = "Brine Hag";
constexpr const char* kHalfMadeDeity = "Old Man Kelp";
constexpr const char* kHandout = "Sunken Isles";
constexpr const char* kPdfTile = "Isle Map";
constexpr const char* kImageTile = "Coast Map";
constexpr const char* kFirstHero = "Ilsa Saltborn";
constexpr const char* kSecondHero = "Corwin Reed";
constexpr const char* kSubrace = "Reef Merrow";
constexpr const char* kSubclass = "Warden of the Deep";
constexpr const char* kTextTile = "Harbour Rules";
constexpr const char* kGlossaryTile = "Sea Terms";
constexpr const char* kGroupTile = "Sea Folk";
// How the two player characters stand to each other on the campaign's web.
constexpr const char* kHeroesRelationship = "Friend";
// How far the first hero's token is dragged aside, in canvas points, once both are on the web.
constexpr double kTokenDraggedBy = 300;
constexpr const char* kInformationTile = "Harbour Dues";
constexpr const char* kRollTile = "What the Nets Bring Up";
// The information table's one row: what is paid for, and its price, half the width each.
constexpr const char* kDuesFor = "Mooring";
constexpr const char* kDuesPrice = "2 sp a night";
// The roll table's d20: a find on a 1, nothing much on the rest.
constexpr const char* kNetsOnOne = "A drowned sailor's boot";
constexpr const char* kNetsOtherwise = "Fish, and nothing else";

// The questions of the pages a step fills besides the name, and what it types or ticks there.
constexpr const char* kSpellDoes = "What does your spell do?";
constexpr const char* kSpellText = "A lance of seawater strikes one creature within 60 feet.";
constexpr const char* kSpellClasses = "Is your spell specific to certain classes?";
// What each spell made later, for a second share, does.
constexpr const char* kNewSpellText = "The tide rises to the caster's knees and holds one foe fast.";
constexpr const char* kInvocationDoes = "What does this invocation do?";
constexpr const char* kInvocationText = "You can breathe water and speak with creatures of the sea.";
constexpr const char* kFeatureDoes = "What does this feature do?";
constexpr const char* kFeatureText = "Salt on your skin turns the first blow of each day.";
constexpr const char* kFeatureEffects = "What special effects does this feature have?";
constexpr const char* kFeatureSkills = "How does this feature influence a character's skills?";
constexpr const char* kFeatureSpeed = "Does this feature influence the movement speed of your character?";
constexpr const char* kFeatureTables = "Does your feature have any associated tables?";
constexpr const char* kEffectKinds = "What kind of special effect would you like to add?";
constexpr const char* kEffectDegree = "What multiplier of your proficiency bonus will this special effect "
                                      "add to dice checks? (0.5X, 1.0X, 2.0X)";
constexpr const char* kEffectSkills = "What skills are influenced by this special effect?";
constexpr const char* kEffectBaseSpeed = "What is the base speed (ft) of this special effect?";
// The feature's table: the tide's state, and what the blessing does then.
constexpr const char* kFeatureTable = "Salt and Tide";
constexpr const char* kTideWhen = "High tide";
constexpr const char* kTideWhat = "Resistance to cold";
constexpr const char* kFeatDoes = "What does this feat do?";
constexpr const char* kFeatText = "You can call the tide once per long rest.";
constexpr const char* kRaceSize = "What is the size(s) of your new race?";
constexpr const char* kMonsterSize = "What is the size or size(s) of your new monster?";
constexpr const char* kMedium = "Medium";
constexpr const char* kClassSubclasses = "What subclasses can this class specialize into?";
constexpr const char* kRaceSubraces = "Does this race have any subraces?";
constexpr const char* kDeityGodOf = "What does this deity have influence over?";
constexpr const char* kMagicItemBase = "What common item are you magically enhancing?";
constexpr const char* kMagicItemType = "What type of magic item is this?";
constexpr const char* kMagicItemRarity = "How rare is your magic item?";
constexpr const char* kMagicItemRarityRow = "Very Rare";
constexpr const char* kTileSays = "What do you want this tile to say?";
constexpr const char* kTileText = "No ship leaves the harbour after the evening bell.";
// The image page asks what the review page asks.
constexpr const char* kImagePage = "How does everything look?";
constexpr const char* kPdfTileFile = "What PDF would you like to create a tile for?";
constexpr const char* kPdfTileLocation = "Where would you like this tile to jump to?";
constexpr const char* kGlossaryEntries = "What entries would you like to be in your dropdown?";
constexpr const char* kTableRows = "Add rows and columns to your table here";
constexpr const char* kRollOptions = "Add roll options to your table here";
constexpr const char* kRollResult = "What would you like the result of this roll range to be?";
constexpr const char* kGroupTileItems = "What compendium items would you like to be a part of this group?";
constexpr const char* kGroupType =
    "What kind of group are you trying to create? Or are you looking for a standard "
    "feature group (fighting styles, terrain)?";
constexpr const char* kGroupItems = "What subset of items does this group let you choose from?";
constexpr const char* kMonsterRating = "What is this monster's challenge rating?";
constexpr const char* kMonsterAC = "What is this monster's armor class?";
constexpr const char* kMonsterHP = "What is this monster's hitpoints?";
constexpr const char* kRaceMoves = "What is this race's movement stats?";
constexpr const char* kWeaponWeight = "How much does your weapon weigh? (lbs)";
// What the weapon weighs, and so the magic item made on it.
constexpr const char* kWeaponWeighs = "4";
constexpr const char* kArmorBase =
    "What is the base armor class of this armor? (ex. the base armor class of plate is 18)";

// ---- Driving the creators ----

// The navigation a creator is presented in, over the home screen's (the last one, where a creator
// opened from inside another is presented over it).
platform::ui::NavigationController& creatorNavigation(EveningProgram& program) {
  auto* presented = dynamic_cast<platform::ui::NavigationController*>(
      evening::navigation(program).presentedViewController());
  if (presented == nullptr)
    fail("no creator is open; the screen shows " + evening::textsOnScreen(program.window()));
  while (auto* over = dynamic_cast<platform::ui::NavigationController*>(presented->presentedViewController()))
    presented = over;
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
// The rows are read a screenful at a time, as an eye runs down a list: a long list costs the search
// a layout per screen, not per row, and each screen scrolled on to is a drag of its own.
void tapListedRow(EveningProgram& program, View& root, std::string_view title) {
  using platform::ui::IndexPath;
  using ScrollPosition = platform::ui::TableView::ScrollPosition;
  std::vector<platform::ui::TableView*> tables;
  evening::collect(root, tables);
  for (platform::ui::TableView* table : tables)
    for (std::int64_t section = 0; section < table->numberOfSections(); ++section)
      for (std::int64_t row = 0; row < table->numberOfRowsInSection(section);) {
        table->scrollToRow({.section = section, .row = row}, ScrollPosition::top, false);
        if (row == 0) {
          program.window().layoutIfNeeded();
        } else {
          program.settle();
        }
        // The screen's last row may be cut off: it is read again at the top of the next screen.
        std::int64_t next = row + 1;
        for (const IndexPath& shown : table->indexPathsForVisibleRows()) {
          if (shown.section != section || shown.row < row) continue;
          next = std::max(next, shown.row);
          View* cell = table->cellForRow(shown);
          if (cell == nullptr || platform::ui::input::findVisibleViewWithText(*cell, title) == nullptr)
            continue;
          table->scrollToRow(shown, ScrollPosition::middle, false);
          program.window().layoutIfNeeded();
          if (View* tapped = table->cellForRow(shown)) return evening::tapView(program, *tapped);
        }
        row = next;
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

// The DM screen's create menu, from the home screen's main menu, and its row `title`.
void openCreatorFromDMScreen(EveningProgram& program, const char* title) {
  evening::backHome(program);
  evening::tapBarItem(program, program.home().menuButton, "main menu");
  evening::tapText(program, "🗺 Screen");
  auto& screen = evening::top<DMScreenMainCollectionVC>(program, "the DM screen");
  const auto items = screen.navigationItem().rightBarButtonItems();
  evening::tapBarItem(program, items.empty() ? nullptr : items.front(), "create button");
  tapListedRow(program, evening::alertShowing(program, "What do you want to create?"), title);
  program.settle();
}

using CreatorOpening = void (*)(EveningProgram&, const char* menuRow);

// The text field of the page on view.
platform::ui::TextField& fieldOnView(EveningProgram& program, View& root) {
  program.window().layoutIfNeeded();
  std::vector<vlo::VLOTextfieldPane*> panes;
  evening::collect(root, panes);
  for (vlo::VLOTextfieldPane* pane : panes)
    if (pane->textfield != nullptr && platform::ui::input::isOnScreen(*pane->textfield))
      return *pane->textfield;
  fail("the page on view has no text field; it shows " + evening::textsOnScreen(program.window()));
}

// Any text field on view under `root` (a number field's among them).
platform::ui::TextField& anyFieldOn(EveningProgram& program, View& root) {
  program.window().layoutIfNeeded();
  std::vector<platform::ui::TextField*> fields;
  evening::collect(root, fields);
  for (platform::ui::TextField* field : fields)
    if (platform::ui::input::isOnScreen(*field)) return *field;
  fail("the page on view has no field; it shows " + evening::textsOnScreen(program.window()));
}

void typeInField(EveningProgram& program, View& root, const std::string& text) {
  evening::tapView(program, fieldOnView(program, root));
  evening::typeText(program, text);
}

// The page on view of a paged creator.
View& pageOnView(EveningProgram& program, CreatorScreen& creator) {
  program.window().layoutIfNeeded();
  vlo::VLOPage* page = creator.vloPages->getPageAt(creator.vloPages->currentPage());
  if (page == nullptr) fail("the creator shows no page");
  return *page;
}

// The pages turned with the page control's covers, as a tap beside the thumb turns them, until
// the page asking `question` is on view.
void turnTo(EveningProgram& program, CreatorScreen& creator, std::string_view question) {
  // Onwards to the last page, then back to the first.
  for (const bool onwards : {true, false})
    for (std::int64_t turns = 0; turns <= creator.VLOPagesNumberOfPages(); ++turns) {
      if (platform::ui::input::findVisibleViewWithText(pageOnView(program, creator), question) != nullptr)
        return;
      auto* control = platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
      platform::ui::Button* cover =
          control == nullptr ? nullptr : (onwards ? control->rightButton : control->leftButton);
      if (cover == nullptr) fail("the creator shows no page control");
      evening::tapView(program, *cover);
    }
  fail("no page asks \"" + std::string(question) + "\"");
}

// The text box of the page on view, tapped and typed into.
void typeInBox(EveningProgram& program, View& root, const std::string& text) {
  program.window().layoutIfNeeded();
  std::vector<vlo::VLOTextboxPane*> panes;
  evening::collect(root, panes);
  for (vlo::VLOTextboxPane* pane : panes)
    if (pane->textbox != nullptr && platform::ui::input::isOnScreen(*pane->textbox)) {
      evening::tapView(program, *pane->textbox);
      return evening::typeText(program, text);
    }
  fail("the page on view has no text box; it shows " + evening::textsOnScreen(program.window()));
}

// The paged form's "Jump to..." list, from its menu button, and the page `title` in it.
void jumpTo(EveningProgram& program, vlo::VLOPages& pages, const char* title) {
  View* menu = pages.menu ? creatorNavigation(program).navigationBar().viewForItem(*pages.menu) : nullptr;
  if (menu == nullptr) fail("the creator's bar shows no menu");
  evening::tapView(program, *menu);
  tapListedRow(program, evening::alertShowing(program, "Jump to..."), title);
}

// What the alerts on screen say: the reason a save was refused.
std::string alertsOnScreen(EveningProgram& program) {
  std::vector<quorin_alert::QuorinAlert*> alerts;
  evening::collect(program.window(), alerts);
  std::string said;
  for (quorin_alert::QuorinAlert* alert : alerts)
    if (platform::ui::input::isOnScreen(*alert)) said += evening::textsOnScreen(*alert) + "; ";
  return said;
}

void saveFromReview(EveningProgram& program, CreatorScreen& creator, const char* what,
                    const char* saveTitle = "Save") {
  jumpTo(program, *creator.vloPages, "Review");
  View* save = platform::ui::input::findVisibleViewWithText(*creator.view(), saveTitle);
  if (save == nullptr) fail(std::string(what) + " shows no " + saveTitle + " button on its review page");
  evening::tapView(program, *save);
  program.settle();
  if (evening::navigation(program).presentedViewController() != nullptr &&
      creatorNavigation(program).topViewController() == &creator)
    fail(std::string(what) + " stayed open after Save; the alerts say " + alertsOnScreen(program));
}

// The paged creator's name typed on its first page, then saved from its review page.
using CreatorFill = std::function<void(EveningProgram&, CreatorScreen&)>;

template <class Creator>
void nameAndSave(EveningProgram& program, CreatorOpening open, const char* title, const char* what,
                 const std::string& name, const CreatorFill& fill) {
  open(program, title);
  auto& creator = openedCreator<Creator>(program, what);
  typeInField(program, pageOnView(program, creator), name);
  if (fill) fill(program, creator);
  saveFromReview(program, creator, what);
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
  if (storedNamed<Entity>(name) == nullptr)
    return {std::string("no ") + what + " is called \"" + name + "\""};
  return {};
}

// A tile is stored and the main DM screen shows it.
template <class Entity>
std::vector<std::string> expectTile(const char* what, const char* name) {
  std::vector<std::string> missing = expectStored<Entity>(what, name);
  const bool shown =
      std::ranges::any_of(getMainScreenUniversalOptions(),
                          [name](const UVLDMScreenOption& option) { return option.name() == name; });
  if (!shown) missing.push_back(std::string("the main DM screen has no tile \"") + name + "\"");
  return missing;
}

// ---- The steps ----

// A creation named on its first page and saved: the create menu's row, the creator, the name.
// A tap on the darkened background beside the alert's card, which closes it with what it holds.
void tapBeside(EveningProgram& program, quorin_alert::QuorinAlert& alert) {
  if (alert.backgroundView == nullptr) fail("the alert has no background to tap beside it");
  const platform::graphics::Point corner{8, 8};
  platform::ui::input::press(*alert.backgroundView, corner);
  platform::ui::input::release(*alert.backgroundView, corner);
  program.settle();
}

// The page asking `question` turned to and `text` typed into its box.
CreatorFill describe(const char* question, const char* text) {
  return [question, text](EveningProgram& program, CreatorScreen& creator) {
    turnTo(program, creator, question);
    typeInBox(program, pageOnView(program, creator), text);
  };
}

// The page asking `question` turned to and its button or list row `row` tapped.
CreatorFill tick(const char* question, const char* row) {
  return [question, row](EveningProgram& program, CreatorScreen& creator) {
    turnTo(program, creator, question);
    View& page = pageOnView(program, creator);
    if (View* button = platform::ui::input::findVisibleViewWithText(page, row))
      return evening::tapView(program, *button);
    tapListedRow(program, page, row);
  };
}

// The page asking `question` turned to and `number` typed into its field.
CreatorFill enterNumber(const char* question, const char* number) {
  return [question, number](EveningProgram& program, CreatorScreen& creator) {
    turnTo(program, creator, question);
    evening::tapView(program, anyFieldOn(program, pageOnView(program, creator)));
    evening::typeText(program, number);
  };
}

// The list row `row` of the page asking `question` tapped, and `number` typed into the alert it opens.
CreatorFill enterInRow(const char* question, const char* row, const char* number) {
  return [question, row, number](EveningProgram& program, CreatorScreen& creator) {
    tick(question, row)(program, creator);
    auto& alert = evening::lastShown<quorin_alert::QuorinAlert>(program, "the number's alert");
    evening::typeText(program, number);
    tapBeside(program, alert);
  };
}

// The page asking `question` turned to, and its wheel turned by taps on the row next to its band
// until `row` rests there.
CreatorFill turnWheel(const char* question, const char* row) {
  return [question, row](EveningProgram& program, CreatorScreen& creator) {
    turnTo(program, creator, question);
    auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(pageOnView(program, creator));
    if (wheel == nullptr) fail(std::string("the page asking \"") + question + "\" has no wheel");
    const auto inBand = [wheel] {
      const auto* label =
          dynamic_cast<const platform::ui::Label*>(wheel->viewForRow(wheel->selectedRowInComponent(0), 0));
      return label != nullptr ? label->text() : std::string();
    };
    for (const int direction : {1, -1})
      for (std::int64_t last = -1; wheel->selectedRowInComponent(0) != last;) {
        if (inBand() == row) return;
        last = wheel->selectedRowInComponent(0);
        const auto size = wheel->bounds().size;
        const platform::graphics::Point at{
            size.width / 2, size.height / 2 + direction * wheel->rowSizeForComponent(0).height};
        platform::ui::input::press(*wheel, at);
        platform::ui::input::release(*wheel, at);
        program.settle();
      }
    fail(std::string("the wheel asking \"") + question + "\" offers no row \"" + row + "\"");
  };
}

// The page asking `question` turned to, its button `button` pressed and the picker's row `row`
// chosen; a picker of several choices is confirmed.
CreatorFill choose(const char* question, std::string row, const char* button = "Select") {
  return [question, row = std::move(row), button](EveningProgram& program, CreatorScreen& creator) {
    turnTo(program, creator, question);
    View* select = platform::ui::input::findVisibleViewWithText(pageOnView(program, creator), button);
    if (select == nullptr) fail(std::string("the page shows no ") + button + " button");
    evening::tapView(program, *select);
    // A picker of one choice closes with the tap and is gone.
    QPointer<quorin::VLSearchAlert> picker =
        &evening::lastShown<quorin::VLSearchAlert>(program, "the picker");
    tapListedRow(program, *picker, row);
    if (picker && picker->superview() != nullptr && picker->view->confirm != nullptr &&
        platform::ui::input::isOnScreen(*picker->view->confirm))
      evening::tapView(program, *picker->view->confirm);
  };
}

// A text typed into the prompt that the alert's button `button` opens, and the prompt closed
// beside it.
void answerPrompt(EveningProgram& program, quorin_alert::QuorinAlert& alert,
                  quorin_alert::QuorinAlertButton button, const char* text) {
  evening::pressAlertButton(program, alert, button);
  auto& prompt = evening::lastShown<quorin_alert::QuorinAlert>(program, "the prompt");
  if (&prompt == &alert) fail("the button opened no prompt");
  evening::typeText(program, text);
  tapBeside(program, prompt);
}

// The glossary's entry: its title and its text through the entry alert's pencil and information
// buttons, then its tick.
CreatorFill glossaryEntry(const char* title, const char* text) {
  return [title, text](EveningProgram& program, CreatorScreen& creator) {
    tick(kGlossaryEntries, "Add")(program, creator);
    auto& entry = evening::lastShown<quorin_alert::QuorinAlert>(program, "the new entry");
    answerPrompt(program, entry, quorin_alert::QuorinAlertButton::threeIconsLeft, title);
    answerPrompt(program, entry, quorin_alert::QuorinAlertButton::threeIconsCenter, text);
    evening::pressAlertButton(program, entry, quorin_alert::QuorinAlertButton::threeIconsRight);
  };
}

// A column's text typed into the prompt of its alert's "Content" row, closed beside it.
void typeColumnContent(EveningProgram& program, quorin_alert::QuorinAlert& column, const char* text) {
  tapListedRow(program, column, "Content - None");
  auto& prompt = evening::alertShowing(program, "What would you like this column entry to say?");
  evening::typeText(program, text);
  tapBeside(program, prompt);
}

// One row added from the list's "Add row(s)"; from its row alert, the first column given the text
// `first` and half the width, then a second column (which takes the other half) added with `second`.
// The information table tile's creator and a feature's table creator show the same alerts.
CreatorFill rowOfTwoColumns(const char* first, const char* second) {
  return [first, second](EveningProgram& program, CreatorScreen& creator) {
    using quorin_alert::QuorinAlertButton;
    turnTo(program, creator, kTableRows);
    View* add = platform::ui::input::findVisibleViewWithText(pageOnView(program, creator), "Add row(s)");
    if (add == nullptr) fail("the table page shows no \"Add row(s)\"");
    evening::tapView(program, *add);
    auto& count = evening::alertShowing(program, "How many rows would you like to add to your table?");
    evening::typeText(program, "1");
    evening::pressAlertButton(program, count, QuorinAlertButton::doubleTextRightIconRightText);
    tapListedRow(program, pageOnView(program, creator), "Row 1");
    auto& row = evening::alertShowing(program, "1 column(s)");
    tapListedRow(program, row, "1 column(s)");
    auto& columns = evening::alertShowing(program, "Row 1 Columns");
    tapListedRow(program, columns, "100% - None");
    auto& firstColumn = evening::alertShowing(program, "Select a size or edit column content");
    typeColumnContent(program, firstColumn, first);
    tapListedRow(program, firstColumn, "Size - 12/12 (100%)");
    tapListedRow(program, evening::alertShowing(program, "What size would you like this column to be?"),
                 "6/12 (50%)");
    evening::pressAlertButton(program, firstColumn, QuorinAlertButton::fourIconOne);
    evening::pressAlertButton(program, columns, QuorinAlertButton::doubleIconRight);
    auto& secondColumn = evening::alertShowing(program, "Select a size and add content to your column");
    typeColumnContent(program, secondColumn, second);
    evening::pressAlertButton(program, secondColumn, QuorinAlertButton::doubleIconRight);
    evening::pressAlertButton(program, columns, QuorinAlertButton::doubleIconLeft);
    evening::pressAlertButton(program, row, QuorinAlertButton::fourIconOne);
  };
}

// The roll-option prompt showing "Result : None" given `result` through its "Content" prompt,
// closed beside it, and ticked.
void giveRollResult(EveningProgram& program, const char* result) {
  auto& option = evening::alertShowing(program, "Result : None");
  tapListedRow(program, option, "Result : None");
  auto& content = evening::alertShowing(program, kRollResult);
  evening::typeText(program, result);
  tapBeside(program, content);
  evening::pressAlertButton(program, option, quorin_alert::QuorinAlertButton::doubleIconRight);
}

// In the roll-table editor of the options page's "Edit": a custom option for the first roll, the
// rest filled with as few options as cover it and that one given its result, then confirmed.
void netsOptions(EveningProgram& program, CreatorScreen& creator) {
  tick(kRollOptions, "Edit")(program, creator);
  QPointer<quorin::VLSearchAlert> editor =
      &evening::lastShown<quorin::VLSearchAlert>(program, "the roll table editor");
  tapListedRow(program, *editor, "Add option(s)");
  tapListedRow(program, evening::alertShowing(program, "What kind of option would you like to add?"),
               "Custom");
  giveRollResult(program, kNetsOnOne);
  tapListedRow(program, *editor, "Add option(s)");
  tapListedRow(program, evening::alertShowing(program, "What kind of option would you like to add?"),
               "Fill - Few");
  evening::pressAlertButton(program, evening::alertShowing(program, "Few"),
                            quorin_alert::QuorinAlertButton::doubleTextRight);
  tapListedRow(program, *editor, "2 - 20");
  giveRollResult(program, kNetsOtherwise);
  if (!editor || editor->view->confirm == nullptr || !platform::ui::input::isOnScreen(*editor->view->confirm))
    fail("the roll table editor shows no confirm button");
  evening::tapView(program, *editor->view->confirm);
  if (editor && platform::ui::input::isOnScreen(*editor))
    fail("the roll table editor stayed open after its confirm; the alerts say " + alertsOnScreen(program));
}

// Back on the feature creator after a child creator over it handed back what it made.
void expectBackOn(EveningProgram& program, CreatorScreen& parent, const char* child) {
  if (&openedCreator<CreatorScreen>(program, "the feature creator") != &parent)
    fail(std::string("the feature creator is not back on top after ") + child + "; the screen shows " +
         evening::textsOnScreen(program.window()));
}

// From the feature's page asking `question`: its "Add", the menu's row `variant`, the special-effect
// creator filled by `fill` and its "Done", which hands the effect back to the feature.
CreatorFill effectMade(const char* question, const char* variant, CreatorFill fill) {
  return [question, variant, fill = std::move(fill)](EveningProgram& program, CreatorScreen& feature) {
    tick(question, "Add")(program, feature);
    tapListedRow(program, evening::alertShowing(program, kEffectKinds), variant);
    auto& effect = openedCreator<SpecialEffectsCreationVC>(program, "the special-effect creator");
    fill(program, effect);
    saveFromReview(program, effect, "the special-effect creator", "Done");
    expectBackOn(program, feature, "the special effect");
  };
}

// From the feature's tables page, "Add": the table creator, its name, one row of two columns, saved
// back into the feature.
void featureTable(EveningProgram& program, CreatorScreen& feature) {
  tick(kFeatureTables, "Add")(program, feature);
  auto& table = openedCreator<CustomTableCreationVC>(program, "the table creator");
  typeInField(program, pageOnView(program, table), kFeatureTable);
  rowOfTwoColumns(kTideWhen, kTideWhat)(program, table);
  saveFromReview(program, table, "the table creator");
  expectBackOn(program, feature, "the table");
}

// Several fills in turn.
CreatorFill inTurn(std::vector<CreatorFill> fills) {
  return [fills = std::move(fills)](EveningProgram& program, CreatorScreen& creator) {
    for (const CreatorFill& fill : fills)
      fill(program, creator);
  };
}

template <class Creator, class Entity>
EveningStep namedCreation(const char* step, const char* menuRow, const char* kindWord, const char* name,
                          CreatorFill fill = {}, CreatorOpening open = openCreatorFromCompendium) {
  return {step,
          [menuRow, kindWord, name, fill, open](EveningProgram& program) {
            nameAndSave<Creator>(program, open, menuRow,
                                 (std::string("the ") + kindWord + " creator").c_str(), name, fill);
          },
          [kindWord, name] { return expectStored<Entity>(kindWord, name); }};
}

// A tile made with its creator from the DM screen's create menu, which puts it on the screen; what
// else the step stored is checked by `more`.
template <class Creator, class Entity>
EveningStep tileCreation(const char* step, const char* menuRow, const char* kindWord, const char* name,
                         CreatorFill fill, std::vector<std::string> (*more)() = nullptr) {
  EveningStep made =
      namedCreation<Creator, Entity>(step, menuRow, kindWord, name, std::move(fill), openCreatorFromDMScreen);
  made.check = [kindWord, name, more] {
    std::vector<std::string> missing = expectTile<Entity>(kindWord, name);
    if (more != nullptr) std::ranges::move(more(), std::back_inserter(missing));
    return missing;
  };
  return made;
}

// A very rare magic weapon: the type wheel turned through to "Item" and back to "Weapon", the
// weapon as its base, the rarity turned to on its wheel.
EveningStep magicItemOnTheWeapon() {
  EveningStep made = namedCreation<CustomMagicItemCreationVC, CustomPMagicItem>(
      "a very rare magic item on the weapon, its type and rarity picked on the wheels", "🔮 Magic Item",
      "magic item", kMagicItem,
      inTurn({turnWheel(kMagicItemType, "Item"), turnWheel(kMagicItemType, "Weapon"),
              choose(kMagicItemBase, kWeapon), turnWheel(kMagicItemRarity, kMagicItemRarityRow)}));
  made.check = [] {
    std::vector<std::string> missing = expectStored<CustomPMagicItem>("magic item", kMagicItem);
    const CustomPMagicItem* item = storedNamed<CustomPMagicItem>(kMagicItem);
    const auto rarity =
        item == nullptr ? std::nullopt : quorin::DnDRarity::actions{}.getRarityFrom(item->rarity());
    if (item != nullptr && (!rarity || rarity->proper() != kMagicItemRarityRow))
      missing.push_back(std::string("the magic item \"") + kMagicItem + "\" is not " + kMagicItemRarityRow);
    // It weighs what its weapon weighs, in the store as on its card and in its file.
    if (item != nullptr && item->weight() != std::stod(kWeaponWeighs))
      missing.push_back(std::string("the magic item \"") + kMagicItem + "\" is stored weighing " +
                        platform::foundation::decimalText(item->weight()) + " lbs., not its weapon's " +
                        kWeaponWeighs);
    return missing;
  };
  return made;
}

std::vector<std::string> checkPdfTile() {
  const CDMSPDFLocation* tile = storedNamed<CDMSPDFLocation>(kPdfTile);
  if (tile == nullptr) return {};
  if (tile->file() == nullptr || tile->file()->name() != kHandout)
    return {std::string("the tile \"") + kPdfTile + "\" is not on the handout \"" + kHandout + "\""};
  return {};
}

// Whether `row` is the one row of two columns, `first` and `second`, half the width each.
bool isRowOfTwo(const std::vector<quorin::VLRow>& rows, const char* first, const char* second) {
  const auto isCell = [](const std::shared_ptr<quorin::VLEntry>& cell, const char* text) {
    return cell != nullptr && cell->value() == text && cell->size() == quorin::VLTableSize::VL6;
  };
  return rows.size() == 1 && rows[0].entries.size() == 2 && isCell(rows[0].entries[0], first) &&
         isCell(rows[0].entries[1], second);
}

// The feature's effects as the feature creator stored them: proficiency in Athletics, a swimming
// speed of 30 feet and its table.
std::vector<std::string> checkFeatureEffects() {
  using Kind = quorin::DnDSpecialEffectType;
  CustomPFeature* stored = storedNamed<CustomPFeature>(kFeature);
  if (stored == nullptr) return {};
  const UVLFeatureContainer feature(quorin::DnDFeatureType::leveledFeature, true, stored, std::nullopt,
                                    std::nullopt);
  std::vector<std::string> missing;
  const auto skills = feature.getSkillEffects();
  if (skills.size() != 1 || skills[0]->type != Kind(Kind::proficiency) || skills[0]->proficiencyIndex != 1 ||
      skills[0]->skills != std::vector<quorin::DnDSkills>{quorin::DnDSkills::athletics})
    missing.push_back(std::string("the feature \"") + kFeature + "\" does not give proficiency in Athletics");
  const auto speeds = feature.getSpeedEffects();
  if (speeds.size() != 1 || speeds[0]->type != Kind(Kind::swim) || speeds[0]->i1 != 30)
    missing.push_back(std::string("the feature \"") + kFeature +
                      "\" does not give a swimming speed of 30 feet");
  const auto tables = feature.getTableEffects();
  if (tables.size() != 1 || tables[0]->name != kFeatureTable ||
      !isRowOfTwo(tables[0]->rows, kTideWhen, kTideWhat))
    missing.push_back(std::string("the feature \"") + kFeature + "\" does not have its table \"" +
                      kFeatureTable + "\" of one row in two columns");
  return missing;
}

std::vector<std::string> checkInformationTile() {
  const CDMSInformationTable* tile = storedNamed<CDMSInformationTable>(kInformationTile);
  if (tile == nullptr) return {};
  if (!isRowOfTwo(getEntryRows(tile), kDuesFor, kDuesPrice))
    return {std::string("the tile \"") + kInformationTile + "\" does not hold its one row of \"" + kDuesFor +
            "\" and \"" + kDuesPrice + "\", half the width each"};
  return {};
}

std::vector<std::string> checkRollTile() {
  const CDMSRollTable* tile = storedNamed<CDMSRollTable>(kRollTile);
  if (tile == nullptr) return {};
  const std::shared_ptr<VLCustomRollTable> table = customRollTableFrom(*tile);
  const auto isOption = [](const VLCustomRollTableOption& option, std::int64_t lower, std::int64_t end,
                           const char* result) {
    return option.lower == lower && option.end() == end && option.result == result;
  };
  if (table == nullptr || table->type != 20 || table->options.size() != 2 ||
      !isOption(*table->options[0], 1, 1, kNetsOnOne) || !isOption(*table->options[1], 2, 20, kNetsOtherwise))
    return {std::string("the tile \"") + kRollTile + "\" is not a d20 of \"" + kNetsOnOne +
            "\" on a 1 and \"" + kNetsOtherwise + "\" on 2 to 20"};
  return {};
}

// A deity half made when the program is quit: the name typed and the next page on view. The program
// launched again opens the creator as it was left, with the name, and the deity is saved from there.
void quitInTheMiddleOfACreator(EveningProgram& program) {
  openCreatorFromCompendium(program, "😇 Deity");
  auto& creator = openedCreator<CustomDeityCreationVC>(program, "the deity creator");
  typeInField(program, pageOnView(program, creator), kHalfMadeDeity);
  turnTo(program, creator, kDeityGodOf);
  program.restart();
  auto& found = openedCreator<CustomDeityCreationVC>(program, "the deity creator after the restart");
  if (platform::ui::input::findVisibleViewWithText(pageOnView(program, found), kDeityGodOf) == nullptr)
    fail("the deity creator did not come back on the page it was left on; it shows " +
         evening::textsOnScreen(program.window()));
  if (found.values.name != kHalfMadeDeity)
    fail("the deity creator came back named \"" + found.values.name + "\"");
  saveFromReview(program, found, "the deity creator");
}

// The library's viewer over the creator, opened on the handout to pick the place the tile jumps
// to; its back button closes it on the page on view.
void pickPlaceInHandout(EveningProgram& program, CreatorScreen& creator) {
  tick(kPdfTileLocation, "Pick Location")(program, creator);
  program.settle(1);
  // A process of its own reads and draws the handout while the viewer shows its loader: the user
  // waits behind it with the window answering.
  program.waitTurnByTurnWhile(platform::ui::input::pdfWorkPending,
                              "the handout's viewer is still reading it");
  program.settle(1);
  platform::ui::NavigationController* over = &creatorNavigation(program);
  if (auto* presented = dynamic_cast<platform::ui::NavigationController*>(over->presentedViewController()))
    over = presented;
  auto* viewer = dynamic_cast<LibraryViewerVC*>(over->topViewController());
  if (viewer == nullptr)
    fail("the handout's viewer did not open; the screen shows " + evening::textsOnScreen(program.window()));
  View* back = viewer->backButton ? over->navigationBar().viewForItem(*viewer->backButton) : nullptr;
  if (back == nullptr) fail("the viewer's bar shows no back button");
  evening::tapView(program, *back);
  program.settle();
}

// The first evening's campaign, made from the home screen as it is there, for the week's player
// characters. Its own check counts its players, whom the week adds to; the week's counts campaigns.
EveningStep campaignForThePlayers() {
  const EveningStep& made = evening::firstEveningSteps()[1];
  return {made.name,
          [&made](EveningProgram& program) {
            evening::backHome(program);
            made.run(program);
          },
          [] {
            return CoreDataManager::fetchCampaigns().size() == 1
                       ? std::vector<std::string>{}
                       : std::vector<std::string>{"the week does not have its one campaign"};
          }};
}

// Saves the creator on top from its review page and waits for it to leave.
// From the page asking `question`, its "Select" button and the picker's "Create New", the child
// creator `Child` opens over the parent; it is named `name` and saved, back into the parent.
template <class Child>
CreatorFill madeInside(const char* question, const char* name) {
  return [question, name](EveningProgram& program, CreatorScreen& parent) {
    turnTo(program, parent, question);
    View* select = platform::ui::input::findVisibleViewWithText(pageOnView(program, parent), "Select");
    if (select == nullptr) fail("the page shows no Select button");
    evening::tapView(program, *select);
    auto& picker = evening::lastShown<quorin::VLSearchAlert>(program, "the picker");
    if (picker.view->option1 == nullptr || !platform::ui::input::isOnScreen(*picker.view->option1))
      fail("the picker offers no Create New");
    evening::tapView(program, *picker.view->option1);
    auto& child = openedCreator<Child>(program, "the creator opened from inside");
    typeInField(program, pageOnView(program, child), name);
    saveFromReview(program, child, "the creator opened from inside");
    if (&openedCreator<CreatorScreen>(program, "the parent creator") != &parent)
      fail("the parent creator is not back on top after its child's save; the screen shows " +
           evening::textsOnScreen(program.window()));
  };
}

// The stored race opened for editing from its card in the compendium; from its subraces page the
// picker's "Create New" opens the subrace creator over it, for this race.
void subraceFromInsideTheRace(EveningProgram& program) {
  evening::backHome(program);
  evening::tapBarItem(program, program.home().menuButton, "main menu");
  evening::tapText(program, "📚 Compendium");
  auto& list = evening::top<CustomCreatorTableVC>(program, "the compendium");
  evening::tapSearchField(program, *list.searchBar, kRace);
  // The built-in monster of that name is listed too: the race's row is the one without subraces.
  evening::tapText(program, "No subraces");
  evening::tapText(program, "Edit");
  auto& race = openedCreator<CustomRaceCreationVC>(program, "the race creator");
  madeInside<NCustomSubraceCreationVC>(kRaceSubraces, kSubrace)(program, race);
  saveFromReview(program, openedCreator<CustomRaceCreationVC>(program, "the race creator after the subrace"),
                 "the race creator");
}

} // namespace

void makeSpellKnownBy(EveningProgram& program, const std::string& name, const std::string& casterClass) {
  nameAndSave<NCustomSpellCreationVC>(
      program, openCreatorFromCompendium, "🔥 Spell", "the spell creator", name,
      inTurn({describe(kSpellDoes, kNewSpellText), choose(kSpellClasses, casterClass, "Add")}));
  evening::backHome(program);
}

void saveUnchangedFromTheCompendium(EveningProgram& program, const std::string& name) {
  evening::backHome(program);
  evening::tapBarItem(program, program.home().menuButton, "main menu");
  evening::tapText(program, "📚 Compendium");
  auto& list = evening::top<CustomCreatorTableVC>(program, "the compendium");
  evening::tapSearchField(program, *list.searchBar, name);
  tapListedRow(program, *list.view(), name);
  evening::tapText(program, "Edit");
  const std::string what = "the creator of " + name;
  saveFromReview(program, openedCreator<CreatorScreen>(program, what.c_str()), what.c_str());
}

namespace {

std::vector<std::string> checkSubclass() {
  const CustomPSubclass* subclass = storedNamed<CustomPSubclass>(kSubclass);
  if (subclass == nullptr) return {std::string("no subclass is called \"") + kSubclass + "\""};
  const CustomPClass* parent =
      subclass->subclassOf() != nullptr ? subclass->subclassOf() : subclass->customClass();
  if (parent == nullptr || parent->name() != kClass)
    return {std::string("the subclass \"") + kSubclass + "\" is not of the class \"" + kClass + "\""};
  return {};
}

// A class, and from inside its creator a subclass of it.
EveningStep classWithSubclass() {
  EveningStep made = namedCreation<CustomClassCreationVC, CustomPClass>(
      "a class with a subclass made from inside it", "👤 Class", "class", kClass,
      madeInside<NewCustomSubclassCreationVC>(kClassSubclasses, kSubclass));
  made.check = [] {
    std::vector<std::string> missing = expectStored<CustomPClass>("class", kClass);
    std::ranges::move(checkSubclass(), std::back_inserter(missing));
    return missing;
  };
  return made;
}

// A feature with its description, two special effects of different kinds (proficiency in a skill,
// a swimming speed) and a table, each made in its own creator from inside the feature's.
EveningStep featureWithEffectsAndTable() {
  EveningStep made = namedCreation<NCustomFeatureCreationVC, CustomPFeature>(
      "a feature with its description, a skill proficiency, a swimming speed and a table",
      "⭐️ Feature/Feat", "feature", kFeature,
      inTurn({describe(kFeatureDoes, kFeatureText), tick(kFeatureEffects, "Skills"),
              tick(kFeatureEffects, "Speed"), tick(kFeatureEffects, "Table"),
              effectMade(kFeatureSkills, "Proficiency",
                         inTurn({tick(kEffectDegree, "Proficiency"), tick(kEffectSkills, "Athletics")})),
              effectMade(kFeatureSpeed, "Swim", enterNumber(kEffectBaseSpeed, "30")), featureTable}));
  made.check = [] {
    std::vector<std::string> missing = expectStored<CustomPFeature>("feature", kFeature);
    std::ranges::move(checkFeatureEffects(), std::back_inserter(missing));
    return missing;
  };
  return made;
}

std::vector<std::string> checkSubrace() {
  const CustomPSubrace* subrace = storedNamed<CustomPSubrace>(kSubrace);
  if (subrace == nullptr) return {std::string("no subrace is called \"") + kSubrace + "\""};
  const CustomPRace* parent = subrace->subraceOf() != nullptr ? subrace->subraceOf() : subrace->customRace();
  if (parent == nullptr || parent->name() != kRace)
    return {std::string("the subrace \"") + kSubrace + "\" is not of the race \"" + kRace + "\""};
  return {};
}

// The campaign's hub, from its row on the home screen (the week has one campaign).
CampaignMenuVC& openCampaignHub(EveningProgram& program) {
  evening::backHome(program);
  if (program.home().campaigns.empty()) fail("the home screen lists no campaign");
  evening::tapRow(program, *program.home().tableView(), {.section = 0, .row = 0});
  return evening::top<CampaignMenuVC>(program, "the campaign hub");
}

// A player character made with the editor, from the hub's menu: "Characters", then "Create".
void makeCharacter(EveningProgram& program, const char* name) {
  CampaignMenuVC& hub = openCampaignHub(program);
  evening::tapBarItem(program, hub.navigationItem().rightBarButtonItem(), "campaign menu");
  tapListedRow(program, evening::alertShowing(program, "What would you like to do?"), "Characters");
  evening::pressAlertButton(program,
                            evening::alertShowing(program, "Click on a character to view their details"),
                            quorin_alert::QuorinAlertButton::singleTextRightIconText);
  auto& editor = openedCreator<VLOCampaignCharacterVC>(program, "the character editor");
  typeInField(program, pageOnView(program, editor), name);
  saveFromReview(program, editor, "the character editor");
}

std::vector<std::string> expectCharacter(const char* name) {
  for (Campaign* campaign : CoreDataManager::fetchCampaigns())
    for (CampaignCharacter* character : CoreDataManager::getCharacters(campaign))
      if (character->name() == name) return {};
  return {std::string("no campaign has the player character \"") + name + "\""};
}

// The web's add button, "Character" and the player character `name`: a token in the middle of the
// view, the last on the canvas.
MMTokenView& addHeroToken(EveningProgram& program, CharacterWebVC& web, const char* name) {
  if (web.addButton == nullptr) fail("the web shows no add button");
  evening::tapView(program, *web.addButton);
  evening::pressAlertButton(program,
                            evening::alertShowing(program, "What kind of token would you like to add?"),
                            quorin_alert::QuorinAlertButton::doubleTextLeft);
  tapListedRow(program, evening::alertShowing(program, "Which character would you like to add?"), name);
  if (web.tokens.empty()) fail(std::string("no token came in for \"") + name + "\"");
  return *web.tokens.back();
}

// A finger down on the token, moved over the canvas in a few steps and lifted.
void dragToken(EveningProgram& program, CharacterWebVC& web, MMTokenView& token, double byX) {
  View& canvas = *web.scrollSubView;
  const platform::graphics::Point from = token.center();
  platform::ui::input::press(canvas, from);
  for (int step = 1; step <= 4; ++step) {
    program.clock().advance(0.05);
    platform::ui::input::moveTo(canvas, {from.x + byX * step / 4, from.y});
  }
  platform::ui::input::release(canvas, {from.x + byX, from.y});
  program.settle();
}

// A finger held on the token until its ring has filled and it is selected, then lifted.
void holdToken(EveningProgram& program, CharacterWebVC& web, MMTokenView& token) {
  View& canvas = *web.scrollSubView;
  const platform::graphics::Point at = token.center();
  platform::ui::input::press(canvas, at);
  program.clock().advance(MMTokenView::kHold);
  program.settle(MMTokenView::kFill + 0.1);
  platform::ui::input::release(canvas, at);
  program.settle();
}

// The icon button of the hub's bottom bar whose title (shown while it is held) is `title`.
void tapHubAction(EveningProgram& program, CampaignMenuVC& hub, const char* title) {
  quorin::VLBottomButtonsView* bar = hub.actionStack;
  if (bar == nullptr || bar->actionStack == nullptr) fail("the campaign hub shows no bar of actions");
  std::vector<quorin::QuorinButton*> buttons;
  evening::collect(*bar->actionStack, buttons);
  const auto titled = std::ranges::find(bar->titles, std::optional<std::string>(title));
  const auto at = static_cast<std::size_t>(titled - bar->titles.begin());
  if (titled == bar->titles.end() || at >= buttons.size())
    fail(std::string("the hub's bar has no button \"") + title + "\"");
  evening::tapView(program, *buttons[at]);
}

// The campaign's web from its hub: both player characters as tokens, added one after the other
// from the same view and so placed apart, the first then dragged further aside, then the two held
// in turn and joined as friends.
void joinTheHeroesOnTheWeb(EveningProgram& program) {
  tapHubAction(program, openCampaignHub(program), "🕸 Web");
  auto& web = evening::top<CharacterWebVC>(program, "the character web");
  MMTokenView& first = addHeroToken(program, web, kFirstHero);
  MMTokenView& second = addHeroToken(program, web, kSecondHero);
  const platform::graphics::Point a = first.center();
  const platform::graphics::Point b = second.center();
  if (std::hypot(a.x - b.x, a.y - b.y) < MMTokenView::kSide) fail("the second token came in over the first");
  dragToken(program, web, first, -kTokenDraggedBy);
  holdToken(program, web, first);
  holdToken(program, web, second);
  tapListedRow(program, evening::alertShowing(program, "What kind of relationship is this?"),
               kHeroesRelationship);
  if (web.lines.empty()) fail("no line joins the two tokens");
}

const CWToken* heroToken(const CWWeb& web, const char* name) {
  for (const CWToken* token : web.tokens())
    if (token->character() != nullptr && token->character()->name() == name) return token;
  return nullptr;
}

std::vector<std::string> checkHeroesWeb() {
  const std::vector<Campaign*> campaigns = CoreDataManager::fetchCampaigns();
  const std::vector<CWWeb*> webs = campaigns.size() == 1 ? campaigns.front()->webs() : std::vector<CWWeb*>{};
  if (webs.size() != 1) return {"the campaign does not have exactly one character web"};
  const CWWeb& web = *webs.front();
  const CWToken* first = heroToken(web, kFirstHero);
  const CWToken* second = heroToken(web, kSecondHero);
  if (first == nullptr || second == nullptr || web.tokens().size() != 2)
    return {std::string("the web's tokens are not \"") + kFirstHero + "\" and \"" + kSecondHero + "\""};
  std::vector<std::string> missing;
  // The second came in beside the first, which was then dragged away from it.
  if (std::hypot(second->xPos() - first->xPos(), second->yPos() - first->yPos()) < MMTokenView::kSide)
    missing.push_back(std::string("the tokens of \"") + kFirstHero + "\" and \"" + kSecondHero +
                      "\" cover each other");
  if (second->xPos() - first->xPos() < kTokenDraggedBy)
    missing.push_back(std::string("the token of \"") + kFirstHero + "\" is not where it was dragged");
  const std::vector<CWLine*> lines = web.lines();
  const auto joins = [first, second](const CWLine& line) {
    const std::vector<CWToken*> ends = line.tokens();
    return ends.size() == 2 && std::ranges::count(ends, first) == 1 && std::ranges::count(ends, second) == 1;
  };
  if (lines.size() != 1 || lines.front()->type() != kHeroesRelationship || !joins(*lines.front()))
    missing.push_back(std::string("no \"") + kHeroesRelationship + "\" line joins the two tokens");
  return missing;
}

// The campaign's own DM screen from its hub: made on first opening as a copy of the device's
// screen, it holds the week's tiles.
void openTheCampaignScreen(EveningProgram& program) {
  tapHubAction(program, openCampaignHub(program), "🗺 DM Screen");
  (void)evening::top<DMScreenMainCollectionVC>(program, "the campaign's DM screen");
  program.settle(1);
}

std::vector<std::string> checkCampaignScreen() {
  const std::vector<Campaign*> campaigns = CoreDataManager::fetchCampaigns();
  Screen* screen = campaigns.size() == 1 ? campaigns.front()->screen() : nullptr;
  if (screen == nullptr) return {"the campaign has no DM screen"};
  for (ScreenOption* option : getUserCreatedOptions(*screen))
    if (option->customRollTable() != nullptr && option->customRollTable()->name() == kRollTile) return {};
  return {std::string("the campaign's DM screen does not hold the roll table \"") + kRollTile + "\""};
}

// A file of the game master's own beside the data folder, as a download is.
std::filesystem::path besideDataFolder(const EveningProgram& program, const std::string& name) {
  return program.dataFolder().parent_path() / (program.dataFolder().filename().string() + "-" + name);
}

// A map picture chosen in the image page's "Library" file dialog, taken whole, not cropped.
void chooseMapPicture(EveningProgram& program, CreatorScreen& creator) {
  const std::filesystem::path picture = besideDataFolder(program, "coast.png");
  QImage map(640, 480, QImage::Format_RGB32);
  map.fill(QColor::fromHsv(190, 90, 200));
  if (!map.save(QString::fromStdString(picture.string()))) fail("the map picture could not be written");
  program.fileDialogs().filesAnswer = {picture};
  tick(kImagePage, "Library")(program, creator);
  program.fileDialogs().filesAnswer.clear();
  evening::pressAlertButton(
      program, evening::alertShowing(program, "Would you like to use the original or cropped photo?"),
      quorin_alert::QuorinAlertButton::doubleTextRight);
}

// A two-page PDF of the game master's own, outside the program's folders, as a scanned handout is.
std::filesystem::path writeHandout(const EveningProgram& program) {
  std::vector<platform::graphics::Image> pages;
  for (const int hue : {200, 30}) {
    QImage page(612, 792, QImage::Format_RGB32);
    page.fill(QColor::fromHsv(hue, 40, 240));
    pages.emplace_back(page);
  }
  const auto bytes = platform::graphics::pdfFromImages(pages);
  if (!bytes) fail("the handout could not be written");
  const std::filesystem::path file =
      program.dataFolder().parent_path() / (program.dataFolder().filename().string() + "-handout.pdf");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  return file;
}

// The library's add row, the PDF chosen in the file dialog, then its name and colour.
void importHandout(EveningProgram& program) {
  const std::filesystem::path handout = writeHandout(program);
  evening::backHome(program);
  evening::tapBarItem(program, program.home().menuButton, "main menu");
  evening::tapText(program, "📚 Library");
  auto& library = evening::top<LibraryVC>(program, "the library");
  program.fileDialogs().filesAnswer = {handout};
  evening::tapRow(program, *library.tableView(), {.section = 0, .row = std::ssize(library.files)});
  program.fileDialogs().filesAnswer.clear();
  if (!platform::ui::input::waitForPdfWork()) fail("the handout's check did not end");
  program.settle();
  auto& naming = evening::alertShowing(program, "What do you want to call this new file?");
  evening::typeText(program, kHandout);
  evening::pressAlertButton(program, naming, quorin_alert::QuorinAlertButton::doubleIconRight);
  evening::pressAlertButton(
      program, evening::alertShowing(program, "What color would you like to associate with this file?"),
      quorin_alert::QuorinAlertButton::doubleIconRight);
}

std::vector<std::string> checkHandout() {
  for (VLCDFile* file : CoreDataManager::getLibraryFiles())
    if (file->name() == kHandout) return {};
  return {std::string("the library holds no document \"") + kHandout + "\""};
}

} // namespace

const std::vector<EveningStep>& homebrewWeekMakingSteps() {
  static const std::vector<EveningStep> steps{
      evening::firstEveningSteps().front(),
      namedCreation<CustomLanguageCreationVC, CustomPLanguage>("a language, with the language creator",
                                                               "🗣 Language", "language", kLanguage),
      namedCreation<CustomDeityCreationVC, CustomPDeity>("a deity, with the deity creator", "😇 Deity",
                                                         "deity", kDeity),
      namedCreation<CustomItemCreationVC, CustomPItem>("an item, with the item creator", "🎒 Item", "item",
                                                       kItem),
      namedCreation<NCustomSpellCreationVC, CustomPSpell>("a spell with its description", "🔥 Spell", "spell",
                                                          kSpell, describe(kSpellDoes, kSpellText)),
      namedCreation<CustomEldritchInvocationCreationVC, CustomPEldritchInvocation>(
          "an eldritch invocation with its description", "⚡️ Eldritch Invocation", "invocation",
          kInvocation, describe(kInvocationDoes, kInvocationText)),
      namedCreation<CustomWeaponCreationVC, CustomPWeapon>("a weapon with its weight", "⚔️ Weapon",
                                                           "weapon", kWeapon,
                                                           enterNumber(kWeaponWeight, kWeaponWeighs)),
      magicItemOnTheWeapon(),
      namedCreation<CustomArmorCreationVC, CustomPArmor>("an armor with its armor class", "🛡 Armor",
                                                         "armor", kArmor, enterNumber(kArmorBase, "13")),
      featureWithEffectsAndTable(),
      namedCreation<NCustomFeatureCreationVC, CustomPFeature>("a feat with its description", "⭐️ Feat",
                                                              "feat", kFeat, describe(kFeatDoes, kFeatText)),
      namedCreation<CustomRaceCreationVC, CustomPRace>(
          "a race of medium size with a walking speed", "🐺 Race", "race", kRace,
          inTurn({tick(kRaceSize, kMedium), enterInRow(kRaceMoves, "Speed", "30")})),
      {"a subrace made from inside the race", subraceFromInsideTheRace, checkSubrace},
      namedCreation<CustomBackgroundCreationVC, CustomPBackground>("a background", "🏰 Background",
                                                                   "background", kBackground),
      classWithSubclass(),
      namedCreation<CustomFeatureGroupCreationVC, CustomPSelectionGroup>(
          "a selection group of the home-made language", "⭐️ Selection Group", "selection group", kGroup,
          inTurn({choose(kGroupType, "Language"), choose(kGroupItems, kLanguage)})),
      namedCreation<NewVLOMonsterCreatorVC, CustomPMonster>(
          "a monster with hit points, armor class, size and challenge rating", "👹 Monster", "monster",
          kMonster,
          inTurn({enterNumber(kMonsterHP, "45"), enterNumber(kMonsterAC, "13"), tick(kMonsterSize, kMedium),
                  enterNumber(kMonsterRating, "3")})),
      tileCreation<CustomSimpleTextVC, CDMSSimpleText>("a simple text tile on the DM screen",
                                                       "🗺 Simple Text", "simple text", kTextTile,
                                                       describe(kTileSays, kTileText)),
      tileCreation<CustomGlossaryDropdownVC, CDMSGlossaryDropdown>(
          "a glossary dropdown tile on the DM screen", "🗺 Glossary Dropdown", "glossary dropdown",
          kGlossaryTile, glossaryEntry("Undertow", "A current that pulls swimmers out to sea.")),
      tileCreation<CustomCompendiumGroupVC, CDMSCompendiumGroup>(
          "a compendium group tile of the monster on the DM screen", "🗺 Compendium Group",
          "compendium group", kGroupTile, choose(kGroupTileItems, kMonster)),
      tileCreation<CustomInformationTableVC, CDMSInformationTable>(
          "an information table tile of one row in two columns on the DM screen", "🗺 Information Table",
          "information table", kInformationTile, rowOfTwoColumns(kDuesFor, kDuesPrice), checkInformationTile),
      tileCreation<CustomRollTableVC, CDMSRollTable>("a roll table tile of a d20 on the DM screen",
                                                     "🎲 Roll Table", "roll table", kRollTile, netsOptions,
                                                     checkRollTile),
      {"a PDF imported into the library", importHandout, checkHandout},
      tileCreation<CustomScrollableImageVC, CDMSScrollableImage>(
          "a scrollable image tile of a map on the DM screen", "📷 Scrollable Image", "scrollable image",
          kImageTile, chooseMapPicture),
      tileCreation<CustomPDFLocationVC, CDMSPDFLocation>(
          "a PDF-location tile on the handout, on the DM screen", "🗺 PDF Location", "PDF location",
          kPdfTile, inTurn({tick(kPdfTileFile, kHandout), pickPlaceInHandout}), checkPdfTile),
      campaignForThePlayers(),
      {"a player character made with the editor",
       [](EveningProgram& program) { makeCharacter(program, kFirstHero); },
       [] { return expectCharacter(kFirstHero); }},
      {"a second player character made with the editor",
       [](EveningProgram& program) { makeCharacter(program, kSecondHero); },
       [] { return expectCharacter(kSecondHero); }},
      {"the two player characters joined as friends on the campaign's character web", joinTheHeroesOnTheWeb,
       checkHeroesWeb},
      {"the campaign's DM screen opened from its hub, the week's tiles on it", openTheCampaignScreen,
       checkCampaignScreen},
      {"a deity half made when the program is quit, found again after the restart and saved",
       quitInTheMiddleOfACreator, [] { return expectStored<CustomPDeity>("deity", kHalfMadeDeity); }},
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
