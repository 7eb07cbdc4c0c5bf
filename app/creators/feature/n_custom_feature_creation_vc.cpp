/*
 * Drives the creator screen for a feature, feat or related type. Pages are generated from CFPages,
 * list panes read their rows through the effect table, and `values` holds what has been entered.
 * To add or edit an effect in a child creator, the target fields are set first and a segue
 * performed; prepare() packs those fields into an order, and the result returns through an add
 * method. Those methods meet in take(), which reloads the page and reports refusals. For saving,
 * problem() vets the values, write() turns them into a stored record and didStore() informs the
 * delegate.
 */
#include "app/creators/feature/n_custom_feature_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/feature/feature_spell_templates.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/nvl_table_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/features/custom_feature_fetches.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/feature_writer.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin::DnDFeatureType;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using vlo::VLOPageButton;
using Kind = quorin::DnDSpecialEffectType;
using FeaturePage = CFPages;

constexpr Color kFeatureDarkGrey = Color::fromRgb255(53, 65, 71);
// Bounds the level picker and the minimum level alert. Picker rows count from 0 and levels from 1,
// so row and level always differ by one.
constexpr std::int64_t kFeatureLevels = 20;

// Takes the type as a parameter because it runs in the constructor's initialiser list, before
// `values` exists. Leveled and no-level features keep the general word and colour, a feat changes
// the word alone, and the remaining types bring both their own word and their own colour.
CreatorKind featureCreatorKind(DnDFeatureType type) {
  CreatorKind kind;
  kind.creationName = "feature";
  kind.creationColor = NCustomFeatureCreationVC::kCreationColor;
  kind.unnamedTitle = "❌ None";
  if (type != DnDFeatureType::leveledFeature && type != DnDFeatureType::noLevelFeature) {
    kind.creationName = platform::foundation::lowercased(type.proper());
    if (type != DnDFeatureType::feat) kind.creationColor = type.color();
  }
  return kind;
}

// False for the two types the user can switch between, true for a type fixed when the screen was
// opened. It decides whether the type page shows, whether selectType may act, and whether a
// template may change the type.
bool hasOwnFeatureType(DnDFeatureType type) {
  return type != DnDFeatureType::leveledFeature && type != DnDFeatureType::noLevelFeature;
}

/// The variants of a kind's menu, in the order shown.
struct FeatureKindMenu {
  FeaturePage kind;
  std::vector<std::pair<std::string, Kind>> options;
};

// A page listed here asks for a variant before anything is created; a page without an entry skips
// the menu. Answers come back as row numbers, so the order of the options is also their index.
const std::vector<FeatureKindMenu>& featureKindMenus() {
  static const std::vector<FeatureKindMenu> menus = {
      {FeaturePage::armorClass,
       {{"Flat Bonus", Kind::flatBonus}, {"Unarmored Defense", Kind::unarmoredDefense}}},
      {FeaturePage::speed,
       {{"Speed", Kind::speed},
        {"Fly", Kind::fly},
        {"Swim", Kind::swim},
        {"Climb", Kind::climb},
        {"Hover", Kind::hover},
        {"Burrow", Kind::burrow}}},
      {FeaturePage::conditions,
       {{"Damage Resistance", Kind::resistance},
        {"Damage Immunity", Kind::immunity},
        {"Damage Vulnerability", Kind::vulnerability},
        {"Condition Immunity", Kind::conditionImmunity}}},
      {FeaturePage::skills,
       {{"Flat Bonus", Kind::flatBonus},
        {"Jack of All Trades", Kind::jackOfAllTrades},
        {"Proficiency", Kind::proficiency},
        {"Select", Kind::select},
        {"Advantage", Kind::advantage},
        {"Disadvantage", Kind::disadvantage}}},
      {FeaturePage::initiative,
       {{"Flat Bonus", Kind::flatBonus},
        {"Advantage", Kind::advantage},
        {"Disadvantage", Kind::disadvantage}}},
      {FeaturePage::concentration, {{"Advantage", Kind::advantage}, {"Disadvantage", Kind::disadvantage}}},
      {FeaturePage::deathSavingThrows,
       {{"Advantage", Kind::advantage}, {"Disadvantage", Kind::disadvantage}}},
      {FeaturePage::savingThrows,
       {{"Flat Bonus", Kind::flatBonus},
        {"Proficiency", Kind::proficiency},
        {"Select", Kind::select},
        {"Advantage", Kind::advantage},
        {"Disadvantage", Kind::disadvantage}}},
      {FeaturePage::abilityScores,
       {{"Flat Bonus", Kind::flatBonus},
        {"Ability Check Bonus", Kind::checkBonus},
        {"Proficiency", Kind::proficiency},
        {"Distribute Pts.", Kind::distributePoints},
        {"Advantage", Kind::advantage},
        {"Disadvantage", Kind::disadvantage},
        {"Minimum Score", Kind::minimum},
        {"Maximum Score", Kind::maximum}}},
      {FeaturePage::spells,
       {{"Spell Selection", Kind::select}, {"Expanded Spell List", Kind::expandedSpellList}}},
  };
  return menus;
}

// The pointer stays valid because the static menus never change. addSpecialEffect relies on that
// when it captures the pointer in a closure that runs after this look-up is long over.
const FeatureKindMenu* featureKindMenu(FeaturePage kind) {
  const auto& menus = featureKindMenus();
  const auto found =
      std::find_if(menus.begin(), menus.end(), [kind](const auto& menu) { return menu.kind == kind; });
  return found == menus.end() ? nullptr : &*found;
}

/// The prerequisites a feature may name. The special-effect creator collects races and subraces
/// only, so a class or an ability score prerequisite is not offered.
std::vector<std::pair<std::string, Kind>> featurePrerequisiteOptions(DnDFeatureType type) {
  std::vector<std::pair<std::string, Kind>> options;
  // A feat gets five rows, any other type the three below. The assignment replaces the vector's
  // contents, so it has to come before the others are pushed.
  if (type == DnDFeatureType::feat)
    options = {{"Character Level", Kind::level}, {"Race/Subrace", Kind::raceSubrace}};
  for (const auto& armor : {std::pair<std::string, Kind>{"Unarmored", Kind::unarmored},
                            {"Unarmed", Kind::unarmed},
                            {"Unarmored Besides Shield", Kind::unarmoredBesidesShield}})
    options.push_back(armor);
  return options;
}

// The duration page uses the row number as an index into this list for its titles, its
// highlighting and its presses, so the order here is the order on screen.
const std::vector<quorin::DnDDuration>& featureDurations() {
  static const std::vector<quorin::DnDDuration> durations = {
      quorin::DnDDuration::action, quorin::DnDDuration::bonusAction, quorin::DnDDuration::reaction};
  return durations;
}

} // namespace

// The base class is initialised before `values`, so the creator kind is worked out from the
// parameter and the type is stored afterwards.
NCustomFeatureCreationVC::NCustomFeatureCreationVC(DnDFeatureType type)
    : CreatorScreenOf(featureCreatorKind(type)) {
  values.type = type;
}

// Rows of the special effects page are indexes into this vector, both when drawn and when pressed.
const std::vector<CFPages>& NCustomFeatureCreationVC::offeredKinds() {
  static const std::vector<CFPages> kinds = [] {
    std::vector<CFPages> offered;
    const auto& all = CFPages::allCases();
    // The enum values serve as offsets into allCases(), so this depends on a page's number being
    // its position there. Both ends are included.
    for (auto page = all.begin() + FeaturePage::abilityScores;
         page <= all.begin() + FeaturePage::weaponProficiency; ++page)
      offered.push_back(*page);
    return offered;
  }();
  return kinds;
}

// The upper bound here is monster, while offeredKinds() stops at weaponProficiency, so the two
// ranges are not interchangeable. Pages in this range are shown according to values.kinds.
bool NCustomFeatureCreationVC::isOptionPage(CFPages page) const {
  return page.value() >= FeaturePage::abilityScores && page.value() <= FeaturePage::monster;
}

// A pane's tag is read as a position in allCases(), which matches the order in which makePages()
// adds its rows. Out of range gives no page, and since an empty optional equals no page, callers
// can compare the result directly.
std::optional<CFPages> NCustomFeatureCreationVC::pageOf(std::int64_t tag) const {
  const auto& all = CFPages::allCases();
  if (tag < 0 || tag >= std::ssize(all)) return std::nullopt;
  return all[static_cast<std::size_t>(tag)];
}

// The pages.

std::string NCustomFeatureCreationVC::question(CFPages page) const {
  // Leveled and no-level features keep the standard questions. The other types put their own word
  // into three of them and share the rest.
  if (!hasOwnFeatureType(values.type)) return page.question();
  const std::string word = platform::foundation::lowercased(values.type.proper());
  if (page == FeaturePage::name) return "What is the name of this new " + word + "?";
  if (page == FeaturePage::description) return "What does this " + word + " do?";
  if (page == FeaturePage::specialEffects) return "What special effects does this " + word + " have?";
  return page.question();
}

// Hands back a test to be run later, not an answer, because type and chosen kinds change while the
// screen is open. Whoever changes them has to call updateVisibility() afterwards. An empty
// function means the page has no condition.
std::function<bool()> NCustomFeatureCreationVC::visibilityOf(CFPages page) {
  if (page == FeaturePage::type) return [this] { return !hasOwnFeatureType(values.type); };
  if (page == FeaturePage::level) return [this] { return values.isLeveled(); };
  if (isOptionPage(page)) return [this, page] { return values.has(page); };
  return nullptr;
}

// Adds a row for each page, hidden or not, so that a page's index never shifts. pageOf() would
// name the wrong page if one were left out here.
std::vector<CreatorPage> NCustomFeatureCreationVC::makePages() {
  std::vector<CreatorPage> pages;
  for (const CFPages page : CFPages::allCases()) {
    CreatorPage row;
    row.key = std::string(page.rawValue());
    row.title = page.title();
    row.question = question(page);
    row.isShown = visibilityOf(page);
    // The frame builds the text, source, tags and review panes; every other page has its own.
    row.pane = page.pane();
    if (page == FeaturePage::name) {
      // The frame gets a pointer into `values`, not a copy of the text. Code that fills the screen
      // must therefore assign to the field in place, as loadEdited() does.
      row.text = &values.name;
      startsFromTemplates(row, [this] { showTemplates(); });
    }
    if (page == FeaturePage::description) row.text = &values.content;
    if (page == FeaturePage::textbox) row.text = &values.textbox;
    if (row.pane == CreatorPane::own) {
      row.makePane = [this, page] { return makePane(page); };
      // Having a row in the effect table is what gives a page its "Add" button; no separate list
      // of such pages is kept.
      if (featureEffectList(page) != nullptr) {
        row.buttons = {"Add"};
        row.pressed = [this, page](VLOPageButton) { addSpecialEffect(page); };
      }
      // Must follow the general case: spells have a row in the table too, and this replaces the
      // plain handler set just above.
      if (page == FeaturePage::spells) {
        row.buttons = spellsPageButtons();
        row.pressed = [this](VLOPageButton button) {
          // With two buttons the left one is "Template" and the right one "Add"; with a single
          // button the press arrives as singleText. Both layouts are handled because a switch of
          // type changes the buttons but not this handler.
          if (button == VLOPageButton::doubleTextLeft) return showSpellTemplateMenu();
          if (button == VLOPageButton::singleText || button == VLOPageButton::doubleTextRight)
            addSpecialEffect(FeaturePage::spells);
        };
      }
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

vlo::VLOPaneRequest NCustomFeatureCreationVC::makePane(CFPages page) {
  // The delegate is in place before setUpPicker() runs, since the number of rows and their titles
  // come from it.
  if (page == FeaturePage::type || page == FeaturePage::level) {
    auto pane = std::make_unique<vlo::VLOPickerPane>();
    pane->delegate = this;
    pane->setUpPicker();
    return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
  }
  // On a dark screen the list takes a lightened grey, whatever the type; otherwise it takes the
  // creation colour.
  const Color listColor = screen_colors::isDark() ? kFeatureDarkGrey.lightened(20) : kind().creationColor;
  auto pane = std::make_unique<vlo::VLOListPane>(listColor, false);
  pane->delegate = this;
  return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

// Brings the two pickers and the lists in line with `values`.
void NCustomFeatureCreationVC::fillOwnPanes() {
  for (const FeaturePage page : {FeaturePage::type, FeaturePage::level}) {
    const auto index = pageIndex(std::string(CFPages(page).rawValue()));
    vlo::VLOPage* shown = vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr;
    // A page that has not been built yet has no picker to find and is skipped.
    auto* picker = shown != nullptr ? platform::ui::findSubview<vlo::VLOPickerPane>(*shown) : nullptr;
    if (picker == nullptr) continue;
    // Row 0 is "Leveled" and row 1 "No Level", as the title method below has it. A type of its own
    // would land on row 1, but its type page is hidden.
    if (page == FeaturePage::type)
      picker->setUpSelected(values.type == DnDFeatureType::leveledFeature ? 0 : 1);
    // Level 5 selects row 4. A level outside 1 to 20 has no row, so the picker keeps its position.
    if (page == FeaturePage::level && values.level >= 1 && values.level <= kFeatureLevels)
      picker->setUpSelected(values.level - 1);
  }
  refreshEffectPages();
}

// Includes the special effects menu along with the option pages, because its highlighting follows
// values.kinds and would otherwise show the old choice.
void NCustomFeatureCreationVC::refreshEffectPages() {
  for (const CFPages page : CFPages::allCases())
    if (page == FeaturePage::specialEffects || isOptionPage(page))
      reloadListPane(std::string(page.rawValue()), false);
}

void NCustomFeatureCreationVC::listChanged(CFPages page) {
  reloadListPane(std::string(page.rawValue()), true);
}

// Type and level.

std::int64_t NCustomFeatureCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  // Both pickers share this delegate and are told apart by their tag. Whatever is not the level
  // page is treated as the type picker with its two rows.
  return pageOf(pane.tag()) == FeaturePage::level ? kFeatureLevels : 2;
}

std::optional<std::string> NCustomFeatureCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                           std::int64_t row) {
  if (pageOf(pane.tag()) == FeaturePage::level) {
    // Rows 0 to 19 become "1" to "20"; outside that there is no title.
    if (row < 0 || row >= kFeatureLevels) return std::nullopt;
    return std::to_string(row + 1);
  }
  if (row == 0) return "Leveled";
  if (row == 1) return "No Level";
  return std::nullopt;
}

void NCustomFeatureCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // Tested before `values` is touched, so a report the screen does not accept leaves no trace.
  if (!takesPaneReports()) return;
  const auto page = pageOf(pane.tag());
  // Choosing the level already set does nothing and spares the review a refresh. Row 4 stores
  // level 5.
  if (page == FeaturePage::level && row >= 0 && row < kFeatureLevels && values.level != row + 1) {
    values.level = row + 1;
    refreshReview();
  }
  // Goes through selectType() instead of assigning, because the switch may first have to be
  // confirmed.
  if (page == FeaturePage::type && (row == 0 || row == 1))
    selectType(row == 0 ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature);
}

std::optional<Color> NCustomFeatureCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

// Moves the picker without changing values.type. It is used to put the picker back when the user
// turns down a switch.
void NCustomFeatureCreationVC::selectTypeRow(DnDFeatureType type) {
  const auto index = pageIndex(std::string(CFPages(FeaturePage::type).rawValue()));
  vlo::VLOPage* shown = vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr;
  if (auto* picker = shown != nullptr ? platform::ui::findSubview<vlo::VLOPickerPane>(*shown) : nullptr)
    picker->setUpSelected(type == DnDFeatureType::leveledFeature ? 0 : 1);
}

// Switches at once if no effects would be lost, and asks first otherwise. A type of its own cannot
// be switched, and the early return for an unchanged type keeps selectTypeRow() from leading to
// another question.
void NCustomFeatureCreationVC::selectType(DnDFeatureType type) {
  if (hasOwnFeatureType(values.type) || type == values.type) return;
  // The type has to be stored first, since visibility, review text and spell buttons are all
  // derived from it. The alert's closures hold copies of this lambda because they outlive the
  // method.
  const auto switchTo = [this, type] {
    values.type = type;
    updateVisibility();
    refreshReview();
    updateSpellsPageButtons();
  };
  // Toggle and textbox count as an effect each as soon as they are chosen, so one of them alone is
  // enough to bring up the question.
  if (featureEffectCount(values) < 1) return switchTo();
  auto& alert = askCreator(navigationController(), "Switching...",
                           "If you switch your feature type, you will lose the special effects that you have "
                           "created.\r\n\r\nWould you like to continue?",
                           "No", "Yes", [this, switchTo](QuorinAlertButton button) {
                             later([this, switchTo, button] {
                               // Whatever is not the right-hand button counts as "No". values.type
                               // has not been changed at this point, so it still names the row to
                               // return to.
                               if (button != QuorinAlertButton::doubleTextRight)
                                 return selectTypeRow(values.type);
                               // The effects go first, then the panes are refilled so that emptied
                               // lists and text show, and the type changes last.
                               clearFeatureEffects(values);
                               fillPanes();
                               switchTo();
                             });
                           });
  // A tap beside the alert would end it without an answer, leaving the picker on the new type
  // while values.type still held the old one.
  alert.setAllowBackgroundDismiss(false);
}

// The lists.

std::optional<std::int64_t> NCustomFeatureCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // The item count also serves as the range check in VLOListPaneItemFor(), so both methods agree
  // on which rows exist. The toggle page has one explanatory row. A page with neither a fixed list
  // nor a row in the effect table gives nothing.
  const auto page = pageOf(pane.tag());
  if (!page) return std::nullopt;
  if (page == FeaturePage::specialEffects) return std::ssize(offeredKinds());
  if (page == FeaturePage::duration) return std::ssize(featureDurations());
  if (page == FeaturePage::toggle) return 1;
  if (const FeatureEffectList* list = featureEffectList(*page))
    return static_cast<std::int64_t>(list->count(values));
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem> NCustomFeatureCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                                 std::int64_t index) {
  const auto page = pageOf(pane.tag());
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!page || !count || index < 0 || index >= *count) return std::nullopt;
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item;
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? Color(0.20784313725490197, 0.2549019607843137, 0.2784313725490196).lightened(30)
                          : Color::white();
  const auto row = static_cast<std::size_t>(index);
  if (page == FeaturePage::specialEffects) {
    const CFPages kind = offeredKinds()[row];
    item.title = kind.title();
    item.subtitle = "special effect";
    // Opacity shows the state: 1.0 for a chosen kind and 0.4 for one not chosen. The duration rows
    // use the same pair of values.
    item.alpha = values.has(kind) ? 1.0 : 0.4;
  } else if (page == FeaturePage::duration) {
    const quorin::DnDDuration duration = featureDurations()[row];
    item.title = duration.proper();
    item.subtitle = "This requires (1) " + duration.proper() + " to perform";
    item.alpha = values.duration == duration ? 1.0 : 0.4;
  } else if (page == FeaturePage::toggle) {
    item.title = "Toggleable";
    item.subtitle = "This feature can be turned ON/OFF";
  } else if (const FeatureEffectList* list = featureEffectList(*page)) {
    item.title = list->rowTitle(values, row);
    item.subtitle = list->rowSubtitle(values, row);
    // Belongs with VLOListPaneDetailPressedFor(), which answers detail presses on this page alone.
    if (page == FeaturePage::features) item.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  }
  return item;
}

// A press on the special effects page switches a kind on or off, while on the duration page it
// sets the duration, and pressing the same one again does not unset it. On the toggle page it does
// nothing, as that page has no row in the effect table.
void NCustomFeatureCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto page = pageOf(pane.tag());
  if (!page) return;
  if (page == FeaturePage::specialEffects) return chooseSpecialEffectKind(index);
  if (page == FeaturePage::duration) {
    if (index < 0 || index >= std::ssize(featureDurations())) return;
    values.duration = featureDurations()[static_cast<std::size_t>(index)];
    return listChanged(FeaturePage::duration);
  }
  if (featureEffectList(*page) != nullptr) showSpecialEffectActions(*page, index);
}

// Deletes at once, without the question that the trash button of the action alert leads to.
void NCustomFeatureCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  if (pageOf(pane.tag()) != FeaturePage::features) return;
  // Needs no null test, because makeFeatureEffectLists() always adds a row for features.
  const FeatureEffectList* list = featureEffectList(FeaturePage::features);
  if (index < 0 || index >= static_cast<std::int64_t>(list->count(values))) return;
  list->remove(values, static_cast<std::size_t>(index));
  listChanged(FeaturePage::features);
}

void NCustomFeatureCreationVC::chooseSpecialEffectKind(std::int64_t row) {
  if (row < 0 || row >= std::ssize(offeredKinds())) return;
  const CFPages kind = offeredKinds()[static_cast<std::size_t>(row)];
  if (values.has(kind)) return removeSpecialEffectKind(kind);
  // Appending keeps the order of choice, which is the order of the boxes on the review page and of
  // the checks before a save. The test above prevents duplicates.
  values.kinds.push_back(kind);
  // These two count as an effect from the moment they are chosen, so the number on the review
  // changes without any further step.
  if (kind == FeaturePage::toggle || kind == FeaturePage::textbox) refreshReview();
  reloadListPane(std::string(CFPages(FeaturePage::specialEffects).rawValue()), false);
  updateVisibility();
}

// Takes the kind off the chosen ones but leaves its list alone, so choosing the kind again brings
// back the effects entered before.
void NCustomFeatureCreationVC::removeSpecialEffectKind(CFPages kind) {
  std::erase(values.kinds, kind);
  listChanged(FeaturePage::specialEffects);
  updateVisibility();
}

// One effect's actions.

void NCustomFeatureCreationVC::showSpecialEffectActions(CFPages page, std::int64_t index) {
  const FeatureEffectList* list = featureEffectList(page);
  // The index comes from the pane and is checked against the list as it is now; the accesses below
  // rely on this.
  if (list == nullptr || index < 0 || index >= static_cast<std::int64_t>(list->count(values))) return;
  const auto row = static_cast<std::size_t>(index);
  // The alert takes its title from the type, so an initiative effect without one would get a blank
  // title; the press is ignored instead.
  if (page == FeaturePage::initiative && !values.effects.initiatives[row]->type) return;
  const FeatureEffectActions actions = list->actions(values, row);
  const quorin::ZiVUzeri trash(quorin::ZiVUzeri::trash);
  const quorin::ZiVUzeri cancel(quorin::ZiVUzeri::cancel);
  const quorin::ZiVUzeri pencil(quorin::ZiVUzeri::pencil);
  // These defaults are the edit layout. A case that differs must replace style and icons together,
  // because an answer names a button by its position in the style.
  QuorinAlertButtonStyle style = QuorinAlertButtonStyle::threeIcon;
  std::vector<platform::graphics::Image> icons = {trash.icon(), cancel.icon(), pencil.icon()};
  switch (actions) {
  case FeatureEffectActions::edit:
    break;
  case FeatureEffectActions::removeOnly:
    style = QuorinAlertButtonStyle::doubleIcon;
    // For initiative the trash sits on the right, elsewhere on the left. The answer is read back
    // through `initiativeOrder`, so a change of order here needs the same change there, or cancel
    // would delete.
    icons = page == FeaturePage::initiative ? std::vector{cancel.icon(), trash.icon()}
                                            : std::vector{trash.icon(), cancel.icon()};
    break;
  case FeatureEffectActions::duplicate:
    style = QuorinAlertButtonStyle::fourIcon;
    icons = {trash.icon(), cancel.icon(), quorin::ZiVUzeri(quorin::ZiVUzeri::cards).icon(), pencil.icon()};
    break;
  case FeatureEffectActions::view:
    style = QuorinAlertButtonStyle::fourIcon;
    icons = {trash.icon(), cancel.icon(), quorin::ZiVUzeri(quorin::ZiVUzeri::fourSquare).icon(),
             pencil.icon()};
    break;
  }
  const std::string subtitle =
      page == FeaturePage::table ? values.effects.tables[row]->readable() : list->reviewText(values, row);
  auto alert = QuorinAlert::message(list->alertTitle(values, row), subtitle);
  const bool initiativeOrder = page == FeaturePage::initiative;
  // Page and index are captured by value, because the answer arrives after this method has
  // returned. The weak pointer goes along for laterWhileAlive().
  alert->setButton(style, {}, icons,
                   [this, self = weak_from_this(), page, index, initiativeOrder](QuorinAlertButton button) {
                     laterWhileAlive(self, [this, page, index, button, initiativeOrder] {
                       // Gathers the trash button of all layouts: left of three, first of four,
                       // and one of two, where the side depends on the page.
                       const bool remove = button == QuorinAlertButton::threeIconsLeft ||
                                           button == QuorinAlertButton::fourIconOne ||
                                           button == (initiativeOrder ? QuorinAlertButton::doubleIconRight
                                                                      : QuorinAlertButton::doubleIconLeft);
                       if (remove) {
                         // Deletion needs a second answer, and the effect is removed only on
                         // "Yes". Cancel matches none of the conditions here and so does nothing.
                         askCreator(navigationController(), "Delete",
                                    "Are you sure you want to delete this special effect?", "No", "Yes",
                                    [this, page, index](QuorinAlertButton answer) {
                                      if (answer == QuorinAlertButton::doubleTextRight)
                                        later([this, page, index] { deleteSpecialEffect(page, index); });
                                    });
                       }
                       // The pencil is the last icon in the layouts with three and four buttons.
                       // The layout with two has no pencil, so no edit can start from it.
                       if (button == QuorinAlertButton::threeIconsRight ||
                           button == QuorinAlertButton::fourIconFour)
                         editSpecialEffect(page, index);
                       // The third of four buttons means different things: a copy on the spells
                       // page, the table's rows on the table page. The page has to be tested along
                       // with the button.
                       if (button == QuorinAlertButton::fourIconThree && page == FeaturePage::spells)
                         duplicateSpellEffect(index);
                       // The index is compared with the list again, since this runs later than the
                       // check at the top of the method.
                       if (button == QuorinAlertButton::fourIconThree && page == FeaturePage::table &&
                           index < std::ssize(values.effects.tables)) {
                         const auto& table = *values.effects.tables[static_cast<std::size_t>(index)];
                         if (platform::ui::NavigationController* navigation = navigationController())
                           vle::VLESheetAlert::present(
                               NVLTableAlert::make(quorin::nonBlank(table.name.value_or(""), "ERR"),
                                                   table.additionalInfo, table.rows),
                               navigation);
                       }
                     });
                   });
  QuorinAlert::present(std::move(alert), navigationController());
}

// Two alerts lie between the press and this call, so the index is checked against the list once
// more before anything is removed.
void NCustomFeatureCreationVC::deleteSpecialEffect(CFPages page, std::int64_t index) {
  const FeatureEffectList* list = featureEffectList(page);
  if (list == nullptr || index < 0 || index >= static_cast<std::int64_t>(list->count(values))) return;
  list->remove(values, static_cast<std::size_t>(index));
  listChanged(page);
}

// Sets the target fields and then opens the child creator. They must be complete before
// performSegue(), because prepare() reads them to build the order.
void NCustomFeatureCreationVC::editSpecialEffect(CFPages page, std::int64_t index) {
  const FeatureEffectList* list = featureEffectList(page);
  if (list == nullptr || index < 0 || index >= static_cast<std::int64_t>(list->count(values))) return;
  const auto row = static_cast<std::size_t>(index);
  // Stands before the first assignment, so an effect that cannot be edited leaves the target
  // fields untouched.
  if (!list->canEdit(values, row)) return;
  // A set index marks the work as an edit; the adding paths reset it. It is still needed when the
  // finished effect comes back, as takeEffect() passes it on.
  targetIndex = row;
  // Tables have a creator of their own with its own segue, and use targetTable in place of the
  // three special-effect targets.
  if (page == FeaturePage::table) {
    targetTable = values.effects.tables[row];
    return performSegue(segue::toCreateTableFromCreateFeature);
  }
  targetEffect = list->model(values, row);
  targetSpecialEffect = page;
  targetSpecialEffectType = list->editVariant(values, row);
  performSegue(segue::toCreateSpecialEffectFromCreateFeature);
}

// The copy goes to the end of the list, not next to its original: with three effects, copying the
// first adds "Spell Effect 4".
void NCustomFeatureCreationVC::duplicateSpellEffect(std::int64_t index) {
  if (index < 0 || index >= std::ssize(values.effects.spells)) return;
  values.effects.spells.push_back(copiedSpellEffect(*values.effects.spells[static_cast<std::size_t>(index)]));
  listChanged(FeaturePage::spells);
}

// Adding effects.

void NCustomFeatureCreationVC::openEffectCreator(CFPages kind, std::optional<Kind> variant) {
  // Effect and index may be left over from an earlier edit. Without the resets prepare() would
  // send the old effect along as order.previous, and the result would come back paired with the
  // old index.
  targetEffect.reset();
  targetIndex.reset();
  targetSpecialEffect = kind;
  targetSpecialEffectType = variant;
  performSegue(segue::toCreateSpecialEffectFromCreateFeature);
}

// Shows the choices and calls `chosen` with the row picked. The caller must check the row against
// its own options, since this method knows nothing of what the titles stand for.
void NCustomFeatureCreationVC::showKindMenu(CFPages kind, const std::string& subtitle,
                                            std::vector<std::string> titles,
                                            std::function<void(std::int64_t)> chosen) {
  auto alert = QuorinAlert::choice("New", subtitle);
  alert->setButtonList(titles, std::nullopt);
  if (kind != FeaturePage::armorClass) alert->set(quorin_alert::QuorinAlertShape::padded);
  alert->setButtonList(
      [self = weak_from_this(), chosen = std::move(chosen)](std::optional<std::int64_t> row) {
        // No row means nothing was chosen, and `chosen` is then not called. The number is copied
        // out of the optional so that the delayed closure holds a plain value.
        if (row) laterWhileAlive(self, [chosen, row = *row] { chosen(row); });
      });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, [](QuorinAlertButton) {});
  QuorinAlert::present(std::move(alert), navigationController());
}

// Takes one of four ways: tables go to their own creator, prerequisites get a menu that depends on
// the type, pages without a variant menu open the effect creator directly, and the rest ask for
// the variant first. Some variants need no further input and are added without opening a creator.
void NCustomFeatureCreationVC::addSpecialEffect(CFPages page) {
  if (page == FeaturePage::table) {
    // Both are cleared, so that a table edited earlier is not handed to the creator as the one to
    // change.
    targetIndex.reset();
    targetTable = nullptr;
    return performSegue(segue::toCreateTableFromCreateFeature);
  }
  if (page == FeaturePage::prerequisite) {
    // The options are computed once and captured by value, so the row number that comes back is
    // matched against the very list that was shown.
    const auto options = featurePrerequisiteOptions(values.type);
    std::vector<std::string> titles;
    for (const auto& option : options)
      titles.push_back(option.first);
    return showKindMenu(page, "What kind of prerequisite special effect would you like to add?", titles,
                        [this, options](std::int64_t row) {
                          if (row < 0 || row >= std::ssize(options)) return;
                          const Kind type = options[static_cast<std::size_t>(row)].second;
                          // A race or subrace has to be picked in the effect creator and a level
                          // needs a number. The remaining prerequisites are complete with their
                          // type and are added on the spot.
                          if (type == Kind(Kind::raceSubrace))
                            return openEffectCreator(FeaturePage::prerequisite, type);
                          if (type == Kind(Kind::level)) return askMinimumLevel();
                          // Has to happen before the add, or an index left by an edit would travel
                          // with the new effect.
                          targetIndex.reset();
                          addPrerequisiteEffect(std::make_shared<VLSEPrerequisite>(type));
                        });
  }
  const FeatureKindMenu* menu = featureKindMenu(page);
  if (menu == nullptr) {
    std::optional<Kind> variant;
    // To-hit and damage use the same effect class, so the variant says which is meant. Other pages
    // without a menu send none.
    if (page == FeaturePage::toHit) variant = Kind::toHit;
    if (page == FeaturePage::damage) variant = Kind::damage;
    return openEffectCreator(page, variant);
  }
  std::vector<std::string> titles;
  for (const auto& option : menu->options)
    titles.push_back(option.first);
  showKindMenu(page, "What kind of special effect would you like to add?", titles,
               [this, menu](std::int64_t row) {
                 if (row < 0 || row >= std::ssize(menu->options)) return;
                 const Kind type = menu->options[static_cast<std::size_t>(row)].second;
                 // Worked out apart from the page, because several menus offer these two variants
                 // and the shortcut below applies to just some of them.
                 const bool advantage = type == Kind(Kind::advantage) || type == Kind(Kind::disadvantage);
                 const std::optional<std::int64_t> level =
                     values.isLeveled() ? std::optional(values.level) : std::nullopt;
                 // Clears the index for the branches that add an effect directly;
                 // openEffectCreator() does so again for itself.
                 targetIndex.reset();
                 // Jack of all trades needs no skill or number, so it is finished here. A leveled
                 // feature gives it the current level, any other leaves the level empty.
                 if (menu->kind == FeaturePage::skills && type == Kind(Kind::jackOfAllTrades)) {
                   auto skill = std::make_shared<quorin::VLSESkill>(type);
                   skill->level = level;
                   return addSkillEffect(skill);
                 }
                 // Without a level there is nothing left to ask for these three pages, so the
                 // effect is built here. With a level, or on a page such as skills, the effect
                 // creator opens even for an advantage. The initiative row's removeOnly case
                 // depends on this: it recognises such effects by their missing level.
                 if (advantage && !values.isLeveled()) {
                   if (menu->kind == FeaturePage::initiative) {
                     // Created without a value; the calls below make it an advantage or a
                     // disadvantage.
                     auto effect = std::make_shared<quorin::VLSEInitiative>(std::nullopt);
                     if (type == Kind(Kind::advantage)) effect->setAdvantage();
                     if (type == Kind(Kind::disadvantage)) effect->setDisadvantage();
                     return addInitiativeEffect(effect);
                   }
                   if (menu->kind == FeaturePage::concentration)
                     return addConcentrationEffect(std::make_shared<quorin::VLSEConcentration>(type));
                   if (menu->kind == FeaturePage::deathSavingThrows)
                     return addDeathSavingThrowEffect(std::make_shared<quorin::VLSEDeathSavingThrows>(type));
                 }
                 openEffectCreator(menu->kind, type);
               });
}

// Asks with a picker instead of the effect creator, since the level is the one thing missing from
// this prerequisite.
void NCustomFeatureCreationVC::askMinimumLevel() {
  auto alert = std::make_unique<QuorinAlert>(
      "Level", "What is the minimum character level required for this " + values.type.proper() + "?",
      [self = weak_from_this(), this](const std::vector<std::int64_t>& rows) {
        // A single column is set up below, so exactly one row is expected; anything else adds
        // nothing.
        if (rows.size() != 1) return;
        // The picker reports rows from 0, so row 4 stands for level 5.
        const std::int64_t level = rows.front() + 1;
        laterWhileAlive(self, [this, level] {
          auto prerequisite = std::make_shared<VLSEPrerequisite>(Kind::level);
          prerequisite->prerequisiteLevel = level;
          targetIndex.reset();
          addPrerequisiteEffect(prerequisite);
        });
      },
      quorin_alert::QuorinAlertType::picker, quorin_alert::QuorinAlertShape::square,
      quorin_alert::QuorinAlertTheme::light, std::nullopt);
  alert->performDismissActions = true;
  std::vector<std::string> levels;
  for (std::int64_t level = 1; level <= kFeatureLevels; ++level)
    levels.push_back(std::to_string(level));
  alert->setPicker({levels}, std::nullopt);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, [](QuorinAlertButton) {});
  alert->dismissOnButtonPressed = true;
  // Starts the one column on its first row, so level 1 is preselected.
  alert->setPicker(std::vector<std::int64_t>{0});
  QuorinAlert::present(std::move(alert), navigationController());
}

void NCustomFeatureCreationVC::viewDidLoad() {
  CreatorScreenOf::viewDidLoad();
  // The finished effect or table arrives through its receiver before the child unwinds: nothing to
  // do here.
  addUnwindAction(std::string(segue::unwindFromCreateSpecialEffectToCreateFeature.name),
                  [](platform::ui::Segue&) {});
  addUnwindAction(std::string(segue::unwindFromCreateTableToCreateFeature.name), [](platform::ui::Segue&) {});
}

void NCustomFeatureCreationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  // The base class prepares first, before either child order is delivered.
  CreatorScreenOf::prepare(transition, sender);
  // The aliasing constructor of shared_ptr gives the child a pointer to the receiver interface
  // that shares ownership with the screen itself. A shared_ptr made from `this` alone would start
  // a second count and delete the screen twice.
  if (transition.is(segue::toCreateTableFromCreateFeature))
    return transition.destinationAs<TableEffectOrderReceiver>().receive(
        {std::shared_ptr<TableEffectReceiver>(weak_from_this().lock(), this), targetTable});
  if (!transition.is(segue::toCreateSpecialEffectFromCreateFeature)) return;
  // Collects the fields set by openEffectCreator() or editSpecialEffect(). `previous` is empty for
  // a new effect, and `subKind` is empty where the page has no variants.
  SpecialEffectOrder order;
  order.kind = targetSpecialEffect;
  order.subKind = targetSpecialEffectType;
  order.featureType = values.type;
  // Filled in for a type without levels as well, so it has to be read together with featureType.
  order.baseLevel = values.level;
  order.delegate = std::shared_ptr<SpecialEffectsCreationDelegate>(weak_from_this().lock(), this);
  order.previous = targetEffect;
  transition.destinationAs<SpecialEffectOrderReceiver>().receive(std::move(order));
}

// Taking finished effects in.

void NCustomFeatureCreationVC::showError(const std::string& title,
                                         const std::optional<std::string>& message) {
  // Not every refusal carries its own text; those without one show the default error.
  informCreator(navigationController(), title, message.value_or(kFeatureEffectDefaultError));
}

// Change and acceptance are separate: an intake may have altered a page and still be refused, so
// the page is reloaded before the refusal is looked at.
void NCustomFeatureCreationVC::take(const FeatureIntake& intake) {
  if (intake.changedPage) listChanged(*intake.changedPage);
  // A refusal stays silent when it has no message, changed no page and was not an edit. If any one
  // of the three holds, the user is told; an edit that fails without a message thus shows the
  // default text.
  if (!intake.accepted && (intake.message || intake.changedPage || targetIndex))
    showError(intake.title, intake.message);
}

// The common end of the add methods for special effects. The target names the page, the index if
// an effect is being edited, and the stored feature if the screen was opened on one; the result of
// the intake then goes to take().
void NCustomFeatureCreationVC::takeEffect(CFPages kind, const SpecialEffectModel& effect) {
  FeatureIntakeTarget target{kind, targetIndex, previous != nullptr ? convert(previous) : nullptr};
  take(takeFeatureEffect(values, target, effect));
}

void NCustomFeatureCreationVC::addAbilityScoreEffect(std::shared_ptr<quorin::VLSEAbilityScore> effect) {
  takeEffect(FeaturePage::abilityScores, effect);
}
void NCustomFeatureCreationVC::addArmorClassEffect(std::shared_ptr<quorin::VLSEArmorClass> effect) {
  takeEffect(FeaturePage::armorClass, effect);
}
// Armor, tool and weapon proficiencies all arrive here, so the list is chosen by the page that
// opened the creator. If none is recorded, the effect goes to the weapons.
void NCustomFeatureCreationVC::addEquipmentProficiencyEffect(
    std::shared_ptr<VLSEEquipmentProficiency> effect) {
  takeEffect(targetSpecialEffect.value_or(FeaturePage::weaponProficiency), effect);
}
void NCustomFeatureCreationVC::addChargesEffect(std::shared_ptr<quorin::VLSECharges> effect) {
  takeEffect(FeaturePage::charges, effect);
}
void NCustomFeatureCreationVC::addConcentrationEffect(std::shared_ptr<quorin::VLSEConcentration> effect) {
  takeEffect(FeaturePage::concentration, effect);
}
void NCustomFeatureCreationVC::addConditionsEffect(std::shared_ptr<quorin::VLSEConditions> effect) {
  takeEffect(FeaturePage::conditions, effect);
}
// Receives the same class as addToHitEffect(), so the method called decides the list, not the
// effect.
void NCustomFeatureCreationVC::addDamageEffect(std::shared_ptr<VLSEAttack> effect) {
  takeEffect(FeaturePage::damage, effect);
}
void NCustomFeatureCreationVC::addDeathSavingThrowEffect(
    std::shared_ptr<quorin::VLSEDeathSavingThrows> effect) {
  takeEffect(FeaturePage::deathSavingThrows, effect);
}
void NCustomFeatureCreationVC::addEquationEffect(std::shared_ptr<quorin::VLSEEquation> effect) {
  takeEffect(FeaturePage::equations, effect);
}
void NCustomFeatureCreationVC::addFeatureEffect(std::shared_ptr<VLSEFeatures> effect) {
  takeEffect(FeaturePage::features, effect);
}
void NCustomFeatureCreationVC::addHitpointsEffect(std::shared_ptr<quorin::VLSEHitpoints> effect) {
  takeEffect(FeaturePage::hitpoints, effect);
}
void NCustomFeatureCreationVC::addInitiativeEffect(std::shared_ptr<quorin::VLSEInitiative> effect) {
  takeEffect(FeaturePage::initiative, effect);
}
void NCustomFeatureCreationVC::addLanguageEffect(std::shared_ptr<VLSELanguage> effect) {
  takeEffect(FeaturePage::languages, effect);
}
void NCustomFeatureCreationVC::addPassiveInsightEffect(std::shared_ptr<quorin::VLSEPassiveInsight> effect) {
  takeEffect(FeaturePage::passiveInsight, effect);
}
void NCustomFeatureCreationVC::addPassiveInvestigationEffect(
    std::shared_ptr<quorin::VLSEPassiveInvestigation> effect) {
  takeEffect(FeaturePage::passiveInvestigation, effect);
}
void NCustomFeatureCreationVC::addPassivePerceptionEffect(
    std::shared_ptr<quorin::VLSEPassivePerception> effect) {
  takeEffect(FeaturePage::passivePerception, effect);
}
void NCustomFeatureCreationVC::addPrerequisiteEffect(std::shared_ptr<VLSEPrerequisite> effect) {
  takeEffect(FeaturePage::prerequisite, effect);
}
void NCustomFeatureCreationVC::addSavingThrowEffect(std::shared_ptr<quorin::VLSESavingThrow> effect) {
  takeEffect(FeaturePage::savingThrows, effect);
}
void NCustomFeatureCreationVC::addSelectionGroupEffect(std::shared_ptr<VLSESelectionGroup> effect) {
  takeEffect(FeaturePage::selectionGroup, effect);
}
void NCustomFeatureCreationVC::addSkillEffect(std::shared_ptr<quorin::VLSESkill> effect) {
  takeEffect(FeaturePage::skills, effect);
}
void NCustomFeatureCreationVC::addSpeedEffect(std::shared_ptr<quorin::VLSESpeed> effect) {
  takeEffect(FeaturePage::speed, effect);
}
void NCustomFeatureCreationVC::addSpellsEffect(std::shared_ptr<VLSESpells> effect) {
  takeEffect(FeaturePage::spells, effect);
}
void NCustomFeatureCreationVC::addSpellAttackBonusEffect(
    std::shared_ptr<quorin::VLSESpellAttackBonus> effect) {
  takeEffect(FeaturePage::spellAttackBonus, effect);
}
void NCustomFeatureCreationVC::addSpellSaveDCEffect(std::shared_ptr<quorin::VLSESpellSaveDC> effect) {
  takeEffect(FeaturePage::spellSaveDC, effect);
}
void NCustomFeatureCreationVC::addToHitEffect(std::shared_ptr<VLSEAttack> effect) {
  takeEffect(FeaturePage::toHit, effect);
}
void NCustomFeatureCreationVC::addFeatSelectionEffect(std::shared_ptr<VLSEFeatSelection> effect) {
  takeEffect(FeaturePage::featSelection, effect);
}
// Tables pass through an intake function of their own, which gets the index but no page or
// previous feature. The result is reported in the same way as for the other effects.
void NCustomFeatureCreationVC::addTableEffect(std::shared_ptr<quorin::VLSETable> table) {
  take(takeFeatureTable(values, targetIndex, std::move(table)));
}

// The spells page: a leveled feature may start from a pattern of spell choices.

std::vector<std::string> NCustomFeatureCreationVC::spellsPageButtons() const {
  // A template spreads choices over levels, so it is offered to a leveled feature only. The number
  // of titles also picks the button layout in setSpellsPageButtons().
  if (values.isLeveled()) return {"Template", "Add"};
  return {"Add"};
}

std::unique_ptr<vlo::VLOPage> NCustomFeatureCreationVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto page = CreatorScreenOf::VLOPagesPageFor(pageIndex);
  // The titles stored by makePages() date from when the pages were made. Setting them again here
  // gives the page the buttons that fit the type at the time it is built.
  if (pageOf(pageIndex) == FeaturePage::spells) setSpellsPageButtons(*page);
  return page;
}

void NCustomFeatureCreationVC::setSpellsPageButtons(vlo::VLOPage& page) const {
  // Two titles need the double layout and one the single layout; the spells handler in makePages()
  // tells the presses of both apart.
  const auto buttons = spellsPageButtons();
  page.setButtonType(buttons.size() == 2 ? vlo::VLOPageButtonType::doubleText
                                         : vlo::VLOPageButtonType::singleText,
                     buttons, std::nullopt, Color::white(), std::nullopt, true);
}

// Does nothing for a page not built yet, which gets its buttons in VLOPagesPageFor(). It has to be
// called whenever the type changes, as selectType() and takeFeature() do.
void NCustomFeatureCreationVC::updateSpellsPageButtons() {
  const auto index = pageIndex(std::string(CFPages(FeaturePage::spells).rawValue()));
  if (vlo::VLOPage* page = vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr)
    setSpellsPageButtons(*page);
}

// The menu lists the patterns in table order, so the row chosen is also the index that
// applySpellTemplate() takes.
void NCustomFeatureCreationVC::showSpellTemplateMenu() {
  std::vector<std::string> labels;
  for (const FeatureSpellTemplate& pattern : featureSpellTemplates())
    labels.push_back(pattern.label);
  auto alert =
      QuorinAlert::choice("Template", "What spell special effect template would you like to create?");
  alert->setButtonList(labels, std::nullopt);
  alert->setButtonList([self = weak_from_this(), this](std::optional<std::int64_t> index) {
    laterWhileAlive(self, [this, index] { applySpellTemplate(index); });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  QuorinAlert::present(std::move(alert), navigationController());
}

// No choice, or a row outside the table, leaves the spells as they are. Paladin, for example,
// leaves five effects at levels 3, 5, 9, 13 and 17, each with two choices whose spells are still
// to be filled in.
void NCustomFeatureCreationVC::applySpellTemplate(std::optional<std::int64_t> index) {
  const auto& templates = featureSpellTemplates();
  if (!index || *index < 0 || *index >= std::ssize(templates)) return;
  const FeatureSpellTemplate& pattern = templates[static_cast<std::size_t>(*index)];
  // The pattern replaces every spell effect, finished or not.
  values.effects.spells = spellTemplateEffects(pattern);
  informCreator(navigationController(), "Added", spellTemplateMessage(pattern));
  listChanged(FeaturePage::spells);
}

// Templates.

void NCustomFeatureCreationVC::showTemplates() {
  // A creator of one kind starts from that kind; a feature from any feature, a feat from any
  // feature or feat.
  const std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  // One callback serves the four fetches below. The list is captured by value, because it is
  // offered after the fetch has delivered its reference.
  UVLFeatureContainer::Completion offer = [self, this](const UVLFeatureContainerList& all) {
    laterWhileAlive(self, [this, all] { offerTemplates(all); });
  };
  const DnDFeatureType type = values.type;
  // Each of these branches returns, so `offer` is moved from just once.
  if (type == DnDFeatureType::fightingStyle) return getFightingStyles(std::move(offer));
  if (type == DnDFeatureType::metamagicAugment) return getMetamagicAugments(std::move(offer));
  if (type == DnDFeatureType::pactBoon) return getPactBoons(std::move(offer));
  UVLFeatureContainer::getAllFeatures(type == DnDFeatureType::feat, std::move(offer));
}

// Wraps the features as objects for the search alert and skips null entries. Without a navigation
// controller the presenter stays empty.
void NCustomFeatureCreationVC::offerTemplates(const UVLFeatureContainerList& features) {
  UVLObjectList objects;
  for (const auto& feature : features)
    if (feature != nullptr) objects.push_back(feature->asObject());
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  quorin::VLSearchAlert::present(VLSearchUVLObjectAlert::make(
                                     presenter, nullptr, objects,
                                     [self = weak_from_this(), this](const UVLObjectPtr& chosen) {
                                       laterWhileAlive(self, [this, chosen] {
                                         // The choice may be empty, and an object need not carry a
                                         // feature, so both are tested before the dereference.
                                         if (chosen && chosen->feature) applyTemplate(*chosen->feature);
                                       });
                                     },
                                     true),
                                 navigation);
}

// Kept apart from takeFeature() so that loading a feature for an edit can fill the same fields
// without the message. The template's name appears in the message but is not taken over as the new
// name.
void NCustomFeatureCreationVC::applyTemplate(const UVLFeatureContainer& feature) {
  takeFeature(feature);
  tellUsingTemplate(feature.name());
}

// Fills type, level, description, kinds, effects, duration and tags from a feature, and then
// refreshes the screen once. Used for a template and for the feature being edited.
void NCustomFeatureCreationVC::takeFeature(const UVLFeatureContainer& feature) {
  // Where the type is free it follows the source: level 3 gives a leveled feature at 3, while no
  // level or 0 gives one without a level, with 1 stored as a starting value for the picker. A type
  // of its own is kept and starts at level 1.
  if (!hasOwnFeatureType(values.type)) {
    const auto level = feature.level();
    const bool leveled = level && *level >= 1;
    values.level = leveled ? *level : 1;
    values.type = leveled ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature;
  } else {
    values.level = 1;
  }
  values.content = feature.featureDescription();
  values.kinds = feature.effectPages();
  // Runs over every list, including those the source has no effects for, so that nothing entered
  // before is left among the new effects.
  for (const FeatureEffectList& list : featureEffectLists())
    list.copyFrom(values, feature);
  values.duration = feature.duration();
  tagsWrapper->tags = templateTags(feature.tags());
  // Comes after the last assignment, because panes, visibility, buttons and review all read from
  // `values`. Kinds and type in particular decide which pages show.
  fillPanes();
  updateVisibility();
  updateSpellsPageButtons();
  refreshReview();
}

// Review, checks and the write.

std::pair<std::vector<std::string>, std::vector<std::string>> NCustomFeatureCreationVC::reviewBoxes() const {
  // Titles and contents are parallel, so a box has to be added to both. A feat is just called
  // "Feat"; other types have "Feature" appended.
  std::vector<std::string> titles{"Type"};
  std::vector<std::string> contents{values.type == DnDFeatureType::feat ? "Feat"
                                                                        : values.type.proper() + " Feature"};
  // The level box is left out for types without levels, although values.level still holds a
  // number.
  if (values.isLeveled()) {
    titles.push_back("Level");
    contents.push_back("Level " + std::to_string(values.level));
  }
  titles.push_back("Description");
  contents.push_back(quorin::nonBlank(values.content, "❌ None"));
  titles.push_back("Special Effects");
  contents.push_back("This feature has " + std::to_string(featureEffectCount(values)) + " special effect(s)");
  // The per-kind boxes go between the effect count and the source. Both vectors have the same
  // length, so the pairs stay aligned after the two inserts.
  const auto [effectTitles, effectTexts] = featureEffectSummaries(values);
  titles.insert(titles.end(), effectTitles.begin(), effectTitles.end());
  contents.insert(contents.end(), effectTexts.begin(), effectTexts.end());
  titles.push_back("Source");
  contents.push_back(quorin::nonBlank(sourceWrapper->source->readable(), "None"));
  titles.push_back("Tags");
  contents.push_back(tagsWrapper->reviewText());
  return {titles, contents};
}

// Stops at the first problem, going from the base class's checks to the description, the empty
// kinds and finally the spell effects. An empty spell list is already caught as an empty kind, so
// spellEffectsFault() gets to judge the effects themselves.
std::optional<CreatorProblem> NCustomFeatureCreationVC::problem() {
  if (auto refused = CreatorScreenOf::problem()) return refused;
  if (values.content.empty())
    return CreatorProblem{"Come on!", "We need to know what your feature does!", "description"};
  const auto kind = firstKindWithoutEffects(values);
  // Spell faults are looked at only when no chosen kind is lacking effects.
  if (!kind) {
    const auto fault = spellEffectsFault(values);
    if (!fault) return std::nullopt;
    return CreatorProblem{
        "Spells", "There seems to be something wrong with your spell special effects.\r\n\r\n" + *fault,
        "spells"};
  }
  const std::string kindPage(kind->rawValue());
  // The kind is copied into the closure, because the optional it comes from is gone when the
  // button is pressed. The fix does not save: the user has to press save again, and another empty
  // kind may then be reported.
  CreatorFix remove{"Remove", [this, kind = *kind] {
                      removeSpecialEffectKind(kind);
                      informCreator(
                          navigationController(), "Removed",
                          "The " + kind.title() +
                              " effect was removed from your special effects list\r\n\r\nPlease press "
                              "the save button again to try to save this feature.");
                    }};
  // Offers both ways out of an empty kind: drop it from the chosen ones, or go to its page and add
  // an effect.
  return CreatorProblem{
      "Come on!",
      "It looks like you selected " + kind->title() +
          " but didn't add any special effects.\r\n\r\nDo you want remove or add to this effect?",
      kindPage, std::pair{std::move(remove), fixOnPage("Edit", kindPage)}};
}

// Remembers the stored record for a custom feature only. For any other record `previous` stays as
// it was.
void NCustomFeatureCreationVC::takeRecord(const UVLObject& record) {
  if (record.feature && record.feature->isCustom) previous = record.feature->customFeature;
}

void NCustomFeatureCreationVC::loadEdited() {
  auto feature = convert(previous);
  if (feature == nullptr) return;
  values.name = previous->name().value_or("");
  // Must be set before takeFeature(), which looks at values.type to decide whether the level may
  // change it.
  values.type = feature->type;
  // The feature edited is read as a template is, without saying so: it is no template.
  takeFeature(*feature);
  // takeFeature() sets level 1 for a type of its own, so the stored level is put back here;
  // without one it is 1.
  values.level = feature->level().value_or(1);
  // The text box and the source are not read by takeFeature(), so they come from the stored
  // record.
  if (CustomPEffects* effects = previous->effects()) values.textbox = effects->content().value_or("");
  sourceWrapper->source = getSourceFrom(previous->source());
}

void NCustomFeatureCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  // `true` asks for feats as well, the way showTemplates() does for a feat, so names are gathered
  // from both. Each is delivered together with its custom record.
  UVLFeatureContainer::getAllFeatures(true,
                                      [delivered = std::move(delivered)](const UVLFeatureContainerList& all) {
                                        std::vector<NameCandidate> names;
                                        for (const auto& feature : all)
                                          names.push_back({feature->name(), feature->customFeature});
                                        delivered(names);
                                      });
}

// Translates the screen's values into the form the feature writer takes. It does no checking of
// its own; problem() is where entries are refused.
platform::foundation::Expected<platform::store::ManagedObject*> NCustomFeatureCreationVC::write() {
  FeatureValues written;
  written.name = values.name;
  written.description = values.content;
  written.featureType = std::string(values.type.rawValue());
  written.level = values.level;
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  // A copy, so the page added and the flags set below do not find their way back into `values`.
  FeatureEffectBlock effects = values.effects;
  effects.pages = values.kinds;
  // No kind of the menu stands for feat selections: they come from the special-effect creator, and
  // are written whenever the feature has any.
  if (!effects.featSelections.empty() && !values.has(FeaturePage::featSelection))
    effects.pages.push_back(FeaturePage::featSelection);
  // Toggle and textbox have no list; being among the chosen kinds is their whole state, and here
  // it becomes two flags.
  effects.toggleable = values.has(FeaturePage::toggle);
  effects.hasCustomContent = values.has(FeaturePage::textbox);
  effects.content = values.textbox;
  // 0 is stored for no duration, so a set one is shifted up by one: index 0 becomes 1 and index 2
  // becomes 3.
  effects.duration = values.duration ? *values.duration->nullableIndex() + 1 : 0;
  written.effects = std::move(effects);
  // Happens before the store and whatever its outcome, so a failed write costs the cache too.
  DnDCache::shared().clearFeatureCache("custom feature");
  auto stored = mastermind(writeTarget(), written);
  // The error is moved out and returned as it is, leaving it to the caller to report.
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

// Tells the screen that opened this one. The delegate is held weakly, so if it is gone nothing
// happens.
void NCustomFeatureCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  auto parent = delegate.lock();
  if (parent == nullptr) return;
  auto* feature = asEntity<CustomPFeature>(stored);
  // Only a newly made record is converted and handed over as an object. An edit leaves the
  // container null, as does a record that is not a custom feature, and both end in the general
  // update below.
  auto container = feature != nullptr && !wasEdit ? convert(feature) : nullptr;
  if (container != nullptr) return parent->didCreateFeature(container->asObject());
  parent->didUpdateChildObject();
}

} // namespace velmora
