// The race creator's list pages (name generators, ability bonuses, ages, height and weight,
// features, languages, subraces), their prompts and the pickers of features, languages and
// subraces with their "Create New" and "Quick Create" options.

#include "alert/quorin_alert.h"
#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/race_content_orders.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// raceRow lightens this by 30 before it becomes a row's backer in dark mode, so changing it shifts
// the visible shade without being that shade.
constexpr Color kRaceRowDarkGrey = Color::fromRgb255(53, 65, 71);
// Handed to listEntryProblem with every typed, pasted or renamed name before a generator list is
// touched; a name that function objects to does not reach the lists.
constexpr std::string_view kRaceNameSeparator = "#####";

// The image is built on the first call and then shared by the rows and the alert buttons, so no
// image work happens while the program is still starting up.
const platform::graphics::Image& raceCancelIcon() {
  static const platform::graphics::Image icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return icon;
}

// The colours are worked out anew for each row, so a refreshed list picks up a change between
// light and dark mode. `withIcon` decides whether the row offers the icon that removes its entry;
// ages, heights and weights go without, as they are cleared through their prompts.
vlo::VLOListPaneItem raceRow(std::string title, std::string subtitle, bool withIcon, bool dimmed = false) {
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item;
  item.title = std::move(title);
  item.subtitle = std::move(subtitle);
  if (withIcon) item.icon = raceCancelIcon();
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? kRaceRowDarkGrey.lightened(30) : Color::white();
  item.alpha = dimmed ? 0.4 : 1.0;
  return item;
}

// Answers a row request that the page's data cannot meet, so the pane gets a complete item and no
// vector is indexed out of range.
vlo::VLOListPaneItem racePlaceholderRow() {
  return raceRow("Title", "Subtitle", false);
}

// `unit` brings its own leading space. With " ft." a value of 6 reads "✅ 6 ft.", and a missing one
// reads "❌ ft." when `unitWhenAbsent` is set and a bare "❌" when it is not.
std::string raceNumberRow(const std::optional<std::int64_t>& value, const std::string& unit,
                          bool unitWhenAbsent) {
  if (!value) return unitWhenAbsent ? "❌" + unit : "❌";
  return "✅ " + std::to_string(*value) + unit;
}

// A null pointer means that no dice were chosen, which is how pickDice stores a cleared field.
std::string raceDiceRow(const std::shared_ptr<quorin::VLDice>& dice) {
  return dice ? "✅ " + dice->readable() : "❌";
}

// The comparison is signed on both sides, so a negative row is refused instead of turning into a
// huge index. The name rows depend on this: with 3 male names, row 2 becomes 2 - 3 = -1 for the
// female list and fails here.
template <class List>
bool raceHasRow(const List& list, std::int64_t row) {
  return row >= 0 && row < std::ssize(list);
}

/// The removal question of each content list.
const char* raceRemovalQuestion(CustRPage list) {
  // Features have no test of their own and take the last question, as would any other page;
  // showContentCard, the caller, builds cards for these three lists alone.
  if (list == CustRPage::languages) return "Are you sure you want to remove this language from your list?";
  if (list == CustRPage::subraces) return "Are you sure you want to remove this subrace from your list?";
  return "Are you sure you want to remove this feature from your list?";
}

} // namespace

// Rows.

std::optional<std::int64_t> CustomRaceCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // A pane that belongs to no page gets no count, the same answer as a page that shows no list.
  const auto shown = pageOf(pane);
  if (!shown) return std::nullopt;
  switch (shown->value()) {
  case CustRPage::nameGenerators:
    // Without genders one list fills the page; with them the male names come first and the female
    // ones follow, so 2 male and 3 female names make 5 rows. VLOListPaneItemFor and nameAt rely on
    // the same order and must change together with this.
    return isNoGenderGenerator ? std::ssize(tempNameGenerators)
                               : std::ssize(tempMaleGenerators) + std::ssize(tempFemaleGenerators);
  case CustRPage::abilityBonuses:
    return abilityBonuses.rowCount();
  case CustRPage::ageRange:
    // The two ages are fixed rows, whether set or not. This count and the five below must match
    // the indexes handled in VLOListPaneItemFor and VLOListPanePressedFor.
    return 2;
  case CustRPage::heightWeightRange:
    return 5;
  case CustRPage::features:
    return std::ssize(tempFeatures);
  case CustRPage::languages:
    return std::ssize(tempLanguages);
  case CustRPage::subraces:
    return std::ssize(tempSubraces);
  // The pages without a list are spelled out instead of falling under a default, so a compiler
  // that checks switches over enumerations can point here when a page is added.
  case CustRPage::name:
  case CustRPage::description:
  case CustRPage::is2024:
  case CustRPage::sizes:
  case CustRPage::movement:
  case CustRPage::freeSkills:
  case CustRPage::numSkills:
  case CustRPage::skills:
  case CustRPage::color:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
    return std::nullopt;
  }
  platform::foundation::unreachable("a race page without a list count");
}

std::optional<vlo::VLOListPaneItem> CustomRaceCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                             std::int64_t index) {
  const auto shown = pageOf(pane);
  if (!shown) return racePlaceholderRow();
  // Clamping keeps the conversion to an unsigned index from wrapping, but does not show that the
  // row exists: a negative index becomes 0. Every use of `at` below therefore stands behind
  // raceHasRow, which tests the unclamped index.
  const auto at = static_cast<std::size_t>(std::max<std::int64_t>(index, 0));
  switch (shown->value()) {
  case CustRPage::nameGenerators: {
    if (isNoGenderGenerator)
      return raceHasRow(tempNameGenerators, index) ? raceRow(tempNameGenerators[at], "name generator", true)
                                                   : racePlaceholderRow();
    // Female rows begin where the male ones end. With 2 male names, index 1 is the second male
    // name and index 3 is female entry 3 - 2 = 1.
    const std::int64_t male = std::ssize(tempMaleGenerators);
    if (raceHasRow(tempMaleGenerators, index)) return raceRow(tempMaleGenerators[at], "♂ male name", true);
    if (raceHasRow(tempFemaleGenerators, index - male))
      return raceRow(tempFemaleGenerators[static_cast<std::size_t>(index - male)], "♀ female name", true);
    return racePlaceholderRow();
  }
  case CustRPage::abilityBonuses:
    return abilityBonuses.row(index);
  case CustRPage::ageRange:
    // An unset age shows a bare "❌", while the height and weight numbers below keep their unit
    // next to it.
    if (index == 0) return raceRow(raceNumberRow(tempAgeLowerRange, " yrs", false), "young adulthood", false);
    if (index == 1) return raceRow(raceNumberRow(tempAgeHigherRange, " yrs", false), "old age", false);
    return racePlaceholderRow();
  case CustRPage::heightWeightRange:
    switch (index) {
    case 0:
      return raceRow(raceDiceRow(tempSizeModifier), "size modifier", false);
    case 1:
      return raceRow(raceNumberRow(tempHeightFeet, " ft.", true), "height (feet)", false);
    case 2:
      return raceRow(raceNumberRow(tempHeightInches, " in.", true), "height (inches)", false);
    case 3:
      return raceRow(raceNumberRow(tempWeightPounds, " lbs.", true), "weight (lbs)", false);
    case 4:
      return raceRow(raceDiceRow(tempWeightPoundsMultiplier), "weight multiplier", false);
    default:
      return racePlaceholderRow();
    }
  case CustRPage::features: {
    // An empty pointer still takes up a row and gets the placeholder, so the rows after it keep
    // lining up with their positions in tempFeatures.
    if (!raceHasRow(tempFeatures, index) || !tempFeatures[at]) return racePlaceholderRow();
    const auto level = tempFeatures[at]->level();
    return raceRow(tempFeatures[at]->name(), level ? "at character level " + std::to_string(*level) : "",
                   true);
  }
  case CustRPage::languages:
    if (!raceHasRow(tempLanguages, index)) return racePlaceholderRow();
    // The number is the position counted from 1, not something stored with the language, so the
    // first row reads "language 1" and later rows are renumbered after a removal. Subraces do the
    // same.
    return raceRow(tempLanguages[at].name(), "language " + std::to_string(index + 1), true);
  case CustRPage::subraces:
    if (!raceHasRow(tempSubraces, index)) return racePlaceholderRow();
    return raceRow(tempSubraces[at].name(), "subrace " + std::to_string(index + 1), true);
  case CustRPage::name:
  case CustRPage::description:
  case CustRPage::is2024:
  case CustRPage::sizes:
  case CustRPage::movement:
  case CustRPage::freeSkills:
  case CustRPage::numSkills:
  case CustRPage::skills:
  case CustRPage::color:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
    return racePlaceholderRow();
  }
  platform::foundation::unreachable("a race page without a list row");
}

// Turns a row of the page into the vector that holds the name and the position inside it,
// following the order in which the rows are drawn. With 2 male and 3 female names, row 3 gives the
// female list at 1, and row 5 gives a null list. The pointer leads to the controller's own vector,
// so callers can erase through it; they must test it for null first.
std::pair<std::vector<std::string>*, std::int64_t> CustomRaceCreationVC::nameAt(std::int64_t row) {
  if (isNoGenderGenerator)
    return raceHasRow(tempNameGenerators, row) ? std::pair{&tempNameGenerators, row}
                                               : std::pair{nullptr, row};
  if (raceHasRow(tempMaleGenerators, row)) return {&tempMaleGenerators, row};
  const std::int64_t female = row - std::ssize(tempMaleGenerators);
  if (raceHasRow(tempFemaleGenerators, female)) return {&tempFemaleGenerators, female};
  return {nullptr, row};
}

// Presses.

void CustomRaceCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  if (!shown) return;
  switch (shown->value()) {
  case CustRPage::ageRange:
    // The indexes follow the row order of VLOListPaneItemFor; an index outside them opens nothing.
    if (index == 0) askAgeLowerRange();
    if (index == 1) askAgeHigherRange();
    return;
  case CustRPage::heightWeightRange:
    if (index == 0) pickSizeModifier();
    if (index == 1) askHeightFeet();
    if (index == 2) askHeightInches();
    if (index == 3) askWeightPounds();
    if (index == 4) pickWeightMultiplier();
    return;
  case CustRPage::nameGenerators: {
    const auto [list, position] = nameAt(index);
    if (list == nullptr) return;
    // The list is passed on as flags, found by comparing addresses, because editName's prompt
    // answers later and looks the vector up again by flag instead of holding on to a pointer.
    return editName(position, list == &tempNameGenerators, list == &tempMaleGenerators,
                    list == &tempFemaleGenerators);
  }
  case CustRPage::abilityBonuses:
    // The press returns before anything has changed, so the reload is handed over as a callback.
    // Removal, handled in VLOListPaneDetailPressedFor, takes effect at once and reloads directly.
    return abilityBonuses.press(*this, index, [this] { reloadList(CustRPage::abilityBonuses, true); });
  case CustRPage::languages:
  case CustRPage::subraces:
  case CustRPage::features:
    return showContentCard(*shown, index);
  case CustRPage::name:
  case CustRPage::description:
  case CustRPage::is2024:
  case CustRPage::sizes:
  case CustRPage::movement:
  case CustRPage::freeSkills:
  case CustRPage::numSkills:
  case CustRPage::skills:
  case CustRPage::color:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
    return;
  }
}

void CustomRaceCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  if (!shown) return;
  switch (shown->value()) {
  case CustRPage::abilityBonuses:
    // A fixed row stays and goes back to 0, while a choosable row disappears, so the list may or
    // may not get shorter.
    abilityBonuses.remove(index);
    return reloadList(CustRPage::abilityBonuses, true);
  case CustRPage::nameGenerators: {
    const auto [list, position] = nameAt(index);
    // `position` counts within the vector found, not within the page. A row without a name leaves
    // the lists alone, and the pane is refreshed either way.
    if (list != nullptr) list->erase(list->begin() + position);
    return pane.refreshList();
  }
  case CustRPage::languages:
  case CustRPage::features:
  case CustRPage::subraces:
    return removeContent(*shown, index);
  case CustRPage::name:
  case CustRPage::description:
  case CustRPage::is2024:
  case CustRPage::ageRange:
  case CustRPage::sizes:
  case CustRPage::heightWeightRange:
  case CustRPage::movement:
  case CustRPage::freeSkills:
  case CustRPage::numSkills:
  case CustRPage::skills:
  case CustRPage::color:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
    return;
  }
}

void CustomRaceCreationVC::VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) {
  // An empty result from pageOf also compares unequal, so a pane without a page is turned away by
  // the same test.
  if (pageOf(pane) != CustRPage::nameGenerators) return;
  // Only the mode flips here; no name is moved between the lists. Male and female names entered
  // earlier are thus back when the mode returns, unless a built-in generator has cleared them in
  // showNameGeneratorStatus.
  isNoGenderGenerator = !isNoGenderGenerator;
  updateNameGeneratorStatus();
}

// Ages, heights and weights.

void CustomRaceCreationVC::askNumber(const std::string& title, const std::string& message,
                                     std::optional<std::int64_t>& field, std::int64_t lowest,
                                     std::int64_t highest, CustRPage list) {
  // Closing by the cancel icon keeps what was there; an emptied field clears the value.
  promptCreatorNumber(navigationController(), title, message, field,
                      {platform::foundation::lowercased(title), lowest, highest},
                      [self = weak_from_this(), this, &field, list](std::optional<std::int64_t> entered) {
                        // `field` refers to a member of this controller, so it may be written only
                        // while the controller lives. The prompt holds a weak handle, which does
                        // not prolong that life, and the write goes through laterWhileAlive for
                        // the same reason.
                        laterWhileAlive(self, [this, &field, list, entered] {
                          field = entered;
                          reloadList(list, true);
                        });
                      });
}

void CustomRaceCreationVC::askAgeLowerRange() {
  askNumber("Low End", "What is the age of the youngest adult members of this race?", tempAgeLowerRange, 0,
            std::numeric_limits<std::int64_t>::max(), CustRPage::ageRange);
}

void CustomRaceCreationVC::askAgeHigherRange() {
  askNumber("High End", "What is the age of the oldest members of this race?", tempAgeHigherRange, 0,
            std::numeric_limits<std::int64_t>::max(), CustRPage::ageRange);
}

// The ceiling is kMostStoredNumber, unlike the ages and the weight, which accept anything from 0
// up to the largest 64-bit number.
void CustomRaceCreationVC::askHeightFeet() {
  askNumber("Height (ft.)", "What is the average height in feet of this race?", tempHeightFeet, 0,
            kMostStoredNumber, CustRPage::heightWeightRange);
}

void CustomRaceCreationVC::askWeightPounds() {
  askNumber("Weight (lbs.)", "What is the average weight in pounds of this race?", tempWeightPounds, 0,
            std::numeric_limits<std::int64_t>::max(), CustRPage::heightWeightRange);
}

void CustomRaceCreationVC::askHeightInches() {
  auto picker = QuorinAlert::question("Height (in.)", "What is the average height in inches of this race?",
                                      quorin_alert::QuorinAlertType::picker);
  // The icon's handler and the picker's completion both need this flag after the function has
  // returned, so they share it on the heap.
  auto cancelled = std::make_shared<bool>(false);
  picker->setPicker(
      [self = weak_from_this(), this, cancelled](std::optional<std::vector<std::int64_t>> rows) {
        if (*cancelled) return;
        // A result without rows becomes an empty vector, which setHeightInches rejects by its
        // size, so the stored inches stay as they were.
        laterWhileAlive(self, [this, rows] { setHeightInches(rows.value_or(std::vector<std::int64_t>{})); });
      });
  std::vector<std::int64_t> inches;
  // The choices stop at 11, since 12 inches are another foot and feet have a row of their own.
  for (std::int64_t inch = 0; inch <= 11; ++inch)
    inches.push_back(inch);
  picker->setPicker(std::vector<std::vector<std::int64_t>>{inches}, std::nullopt);
  picker->performDismissActions = true;
  picker->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {}, {raceCancelIcon()},
                    [cancelled](QuorinAlertButton) { *cancelled = true; });
  // The list starts at 0 and rises by 1, so an inch value and its place in the column are the same
  // number. An unset height opens on 0.
  picker->setPicker(std::vector<std::int64_t>{tempHeightInches.value_or(0)});
  QuorinAlert::present(std::move(picker), navigationController());
}

void CustomRaceCreationVC::setHeightInches(const std::vector<std::int64_t>& picked) {
  // The picker has one column, so a proper result holds exactly one number. Anything else is
  // logged and leaves the field and the list untouched.
  if (picked.size() != 1) return platform::foundation::log("bad result data");
  // 0 inches is kept as "not set": picking 7 shows "✅ 7 in.", while picking 0 shows "❌ in.". That
  // makes 0 the way to clear the field, and the picker reopens on 0 afterwards.
  tempHeightInches = picked.front() == 0 ? std::nullopt : std::optional(picked.front());
  reloadList(CustRPage::heightWeightRange, true);
}

// Serves both dice fields of the page. `field` is a reference to the controller's own pointer: its
// present dice go to the picker, and the result replaces them on a later turn if the controller
// still lives. A null result is stored too and makes the row read "❌".
void CustomRaceCreationVC::pickDice(std::shared_ptr<quorin::VLDice>& field) {
  quorin_alert::QuorinAlert::present(
      QuorinDicePickerAlert::make(
          field,
          [self = weak_from_this(), this, &field](std::shared_ptr<quorin::VLDice> dice) {
            laterWhileAlive(self, [this, &field, dice] {
              field = dice;
              reloadList(CustRPage::heightWeightRange, true);
            });
          }),
      navigationController());
}

void CustomRaceCreationVC::pickSizeModifier() {
  pickDice(tempSizeModifier);
}

void CustomRaceCreationVC::pickWeightMultiplier() {
  pickDice(tempWeightPoundsMultiplier);
}

// Ability bonuses.

void CustomRaceCreationVC::askFixedBonus(std::int64_t ability) {
  // Rows from kFirstBoostRow on are choosable bonuses, so without this check an ability of 6 would
  // open the first of those instead of a fixed bonus.
  if (ability < 0 || ability >= RaceAbilityBonusList::kFirstBoostRow) return;
  abilityBonuses.press(*this, ability, [this] { reloadList(CustRPage::abilityBonuses, true); });
}

void CustomRaceCreationVC::setFixedBonus(std::int64_t ability, std::optional<std::int64_t> bonus) {
  // A refused bonus has changed nothing and setFixed has already shown its message, so the list is
  // reloaded only on success.
  if (abilityBonuses.setFixed(*this, ability, bonus)) reloadList(CustRPage::abilityBonuses, true);
}

void CustomRaceCreationVC::addAbilityBonus() {
  abilityBonuses.add(*this, [this] { reloadList(CustRPage::abilityBonuses, true); });
}

void CustomRaceCreationVC::editAbilityBonus(std::int64_t index) {
  // `index` counts the choosable bonuses alone, so 0 is row 6. A negative one must stop here,
  // because -1 would give row 5 and open the prompt for charisma.
  if (index < 0) return;
  abilityBonuses.press(*this, RaceAbilityBonusList::kFirstBoostRow + index,
                       [this] { reloadList(CustRPage::abilityBonuses, true); });
}

// Name generators.

void CustomRaceCreationVC::addName() {
  // With a single list there is nothing to ask, so the gender question is skipped and the name
  // prompt opens directly.
  if (isNoGenderGenerator) return addName(tempNameGenerators);
  askCreator(navigationController(), "New", "What kind of name would you like to add?", "♂ Male", "♀ Female",
             [self = weak_from_this(), this](QuorinAlertButton button) {
               // The name prompt opens on a later turn, after the question's button handler has
               // returned. A button other than the two halves adds nothing.
               laterWhileAlive(self, [this, button] {
                 if (button == QuorinAlertButton::doubleTextLeft) addName(tempMaleGenerators);
                 if (button == QuorinAlertButton::doubleTextRight) addName(tempFemaleGenerators);
               });
             });
}

void CustomRaceCreationVC::addName(std::vector<std::string>& list) {
  // Set by either button of the alert, not just the icon: going over to "Comma List" must also
  // keep the text typed so far from being taken as a name.
  auto cancelled = std::make_shared<bool>(false);
  auto self = weak_from_this();
  auto alert = QuorinAlert::question("New", "What name would you like to add to your name generator?",
                                     quorin_alert::QuorinAlertType::textfield, std::string());
  // `list` is one of the controller's own vectors, captured by reference, so it is used only
  // inside laterWhileAlive.
  alert->stringCompletion = [self, this, cancelled, &list](const std::string& typed) {
    if (*cancelled) return;
    laterWhileAlive(self, [this, &list, typed] { takeName(list, typed); });
  };
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleTextRightIcon, {"Comma List"},
                   {raceCancelIcon()}, [self, this, cancelled, &list](QuorinAlertButton button) {
                     *cancelled = true;
                     // Both buttons arrive here. The text button goes on to the list prompt, and
                     // the icon ends with the flag set and nothing added.
                     if (button == QuorinAlertButton::singleTextRightIconText)
                       laterWhileAlive(self, [this, &list] { addNameList(list); });
                   });
  alert->performDismissActions = true;
  // Ownership passes to the presentation, which leaves `alert` empty; the returned reference is
  // what can still be used to start editing.
  QuorinAlert& shown = QuorinAlert::present(std::move(alert), navigationController());
  shown.startEditing();
}

void CustomRaceCreationVC::addNameList(std::vector<std::string>& list) {
  promptCreator(
      navigationController(), "Comma List",
      "You can paste a list of names separated by a comma to quickly add to your name generator", "",
      [self = weak_from_this(), this, &list](const std::string& text) {
        laterWhileAlive(self, [this, &list, text] { takeNameList(list, text); });
      },
      quorin_alert::QuorinAlertType::textview);
}

void CustomRaceCreationVC::takeName(std::vector<std::string>& list, const std::string& name) {
  if (name.empty()) return;
  // The check runs before the list is touched, so a refused name leaves the list as it was and the
  // user learns the reason.
  if (const auto refused = listEntryProblem(name, kRaceNameSeparator)) {
    informCreator(navigationController(), "Not Added", *refused);
    return;
  }
  list.push_back(name);
  // Sorting is by plain string comparison, so capitals come before small letters: "Zed" stands
  // ahead of "adam". Equal names are both kept. Since a new name can land anywhere, positions
  // noted before this call may point to other names afterwards.
  std::ranges::stable_sort(list);
  reloadList(CustRPage::nameGenerators, true);
}

void CustomRaceCreationVC::takeNameList(std::vector<std::string>& list, const std::string& text) {
  if (text.empty()) return;
  const std::vector<std::string> pieces = quorin::commaList(text);
  if (pieces.empty()) return;
  // All pieces are checked before any is added, so a paste is taken whole or not at all: one
  // refused name among twenty means that none of the twenty is added.
  for (const std::string& piece : pieces)
    if (const auto refused = listEntryProblem(piece, kRaceNameSeparator)) {
      informCreator(navigationController(), "Not Added", *refused);
      return;
    }
  list.insert(list.end(), pieces.begin(), pieces.end());
  std::ranges::stable_sort(list);
  reloadList(CustRPage::nameGenerators, true);
}

// The flags must agree with the mode in force: a name without gender can be edited only in the
// single list mode, a male or female one only in the other. Flags that do not fit, or a position
// past the end, open no prompt.
void CustomRaceCreationVC::editName(std::int64_t position, bool isNoGender, bool isMale, bool isFemale) {
  std::vector<std::string>* list = nullptr;
  if (isNoGender && isNoGenderGenerator) list = &tempNameGenerators;
  if (!isNoGender && !isNoGenderGenerator)
    list = isMale ? &tempMaleGenerators : isFemale ? &tempFemaleGenerators : nullptr;
  if (list == nullptr || !raceHasRow(*list, position)) return;
  promptCreator(
      navigationController(), "Edit", "What would you like this name to be?",
      (*list)[static_cast<std::size_t>(position)],
      [self = weak_from_this(), this, position, isNoGender, isMale, isFemale](const std::string& text) {
        laterWhileAlive(self, [this, position, isNoGender, isMale, isFemale, text] {
          renameName(position, isNoGender, isMale, isFemale, text);
        });
      });
}

void CustomRaceCreationVC::renameName(std::int64_t position, bool isNoGender, bool isMale, bool isFemale,
                                      const std::string& name) {
  // An emptied text field keeps the old name; names are removed by the row's icon instead.
  if (name.empty()) return;
  if (const auto refused = listEntryProblem(name, kRaceNameSeparator)) {
    informCreator(navigationController(), "Not Changed", *refused);
    return;
  }
  // The vector is chosen again from the flags, because this runs on a later turn than the press
  // that opened the prompt.
  std::vector<std::string>* list = isNoGender ? &tempNameGenerators
                                   : isMale   ? &tempMaleGenerators
                                   : isFemale ? &tempFemaleGenerators
                                              : nullptr;
  // The position is tested again, as the list may have become shorter since the prompt opened.
  if (list != nullptr && raceHasRow(*list, position)) {
    (*list)[static_cast<std::size_t>(position)] = name;
    // A renamed entry may move: in Ana, Bo, Cy, changing position 0 to "Dee" leaves Bo, Cy, Dee.
    std::ranges::stable_sort(*list);
  }
  reloadList(CustRPage::nameGenerators, true);
}

bool CustomRaceCreationVC::showNameGeneratorStatus() {
  auto* pane = paneOf<vlo::VLOListPane>(CustRPage::nameGenerators);
  if (pane == nullptr) return false;
  // This does more than set a label: when the race has a built-in generator, all three lists of
  // entered names are emptied. The false returned here and for an absent pane tells
  // updateNameGeneratorStatus to leave the review alone.
  if (hasBuiltInNameGenerator()) {
    tempMaleGenerators.clear();
    tempFemaleGenerators.clear();
    tempNameGenerators.clear();
    pane->updateStatusWith("✅ Hardcoded Generator");
    pane->refreshList();
    return false;
  }
  pane->updateStatusWith(isNoGenderGenerator ? "No Gender" : "♂/♀ Gender");
  pane->refreshList();
  return true;
}

void CustomRaceCreationVC::updateNameGeneratorStatus() {
  if (showNameGeneratorStatus()) updateReview();
}

std::string CustomRaceCreationVC::nameGeneratorsText() const {
  // Tested first, so the built-in generator is reported whatever the lists still hold.
  if (hasBuiltInNameGenerator()) return "✅ Has Hardcoded name generator";
  const auto names = [](const std::vector<std::string>& list) {
    return list.empty() ? std::string("No names") : quorin::joinedText(list, ", ");
  };
  if (isNoGenderGenerator) return names(tempNameGenerators);
  // Both halves appear even when one is empty: male names Bo and Cy without any female ones give
  // "Male Names : Bo, Cy" and, on the next line, "Female Names : No names".
  return "Male Names : " + names(tempMaleGenerators) + "\r\nFemale Names : " + names(tempFemaleGenerators);
}

// Languages, features and subraces.

std::string CustomRaceCreationVC::languagesText() const {
  std::vector<std::string> names;
  for (const UVLLanguage& language : tempLanguages)
    names.push_back(language.name());
  return quorin::joinedText(names, ", ");
}

std::string CustomRaceCreationVC::featuresText() const {
  if (tempFeatures.empty()) return "None";
  std::vector<std::string> blocks;
  for (const auto& feature : tempFeatures) {
    if (!feature) continue;
    std::string block = feature->name();
    // The level line needs both the leveled type and a level, whereas the list row shows a level
    // whenever the feature has one. A block is the name, this optional line, then the description;
    // a blank line separates the blocks.
    if (feature->type == quorin::DnDFeatureType::leveledFeature)
      if (const auto level = feature->level()) block += "\r\nCharacter Level " + std::to_string(*level);
    blocks.push_back(block + "\r\n" + feature->description(true, true));
  }
  return quorin::joinedText(blocks, "\r\n\r\n");
}

void CustomRaceCreationVC::presentContentPicker(const UVLObjectList& offered, const UVLObjectList& selected,
                                                const std::vector<std::string>& options,
                                                std::function<void(const UVLObjectList&)> take,
                                                std::function<void(std::int64_t)> afterOption) {
  // Undoes the disabling that the select functions queue before they fetch their content; without
  // it the page would stay deaf to touches after the picker closes.
  view()->setUserInteractionEnabled(true);
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto owned = VLSearchUVLObjectAlert::make(
      presenter, selected, offered, [self = weak_from_this(), take](std::optional<UVLObjectList> chosen) {
        laterWhileAlive(self, [take, chosen] { take(chosen.value_or(UVLObjectList{})); });
      });
  // Kept because `owned` is moved away below, while the option handler, which belongs to the alert
  // itself, still has to read its switches and close it.
  auto* alert = owned.get();
  alert->setOption(options,
                   [self = weak_from_this(), alert, offered, take, afterOption](std::int64_t option) {
                     // What is switched on so far stays chosen while the new item is made.
                     const auto states = alert->getStates();
                     UVLObjectList chosen;
                     // Switch states are matched to `offered` by position, and a switch without a
                     // state counts as off. Offered A, B, C with on, unset, off gives just A.
                     // Reordering `offered` after the picker is made would pick the wrong items.
                     for (std::size_t row = 0; row < states.size() && row < offered.size(); ++row)
                       if (states[row].value_or(false)) chosen.push_back(offered[row]);
                     // The states are read above, before the alert closes; it should not be
                     // touched after this call.
                     alert->cleanDismiss();
                     laterWhileAlive(self, [take, afterOption, chosen, option] {
                       // Storing the choice has to come first. The take functions replace the
                       // whole list, so running one after an item had been created would drop that
                       // item again.
                       take(chosen);
                       afterOption(option);
                     });
                   });
  quorin::VLSearchAlert::present(std::move(owned), navigation);
}

void CustomRaceCreationVC::selectLanguages() {
  // Touches on the page stay off until presentContentPicker turns them on again, so repeated
  // presses cannot open several pickers while the languages load.
  later([this] { view()->setUserInteractionEnabled(false); });
  UVLLanguage::getAllLanguages([self = weak_from_this(), this](std::vector<UVLLanguage> all) {
    laterWhileAlive(self, [this, all = std::move(all)] {
      UVLObjectList offered;
      for (const UVLLanguage& language : all)
        offered.push_back(language.asObject());
      UVLObjectList selected;
      // The present languages go in as selected because takeLanguages replaces the list with what
      // the picker returns; a language left out here would be lost on confirming.
      for (const UVLLanguage& language : tempLanguages)
        selected.push_back(language.asObject());
      presentContentPicker(
          offered, selected, {"Create New"}, [this](const UVLObjectList& chosen) { takeLanguages(chosen); },
          [this](std::int64_t) { openChildCreator(CustRPage::languages, nullptr); });
    });
  });
}

void CustomRaceCreationVC::quickCreateFeature() {
  auto sheet = vle::VLESheetVC::safeInit<VLEQuickCreateFeatureVC>();
  // A sheet still closing makes none: the choice is kept and nothing more happens.
  if (!sheet) return;
  sheet->isLevelFeature = true;
  sheet->editCompletion = [self = weak_from_this(), this](const std::shared_ptr<UVLFeatureContainer>& made) {
    laterWhileAlive(self, [this, made] {
      if (!made) return;
      // Added to the list that takeFeatures has already stored, then sorted by the same function,
      // so quickly made and picked features end up in one order.
      tempFeatures.push_back(made);
      sortFeaturesByLevelThenName(tempFeatures);
      reloadList(CustRPage::features, true);
    });
  };
  sheet->presentOn(*this);
}

void CustomRaceCreationVC::selectFeatures() {
  later([this] { view()->setUserInteractionEnabled(false); });
  UVLFeatureContainer::getAllFeatures(
      false, [self = weak_from_this(), this](const UVLFeatureContainerList& all) {
        laterWhileAlive(self, [this, all] {
          UVLObjectList offered;
          // Features of types other than leveled and no-level are not offered, and empty pointers
          // are skipped.
          for (const auto& feature : all)
            if (feature && (feature->type == quorin::DnDFeatureType::leveledFeature ||
                            feature->type == quorin::DnDFeatureType::noLevelFeature))
              offered.push_back(feature->asObject());
          UVLObjectList selected;
          for (const auto& feature : tempFeatures)
            if (feature) selected.push_back(feature->asObject());
          presentContentPicker(
              offered, selected, {"Quick Create", "Create New"},
              [this](const UVLObjectList& chosen) { takeFeatures(chosen); },
              [this](std::int64_t option) {
                // Option numbers follow the order of the titles passed above: 0 is "Quick Create",
                // 1 is "Create New". Changing that order means changing these tests.
                if (option == 0) quickCreateFeature();
                if (option == 1) openChildCreator(CustRPage::features, nullptr);
              });
        });
      });
}

void CustomRaceCreationVC::selectSubraces() {
  later([this] { view()->setUserInteractionEnabled(false); });
  UVLSubrace::getAllSubraces([self = weak_from_this(), this](std::vector<std::shared_ptr<UVLSubrace>> all) {
    laterWhileAlive(self, [this, all = std::move(all)] {
      // Subraces of no race, then the race's own, each name once.
      UVLObjectList offered;
      // Compares with everything offered so far and adds the subrace only if no equal one is
      // there. The stored subraces go first, so for equal ones the stored object is the one
      // listed.
      const auto add = [&offered](const UVLSubrace& subrace) {
        const bool listed = std::ranges::any_of(
            offered, [&](const UVLObjectPtr& other) { return other->subrace && *other->subrace == subrace; });
        if (!listed) offered.push_back(subrace.asObject());
      };
      // A stored subrace that has a parent race is passed over here and appears only if this race
      // already lists it. With A free and B tied to another race, and A and C on this race's list,
      // the picker offers A and C.
      for (const auto& subrace : all)
        if (subrace && !subrace->parentRace()) add(*subrace);
      for (const UVLSubrace& subrace : tempSubraces)
        add(subrace);
      UVLObjectList selected;
      // The loop above has put each of these, or an equal one, among the offered, so every
      // selected subrace has a row to be shown on.
      for (const UVLSubrace& subrace : tempSubraces)
        selected.push_back(subrace.asObject());
      // A subrace made for a race not stored yet is stored without a race; the race's save ties
      // it to the race, as it does every subrace on its list.
      presentContentPicker(
          offered, selected, {"Create New"}, [this](const UVLObjectList& chosen) { takeSubraces(chosen); },
          [this](std::int64_t) { openChildCreator(CustRPage::subraces, nullptr); });
    });
  });
}

void CustomRaceCreationVC::takeLanguages(const UVLObjectList& chosen) {
  // The choice replaces the list instead of adding to it, so an empty choice empties it. Objects
  // that hold no language are ignored.
  tempLanguages.clear();
  for (const UVLObjectPtr& object : chosen)
    if (object && object->language) tempLanguages.push_back(*object->language);
  reloadList(CustRPage::languages, true);
}

void CustomRaceCreationVC::takeFeatures(const UVLObjectList& chosen) {
  tempFeatures.clear();
  // Features are held by pointer, so the list shares the feature with the object it came from,
  // while the languages and subraces beside it are copied into their lists.
  for (const UVLObjectPtr& object : chosen)
    if (object && object->feature) tempFeatures.push_back(object->feature);
  sortFeaturesByLevelThenName(tempFeatures);
  reloadList(CustRPage::features, true);
}

void CustomRaceCreationVC::takeSubraces(const UVLObjectList& chosen) {
  tempSubraces.clear();
  for (const UVLObjectPtr& object : chosen)
    if (object && object->subrace) tempSubraces.push_back(*object->subrace);
  sortSubracesByName(tempSubraces);
  reloadList(CustRPage::subraces, true);
}

void CustomRaceCreationVC::showContentCard(CustRPage list, std::int64_t row) {
  // Stays empty unless the page is one of the three content lists and the row exists in it; in
  // that case no card opens.
  std::unique_ptr<quorin::QuorinCardAlert> card;
  UVLObjectPtr item;
  bool isCustom = false;
  const auto at = static_cast<std::size_t>(std::max<std::int64_t>(row, 0));
  if (list == CustRPage::languages && raceHasRow(tempLanguages, row)) {
    card = makeCardAlert(tempLanguages[at]);
    item = tempLanguages[at].asObject();
    isCustom = tempLanguages[at].isCustom;
  } else if (list == CustRPage::subraces && raceHasRow(tempSubraces, row)) {
    card = makeCardAlert(tempSubraces[at]);
    item = tempSubraces[at].asObject();
    isCustom = tempSubraces[at].isCustom;
  } else if (list == CustRPage::features && raceHasRow(tempFeatures, row) && tempFeatures[at]) {
    card = makeCardAlert(*tempFeatures[at]);
    item = tempFeatures[at]->asObject();
    isCustom = tempFeatures[at]->isCustom;
  }
  if (!card) return;
  std::vector<quorin::QuorinCardActions> actions{quorin::QuorinCardActions::dismiss,
                                                 quorin::QuorinCardActions::trash};
  // "Edit" is offered for custom content alone. It is the one titled action on the card, so a text
  // action in the handler below can only mean editing.
  if (isCustom) actions.push_back(quorin::QuorinCardActions::titled("Edit"));
  // Taken before the card is moved into its presentation, so the handler can still close it.
  quorin::QuorinCardAlert* shown = card.get();
  shown->setButton(actions, [self = weak_from_this(), this, list, row, item,
                             shown](const quorin::QuorinCardActions& action) {
    if (action.value() == quorin::QuorinCardActions::trash) {
      // Removal waits for a second alert. "No" returns from its handler with the card still open
      // and the list unchanged; "Yes" removes the entry and then closes the card.
      askCreator(navigationController(), "Delete", raceRemovalQuestion(list), "No", "Yes",
                 [self, this, list, row, shown](QuorinAlertButton button) {
                   if (button != QuorinAlertButton::doubleTextRight) return;
                   laterWhileAlive(self, [this, list, row, shown] {
                     removeContent(list, row);
                     shown->dismiss();
                   });
                 });
      return;
    }
    if (action.value() == quorin::QuorinCardActions::text) {
      // Editing works with the object captured when the card opened, not with the row. Opening the
      // creator is queued for a later turn, and the card is told to close straight away.
      laterWhileAlive(self, [this, list, item] { openChildCreator(list, item); });
      shown->dismiss();
    }
  });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

// Shared by the row icon and the card's trash action. Each test names its own list, so one call
// erases one entry at most, and a row out of range erases nothing though the page is still
// reloaded. Rows after the erased one move up by one.
void CustomRaceCreationVC::removeContent(CustRPage list, std::int64_t row) {
  if (list == CustRPage::languages && raceHasRow(tempLanguages, row))
    tempLanguages.erase(tempLanguages.begin() + row);
  if (list == CustRPage::features && raceHasRow(tempFeatures, row))
    tempFeatures.erase(tempFeatures.begin() + row);
  if (list == CustRPage::subraces && raceHasRow(tempSubraces, row))
    tempSubraces.erase(tempSubraces.begin() + row);
  reloadList(list, true);
}

} // namespace velmora
