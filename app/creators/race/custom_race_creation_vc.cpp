/*
 * Runs the creator screen for a home-made race. Its pages edit working values held in the temp
 * members and the page wrappers, and write copies them into one RaceValues for the store. The
 * values also arrive from a template race, from a stored race being edited, or from the kept state
 * of an unfinished one; the panes are then filled from them by fillOwnPanes. Edition and number of
 * skill choices decide which pages show. Lookups that answer later touch the screen through
 * laterWhileAlive, because it may be gone by then.
 */
#include "app/creators/race/custom_race_creation_vc.h"

#include "app/creators/race/create_race_coder_object.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_template_picker.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/screen_colors.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/race_content_orders.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/race_writers.h"
#include "framework/data/names/dnd_name_generator.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/look/du_di_vozar.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "pages/kit/wrapping_list_buttons.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;

constexpr Color kRaceDarkGrey = Color::fromRgb255(53, 65, 71);
/// What the store and the kept state hold for an age, height or weight not given.
constexpr std::int64_t kRaceNoValue = -32768;

// A free function because the result is passed to the base constructor, which runs before the
// members of the screen exist.
CreatorKind raceCreatorKind() {
  CreatorKind kind;
  kind.creationName = "race";
  kind.creationColor = CustomRaceCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::defaultCharacter;
  kind.unnamedTitle = "❌ None";
  return kind;
}

// Light or dark is read at the moment of the call, so a list pane takes the colour that fits when
// makePane builds it.
Color raceListColor() {
  return screen_colors::isDark() ? kRaceDarkGrey.lightened(20) : CustomRaceCreationVC::kCreationColor;
}

template <class Pane>
vlo::VLOPaneRequest racePadded(std::unique_ptr<Pane> pane) {
  // Ownership moves into the request and the caller's pointer is empty afterwards, so the delegate
  // and status have to be set before this call.
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

// Changes only a first letter from a to z: "medium" becomes "Medium". Empty text and text that
// starts with any other byte come back as they were, so a multi-byte first character is not
// damaged.
std::string raceCapitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// The one spelling of sizes for both the store and the kept state. The order of the sizes is
// preserved, and the kept state turns the names back with getSizeFrom.
std::vector<std::string> raceSizeNames(const std::vector<quorin::DnDSizes>& sizes) {
  std::vector<std::string> names;
  for (const quorin::DnDSizes size : sizes)
    names.push_back(raceCapitalised(size.rawValue()));
  return names;
}

// The counterpart of raceNumberOrNone: an empty height becomes -32768 and is read back as empty,
// while a 0 stays a given number.
std::int64_t raceKeptNumber(const std::optional<std::int64_t>& value) {
  return value.value_or(kRaceNoValue);
}

/// A stored or kept number: none for the mark of no value.
std::optional<std::int64_t> raceNumberOrNone(std::int64_t value) {
  return value == kRaceNoValue ? std::nullopt : std::optional(value);
}

// Folds an absent die and an invalid one into null, so the code that shows or stores a die has
// just one case to test.
std::shared_ptr<quorin::VLDice> raceValidDice(const std::shared_ptr<quorin::VLDice>& dice) {
  return dice && dice->isValid() ? dice : nullptr;
}

/// The buttons of a page: titles and whether they sit on the creation colour.
struct RacePageButtons {
  std::vector<std::string> titles;
  // Decides whether VLOPagesPageFor replaces the buttons the base class made. False leaves them
  // alone.
  bool coloured = false;
};

std::optional<RacePageButtons> racePageButtons(CustRPage page) {
  // A page added to CustRPage needs a case here, or the call runs into the unreachable line below.
  switch (page.value()) {
  case CustRPage::name:
    return RacePageButtons{{"Start from..."}, true};
  case CustRPage::nameGenerators:
    return RacePageButtons{{"Clear", "New"}, true};
  case CustRPage::abilityBonuses:
    return RacePageButtons{{"Add"}, false};
  case CustRPage::movement:
    return RacePageButtons{{"Reset"}, false};
  case CustRPage::freeSkills:
  case CustRPage::skills:
    // The order is left, then right. pressed relies on it: the left button clears the selection
    // and the right one opens the select options.
    return RacePageButtons{{"Deselect", "Select"}, false};
  case CustRPage::features:
  case CustRPage::languages:
  case CustRPage::subraces:
    return RacePageButtons{{"Select"}, true};
  case CustRPage::description:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
  case CustRPage::is2024:
  case CustRPage::ageRange:
  case CustRPage::sizes:
  case CustRPage::heightWeightRange:
  case CustRPage::numSkills:
  case CustRPage::color:
    return std::nullopt;
  }
  platform::foundation::unreachable("a race page without buttons");
}

/// The pages that follow the earlier edition only.
bool raceIsEarlierEditionPage(CustRPage page) {
  // makePages hides these pages while the 2024 edition is chosen. A new page has to be sorted into
  // one of the two groups.
  switch (page.value()) {
  case CustRPage::nameGenerators:
  case CustRPage::abilityBonuses:
  case CustRPage::ageRange:
  case CustRPage::heightWeightRange:
  case CustRPage::freeSkills:
  case CustRPage::numSkills:
  case CustRPage::languages:
  case CustRPage::subraces:
    return true;
  case CustRPage::name:
  case CustRPage::description:
  case CustRPage::is2024:
  case CustRPage::sizes:
  case CustRPage::movement:
  // Counted as belonging to both editions because makePages gives it a rule of its own, which also
  // looks at the number of choices.
  case CustRPage::skills:
  case CustRPage::features:
  case CustRPage::color:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
    return false;
  }
  platform::foundation::unreachable("a race page without an edition");
}

} // namespace

CustomRaceCreationVC::CustomRaceCreationVC() : CreatorScreenOf(raceCreatorKind()) {
  setRestorationIdentifier(std::string(scene::raceCreator.name));
  // Both skill wrappers report to this screen and are set up alike; only the page name tells their
  // reports apart.
  for (auto* wrapper : {freeSkillsWrapper.get(), skillsWrapper.get()}) {
    wrapper->delegate = this;
    wrapper->creationName = "race";
  }
  // VLOWrappingListSubclassPageFor compares against these exact strings. A different spelling here
  // would make it answer with no page.
  freeSkillsWrapper->pageName = "freeSkills";
  skillsWrapper->pageName = "skills";
  sizesWrapper->delegate = this;
  sizesWrapper->creationName = "race";
  movementWrapper->delegate = this;
  movementWrapper->creationName = "race";
  // VLOListSubclassDidUpdate recognises the movement list by this name.
  movementWrapper->pageName = "movement";
}

// Pages and panes.

std::vector<CreatorPage> CustomRaceCreationVC::makePages() {
  // One row is made for each case, in the order of allCases, hidden pages included.
  // VLOPagesPageFor and page find pages by that same index, so leaving a case out would shift the
  // ones after it.
  std::vector<CreatorPage> pages;
  for (const CustRPage page : CustRPage::allCases()) {
    CreatorPage row = pageRow(page);
    row.light = page == CustRPage::color;
    // The closure reads the edition when it is called, not when the row is built, so a later
    // change takes effect with the next updatePageVisibility.
    if (raceIsEarlierEditionPage(page)) row.isShown = [this] { return !tempIs2024; };
    // Under 2024 the page shows only if there is something to choose: 0 choices hide it, 2 show
    // it. Under the earlier edition it shows even with 0.
    if (page == CustRPage::skills) row.isShown = [this] { return tempNumSkills > 0 || !tempIs2024; };
    switch (page.value()) {
    case CustRPage::name:
      editsText(row, tempName, "name");
      break;
    case CustRPage::description:
      editsText(row, tempDescription, "additionalInformation");
      break;
    // Source, tags and review need no pane from this class, so their rows stay as pageRow made
    // them.
    case CustRPage::source:
      break;
    case CustRPage::tags:
      break;
    case CustRPage::review:
      break;
    case CustRPage::is2024:
    case CustRPage::nameGenerators:
    case CustRPage::abilityBonuses:
    case CustRPage::ageRange:
    case CustRPage::sizes:
    case CustRPage::heightWeightRange:
    case CustRPage::movement:
    case CustRPage::freeSkills:
    case CustRPage::numSkills:
    case CustRPage::skills:
    case CustRPage::features:
    case CustRPage::languages:
    case CustRPage::subraces:
    case CustRPage::color:
      // The page is captured by value because the closure runs long after this loop variable is
      // gone.
      row.makePane = [this, page] { return makePane(page); };
      break;
    }
    if (const auto buttons = racePageButtons(page)) row.buttons = buttons->titles;
    row.pressed = [this, page](VLOPageButton button) { pressed(page, button); };
    pages.push_back(std::move(row));
  }
  return pages;
}

// Builds the pane of a page with its delegate and look; the working values are put in later by
// fillOwnPanes. The delegate differs by page: movement, sizes and the two skill pages answer to
// their wrappers, the rest to this screen.
vlo::VLOPaneRequest CustomRaceCreationVC::makePane(CustRPage page) {
  // The status flag is true for the name generators alone, whose status tells which kind of names
  // is being edited.
  const auto list = [](vlo::VLOListPaneDelegate* delegate, bool status) {
    auto pane = std::make_unique<vlo::VLOListPane>(raceListColor(), status);
    pane->delegate = delegate;
    return pane;
  };
  // The names must come in the order that restoreWrappingList counts in, because it switches
  // buttons on by position and not by name.
  const auto buttons = [](vlo::VLOWrappingListPaneDelegate* delegate, const std::vector<std::string>& names) {
    auto pane = std::make_unique<vlo::VLOWrappingListPane>();
    pane->setUpWrappingListFor(names, kCreationColor.lightened(50));
    pane->toggleButtonsAutomatically = true;
    // No page of these lists has a status to show: an empty one would stand under the buttons.
    pane->showStatus(false);
    pane->delegate = delegate;
    return racePadded(std::move(pane));
  };
  switch (page.value()) {
  case CustRPage::is2024:
  case CustRPage::numSkills:
    return creatorPickerPane(this);
  case CustRPage::nameGenerators: {
    auto pane = list(this, true);
    // Gives the new pane its first status from the current mode. fillOwnPanes calls
    // showNameGeneratorStatus to set it again once the values are loaded.
    pane->updateStatusWith(isNoGenderGenerator ? "No Gender" : "♂/♀ Gender");
    return racePadded(std::move(pane));
  }
  case CustRPage::abilityBonuses:
  case CustRPage::ageRange:
  case CustRPage::heightWeightRange:
  case CustRPage::features:
  case CustRPage::languages:
  case CustRPage::subraces:
    return racePadded(list(this, false));
  case CustRPage::movement:
    return racePadded(list(movementWrapper.get(), false));
  case CustRPage::sizes:
    return buttons(sizesWrapper.get(), quorin::DnDSizes::actions{}.allNames());
  case CustRPage::freeSkills:
    return buttons(freeSkillsWrapper.get(), quorin::DnDSkills::constants::allNames());
  case CustRPage::skills:
    return buttons(skillsWrapper.get(), quorin::DnDSkills::constants::allNames());
  case CustRPage::color: {
    auto pane = std::make_unique<vlo::VLOColorPickerPane>();
    pane->delegate = this;
    return racePadded(std::move(pane));
  }
  case CustRPage::name:
  case CustRPage::description:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
    // makePages does not bind makePane for these pages, so the empty request only completes the
    // switch.
    return {std::nullopt, nullptr};
  }
  platform::foundation::unreachable("a race page without a pane");
}

// Lets the base class build the page first and then restyles the buttons of the pages marked as
// coloured. Other pages are returned untouched.
std::unique_ptr<vlo::VLOPage> CustomRaceCreationVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto built = CreatorScreenOf::VLOPagesPageFor(pageIndex);
  // Has to come before the subscript below: a negative index cast to an unsigned type would turn
  // into a huge one.
  if (pageIndex < 0 || pageIndex >= std::ssize(CustRPage::allCases())) return built;
  const auto buttons = racePageButtons(CustRPage::allCases()[static_cast<std::size_t>(pageIndex)]);
  if (!buttons || !buttons->coloured) return built;
  // makePages has already given the row the same titles, so the plain buttons are cleared before
  // the coloured ones are set.
  built->clearPageButtons();
  // The number of titles picks the type: "Clear" and "New" make a double button, "Start from..." a
  // single one.
  built->setButtonType(buttons->titles.size() == 2 ? VLOPageButtonType::doubleText
                                                   : VLOPageButtonType::singleText,
                       buttons->titles, std::nullopt, Color::white(), kCreationColor, true);
  return built;
}

// Null as long as there is no vloPages, so callers have to test the result.
vlo::VLOPage* CustomRaceCreationVC::page(CustRPage shown) const {
  return vloPages != nullptr ? vloPages->getPageAt(shown.index()) : nullptr;
}

std::optional<CustRPage> CustomRaceCreationVC::pageOf(const vlo::VLOPane& pane) const {
  return creatorPageOf<CustRPage>(pane);
}

// The raw value of a page doubles as the name under which its list pane is reloaded.
void CustomRaceCreationVC::reloadList(CustRPage list, bool updateReview) {
  reloadListPane(std::string(list.rawValue()), updateReview);
}

bool CustomRaceCreationVC::hasBuiltInNameGenerator() const {
  // While a stored race is edited, its stored name decides, so retyping the name on the page does
  // not change the answer. For a new race the typed name counts, without surrounding blanks.
  const std::string name = previous != nullptr
                               ? UVLRace{true, std::nullopt, previous, {}}.name()
                               : platform::foundation::trimmingWhitespaceAndNewlines(tempName);
  // Every race key of the program's generator gives names; asking for one would draw at random.
  return !name.empty() && quorin::DnDNameGenerator().hasMaleFemaleGeneratorFor(name).has_value();
}

// Bottom buttons.

void CustomRaceCreationVC::pressed(CustRPage shown, VLOPageButton button) {
  // Left and right matter only on pages with two buttons. Pages with a single button act on the
  // press without looking at which button it was.
  const bool right = button == VLOPageButton::doubleTextRight;
  const bool left = button == VLOPageButton::doubleTextLeft;
  switch (shown.value()) {
  case CustRPage::name:
    return startFromTemplate();
  case CustRPage::nameGenerators:
    if (right) {
      // The check stands in the way of adding names only. "Clear" still works for a race that has
      // a built-in generator.
      if (hasBuiltInNameGenerator()) {
        informCreator(navigationController(), "Exists",
                      "Velmora provides a name generator for this race built into the app, no need to "
                      "trouble yourself!");
        return;
      }
      return addName();
    }
    if (!left) return;
    // Empties just the names of the mode in use. Those of the other mode stay in their lists and
    // are still stored by write.
    if (isNoGenderGenerator) {
      tempNameGenerators.clear();
    } else {
      tempFemaleGenerators.clear();
      tempMaleGenerators.clear();
    }
    return reloadList(CustRPage::nameGenerators, true);
  case CustRPage::abilityBonuses:
    return addAbilityBonus();
  case CustRPage::movement:
    return movementWrapper->confirmReset();
  case CustRPage::freeSkills:
  case CustRPage::skills: {
    // Both skill pages share this code. The reference picks the wrapper, so the selection of the
    // other page is not touched.
    VLOSkillsPaneWrapper& wrapper = shown == CustRPage::skills ? *skillsWrapper : *freeSkillsWrapper;
    if (right) return wrapper.showSelectOptions();
    if (left) return wrapper.clearSelection();
    return;
  }
  case CustRPage::features:
    return selectFeatures();
  case CustRPage::languages:
    return selectLanguages();
  case CustRPage::subraces:
    return selectSubraces();
  case CustRPage::description:
  case CustRPage::is2024:
  case CustRPage::ageRange:
  case CustRPage::sizes:
  case CustRPage::heightWeightRange:
  case CustRPage::numSkills:
  case CustRPage::color:
  case CustRPage::source:
  case CustRPage::tags:
  case CustRPage::review:
    return;
  }
}

// The pickers and the colour grid.

std::int64_t CustomRaceCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  const auto shown = pageOf(pane);
  // Rows 0 to 18, where the row number is itself the number of choices. The bound in fillOwnPanes
  // has to follow if this count changes.
  if (shown == CustRPage::numSkills) return 19;
  if (shown == CustRPage::is2024) return 2;
  return 0;
}

std::optional<std::string> CustomRaceCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                       std::int64_t row) {
  const auto shown = pageOf(pane);
  if (shown == CustRPage::numSkills) return std::to_string(row);
  // Row 0 is the earlier edition and row 1 is 2024. VLOPickerPaneDidSelect and fillOwnPanes use
  // the same mapping, so the three must change together.
  if (shown == CustRPage::is2024) return row == 1 ? "2024" : "2014";
  return std::nullopt;
}

void CustomRaceCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The report of a picker being built is not the user's choice.
  if (!takesPaneReports()) return;
  const auto shown = pageOf(pane);
  // Picking the value that already stands ends in the last branch and causes no rebuild. With 2024
  // set, row 1 gives true on both sides of the comparison and the method returns.
  if (shown == CustRPage::numSkills && row != tempNumSkills) {
    tempNumSkills = row;
  } else if (shown == CustRPage::is2024 && (row == 1) != tempIs2024) {
    tempIs2024 = row == 1;
  } else {
    return;
  }
  // Either choice can show or hide pages: the edition does so for a whole group, the number for
  // the skills page under 2024.
  updatePageVisibility();
  updateReview();
}

std::optional<Color> CustomRaceCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double CustomRaceCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // Scales with the pane instead of being fixed: a height of 280 gives a size of 40.
  return pane.frame().size.height / 7;
}

void CustomRaceCreationVC::VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) {
  platform::foundation::log("color : " + std::to_string(index) + ", pane " + std::to_string(pane.tag()));
  // The position in the grid is kept as the colour itself. fillReviewCard turns it into a real
  // colour and write stores it as it is.
  tempColor = index;
  updateReview();
}

// The page wrappers.

void CustomRaceCreationVC::VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) {
  // The movement list is reloaded directly under its own name; the names of other lists go to the
  // base class.
  if (pageName == movementWrapper->pageName) return reloadListPane(pageName, updateReview);
  CreatorScreenOf::VLOListSubclassDidUpdate(pageName, updateReview);
}

vlo::VLOPage* CustomRaceCreationVC::VLOWrappingListSubclassPageFor(const std::string& pageName) {
  // Only the two skill wrappers have a page to be found here. Any other name gets null.
  if (pageName == "skills") return page(CustRPage::skills);
  if (pageName == "freeSkills") return page(CustRPage::freeSkills);
  return nullptr;
}

// Rebuilding the panes from the working values.

void CustomRaceCreationVC::fillOwnPanes() {
  // paneOf can give null, so each pane is tested before it is filled. The values themselves are
  // not changed here, and the method can run again at any time after they change.
  if (auto* colors = paneOf<vlo::VLOColorPickerPane>(CustRPage::color)) colors->setActive(tempColor);
  // The frame rebuilds the review once all panes are filled.
  showNameGeneratorStatus();
  // The picker has rows 0 to 18. A number outside that range leaves the picker where it is and
  // does not alter the working value.
  if (auto* count = paneOf<vlo::VLOPickerPane>(CustRPage::numSkills))
    if (tempNumSkills >= 0 && tempNumSkills <= 18) count->setUpSelected(tempNumSkills);
  if (auto* edition = paneOf<vlo::VLOPickerPane>(CustRPage::is2024))
    edition->setUpSelected(tempIs2024 ? 1 : 0);
  // Evaluates the isShown closures again, because a load, a template or a restore may have changed
  // the edition or the number of choices.
  updatePageVisibility();
  for (const CustRPage toggles : {CustRPage::skills, CustRPage::freeSkills, CustRPage::sizes})
    restoreWrappingList(toggles);
  // These eight lists are reloaded without touching the review, which would otherwise be rebuilt
  // once for each of them.
  for (const CustRPage list :
       {CustRPage::movement, CustRPage::abilityBonuses, CustRPage::languages, CustRPage::features,
        CustRPage::ageRange, CustRPage::heightWeightRange, CustRPage::nameGenerators, CustRPage::subraces})
    reloadList(list, false);
}

void CustomRaceCreationVC::restoreWrappingList(CustRPage shown) {
  auto* pane = paneOf<vlo::VLOWrappingListPane>(shown);
  if (pane == nullptr) return;
  auto& buttons = *pane->wrappingList;
  // Switches everything off first, so that buttons from an earlier selection do not stay lit when
  // the new one is smaller.
  buttons.toggleAll(false);
  // Counts how far the item stands from the front, which is the position of its button: the third
  // entry gives 2. This works because the buttons were laid out in the same order.
  const auto positionIn = [](const auto& all, const auto& item) {
    return std::distance(all.begin(), std::ranges::find(all, item));
  };
  if (shown == CustRPage::sizes)
    for (const quorin::DnDSizes size : sizesWrapper->sizes)
      buttons.toggle(positionIn(quorin::DnDSizes::allCases(), size), true);
  // Null on the sizes page, which skips the second loop; on the skill pages the branch above is
  // the one that is skipped.
  const VLOSkillsPaneWrapper* skills = shown == CustRPage::skills       ? skillsWrapper.get()
                                       : shown == CustRPage::freeSkills ? freeSkillsWrapper.get()
                                                                        : nullptr;
  if (skills != nullptr)
    for (const quorin::DnDSkills skill : skills->skills)
      buttons.toggle(positionIn(skills->allSkills, skill), true);
}

// The review.

std::string CustomRaceCreationVC::ageRangeText() const {
  // An upper age is required and a lower one is not: 80 alone reads "< 80 yrs old", while 10 and
  // 80 read "Between 10 - 80 yrs old". Equal ages, such as 80 and 80, count as invalid, just as
  // reversed ones do.
  if (!tempAgeHigherRange) return "Not a valid age range.";
  const std::string high = std::to_string(*tempAgeHigherRange);
  if (!tempAgeLowerRange) return "< " + high + " yrs old";
  if (*tempAgeLowerRange >= *tempAgeHigherRange)
    return "Not a valid age range, the upper range value is less than or equal to the lower range value.";
  return "Between " + std::to_string(*tempAgeLowerRange) + " - " + high + " yrs old";
}

std::string CustomRaceCreationVC::heightWeightText() const {
  // A missing die shows as a cross, while missing numbers further down show as 0. So a race with
  // nothing entered still gives a complete formula.
  const auto dice = [](const std::shared_ptr<quorin::VLDice>& value) {
    return value ? value->readable() : std::string("❌");
  };
  return "Size Modifier = " + dice(tempSizeModifier) +
         "\r\nHeight = " + std::to_string(tempHeightFeet.value_or(0)) + " feet + " +
         std::to_string(tempHeightInches.value_or(0)) +
         " inches + your size modifier in inches\r\nWeight in pounds = " +
         std::to_string(tempWeightPounds.value_or(0)) + " + (" + dice(tempWeightPoundsMultiplier) +
         " x your size modifier)";
}

std::string CustomRaceCreationVC::abilityBonusesText() const {
  return abilityBonuses.reviewText();
}

void CustomRaceCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  // The base class fills the card first and the colours are set after it, so they are the ones
  // that stay.
  CreatorScreenOf::fillReviewCard(pane);
  // The card takes the race's own colour.
  const Color color = quorin::DuDIvozar::actions{}.colorFrom(tempColor);
  pane.card->set(color, color.darkened(20));
}

// Returns two lists that run in step: the title at a position belongs to the content at the same
// position. A row left out must therefore be missing from both.
std::pair<std::vector<std::string>, std::vector<std::string>> CustomRaceCreationVC::reviewRows() {
  std::vector<std::string> subraceNames;
  for (const UVLSubrace& subrace : tempSubraces)
    subraceNames.push_back(subrace.name());
  // Joins three things into one text: the skills the race simply has, the number to choose, and
  // the pool to choose from.
  const std::string skills = quorin::DnDSkills::actions{}.getReadableFrom(
      freeSkillsWrapper->skills, tempNumSkills, skillsWrapper->skills);
  // The flag removes a row under 2024. It is kept by hand next to each title and is not derived
  // from raceIsEarlierEditionPage, so a new row needs its own decision.
  struct Row {
    const char* title;
    bool earlierEditionOnly;
    std::string content;
  };
  const Row rows[] = {
      {"Description", false, quorin::nonBlank(tempDescription, "None")},
      {"Subraces", true, quorin::nonBlank(quorin::joinedText(subraceNames, ", "), "None")},
      {"Name Generators", true, nameGeneratorsText()},
      {"Ability Bonuses", true, abilityBonusesText()},
      {"Age Range", true, ageRangeText()},
      {"Size", false, sizesWrapper->reviewText()},
      {"Height/Weight", true, heightWeightText()},
      {"Movement", false, quorin::nonBlank(movementWrapper->reviewText(), "❌ None")},
      {"Skill Proficiencies", true, skills},
      {"Features", false, featuresText()},
      {"Languages", true, quorin::nonBlank(languagesText(), "None")},
      {"Source", false, quorin::nonBlank(sourceWrapper->source->readable(), "None")},
      {"Tags", false, tagsWrapper->reviewText()},
  };
  std::vector<std::string> titles;
  std::vector<std::string> content;
  for (const Row& row : rows) {
    // The contents have all been worked out by now, so skipping affects only what is shown.
    if (row.earlierEditionOnly && tempIs2024) continue;
    titles.emplace_back(row.title);
    content.push_back(row.content);
  }
  return {std::move(titles), std::move(content)};
}

// Template.

void CustomRaceCreationVC::startFromTemplate() {
  // Touches are switched off while the races load, so that the user cannot press again or edit
  // values in the meantime. showTemplatePicker switches them back on.
  later([this] { view()->setUserInteractionEnabled(false); });
  UVLRace::getAllRaces(
      true, true, false, [self = weak_from_this(), this](std::vector<std::shared_ptr<UVLRace>> races) {
        // The callback holds a weak pointer, so a slow load does not keep a closed screen alive.
        // The inner step uses this only while the screen still exists.
        laterWhileAlive(self, [this, races = std::move(races)] { showTemplatePicker(races); });
      });
}

void CustomRaceCreationVC::showTemplatePicker(const std::vector<std::shared_ptr<UVLRace>>& races) {
  // Undoes the block set by startFromTemplate and has to happen whether or not the user goes on to
  // pick a template.
  view()->setUserInteractionEnabled(true);
  UVLObjectList objects;
  for (const auto& race : races)
    objects.push_back(race->asObject());
  showCreatorTemplatePicker(
      *this, objects, [this](const UVLObjectPtr& picked) { applyTemplate(picked); }, "Template");
}

// Overwrites the working values below with those of the chosen race, whatever the user had
// entered. The name, description and colour of the race in the making are left alone. A null pick
// or an object without a race changes nothing.
void CustomRaceCreationVC::applyTemplate(const UVLObjectPtr& chosen) {
  if (!chosen || !chosen->race) return;
  const UVLRace& race = *chosen->race;
  skillsWrapper->skills = race.skillChoices();
  tempNumSkills = race.numberOfSkillChoices();
  freeSkillsWrapper->skills = race.freeSkills();
  abilityBonuses.take(race.fixedAbilityBonuses(), race.abilityBoosts());
  movementWrapper->takeSpeeds(race.movementValues());
  // A home-made copy of a built-in race is not built-in content.
  tagsWrapper->tags = templateTags(race.tags());
  sizesWrapper->sizes = race.sizes();
  tempLanguages = race.languages();
  tempFeatures = race.features();
  const auto ages = race.ageRange();
  // Both ages come from one optional pair, so they are set together or cleared together and no age
  // from before the template can remain. The height below works the same way.
  tempAgeLowerRange = ages ? std::optional(ages->first) : std::nullopt;
  tempAgeHigherRange = ages ? std::optional(ages->second) : std::nullopt;
  tempSizeModifier = race.sizeModifier();
  const auto height = race.baseHeight();
  tempHeightFeet = height ? std::optional(height->first) : std::nullopt;
  tempHeightInches = height ? std::optional(height->second) : std::nullopt;
  tempWeightPounds = race.baseWeight();
  tempWeightPoundsMultiplier = race.weightMultiplier();
  tellUsingTemplate(race.name());
  // Has to come last, because the panes are filled from the values set above.
  reloadAllPanes();
}

// Saving.

std::optional<CreatorProblem> CustomRaceCreationVC::problem() {
  // The checks run in order and only the first problem is reported, starting with those of the
  // base class.
  if (auto refused = CreatorScreenOf::problem()) return refused;
  if (sizesWrapper->sizes.empty())
    return CreatorProblem{"Size", "Please select at least 1 size class for this race.", "sizes"};
  // The first speed is the walking speed. The test for an empty list must come first, since front
  // on an empty vector is undefined behaviour.
  if (movementWrapper->movement.empty() || movementWrapper->movement.front() <= 0)
    return CreatorProblem{"Come on!", "You at least need to have a standard walking speed for your race",
                          "movement"};
  // With no choices the pool does not matter. Otherwise it must be at least as large as the
  // number: 3 choices from 3 skills pass, 3 from 2 do not.
  if (tempNumSkills == 0 || std::ssize(skillsWrapper->skills) >= tempNumSkills) return std::nullopt;
  // The conflict can be solved from either side, so the problem offers a way to both pages.
  return CreatorProblem{"Come on!",
                        "The number of skills you can choose needs to be equal to or less than the pool of "
                        "skill proficiency choices\r\n\r\n1. Decrease the number of skill proficiencies "
                        "you have to choose\r\nor\r\n2. Increase the pool of choices you can pick from.",
                        "skills",
                        std::pair{fixOnPage("# Choices", "numSkills"), fixOnPage("Skills", "skills")}};
}

// Delivers the names of the loaded races, not at once but when the list arrives. A built-in race
// comes with a null record, a custom one with its stored object.
void CustomRaceCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  UVLRace::getAllRaces(true, true, false,
                       [delivered = std::move(delivered)](std::vector<std::shared_ptr<UVLRace>> races) {
                         std::vector<NameCandidate> names;
                         for (const auto& race : races)
                           names.push_back({race->name(), race->isCustom ? race->customRace : nullptr});
                         delivered(names);
                       });
}

// Copies the working values into one RaceValues and passes it with writeTarget to mastermind. A
// working value that is not copied here does not reach the store.
platform::foundation::Expected<platform::store::ManagedObject*> CustomRaceCreationVC::write() {
  RaceValues values;
  values.name = tempName;
  values.description = tempDescription;
  values.colorIndex = tempColor;
  // Bounded by both lengths: surplus speeds are dropped, and places without a speed keep what
  // RaceValues starts with.
  for (std::size_t index = 0; index < values.speeds.size() && index < movementWrapper->movement.size();
       ++index)
    values.speeds[index] = movementWrapper->movement[index];
  values.sizes = raceSizeNames(sizesWrapper->sizes);
  values.abilityBonuses = tempFreeAbilityBonuses;
  values.abilityScoreSelections = abilityBonuses.effects();
  // The flag says which kind of names counts, but all three lists are stored, so switching the
  // mode later loses nothing.
  values.usesNamesWithoutGender = isNoGenderGenerator;
  values.maleNames = tempMaleGenerators;
  values.femaleNames = tempFemaleGenerators;
  values.namesWithoutGender = tempNameGenerators;
  values.heightFeet = tempHeightFeet;
  values.heightInches = tempHeightInches;
  values.weightPounds = tempWeightPounds;
  values.weightMultiplier = tempWeightPoundsMultiplier;
  values.sizeModifier = tempSizeModifier;
  values.lowestAge = tempAgeLowerRange;
  values.highestAge = tempAgeHigherRange;
  values.numberOfSkillProficiencies = tempNumSkills;
  values.skills = skillsWrapper->skills;
  values.freeSkills = freeSkillsWrapper->skills;
  values.features = tempFeatures;
  values.languages = tempLanguages;
  // The wrapper still owns the source; the values only borrow it and must not be used after the
  // wrapper lets go of it.
  values.source = sourceWrapper->source.get();
  values.subraces = tempSubraces;
  values.tagNames = tagsWrapper->names();
  values.is2024 = tempIs2024;
  auto stored = mastermind(writeTarget(), values);
  // The error has to be passed on before the result is read, because a failed write holds no
  // object.
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

// Editing a stored race.

void CustomRaceCreationVC::takeRecord(const UVLObject& record) {
  // Only a custom race has a stored record that can be edited. For a built-in one previous stays
  // as it was.
  if (record.race && record.race->isCustom) previous = record.race->customRace;
}

void CustomRaceCreationVC::loadEdited() {
  // previous is read without a test from here on, so takeRecord must have set it before this
  // method runs.
  tempName = previous->name().value_or("");
  tempDescription = previous->customDescription().value_or("");
  tempColor = previous->colorIndex();
  isNoGenderGenerator = previous->isNoGenderName();
  // Each list of names is stored as one text with "#####" between the names, so "Aelar#####Zed"
  // gives two names. The mark must match the one used when storing.
  tempMaleGenerators = quorin::nonBlankComponents(previous->maleNames().value_or(""), "#####");
  tempFemaleGenerators = quorin::nonBlankComponents(previous->femaleNames().value_or(""), "#####");
  tempNameGenerators = quorin::nonBlankComponents(previous->noGenderNames().value_or(""), "#####");
  // The store holds plain numbers, so the mark for no value is turned back into an empty optional
  // here.
  tempHeightFeet = raceNumberOrNone(previous->heightFeet());
  tempHeightInches = raceNumberOrNone(previous->heightInches());
  tempWeightPounds = raceNumberOrNone(previous->weightPounds());
  tempAgeLowerRange = raceNumberOrNone(previous->lowAge());
  tempAgeHigherRange = raceNumberOrNone(previous->highAge());
  tempIs2024 = previous->is2024();
  // A race stored with all five at 0 has no ages, height or weight.
  if (previous->heightFeet() == 0 && previous->heightInches() == 0 && previous->weightPounds() == 0 &&
      previous->lowAge() == 0 && previous->highAge() == 0) {
    // Must follow the single reads above, which would otherwise put the zeros back. A lone 0, such
    // as 5 feet and 0 inches, does not meet the condition and is kept.
    tempHeightFeet = tempHeightInches = tempWeightPounds = tempAgeLowerRange = tempAgeHigherRange =
        std::nullopt;
  }
  // Wraps the record as a race, so the derived values below come through the same methods that
  // applyTemplate uses.
  const UVLRace race{true, std::nullopt, previous, {}};
  tempWeightPoundsMultiplier = raceValidDice(race.weightMultiplier());
  tempSizeModifier = raceValidDice(race.sizeModifier());
  movementWrapper->takeSpeeds(race.movementValues());
  tagsWrapper->tags = race.tags();
  sizesWrapper->sizes = race.sizes();
  abilityBonuses.take(race.fixedAbilityBonuses(), race.abilityBoosts());
  tempLanguages = race.languages();
  tempNumSkills = race.numberOfSkillChoices();
  skillsWrapper->skills = race.skillChoices();
  freeSkillsWrapper->skills = race.freeSkills();
  tempFeatures = race.features();
  // Cleared before the loop appends, so loading does not add to subraces already there. Null
  // entries are passed over.
  tempSubraces.clear();
  for (const auto& subrace : race.subraces(false))
    if (subrace) tempSubraces.push_back(*subrace);
  sourceWrapper->source = getSourceFrom(previous->source());
}

// Kept state.

std::vector<KeptField> CustomRaceCreationVC::keptFields() {
  // A number the state does not hold stays not given (the coder would read it as 0).
  const auto number = [](std::string field, std::optional<std::int64_t>& member) {
    // member is a reference, so the closures bind to the optional inside the screen and not to the
    // parameter, and stay valid after this helper returns. They must not outlive the screen.
    return keptValue(
        std::move(field),
        [&member](KeyedCoder& coder, const std::string& key) {
          // An empty number is written too, as the mark for no value.
          coder.encodeInteger(key, raceKeptNumber(member));
        },
        [&member](const KeyedCoder& coder, const std::string& key) {
          // Neither a missing key nor the mark for no value assigns anything, so the member keeps
          // what it held before the restore.
          if (!coder.containsValue(key)) return;
          if (const auto kept = raceNumberOrNone(coder.decodeInteger(key))) member = kept;
        });
  };
  return {
      keptNumber("numSkills", tempNumSkills),
      keptFlag("isNoGenderGenerator", isNoGenderGenerator),
      keptFlag("is2024", tempIs2024),
      number("lowAgeRange", tempAgeLowerRange),
      number("highAgeRange", tempAgeHigherRange),
      number("heightFeet", tempHeightFeet),
      number("heightInches", tempHeightInches),
      number("weightPounds", tempWeightPounds),
      keptNumber("color", tempColor),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            // Features, languages and subraces are kept by name only. restoreLookups finds the
            // objects again, so one that has since been renamed or deleted does not come back.
            CreateRaceCoderObject record;
            for (const auto& feature : tempFeatures)
              if (feature) record.features.push_back(feature->name());
            abilityBonuses.keep(record.freeBonuses, record.selectAbilityBonuses);
            record.movement = movementWrapper->movement;
            record.freeSkills = DnDImportSkills::fromSkills(freeSkillsWrapper->skills);
            record.skills = DnDImportSkills::fromSkills(skillsWrapper->skills);
            record.noGenderNames = tempNameGenerators;
            record.maleNames = tempMaleGenerators;
            record.femaleNames = tempFemaleGenerators;
            record.sizeModifier = tempSizeModifier;
            record.weightMultiplier = tempWeightPoundsMultiplier;
            for (const UVLLanguage& language : tempLanguages)
              record.languages.push_back(language.name());
            for (const UVLSubrace& subrace : tempSubraces)
              record.subraces.push_back(subrace.name());
            record.sizes = raceSizeNames(sizesWrapper->sizes);
            coder.encodeData(key, encodeCreateRaceCoderObject(record));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            // Without data the working values stay as they are.
            if (!data) return;
            // The parse is checked before the first assignment, so a refused record is logged and
            // leaves the lists wholly untouched instead of half restored.
            auto record = parseCreateRaceCoderObject(*data);
            if (!record)
              return platform::foundation::log("parseCreateRaceCoderObject : " + record.error().message);
            abilityBonuses.restore(record->freeBonuses, record->selectAbilityBonuses);
            freeSkillsWrapper->skills = record->freeSkills.toSkills();
            skillsWrapper->skills = record->skills.toSkills();
            // Cleared so that the restored sizes replace the current ones. A name that getSizeFrom
            // does not know is left out.
            sizesWrapper->sizes.clear();
            for (const std::string& name : record->sizes)
              if (const auto size = quorin::DnDSizes::actions{}.getSizeFrom(name))
                sizesWrapper->sizes.push_back(*size);
            // Only a list of exactly six speeds is taken over. With any other length the current
            // speeds remain.
            if (record->movement.size() == 6) movementWrapper->movement = record->movement;
            tempNameGenerators = record->noGenderNames;
            tempMaleGenerators = record->maleNames;
            tempFemaleGenerators = record->femaleNames;
            tempWeightPoundsMultiplier = record->weightMultiplier;
            tempSizeModifier = record->sizeModifier;
            // These three need lookups that may answer later, so only names are passed on and the
            // lists appear when the answers arrive.
            restoreLookups(record->features, record->languages, record->subraces);
          }),
  };
}

// Starts three separate lookups, for subraces, languages and features. Each one replaces its own
// list and reloads it together with the review, so they can finish in any order.
void CustomRaceCreationVC::restoreLookups(const std::vector<std::string>& features,
                                          const std::vector<std::string>& languages,
                                          const std::vector<std::string>& subraces) {
  auto self = weak_from_this();
  // Names are compared without case and surrounding blanks, so " High Elf" and "high elf" match.
  const auto keyOf = [](const std::string& name) {
    return platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(name));
  };
  if (subraces.empty()) {
    // Even with nothing to look up, the list is cleared in a later step and then reloaded, just as
    // after a real lookup.
    laterWhileAlive(self, [this] {
      tempSubraces.clear();
      reloadList(CustRPage::subraces, true);
    });
  } else {
    // The names are captured by value, because the parsed record they came from is gone by the
    // time the answer arrives.
    UVLSubrace::getAllSubraces([self, this, subraces, keyOf](std::vector<std::shared_ptr<UVLSubrace>> all) {
      laterWhileAlive(self, [this, subraces, keyOf, all = std::move(all)] {
        tempSubraces.clear();
        // Walks the kept names and not the loaded subraces, so the kept order is preserved. The
        // first match wins, and a name without a match is dropped.
        for (const std::string& name : subraces) {
          const auto found = std::ranges::find_if(
              all, [&](const auto& subrace) { return subrace && keyOf(subrace->name()) == keyOf(name); });
          if (found != all.end()) tempSubraces.push_back(**found);
        }
        reloadList(CustRPage::subraces, true);
      });
    });
  }
  UVLLanguage::getLanguages(languages, [self, this](std::vector<UVLLanguage> found) {
    laterWhileAlive(self, [this, found = std::move(found)] {
      tempLanguages = found;
      reloadList(CustRPage::languages, true);
    });
  });
  // With no names there is no need to load all features, so the list is just emptied and the
  // method ends.
  if (features.empty()) {
    laterWhileAlive(self, [this] {
      tempFeatures.clear();
      reloadList(CustRPage::features, true);
    });
    return;
  }
  // Takes two steps: all features are loaded first, then those with the kept names are picked from
  // them. The screen is touched only in the innermost step, and only if it still exists.
  UVLFeatureContainer::getAllFeatures(true, [self, this, features](const UVLFeatureContainerList& all) {
    UVLFeatureContainer::features(features, all, [self, this](const UVLFeatureContainerList& found) {
      laterWhileAlive(self, [this, found] {
        tempFeatures = found;
        reloadList(CustRPage::features, true);
      });
    });
  });
}

// Child creators.

void CustomRaceCreationVC::openChildCreator(CustRPage list, UVLObjectPtr edited) {
  // Must be set before the segue starts, because prepare reads it to tell the child creator what
  // to open. A page other than these three starts no segue.
  targetObject = std::move(edited);
  if (list == CustRPage::languages) performSegue(segue::toCreateLanguageFromCreateRace);
  if (list == CustRPage::features) performSegue(segue::toCreateFeatureFromCreateRace);
  if (list == CustRPage::subraces) performSegue(segue::toCreateSubraceFromCreateRace);
}

void CustomRaceCreationVC::viewDidLoad() {
  CreatorScreenOf::viewDidLoad();
  acceptChildUnwinds(*this, {segue::unwindFromCreateLanguageToCreateRace.name,
                             segue::unwindFromCreateFeatureToCreateRace.name});
}

void CustomRaceCreationVC::prepare(platform::ui::Segue& segue, const std::any& sender) {
  CreatorScreenOf::prepare(segue, sender);
  // Segues that do not lead to a child creator are finished once the base class has prepared them.
  if (!opensChildCreator(segue)) return;
  ChildOpening opening{targetObject};
  // The subrace belongs to the race being made (to its stored record when there is one).
  if (segue.is(segue::toCreateSubraceFromCreateRace))
    opening.parent =
        ParentInCreation{.name = tempName, .colorIndex = tempColor, .iconIndex = 0, .stored = previous};
  handToChildCreator(segue, *this, std::move(opening));
}

void CustomRaceCreationVC::didCreateLanguage(const UVLObjectPtr& language) {
  // Nothing is added unless the object really carries a language. The two methods below guard in
  // the same way.
  if (!language || !language->language) return;
  tempLanguages.push_back(*language->language);
  // The review is updated here once, so the reload that follows is told to leave it alone.
  updateReview();
  reloadList(CustRPage::languages, false);
}

void CustomRaceCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  tempFeatures.push_back(feature->feature);
  // The new feature was appended at the end, so the list has to be sorted again before it is
  // shown.
  sortFeaturesByLevelThenName(tempFeatures);
  updateReview();
  reloadList(CustRPage::features, false);
}

void CustomRaceCreationVC::didCreateSubrace(const UVLObjectPtr& subrace) {
  if (!subrace || !subrace->subrace) return;
  tempSubraces.push_back(*subrace->subrace);
  sortSubracesByName(tempSubraces);
  updateReview();
  reloadList(CustRPage::subraces, false);
}

// Editing a child may have changed its name or level, so features and subraces are sorted again
// before their lists reload. The review is rebuilt once, after both sorts, so that it shows the
// new order.
void CustomRaceCreationVC::didUpdateChildObject() {
  reloadList(CustRPage::languages, false);
  sortFeaturesByLevelThenName(tempFeatures);
  reloadList(CustRPage::features, false);
  sortSubracesByName(tempSubraces);
  updateReview();
  reloadList(CustRPage::subraces, false);
}

} // namespace velmora
