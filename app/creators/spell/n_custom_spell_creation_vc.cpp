/*
 * Runs the screen on which a custom spell is made or edited, as a row of pages ending in a review.
 * The temp fields are the shared state: panes, pickers, lists, autofill and templates write them,
 * the review reads them, and write copies them to the store. A page's position equals its
 * CustSpPage index, which is how callbacks find the page they belong to. A change made from code
 * has to refresh the dependent panes itself. Alerts and windows answer after the call that opened
 * them, so their handlers test a weak reference to the screen first. Editing enters through
 * takeRecord and loadEdited, restoring through keptFields.
 */
#include "app/creators/spell/n_custom_spell_creation_vc.h"

#include "app/creators/spell/create_spell_coder_object.h"
#include "app/creators/spell/spell_damage_window.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/screen_colors.h"
#include "app/ui/vl_search_autofill_alert.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/spell_writers.h"
#include "framework/models/vl_spell.h"
#include "framework/support/range_helpers.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_view.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDSpellSchools;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;

// Level 0 is a cantrip, so the valid levels are 0 to 9 and a picker row number is the level
// itself.
constexpr std::int64_t kSpellTopLevel = 9;
constexpr const char* kSpellReviewBreaks = "\r\n\r\n";
// The row number is what gets stored as the applied damage index, so reordering these would change
// the meaning of saved spells. The limits 0 and 2 used elsewhere in this file follow from the
// three rows.
const std::vector<std::string> kSpellAppliedDamageRows{"Automatic", "Dice Check", "To-Hit"};

CreatorKind spellCreatorKind() {
  CreatorKind kind;
  kind.creationName = "spell";
  kind.creationColor = NCustomSpellCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::wizard;
  return kind;
}

// Copies the classes out of their shared pointers and skips null ones, so the screen's own list
// holds independent values that can be erased freely.
std::vector<UVLClass> spellCasterValues(const UVLClass::List& classes) {
  std::vector<UVLClass> plain;
  for (const auto& uvlClass : classes)
    if (uvlClass) plain.push_back(*uvlClass);
  return plain;
}

std::string spellNoneWhenBlank(const std::string& text) {
  return quorin::nonBlank(text, "None");
}

} // namespace

// The class list is read once here. Its size later serves as the measure of whether all classes
// have been chosen.
NCustomSpellCreationVC::NCustomSpellCreationVC()
    : CreatorScreenOf(spellCreatorKind()), allClasses(UVLClass::allClasses(true, true, false)) {
  setRestorationIdentifier(std::string(scene::spellCreator.name));
}

// Pages.

std::vector<CreatorPage> NCustomSpellCreationVC::makePages() {
  const auto picker = [this] { return creatorPickerPane(this); };
  const auto list = [this] { return creatorListPane(kind().creationColor, this); };
  // Binds a text pane to one of the screen's members under the row's own key. The reference stays
  // valid after the row is moved into the list, because it refers to the screen and not to the
  // row.
  const auto text = [](CreatorPage& row, std::string& field) { editsText(row, field, row.key); };
  std::vector<CreatorPage> pages;
  // One row is pushed for every case, even for those the switch leaves untouched. Skipping one
  // would shift the later pages and break the match between position and index that the lookups
  // rely on.
  for (const CustSpPage page : CustSpPage::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CustSpPage::name:
      editsText(row, tempName, "name");
      break;
    case CustSpPage::level:
    case CustSpPage::school:
    case CustSpPage::ritual:
      row.makePane = picker;
      break;
    case CustSpPage::appliedDamage:
      row.makePane = picker;
      // How damage is applied matters only when there is some, so this page comes and goes with
      // the damage list. Code that empties or fills that list must therefore call
      // updateVisibility.
      row.isShown = [this] { return !tempDamage.empty(); };
      break;
    case CustSpPage::castingTime:
      text(row, tempCastingTime);
      break;
    case CustSpPage::range:
      text(row, tempRange);
      break;
    case CustSpPage::components:
      text(row, tempComponents);
      break;
    case CustSpPage::duration:
      text(row, tempDuration);
      break;
    case CustSpPage::officialDescription:
      text(row, tempOfficialDescription);
      break;
    case CustSpPage::additionalInformation:
      text(row, tempAdditionalInformation);
      break;
    case CustSpPage::classesThatKnow:
      row.makePane = list;
      row.buttons = {"Add", "Select All"};
      row.pressed = [this](VLOPageButton type) {
        // The right button is "Select All"; the left one fetches the classes and opens the picker.
        if (type == VLOPageButton::doubleTextRight) return selectOrRemoveAllClasses();
        UVLClass::getAllClasses(true, true, false,
                                [self = weak_from_this(), this](const UVLClass::List& all) {
                                  // The classes arrive through a callback, by which time the
                                  // screen may be closed, so the picker is opened only while the
                                  // weak reference still holds.
                                  laterWhileAlive(self, [this, all] { presentCasterPicker(all); });
                                });
      };
      break;
    case CustSpPage::damage:
      row.makePane = list;
      row.buttons = {"Clear", "Add"};
      row.pressed = [this](VLOPageButton type) {
        // On this page the right button adds and the left one clears, whereas the caster page has
        // "Add" on the left.
        if (type == VLOPageButton::doubleTextRight) return addDamage();
        clearAllDamage();
      };
      break;
    case CustSpPage::source:
      break;
    case CustSpPage::tags:
      break;
    case CustSpPage::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// The base class builds the page and this override adds the buttons. An index outside CustSpPage
// gets the base page unchanged. The titles must agree with the press handling, which knows only
// left and right.
std::unique_ptr<vlo::VLOPage> NCustomSpellCreationVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto built = CreatorScreen::VLOPagesPageFor(pageIndex);
  if (pageIndex < 0 || pageIndex >= std::ssize(CustSpPage::allCases())) return built;
  const CustSpPage shown = CustSpPage::allCases()[static_cast<std::size_t>(pageIndex)];
  const Color fill = kind().creationColor;
  // One title gives a single button and two give a pair, so the type cannot disagree with the
  // number of titles.
  const auto buttons = [&built, fill](std::vector<std::string> titles) {
    const auto type = titles.size() == 1 ? VLOPageButtonType::singleText : VLOPageButtonType::doubleText;
    built->setButtonType(type, titles, std::nullopt, Color::white(), fill, true);
  };
  switch (shown.value()) {
  case CustSpPage::name:
    buttons({"Start from..."});
    break;
  case CustSpPage::duration:
    // The status line shows the concentration flag. The case then falls through, because duration
    // has the same two buttons as the other autofill pages.
    built->shouldShowStatus(true);
    [[fallthrough]];
  case CustSpPage::castingTime:
  case CustSpPage::range:
  case CustSpPage::components:
    buttons({"Clear", "Autofill"});
    break;
  case CustSpPage::officialDescription:
  case CustSpPage::additionalInformation:
    buttons({"Clear", "Paste"});
    break;
  case CustSpPage::classesThatKnow:
    buttons({"Add", "Select All"});
    break;
  case CustSpPage::damage:
    buttons({"Clear", "Add"});
    break;
  case CustSpPage::review:
    built->setButtonType(VLOPageButtonType::singleText, std::vector<std::string>{"Save"}, std::nullopt,
                         Color::white(), screen_colors::isDark() ? kCreatorPaneDarkGrey.lightened(15) : fill,
                         false);
    break;
  case CustSpPage::level:
  case CustSpPage::school:
  case CustSpPage::ritual:
  case CustSpPage::appliedDamage:
  case CustSpPage::source:
  case CustSpPage::tags:
    break;
  }
  return built;
}

// Handles the template button and the four autofill pages here and passes the remaining presses to
// the base class. The switch names every page, so a compiler that checks enum switches can point
// out a newly added one.
void NCustomSpellCreationVC::VLOPagesButtonPressed(std::int64_t pageIndex, VLOPageButton type) {
  if (pageIndex < 0 || pageIndex >= std::ssize(CustSpPage::allCases()))
    return CreatorScreen::VLOPagesButtonPressed(pageIndex, type);
  const CustSpPage pressed = CustSpPage::allCases()[static_cast<std::size_t>(pageIndex)];
  // Shared by the four autofill pages: right opens the phrase search and left clears the text,
  // matching the titles "Clear" and "Autofill".
  const auto autofillPress = [this, pressed, type](VLAutofillType kind) {
    log(std::string(vlo::rawValue(type)) + " " + std::to_string(pressed.index()));
    if (type == VLOPageButton::doubleTextRight) return autofill(pressed, kind);
    clearAutofillPage(pressed);
  };
  switch (pressed.value()) {
  case CustSpPage::name:
    log(std::string(vlo::rawValue(type)) + " " + std::to_string(pageIndex));
    return showTemplatePicker();
  case CustSpPage::castingTime:
    return autofillPress(VLAutofillType::castingTime);
  case CustSpPage::range:
    return autofillPress(VLAutofillType::range);
  case CustSpPage::components:
    return autofillPress(VLAutofillType::components);
  case CustSpPage::duration:
    return autofillPress(VLAutofillType::duration);
  case CustSpPage::level:
  case CustSpPage::school:
  case CustSpPage::ritual:
  case CustSpPage::classesThatKnow:
  case CustSpPage::damage:
  case CustSpPage::appliedDamage:
  case CustSpPage::officialDescription:
  case CustSpPage::additionalInformation:
  case CustSpPage::source:
  case CustSpPage::tags:
  case CustSpPage::review:
    return CreatorScreen::VLOPagesButtonPressed(pageIndex, type);
  }
}

void NCustomSpellCreationVC::VLOPagesStatusPressed(vlo::VLOPage& shown) {
  // The press delivers the page and no index, so the page's tag is compared with the index of
  // duration, the one page that shows a status.
  if (shown.tag() != CustSpPage(CustSpPage::duration).index()) return;
  tempConcentration = !tempConcentration;
  // The flag is flipped first, since both the status line and the review read it.
  updateConcentrationStatus();
  refreshReview();
}

std::optional<CustSpPage> NCustomSpellCreationVC::pageOf(const platform::ui::View& pane) const {
  return creatorPageOf<CustSpPage>(pane);
}

// Gives null before the pager exists, so callers test the result.
vlo::VLOPage* NCustomSpellCreationVC::page(CustSpPage shown) const {
  return vloPages != nullptr ? vloPages->getPageAt(shown.index()) : nullptr;
}

template <class Pane>
Pane* NCustomSpellCreationVC::paneOf(CustSpPage shown) const {
  // Searches the page's subviews by type. Null means that the page is not there or holds no pane
  // of that type, and callers then skip the update; the field keeps its value either way.
  vlo::VLOPage* found = page(shown);
  return found != nullptr ? platform::ui::findSubview<Pane>(*found) : nullptr;
}

// List panes are found by the page's raw value. Callers pass false for the first filling and true
// after a change.
void NCustomSpellCreationVC::reloadList(CustSpPage shown, bool refresh) {
  reloadListPane(std::string(shown.rawValue()), refresh);
}

// Appearing and filling the panes.

void NCustomSpellCreationVC::viewDidAppear(bool animated) {
  // Read before the base call, so that a change the base makes to the flag cannot hide that this
  // is the first appearance.
  const bool first = isInitialLoad;
  CreatorScreenOf::viewDidAppear(animated);
  // Later appearances, and the editing of a stored spell, stop here. Only a new spell puts the
  // cursor in the name field straight away.
  if (!first || previous != nullptr) return;
  fillOwnPanes();
  if (auto* name = paneOf<vlo::VLOTextfieldPane>(CustSpPage::name)) name->startEditing();
}

// Brings the panes in line with the fields: wheels, lists, the concentration line and the colours.
// Panes that cannot be found are skipped.
void NCustomSpellCreationVC::fillOwnPanes() {
  for (const CustSpPage picker :
       {CustSpPage::level, CustSpPage::school, CustSpPage::ritual, CustSpPage::appliedDamage})
    setPicker(picker);
  reloadList(CustSpPage::damage, false);
  reloadList(CustSpPage::classesThatKnow, false);
  updateConcentrationStatus();
  applyCreationColor();
}

// Both the number of rows and their titles come from here, so the two cannot disagree. Pages
// without a wheel give an empty list.
std::vector<std::string> NCustomSpellCreationVC::pickerRows(CustSpPage shown) const {
  switch (shown.value()) {
  case CustSpPage::level: {
    auto rows = quorin::stringRange(kSpellTopLevel, 0, true, 0);
    // Level 0 is shown as a word; the other rows keep their number, so row 3 is level 3.
    rows.front() = "Cantrip";
    return rows;
  }
  case CustSpPage::school:
    // A chosen row is looked up in DnDSpellSchools::constants::all(), so these names must be in
    // the same order as that list.
    return DnDSpellSchools::actions{}.allNames();
  case CustSpPage::ritual:
    return {"No", "Yes"};
  case CustSpPage::appliedDamage:
    return kSpellAppliedDamageRows;
  case CustSpPage::name:
  case CustSpPage::castingTime:
  case CustSpPage::range:
  case CustSpPage::components:
  case CustSpPage::duration:
  case CustSpPage::classesThatKnow:
  case CustSpPage::damage:
  case CustSpPage::officialDescription:
  case CustSpPage::additionalInformation:
  case CustSpPage::source:
  case CustSpPage::tags:
  case CustSpPage::review:
    return {};
  }
  return {};
}

// Turns a field back into a wheel row. Out-of-range numbers are clamped, so a level of 12 would
// select row 9.
void NCustomSpellCreationVC::setPicker(CustSpPage shown) {
  auto* picker = paneOf<vlo::VLOPickerPane>(shown);
  if (picker == nullptr) return;
  // Built before the form gave it its page, the wheel asked for the rows of no page.
  picker->reloadPickerData();
  const auto& schools = DnDSpellSchools::constants::all();
  std::int64_t row = 0;
  if (shown == CustSpPage::level) row = std::clamp<std::int64_t>(tempLevel, 0, kSpellTopLevel);
  // A school that is not in the list gives a distance equal to the list's size, and the remainder
  // turns that into row 0. With eight schools, position 5 stays 5 and "not found" is 8 % 8 = 0.
  if (shown == CustSpPage::school)
    row = std::distance(schools.begin(), std::ranges::find(schools, tempSchool)) % std::ssize(schools);
  if (shown == CustSpPage::ritual) row = tempRitual ? 1 : 0;
  if (shown == CustSpPage::appliedDamage) row = std::clamp<std::int64_t>(tempAppliedDamageIndex, 0, 2);
  picker->setUpSelected(row);
}

std::int64_t NCustomSpellCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  const auto shown = pageOf(pane);
  return shown ? std::ssize(pickerRows(*shown)) : 0;
}

std::optional<std::string> NCustomSpellCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                         std::int64_t row) {
  const auto shown = pageOf(pane);
  if (!shown) return "";
  const auto rows = pickerRows(*shown);
  // The row is checked against the current list, and one outside it gets an empty title.
  return row >= 0 && row < std::ssize(rows) ? rows[static_cast<std::size_t>(row)] : "";
}

void NCustomSpellCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  const auto shown = pageOf(pane);
  // Reports are dropped while the screen is not taking them, for a pane without a page and for a
  // negative row. Without this, setting a wheel from code could be mistaken for a choice by the
  // user.
  if (!shown || !takesPaneReports() || row < 0) return;
  if (*shown == CustSpPage::level && row <= kSpellTopLevel) {
    // The level is stored first because adjustDamageToLevel reads it.
    tempLevel = row;
    adjustDamageToLevel();
  } else if (*shown == CustSpPage::school && row < std::ssize(DnDSpellSchools::constants::all())) {
    // Goes through setSchool and not a plain assignment, because the school also decides the
    // screen's colours.
    setSchool(DnDSpellSchools::constants::all()[static_cast<std::size_t>(row)]);
  } else if (*shown == CustSpPage::ritual) {
    tempRitual = row != 0;
  } else if (*shown == CustSpPage::appliedDamage && row < std::ssize(kSpellAppliedDamageRows)) {
    tempAppliedDamageIndex = row;
  } else {
    return;
  }
  refreshReview();
}

std::optional<Color> NCustomSpellCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double NCustomSpellCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // The size is a fraction of the pane's height. At a height of 240 the level wheel gets 30,
  // schools 20, applied damage 24, and the others about 34. A pane without a page matches none of
  // the comparisons and takes the last value.
  const double height = pane.frame().size.height;
  const auto shown = pageOf(pane);
  if (shown == CustSpPage::level) return height * 0.125;
  if (shown == CustSpPage::school) return height / 12;
  if (shown == CustSpPage::appliedDamage) return height / 10;
  return height / 7;
}

void NCustomSpellCreationVC::setSchool(DnDSpellSchools school) {
  tempSchool = school;
  // The creation colour must be set before applyCreationColor, which reads it back through kind().
  // The pager is told last, and only if it exists.
  setCreationColor(school.color());
  applyCreationColor();
  if (vloPages != nullptr) vloPages->updateColor();
}

void NCustomSpellCreationVC::applyCreationColor() {
  // Dark mode uses one grey for the lists and coloured pages in place of the school's colour.
  const Color color = screen_colors::isDark() ? kCreatorPaneDarkGrey : kind().creationColor;
  for (const CustSpPage listed : {CustSpPage::classesThatKnow, CustSpPage::damage, CustSpPage::source})
    if (auto* list = paneOf<vlo::VLOListPane>(listed)) list->setColor(color);
  for (const CustSpPage coloured : {CustSpPage::school, CustSpPage::name})
    if (vlo::VLOPage* shown = page(coloured)) shown->setBackgroundColor(color);
  if (vlo::VLOPage* review = page(CustSpPage::review))
    review->setButtonType(VLOPageButtonType::singleText, std::vector<std::string>{"Save"}, std::nullopt,
                          Color::white(), kind().creationColor, false);
}

// The status line does not follow the flag by itself, so code that changes tempConcentration calls
// this afterwards.
void NCustomSpellCreationVC::updateConcentrationStatus() {
  if (vlo::VLOPage* duration = page(CustSpPage::duration))
    duration->updateStatusWith(std::string("Concentration: ") + (tempConcentration ? "✅" : "❌"));
}

// Lists.

std::optional<std::int64_t> NCustomSpellCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // Only the two lists kept by this class have a count here; a pane on another page gets none.
  const auto shown = pageOf(pane);
  if (shown == CustSpPage::classesThatKnow) return std::ssize(tempClassesThatKnow);
  if (shown == CustSpPage::damage) return std::ssize(tempDamage);
  return std::nullopt;
}

// The index is checked against the list before use, so a row that no longer exists gets the
// placeholder at the end and not a read past the list.
std::optional<vlo::VLOListPaneItem> NCustomSpellCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                               std::int64_t index) {
  const auto shown = pageOf(pane);
  vlo::VLOListPaneItem item = creatorListRow();
  item.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  if (shown == CustSpPage::classesThatKnow && index >= 0 && index < std::ssize(tempClassesThatKnow)) {
    item.title = tempClassesThatKnow[static_cast<std::size_t>(index)].name();
    item.subtitle = "caster class";
    return item;
  }
  if (shown == CustSpPage::damage && index >= 0 && index < std::ssize(tempDamage)) {
    const auto& roll = *tempDamage[static_cast<std::size_t>(index)];
    item.title = roll.readable();
    // Damage grows with the slot for a levelled spell and with the character for a cantrip. A
    // level 3 spell's roll for slot 5 reads "When cast at slot level 5", and a cantrip's roll for
    // level 11 reads "At character level 11". A roll without the matching level shows -1.
    item.subtitle = tempLevel != 0 ? "When cast at slot level " + std::to_string(roll.slotLevel.value_or(-1))
                                   : "At character level " + std::to_string(roll.level.value_or(-1));
    return item;
  }
  return vlo::VLOListPaneItem{"Title",        "Subtitle",       std::nullopt, std::nullopt,
                              item.textColor, item.backerColor, 1.0};
}

// Pressing a class row asks before removing it, while pressing a damage row opens its editor.
void NCustomSpellCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  if (shown == CustSpPage::classesThatKnow) confirmRemoveCasterClass(index);
  if (shown == CustSpPage::damage) editDamage(index);
}

// The detail press removes the entry at once, without a question.
void NCustomSpellCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  if (shown == CustSpPage::classesThatKnow && index >= 0 && index < std::ssize(tempClassesThatKnow)) {
    tempClassesThatKnow.erase(tempClassesThatKnow.begin() + index);
    reloadList(CustSpPage::classesThatKnow, true);
    // The title of the right button depends on how many classes are chosen, so it is renewed after
    // the removal.
    updateCasterButtons();
  }
  if (shown == CustSpPage::damage && index >= 0 && index < std::ssize(tempDamage)) {
    tempDamage.erase(tempDamage.begin() + index);
    // Goes through damageChanged because removing the last entry also hides the applied damage
    // page.
    damageChanged();
  }
}

// Questions.

void NCustomSpellCreationVC::askThenLater(const std::string& title, const std::string& question,
                                          std::function<void()> yes) {
  // Runs yes only for the right button, and only while the screen is alive, so yes may capture
  // this. The state can change between question and answer, so yes has to check indices again, as
  // confirmRemoveCasterClass does.
  askCreator(navigationController(), title, question, "No", "Yes",
             [self = weak_from_this(), yes = std::move(yes)](QuorinAlertButton button) {
               if (button == QuorinAlertButton::doubleTextRight) laterWhileAlive(self, yes);
             });
}

// Autofill.

std::string* NCustomSpellCreationVC::autofillText(CustSpPage shown) {
  // Maps an autofill page to the member that holds its text. Null marks a page without autofill,
  // which callers use to stop early.
  if (shown == CustSpPage::castingTime) return &tempCastingTime;
  if (shown == CustSpPage::range) return &tempRange;
  if (shown == CustSpPage::components) return &tempComponents;
  if (shown == CustSpPage::duration) return &tempDuration;
  return nullptr;
}

void NCustomSpellCreationVC::autofill(CustSpPage shown, VLAutofillType kind) {
  auto alert =
      VLSearchAutofillAlert::make(kind, [self = weak_from_this(), this, shown](const std::string& phrase) {
        // The phrase is taken directly and not through laterWhileAlive, so the weak reference is
        // tested here.
        if (!self.expired()) takeAutofill(shown, phrase);
      });
  quorin::VLSearchAlert::present(std::move(alert), navigationController());
}

// Appends the phrase to the text box, separated by a comma. With "V, S" in the box the phrase "M"
// gives "V, S, M"; an empty box gets the phrase alone. Box and field are both set here, so they
// agree without relying on the box to report the change.
void NCustomSpellCreationVC::takeAutofill(CustSpPage shown, const std::string& phrase) {
  auto* box = paneOf<vlo::VLOTextboxPane>(shown);
  std::string* field = autofillText(shown);
  if (box == nullptr || field == nullptr) return;
  const std::string before = box->textbox->text();
  const std::string after = before.empty() ? phrase : before + ", " + phrase;
  box->textbox->setText(after);
  *field = after;
  if (shown == CustSpPage::duration) {
    // Looks for the word regardless of case in the phrase just chosen, not in the whole box.
    // "Concentration, up to 1 minute" turns the flag on and "Instantaneous" turns it off.
    const std::string key =
        platform::foundation::trimmingWhitespaceAndNewlines(platform::foundation::lowercased(phrase));
    tempConcentration = key.find("concentration") != std::string::npos;
    updateConcentrationStatus();
  }
  refreshReview();
}

void NCustomSpellCreationVC::clearAutofillPage(CustSpPage shown) {
  const std::string* field = autofillText(shown);
  // There is nothing to ask when the page has no autofill or its text is already empty.
  if (field == nullptr || field->empty()) return;
  askCreator(navigationController(), "Clear", "Are you sure you want to clear this textbox?", "No", "Yes",
             [self = weak_from_this(), this, shown](QuorinAlertButton button) {
               if (self.expired() || button != QuorinAlertButton::doubleTextRight) return;
               // The pane is looked up again because the answer comes later than the question. The
               // field needs no second test: the page was found to have one before the question
               // was asked.
               auto* box = paneOf<vlo::VLOTextboxPane>(shown);
               if (box == nullptr) return;
               *autofillText(shown) = "";
               box->textbox->setText("");
               refreshReview();
             });
}

// Template.

void NCustomSpellCreationVC::showTemplatePicker() {
  UVLObjectList objects;
  for (const UVLSpell& spell : allSpells(true, true))
    objects.push_back(spell.asObject());
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  // With no navigation controller the presenter stays empty; otherwise it is given a weak
  // reference, so the alert does not keep the controller alive through it.
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto alert = VLSearchUVLObjectAlert::make(
      presenter, nullptr, objects,
      [self = weak_from_this(), this](const UVLObjectPtr& chosen) {
        // Filling the screen waits until after the alert's callback, and a choice that holds no
        // spell is ignored.
        laterWhileAlive(self, [this, chosen] {
          if (chosen && chosen->spell) useTemplate(*chosen->spell);
        });
      },
      true);
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

// Overwrites the entered details with those of another spell, custom or built in. The user's own
// name and source stay as they are; the template's name is used only for the closing message.
void NCustomSpellCreationVC::useTemplate(const UVLSpell& spell) {
  std::string templateName = "error";
  // The flag and the record must both fit. A spell that satisfies neither branch returns before a
  // field has been touched.
  if (spell.isCustom && spell.customSpell != nullptr) {
    const CustomPSpell& stored = *spell.customSpell;
    // An unknown school name leaves the current school in place.
    if (auto school = DnDSpellSchools::actions{}.getSpellSchoolFrom(stored.school())) setSchool(*school);
    tempLevel = std::clamp<std::int64_t>(stored.level(), 0, kSpellTopLevel);
    // Texts the stored spell lacks become "None" here, apart from the additional information,
    // which becomes empty. loadEdited leaves all of them empty instead.
    tempCastingTime = stored.castingTime().value_or("None");
    tempRange = stored.range().value_or("None");
    tempComponents = stored.components().value_or("None");
    tempDuration = stored.duration().value_or("None");
    tempRitual = stored.isRitual();
    tempOfficialDescription = stored.officialDescription().value_or("None");
    tempAdditionalInformation = stored.additionalInformation().value_or("");
    templateName = stored.name().value_or("error");
  } else if (!spell.isCustom && spell.spell) {
    const quorin::VLSpell model = spell.spell->object();
    setSchool(model.school());
    tempLevel = std::clamp<std::int64_t>(model.level(), 0, kSpellTopLevel);
    tempCastingTime = model.castingTime();
    tempRange = model.range();
    tempComponents = model.components();
    tempDuration = model.duration();
    tempRitual = model.isRitual();
    tempOfficialDescription = model.officialDescription();
    tempAdditionalInformation = model.additionalInfo();
    templateName = model.name();
  } else {
    return;
  }
  // From here on the values are read through UVLSpell, which serves custom and built-in spells
  // alike.
  tempConcentration = spell.isConcentration();
  tagsWrapper->tags = templateTags(spell.tags());
  tempClassesThatKnow = spellCasterValues(spell.casterClasses());
  tempDamage = spell.damageDice();
  // Brings the template's dice within the bounds before they are shown or saved.
  boundSpellDamage(tempDamage);
  // All fields must be set by now, as the panes are filled from them. Visibility follows because
  // the template may have brought damage or removed it.
  fillPanes();
  updateVisibility();
  tellUsingTemplate(templateName);
}

// Caster classes.

std::string NCustomSpellCreationVC::casterReviewText() const {
  // An empty list and a full one both mean that every class may cast the spell. If 12 classes are
  // known, 0 or 12 chosen gives this sentence, while 2 chosen gives their names, such as "Bard,
  // Wizard".
  if (tempClassesThatKnow.empty() || tempClassesThatKnow.size() == allClasses.size())
    return "Any class can cast this spell";
  std::vector<std::string> names;
  for (const UVLClass& caster : tempClassesThatKnow)
    names.push_back(caster.name());
  return spellNoneWhenBlank(quorin::joinedText(names, ", "));
}

void NCustomSpellCreationVC::presentCasterPicker(const UVLClass::List& classes) {
  UVLObjectList objects;
  for (const auto& uvlClass : classes)
    objects.push_back(UVLObject::make(uvlClass));
  // Each chosen class is copied into an object of its own, so the picker holds nothing that points
  // into the list its answer replaces.
  UVLObjectList selected;
  for (const UVLClass& chosen : tempClassesThatKnow)
    selected.push_back(UVLObject::make(std::make_shared<UVLClass>(chosen)));
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto alert = VLSearchUVLObjectAlert::make(
      presenter, selected, objects, [self = weak_from_this(), this](std::optional<UVLObjectList> answer) {
        laterWhileAlive(self, [this, answer = std::move(answer)] {
          tempClassesThatKnow.clear();
          // The answer is the complete new selection, not an addition to the old one. Objects that
          // hold no class are dropped.
          for (const UVLObjectPtr& object : answer.value_or(UVLObjectList{}))
            if (object && object->uvlClass) tempClassesThatKnow.push_back(*object->uvlClass);
          reloadList(CustSpPage::classesThatKnow, true);
        });
      });
  alert->set("Classes That Know");
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

// Works as a switch: if the number chosen equals the number of all classes it offers to clear
// them, otherwise to select them all. Both ways ask first, and the list changes only after a yes.
void NCustomSpellCreationVC::selectOrRemoveAllClasses() {
  log("add all classes");
  const UVLClass::List all = UVLClass::allClasses(true, true, false);
  // Captures only this and is copied into both answers, so the button title and the list are
  // renewed after the change and not when the question is asked.
  const auto done = [this] {
    updateCasterButtons();
    reloadList(CustSpPage::classesThatKnow, true);
  };
  if (tempClassesThatKnow.size() == all.size()) {
    log("remove all classes");
    return askThenLater("Clear", "Are you sure you want to clear all the caster classes for this spell?",
                        [this, done] {
                          tempClassesThatKnow.clear();
                          done();
                        });
  }
  log("add all classes");
  askThenLater("Select All", "Are you sure you want to make this spell castable by any class?",
               [this, done, all] {
                 // Uses the list read when the button was pressed, which the handler holds by
                 // value.
                 tempClassesThatKnow = spellCasterValues(all);
                 done();
               });
}

void NCustomSpellCreationVC::confirmRemoveCasterClass(std::int64_t index) {
  askThenLater("Remove", "Are you sure you want to remove this class from the caster list?", [this, index] {
    // The index dates from before the question, so it is tested again against the list as it is
    // now.
    if (index < 0 || index >= std::ssize(tempClassesThatKnow)) return;
    tempClassesThatKnow.erase(tempClassesThatKnow.begin() + index);
    reloadList(CustSpPage::classesThatKnow, true);
    updateCasterButtons();
  });
}

void NCustomSpellCreationVC::updateCasterButtons() {
  vlo::VLOPage* casters = page(CustSpPage::classesThatKnow);
  if (casters == nullptr) return;
  // Uses the same comparison by count as the press handling, so the title says "Remove All" when a
  // press would offer to clear the list.
  const bool every = tempClassesThatKnow.size() == allClasses.size();
  casters->setButtonType(VLOPageButtonType::doubleText,
                         std::vector<std::string>{"Add", every ? "Remove All" : "Select All"}, std::nullopt,
                         Color::white(), kind().creationColor, true);
}

// Damage.

std::string NCustomSpellCreationVC::damageReviewText() const {
  return spellDamageReviewText(tempDamage, tempLevel, tempAppliedDamageIndex);
}

// To be called whenever entries may appear or vanish: the applied damage page is shown only while
// there is damage, so visibility is renewed along with the list.
void NCustomSpellCreationVC::damageChanged() {
  updateVisibility();
  reloadList(CustSpPage::damage, true);
}

void NCustomSpellCreationVC::clearAllDamage() {
  if (tempDamage.empty()) return;
  askThenLater("Clear", "Are you sure you want to clear all damage entries?", [this] {
    tempDamage.clear();
    damageChanged();
  });
}

// Entries count by slot level for a levelled spell and by character level for a cantrip, so a
// change of spell level has to carry them over. The field must already hold the new level.
void NCustomSpellCreationVC::adjustDamageToLevel() {
  if (tempDamage.empty()) return log("no damage to update");
  log(tempLevel != 0 ? "slotted spell" : "cantrip");
  tempDamage = adjustedToLevel(tempDamage, tempLevel);
  damageChanged();
}

// Opens the damage window with the dice used last. The first time it starts from one four-sided
// die, no modifier and the first damage type.
void NCustomSpellCreationVC::addDamage() {
  platform::ui::NavigationController* navigation = navigationController();
  if (navigation == nullptr) return;
  SpellDamageChoice choice;
  choice.count = lastDiceNumUsed.value_or(1);
  choice.faces = lastDiceTypeUsed.value_or(4);
  choice.modifier = lastDiceBaseUsed.value_or(0);
  choice.damageType = lastSpellDamageUsed.value_or(quorin::DnDDamageTypes::constants::all().front());
  // A cantrip's damage starts at character level 1, a levelled spell's at its own level: 0 gives 1
  // and 3 gives 3.
  choice.level = tempLevel != 0 ? tempLevel : 1;
  // Copied so that the handler builds and sorts the entry for the level the window was opened
  // with.
  const std::int64_t level = tempLevel;
  SpellDamageHandlers handlers;
  handlers.add = [self = weak_from_this(), this, level](const SpellDamageChoice& chosen) {
    if (self.expired()) return;
    tempDamage.push_back(chosen.entry(level));
    // Remembered so that the next new entry starts from the same dice and type.
    lastSpellDamageUsed = chosen.damageType;
    lastDiceNumUsed = chosen.count;
    lastDiceTypeUsed = chosen.faces;
    lastDiceBaseUsed = chosen.modifier;
    // Sorting comes before damageChanged, so the list pane is reloaded in its final order.
    sortSpellDamage(tempDamage, level);
    damageChanged();
  };
  openSpellDamageWindow(*navigation, choice, level, false, std::move(handlers));
}

void NCustomSpellCreationVC::editDamage(std::int64_t index) {
  platform::ui::NavigationController* navigation = navigationController();
  if (navigation == nullptr || index < 0 || index >= std::ssize(tempDamage)) return;
  const std::int64_t level = tempLevel;
  // Copying the shared pointer keeps the entry alive while the window is open and gives the
  // handlers something to find it by.
  const auto edited = tempDamage[static_cast<std::size_t>(index)];
  // The entry is found again by identity: the window is modal, but nothing relies on the index.
  const auto replace = [this, edited, level](const SpellDamageChoice& chosen) {
    auto saved = chosen.entry(level);
    // If the entry has gone, the list stays as it is, but the newly built entry is still returned
    // for the caller to use.
    const auto at = std::ranges::find(tempDamage, edited);
    if (at == tempDamage.end()) return saved;
    *at = saved;
    sortSpellDamage(tempDamage, level);
    return saved;
  };
  SpellDamageHandlers handlers;
  handlers.save = [self = weak_from_this(), this, replace](const SpellDamageChoice& chosen) {
    if (self.expired()) return;
    replace(chosen);
    // Saving swaps one entry for another and cannot empty the list, so reloading it is enough and
    // visibility need not be renewed.
    reloadList(CustSpPage::damage, true);
  };
  handlers.remove = [self = weak_from_this(), this, edited] {
    if (self.expired()) return;
    // Erases by pointer, so an equal roll held in another entry stays. The list may become empty,
    // hence damageChanged.
    std::erase(tempDamage, edited);
    damageChanged();
  };
  handlers.duplicate = [self = weak_from_this(), this, replace, level](const SpellDamageChoice& chosen,
                                                                       std::optional<std::int64_t> perLevel) {
    if (self.expired()) return;
    const auto saved = replace(chosen);
    // The edit is saved first, so the copies for higher slots start from the new values. Without a
    // step per level this is a plain save.
    if (perLevel) duplicateToHigherSlots(tempDamage, *saved, *perLevel, level);
    reloadList(CustSpPage::damage, true);
  };
  // The window starts from the existing entry's values, and the true marks it as an edit where
  // addDamage passes false.
  openSpellDamageWindow(*navigation, SpellDamageChoice::of(*edited, level), level, true, std::move(handlers));
}

// Review.

void NCustomSpellCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  std::string title = spellNoneWhenBlank(tempName);
  if (title == "None") title = "❌ None";
  pane.card->setUp(vlo::VLOCardState::long_, title, "Custom", "Spell",
                   std::vector{quorin::ZiVUzeri(quorin::ZiVUzeri::wizard).icon()});
  // The card takes its colour from the school and pairs it with a darker shade.
  const Color color = tempSchool.color();
  pane.card->set(color, color.darkened(20));
  const auto& type = sourceWrapper->source->sourceType;
  // A source without a type clears the icon by passing none.
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

// Returns labels and values as two parallel lists of 13, matched by position. A row added to one
// needs its partner at the same place in the other, or the later values appear under the wrong
// labels.
std::pair<std::vector<std::string>, std::vector<std::string>> NCustomSpellCreationVC::reviewRows() {
  return {{"School", "Level", "Casting Time", "Range", "Components", "Duration", "Ritual", "Casters",
           "Damage", "Official Description", "Additional Information", "Source", "Tags"},
          {tempSchool.proper(), tempLevel == 0 ? "Cantrip" : "Level " + std::to_string(tempLevel),
           spellNoneWhenBlank(tempCastingTime), spellNoneWhenBlank(tempRange),
           spellNoneWhenBlank(tempComponents),
           spellNoneWhenBlank(tempDuration) + kSpellReviewBreaks + "Requires Concentration? " +
               (tempConcentration ? "✅" : "❌"),
           tempRitual ? "CAN cast spell as ritual" : "CANNOT cast spell as ritual", casterReviewText(),
           damageReviewText(), quorin::nonBlank(tempOfficialDescription, "❌ None"),
           spellNoneWhenBlank(tempAdditionalInformation),
           spellNoneWhenBlank(sourceWrapper->source->readable()), tagsWrapper->reviewText()}};
}

// Editing, checks and the write.

void NCustomSpellCreationVC::takeRecord(const UVLObject& record) {
  // Only a custom spell sets previous. For another record it stays as it was, so a new screen goes
  // on as for a new spell.
  if (record.spell && record.spell->isCustom) previous = record.spell->customSpell;
}

// Needs previous to be set, as it is dereferenced at once. Unlike a template, this also loads the
// name, the source and the applied damage choice, and it changes only state, leaving the panes
// alone.
void NCustomSpellCreationVC::loadEdited() {
  const CustomPSpell& stored = *previous;
  tempName = stored.name().value_or("");
  // Sets the field and the colour directly, without the pane updates that setSchool performs. A
  // school name that is not recognised keeps the default.
  if (auto school = DnDSpellSchools::actions{}.getSpellSchoolFrom(stored.school())) {
    tempSchool = *school;
    setCreationColor(school->color());
  }
  tempLevel = std::clamp<std::int64_t>(stored.level(), 0, kSpellTopLevel);
  tempCastingTime = stored.castingTime().value_or("");
  tempRange = stored.range().value_or("");
  tempComponents = stored.components().value_or("");
  tempDuration = stored.duration().value_or("");
  tempRitual = stored.isRitual();
  tempOfficialDescription = stored.officialDescription().value_or("");
  tempAdditionalInformation = stored.additionalInformation().value_or("");
  tempAppliedDamageIndex = stored.appliedDamageIndex();
  // Wraps the stored record so that classes, damage, concentration and tags are read in the same
  // way as for a template.
  const UVLSpell spell{true, std::nullopt, previous};
  tempClassesThatKnow = spellCasterValues(spell.casterClasses());
  tempDamage = spell.damageDice();
  // Stored dice are brought within the bounds before they can be shown or written back.
  boundSpellDamage(tempDamage);
  tempConcentration = spell.isConcentration();
  sourceWrapper->source = getSourceFrom(stored.source());
  tagsWrapper->tags = spell.tags();
}

std::optional<CreatorProblem> NCustomSpellCreationVC::problem() {
  // The general checks come first, and only the first problem found is returned. The last text of
  // a problem names the page it concerns.
  if (auto refused = CreatorScreen::problem()) return refused;
  if (!cantripHasBaseDamage(tempDamage, tempLevel))
    return CreatorProblem{
        "Come on!",
        "If you are creating a damaging cantrip spell, you need to define how much damage your "
        "spell does when your character is level 1.",
        "damage"};
  // A level 3 spell with damage only for slot 5 gives no value for casting it at level 3, which is
  // what this message asks for.
  if (!slottedSpellHasBaseDamage(tempDamage, tempLevel))
    return CreatorProblem{
        "Come on!",
        "If you are creating a damaging slotted spell, you need to define how much damage your "
        "spell does when cast at its base level (" +
            std::to_string(tempLevel) + ").",
        "damage"};
  // The text is trimmed first, so spaces and line breaks alone count as no description.
  if (platform::foundation::trimmingWhitespaceAndNewlines(tempOfficialDescription).empty())
    return CreatorProblem{"Come on!", "We need to know what your spell does!", "officialDescription"};
  return std::nullopt;
}

void NCustomSpellCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  std::vector<NameCandidate> names;
  for (const UVLSpell& spell : allSpells(true, true))
    names.push_back({spell.name(), spell.isCustom ? spell.customSpell : nullptr});
  // The names are handed on through later, so the caller must not count on having them when this
  // returns. Both captures are moved in and belong to the closure.
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

platform::foundation::Expected<platform::store::ManagedObject*> NCustomSpellCreationVC::write() {
  SpellValues written;
  written.name = tempName;
  written.school = tempSchool.proper();
  written.level = tempLevel;
  written.castingTime = tempCastingTime;
  written.range = tempRange;
  written.components = tempComponents;
  written.duration = tempDuration;
  written.isRitual = tempRitual;
  written.isConcentration = tempConcentration;
  written.casterClasses = tempClassesThatKnow;
  // With no damage the applied damage page is hidden, so a choice left over from earlier is
  // written as 0: picking row 2 and then clearing all damage stores 0.
  written.appliedDamageIndex = tempDamage.empty() ? 0 : tempAppliedDamageIndex;
  written.damageDice = tempDamage;
  written.officialDescription = tempOfficialDescription;
  written.additionalInformation = tempAdditionalInformation;
  // A plain pointer; the wrapper goes on owning the source, so it must stay in place until the
  // write below is done.
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  // A failed write hands its error to the caller and yields no object.
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

void NCustomSpellCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  // The delegate is held weakly, and when it has gone there is nobody to tell.
  auto parent = delegate.lock();
  if (!parent) return;
  CustomPSpell* spell = asEntity<CustomPSpell>(stored);
  // An edit is reported as an update, and so is an object that is no custom spell. Only a newly
  // made spell goes on to didCreate.
  if (spell == nullptr || wasEdit) return parent->didUpdateChildObject();
  parent->didCreate(UVLSpell{true, std::nullopt, spell});
}

// Kept state.

std::vector<KeptField> NCustomSpellCreationVC::keptFields() {
  // Each entry joins the saving and the restoring of a value under one key, so a changed key no
  // longer finds state that was kept under the old one. Numbers carry their valid range.
  return {
      keptNumber("damageIndex", tempAppliedDamageIndex, 0, 2),
      keptFlag("ritual", tempRitual),
      keptValue(
          "school",
          [this](KeyedCoder& coder, const std::string& key) { coder.encodeString(key, tempSchool.proper()); },
          [this](const KeyedCoder& coder, const std::string& key) {
            // The school is kept by name. A name that is not recognised leaves both the school and
            // the colour as they are.
            if (auto school = DnDSpellSchools::actions{}.getSpellSchoolFrom(coder.decodeString(key))) {
              tempSchool = *school;
              setCreationColor(school->color());
            }
          }),
      keptNumber("level", tempLevel, 0, kSpellTopLevel),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            // Classes and damage share one record, so they are kept together or not at all.
            coder.encodeData(key, restorationData(CreateSpellCoderObject(tempClassesThatKnow, tempDamage)));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            const auto record = data ? parseCreateSpellCoderObject(*data) : std::nullopt;
            // When the data is absent or refused, both lists stay as they were.
            if (!record) return;
            // Damage is restored at once, within the dice bounds, while the classes follow only
            // when the class list has been delivered.
            tempDamage = record->rolls();
            UVLClass::getAllClasses(
                true, true, false,
                [self = weak_from_this(), this, names = record->classNames](const UVLClass::List& all) {
                  laterWhileAlive(self, [this, names, all] {
                    // Cleared first so that a restore replaces the selection. Classes are matched
                    // by name in the order of the full list: kept names "Wizard", "Bard" come back
                    // as Bard, Wizard if the list has them that way round, and a name without a
                    // class is dropped.
                    tempClassesThatKnow.clear();
                    for (const auto& uvlClass : all)
                      if (uvlClass && std::ranges::find(names, uvlClass->name()) != names.end())
                        tempClassesThatKnow.push_back(*uvlClass);
                    reloadList(CustSpPage::classesThatKnow, true);
                  });
                });
          }),
  };
}

} // namespace velmora
