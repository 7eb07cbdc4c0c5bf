/*
 * Runs the creator screen for a custom background. Plain values live in `values`, while the
 * starting equipment, the two skill sets, the source and the tags live in wrappers that the panes
 * and the review read directly. makePages() ties each page to its pane and buttons, and the
 * delegate callbacks find their page again from the pane's tag. Edits change the data first and
 * then reload the list, the review or the visible pages. Work that waits for a fetch or an alert
 * holds a weak reference to the screen. write() gathers both halves into one record, and
 * keptFields() does so for state restoration.
 */
#include "app/creators/background/custom_background_creation_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/background/create_background_coder_object.h"
#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/features/custom_feature_fetches.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_source.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_page.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::DnDSkills;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

constexpr Color kBackgroundDarkGrey = Color::fromRgb255(53, 65, 71);
// The characteristics and the starting equipment are stored joined by this.
constexpr std::string_view kBackgroundListSeparator = "##";
// Used between the lines of the review texts. featuresReviewText() separates whole features with
// two of these, so a blank line stands between them.
constexpr const char* kBackgroundLineBreak = "\r\n";

// The kind is built before the constructor's body runs, because the base class takes it. Its
// creation name is handed on to the three wrappers there, and its colour is the base of the pane
// colours in makePages().
CreatorKind backgroundCreatorKind() {
  CreatorKind kind;
  kind.creationName = "background";
  kind.creationColor = CustomBackgroundCreationVC::kCreationColor;
  return kind;
}

/// What each characteristics page shows and asks.
struct CharacteristicsRow {
  CustBPage::Case page;
  const char* rowPrefix;
  const char* addTitle;
  const char* reviewTitle;
};

// One row for each page that characteristics() has a list for. The two must agree: reviewRows()
// dereferences the list of each row, and VLOListPaneItemFor() dereferences the row of a page with
// a list. The prefixes end in a space because the entry's number is appended to them, and the
// order here is the order of the review.
constexpr std::array<CharacteristicsRow, 4> kCharacteristicsRows{{
    {CustBPage::personalityTraits, "personality trait ", "Personality Trait", "Personality Traits"},
    {CustBPage::ideals, "ideal ", "Ideals", "Ideals"},
    {CustBPage::bonds, "bond ", "Bond", "Bonds"},
    {CustBPage::flaws, "flaw ", "Flaw", "Flaws"},
}};

// Gives nullptr for a page outside the table, such as the name or the features. The pointer leads
// into the constant table, so it stays valid for the whole run.
const CharacteristicsRow* characteristicsRow(CustBPage page) {
  const auto found = std::ranges::find_if(kCharacteristicsRows,
                                          [page](const auto& row) { return row.page == page.value(); });
  return found != kCharacteristicsRows.end() ? &*found : nullptr;
}

platform::graphics::Image backgroundIcon(quorin::ZiVUzeri::Case icon) {
  return quorin::ZiVUzeri(icon).icon();
}

/// Level first (no level counts as 0), then name, keeping the order of equals.
void sortBackgroundFeatures(UVLFeatureContainerList& features) {
  // The level is compared before the name: a feature "Zeal" without a level (0) comes before
  // "Alert" at level 3, while two features at level 3 go by name. A stable sort keeps features
  // with the same level and name from changing places each time the list is set again.
  std::ranges::stable_sort(features, [](const auto& lhs, const auto& rhs) {
    const std::int64_t left = lhs->level().value_or(0);
    const std::int64_t right = rhs->level().value_or(0);
    if (left != right) return left < right;
    return lhs->name() < rhs->name();
  });
}

// The position of a name here is the row of its button. fillOwnPanes() toggles rows by a skill's
// position in the wrapper's allSkills, so both lists need the same order.
std::vector<std::string> backgroundSkillNames() {
  std::vector<std::string> names;
  for (const DnDSkills skill : DnDSkills::constants::all())
    names.push_back(skill.proper());
  return names;
}

// An empty list gives a blank numbered text, which the review shows as "None" rather than as an
// empty block.
std::string numberedOrNone(const std::vector<std::string>& items) {
  return quorin::nonBlank(quorin::numberedText(items, kBackgroundLineBreak), "None");
}

} // namespace

CustomBackgroundCreationVC::CustomBackgroundCreationVC() : CreatorScreenOf(backgroundCreatorKind()) {
  setRestorationIdentifier(std::string(scene::backgroundCreator.name));
  // The multiplier starts in the equipment wrapper, which stays its owner: write() takes it from
  // there again.
  values.startingGoldMultiplier = startingEquipmentWrapper->startingGoldMultiplier;
  // The page names tie each wrapper to its page. Its callbacks carry only that name, and
  // VLOWrappingListSubclassPageFor(), VLOListSubclassDidUpdate() and VLOListSubclassUpdateStatus()
  // compare it to tell which wrapper is calling, so it has to be the page's raw value.
  startingEquipmentWrapper->delegate = this;
  startingEquipmentWrapper->pageName = CustBPage(CustBPage::startingEquipment).rawValue();
  freeSkillsWrapper->pageName = CustBPage(CustBPage::freeSkills).rawValue();
  skillsWrapper->pageName = CustBPage(CustBPage::skills).rawValue();
  for (VLOSkillsPaneWrapper* wrapper : {freeSkillsWrapper.get(), skillsWrapper.get()})
    wrapper->delegate = this;
  startingEquipmentWrapper->creationName = freeSkillsWrapper->creationName = skillsWrapper->creationName =
      kind().creationName;
}

std::int64_t CustomBackgroundCreationVC::indexOf(CustBPage page) const {
  // Gives 0 when the form has no index for the page. The result is thus always usable as a number,
  // and backgroundPaneOn() still looks for the wanted pane type on the page it finds there.
  return pageIndex(std::string(page.rawValue())).value_or(0);
}

// The reverse of indexOf() for a pane: its tag is taken as a position in allCases(), which holds
// because makePages() adds one page per case in that order. A tag outside the range gives nullopt,
// which the delegate methods answer with "no rows" or by doing nothing.
std::optional<CustBPage> CustomBackgroundCreationVC::pageOf(const vlo::VLOPane& pane) const {
  const auto& all = CustBPage::allCases();
  if (pane.tag() < 0 || pane.tag() >= std::ssize(all)) return std::nullopt;
  return all[static_cast<std::size_t>(pane.tag())];
}

// The one place that maps a page to its list in `values`. The pointer leads into the screen's own
// data, so changes through it take effect at once, and it must not be kept longer than the screen.
// Pages without such a list give nullptr. The cases are all spelled out, so a new page has to be
// placed on one side or the other.
std::vector<std::string>* CustomBackgroundCreationVC::characteristics(CustBPage page) {
  switch (page.value()) {
  case CustBPage::personalityTraits:
    return &values.personalityTraits;
  case CustBPage::ideals:
    return &values.ideals;
  case CustBPage::bonds:
    return &values.bonds;
  case CustBPage::flaws:
    return &values.flaws;
  case CustBPage::name:
  case CustBPage::description:
  case CustBPage::is2024:
  case CustBPage::freeSkills:
  case CustBPage::numSkills:
  case CustBPage::skills:
  case CustBPage::startingEquipment:
  case CustBPage::features:
  case CustBPage::source:
  case CustBPage::tags:
  case CustBPage::review:
    return nullptr;
  }
  return nullptr;
}

// Pages.

std::vector<CreatorPage> CustomBackgroundCreationVC::makePages() {
  // These small builders are shared by several pages. They capture `this` and are copied into the
  // page rows, so the panes and colours are worked out when a pane is made and not when the rows
  // are listed.
  const auto picker = [this] { return creatorPickerPane(this); };
  const auto listColor = [this] {
    return screen_colors::isDark() ? kBackgroundDarkGrey.lightened(20) : kind().creationColor;
  };
  const auto skillsPane = [this](VLOSkillsPaneWrapper& wrapper) {
    return creatorToggleButtonsPane(backgroundSkillNames(), kind().creationColor.lightened(50), &wrapper);
  };
  // Turns two actions into one button handler. The left text button runs the first and the right
  // one the second, in the same order as the two labels in row.buttons. Other buttons do nothing.
  const auto twoButtons = [](std::function<void()> left, std::function<void()> right) {
    return [left = std::move(left), right = std::move(right)](vlo::VLOPageButton button) {
      if (button == vlo::VLOPageButton::doubleTextLeft) left();
      if (button == vlo::VLOPageButton::doubleTextRight) right();
    };
  };
  // Read again on each visibility update, so switching the edition hides or shows the four
  // characteristics pages. Hiding them leaves their entries in `values`, and they are there again
  // when the user switches back.
  const auto isClassic = [this] { return !values.is2024; };

  std::vector<CreatorPage> pages;
  // The order of the cases is the order of the pages, and a hidden page still keeps its place in
  // the list. pageOf() relies on this when it reads a pane's tag, so no case may be skipped or
  // moved here.
  for (const CustBPage page : CustBPage::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CustBPage::name:
      editsText(row, values.name, "name");
      row.buttons = {"Start from..."};
      // Only a chosen background reaches applyTemplate(), so leaving the picker without a choice
      // changes nothing. The name itself is not taken from the template.
      row.pressed = [this](vlo::VLOPageButton) {
        chooseBackground("Template",
                         [this](const std::shared_ptr<UVLBackground>& chosen) { applyTemplate(*chosen); });
      };
      break;
    case CustBPage::description:
      editsText(row, values.description, "additionalInformation");
      row.reviewTitle = "Description";
      break;
    case CustBPage::is2024:
    case CustBPage::numSkills:
      row.makePane = picker;
      break;
    case CustBPage::freeSkills:
      // The wrapper is the delegate of its buttons pane and holds the chosen skills. The buttons
      // below therefore go to the wrapper and not to this screen.
      row.makePane = [skillsPane, this] { return skillsPane(*freeSkillsWrapper); };
      row.buttons = {"Deselect", "Select"};
      row.pressed = twoButtons([this] { freeSkillsWrapper->clearSelection(); },
                               [this] { freeSkillsWrapper->showSelectOptions(); });
      break;
    case CustBPage::skills:
      row.makePane = [skillsPane, this] { return skillsPane(*skillsWrapper); };
      row.buttons = {"Deselect", "Select"};
      row.pressed = twoButtons([this] { skillsWrapper->clearSelection(); },
                               [this] { skillsWrapper->showSelectOptions(); });
      // With nothing to choose there is no need for a pool, so the page appears only from one
      // choice upwards. problem() follows the same rule and asks nothing of the pool when the
      // number is 0.
      row.isShown = [this] { return values.numberOfChoices > 0; };
      break;
    case CustBPage::startingEquipment:
      // Unlike the other lists, this one has the wrapper as its delegate, since the wrapper owns
      // the equipment lines. The status line shows the starting gold, and showStartingGold()
      // renews it when the gold changes.
      row.makePane = [this, listColor] {
        auto pane = std::make_unique<vlo::VLOListPane>(listColor(), true);
        pane->delegate = startingEquipmentWrapper.get();
        pane->updateStatusWith(startingEquipmentWrapper->startingGoldText());
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Clear", "Add"};
      row.pressed = twoButtons([this] { startingEquipmentWrapper->confirmClearAll(); },
                               [this] { startingEquipmentWrapper->addOption(); });
      break;
    case CustBPage::features:
      row.makePane = [this, listColor] {
        auto pane = std::make_unique<vlo::VLOListPane>(listColor(), false);
        pane->delegate = this;
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Select"};
      row.pressed = [this](vlo::VLOPageButton) { showFeaturePicker(); };
      break;
    case CustBPage::personalityTraits:
    case CustBPage::ideals:
    case CustBPage::bonds:
    case CustBPage::flaws:
      // The status line serves as a "Start from..." button: a press on it arrives in
      // VLOListPaneStatusPressedFor(), which tells the four pages apart by the pane's tag.
      row.makePane = [this, listColor] {
        auto pane = std::make_unique<vlo::VLOListPane>(listColor(), true);
        pane->delegate = this;
        pane->updateStatusWith("Start from...");
        return vlo::VLOPaneRequest{vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
      };
      row.buttons = {"Clear", "Add"};
      // `page` is captured by value, because the handlers run long after this loop has ended.
      row.pressed = twoButtons([this, page] { confirmClearCharacteristics(page); },
                               [this, page] { askCharacteristic(page); });
      row.isShown = isClassic;
      break;
    case CustBPage::source:
      break;
    case CustBPage::tags:
      break;
    case CustBPage::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// Finds a pane of the given type on one page of the form. It gives nullptr when the form is not
// there yet, when the page cannot be had or when the page holds no such pane, so callers can ask
// at any time and must check the answer.
template <class Pane>
static Pane* backgroundPaneOn(vlo::VLOPages* form, std::int64_t index) {
  vlo::VLOPage* page = form != nullptr ? form->getPageAt(index) : nullptr;
  return page != nullptr ? platform::ui::findSubview<Pane>(*page) : nullptr;
}

// For changes made by the user: the `true` also renews the review. fillOwnPanes() passes false
// instead, since it reloads six lists in a row.
void CustomBackgroundCreationVC::refreshList(CustBPage page) {
  reloadListPane(std::string(page.rawValue()), true);
}

void CustomBackgroundCreationVC::fillOwnPanes() {
  // The row numbers are the ones VLOPickerPaneDidSelect() reads back: row 1 is the 2024 edition
  // and row 0 the 2014 one, and the row of the number picker is the number itself.
  for (const auto& [page, row] : {std::pair{CustBPage::is2024, std::int64_t{values.is2024 ? 1 : 0}},
                                  std::pair{CustBPage::numSkills, values.numberOfChoices}})
    if (auto* shown = backgroundPaneOn<vlo::VLOPickerPane>(vloPages, indexOf(page)))
      shown->setUpSelected(row);
  for (const auto& [page, wrapper] : {std::pair{CustBPage::freeSkills, freeSkillsWrapper.get()},
                                      std::pair{CustBPage::skills, skillsWrapper.get()}}) {
    auto* shown = backgroundPaneOn<vlo::VLOWrappingListPane>(vloPages, indexOf(page));
    if (shown == nullptr) continue;
    // Everything is switched off first, so buttons left from an earlier state do not stay lit.
    // Then the row of each held skill is switched on. A skill that is not in allSkills has no row
    // and is passed over.
    shown->wrappingList->toggleAll(false);
    for (const DnDSkills skill : wrapper->skills) {
      const auto at = std::ranges::find(wrapper->allSkills, skill);
      if (at != wrapper->allSkills.end()) shown->wrappingList->toggle(at - wrapper->allSkills.begin(), true);
    }
  }
  for (const CustBPage page :
       {CustBPage::startingEquipment, CustBPage::features, CustBPage::personalityTraits, CustBPage::ideals,
        CustBPage::bonds, CustBPage::flaws})
    reloadListPane(std::string(page.rawValue()), false);
  showStartingGold();
  // Comes last, as the values just shown also decide which pages are visible: the number of
  // choices for the skill pool and the edition for the characteristics.
  updateVisibility();
}

// Review.

std::string CustomBackgroundCreationVC::featuresReviewText() const {
  if (values.features.empty()) return "None";
  std::vector<std::string> blocks;
  for (const auto& feature : values.features) {
    std::string block = feature->name();
    const auto level = feature->level();
    // Both conditions are needed: a feature of another type gets no level line even if it carries
    // a level. A levelled feature at level 3 reads as its name, "Character Level 3" and its
    // description, each on its own line.
    if (feature->type == quorin::DnDFeatureType::leveledFeature && level)
      block += std::string(kBackgroundLineBreak) + "Character Level " + std::to_string(*level);
    block += kBackgroundLineBreak + feature->description(true, true);
    blocks.push_back(std::move(block));
  }
  return quorin::joinedText(blocks, "\r\n\r\n");
}

std::pair<std::vector<std::string>, std::vector<std::string>> CustomBackgroundCreationVC::reviewRows() {
  // Titles and contents are two lists matched by position, so each title added here or below needs
  // its content at the same place.
  std::vector<std::string> titles{"Description", "Features", "Starting Equipment", "Skill Proficiencies"};
  std::vector<std::string> content{quorin::nonBlank(values.description, "None"), featuresReviewText(),
                                   numberedOrNone(startingEquipmentWrapper->startingEquipment),
                                   DnDSkills::actions{}.getReadableFrom(freeSkillsWrapper->skills,
                                                                        values.numberOfChoices,
                                                                        skillsWrapper->skills)};
  // The four characteristics belong to the 2014 edition alone. Their pages are hidden under the
  // same condition, so the review lists just what the user can reach.
  if (!values.is2024) {
    for (const CharacteristicsRow& row : kCharacteristicsRows) {
      titles.emplace_back(row.reviewTitle);
      // The dereference relies on characteristics() having a list for each page in the table.
      content.push_back(numberedOrNone(*characteristics(row.page)));
    }
  }
  titles.emplace_back("Source");
  content.push_back(quorin::nonBlank(sourceWrapper->source->readable(), "None"));
  titles.emplace_back("Tags");
  content.push_back(tagsWrapper->reviewText());
  return {std::move(titles), std::move(content)};
}

// Pickers.

std::int64_t CustomBackgroundCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  const auto page = pageOf(pane);
  // One row more than the largest number, because row 0 stands for "no choices". The row is
  // therefore the value itself: row 3 is titled "3" and sets numberOfChoices to 3.
  if (page == CustBPage::numSkills) return kMostSkillChoices + 1;
  if (page == CustBPage::is2024) return 2;
  return 0;
}

std::optional<std::string> CustomBackgroundCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                             std::int64_t row) {
  const auto page = pageOf(pane);
  if (page == CustBPage::numSkills) return std::to_string(row);
  if (page == CustBPage::is2024) return row == 1 ? "2024" : "2014";
  return "";
}

void CustomBackgroundCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // A picker made after the first appearance, when its page is first reached, reports its row 0
  // as the others did while the form was built: the values by then are the user's.
  if (!isInitialLoad && vloPages != nullptr && vloPages->isBuildingPage()) return;
  const auto page = pageOf(pane);
  if (page == CustBPage::numSkills && row >= 0 && row <= kMostSkillChoices) {
    // The range check above keeps the number within what the picker can show. loadEdited() and
    // applyTemplate() clamp to the same range for the same reason.
    values.numberOfChoices = row;
  } else if (page == CustBPage::is2024) {
    values.is2024 = row == 1;
  } else {
    return;
  }
  // The form's build reports row 0 of every picker: only the value follows it.
  if (!takesPaneReports()) return;
  // Both values decide on visible pages: going from 0 to 2 choices brings up the skill pool, and
  // choosing 2024 takes the characteristics away. The review is renewed after that.
  updateVisibility();
  refreshReview();
}

std::optional<Color> CustomBackgroundCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double CustomBackgroundCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // The text grows with the pane: a height of 210 gives a font size of 30.
  return pane.frame().size.height / 7;
}

// The wrappers.

vlo::VLOPage* CustomBackgroundCreationVC::VLOWrappingListSubclassPageFor(const std::string& pageName) {
  // Only the two skill wrappers have a page with a wrapping list, so other names get nullptr. The
  // same answer is given while there is no form or no index for the page.
  if (pageName != freeSkillsWrapper->pageName && pageName != skillsWrapper->pageName) return nullptr;
  const auto index = pageIndex(pageName);
  return vloPages != nullptr && index ? vloPages->getPageAt(*index) : nullptr;
}

void CustomBackgroundCreationVC::VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) {
  // The equipment list is this screen's own page and is reloaded here. Updates from other wrappers
  // go on to the base class, which must still receive them.
  if (pageName == startingEquipmentWrapper->pageName) return reloadListPane(pageName, updateReview);
  CreatorScreenOf::VLOListSubclassDidUpdate(pageName, updateReview);
}

void CustomBackgroundCreationVC::VLOListSubclassUpdateStatus(const std::string& pageName) {
  // A status change of the equipment wrapper means that the starting gold has changed. The list
  // entries are the same, so the review and the status line are renewed without reloading the
  // list.
  if (pageName != startingEquipmentWrapper->pageName) return;
  refreshReview();
  showStartingGold();
}

void CustomBackgroundCreationVC::showStartingGold() {
  if (auto* list = backgroundPaneOn<vlo::VLOListPane>(vloPages, indexOf(CustBPage::startingEquipment)))
    list->updateStatusWith(startingEquipmentWrapper->startingGoldText());
}

// The characteristics and features lists.

std::optional<std::int64_t> CustomBackgroundCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  // Gives nullopt for a page without a list of this screen. The other list callbacks depend on
  // this: once a page other than the features has a count, characteristics() is known to be
  // non-null for it, and they dereference it without asking again.
  const auto page = pageOf(pane);
  if (!page) return std::nullopt;
  if (*page == CustBPage::features) return std::ssize(values.features);
  const auto* entries = characteristics(*page);
  return entries != nullptr ? std::optional(std::ssize(*entries)) : std::nullopt;
}

std::optional<vlo::VLOListPaneItem> CustomBackgroundCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                                   std::int64_t index) {
  const auto page = pageOf(pane);
  const auto count = VLOListPaneNumberOfItems(pane);
  // An index can be out of date when the list has just become shorter, so it is checked against
  // the current count before it is used.
  if (!page || !count || index < 0 || index >= *count) return std::nullopt;
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item{"",
                            "",
                            std::nullopt,
                            quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_(),
                            dark ? Color::white() : Color::black(),
                            dark ? kBackgroundDarkGrey.lightened(30) : Color::white(),
                            1.0};
  const auto at = static_cast<std::size_t>(index);
  if (*page == CustBPage::features) {
    const auto& feature = values.features[at];
    item.title = feature->name();
    // The subtitle appears for any feature with a level, whatever its type. Without a level it
    // stays empty.
    if (const auto level = feature->level()) item.subtitle = "at character level " + std::to_string(*level);
    return item;
  }
  item.title = (*characteristics(*page))[at];
  // The index starts at 0 and the label at 1, so the first entry on the ideals page is labelled
  // "ideal 1".
  item.subtitle = characteristicsRow(*page)->rowPrefix + std::to_string(index + 1);
  return item;
}

void CustomBackgroundCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto page = pageOf(pane);
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!page || !count || index < 0 || index >= *count) {
    platform::foundation::log("none");
    return;
  }
  // The index has been checked against the list just above, and showFeatureCard() relies on that,
  // as it makes no check of its own.
  if (*page == CustBPage::features) return showFeatureCard(index);
  editCharacteristic(*page, index);
}

void CustomBackgroundCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto page = pageOf(pane);
  const auto count = VLOListPaneNumberOfItems(pane);
  if (!page || !count || index < 0 || index >= *count) return;
  // The cancel icon of a row removes the entry at once, without a question. The trash buttons of
  // the feature card and of the entry editor ask first.
  if (*page == CustBPage::features) {
    values.features.erase(values.features.begin() + index);
  } else {
    auto* entries = characteristics(*page);
    entries->erase(entries->begin() + index);
  }
  refreshList(*page);
}

void CustomBackgroundCreationVC::VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) {
  // The tag is read now and passed on as a number, so the later steps do not need the pane, which
  // may be gone by the time a background is chosen and the question answered.
  const std::int64_t index = pane.tag();
  chooseBackground("Start from...", [this, index](const std::shared_ptr<UVLBackground>& chosen) {
    askCreator(navigationController(), "Start from...",
               "Do you want to replace all characteristics (personality traits, bonds, ideals, and flaws)?",
               "No", "Yes", [this, self = weak_from_this(), index, chosen](QuorinAlertButton button) {
                 // Only the right button, "Yes", replaces all four lists. Any other answer that
                 // arrives here replaces just the list of the page where the status line was
                 // pressed.
                 const bool all = button == QuorinAlertButton::doubleTextRight;
                 laterWhileAlive(self,
                                 [this, index, chosen, all] { replaceCharacteristics(index, *chosen, all); });
               });
  });
}

void CustomBackgroundCreationVC::addCharacteristic(CustBPage page, const std::string& text) {
  auto* entries = characteristics(page);
  if (entries == nullptr || text.empty()) return;
  // Entries are stored joined by "##", so an entry like "a##b" would come back as the two entries
  // "a" and "b". A refused text is reported to the user and the list stays as it was.
  if (const auto refused = listEntryProblem(text, kBackgroundListSeparator)) {
    informCreator(navigationController(), "Not Added", *refused);
    return;
  }
  entries->push_back(text);
  refreshList(page);
}

void CustomBackgroundCreationVC::setCharacteristic(CustBPage page, std::int64_t index,
                                                   const std::string& text) {
  auto* entries = characteristics(page);
  // The index was taken when the editor opened, and the list may have changed since, so it is
  // checked again. An empty text leaves the old entry in place: removing one goes through the
  // trash icon.
  if (entries == nullptr || text.empty() || index < 0 || index >= std::ssize(*entries)) return;
  if (const auto refused = listEntryProblem(text, kBackgroundListSeparator)) {
    informCreator(navigationController(), "Not Changed", *refused);
    return;
  }
  (*entries)[static_cast<std::size_t>(index)] = text;
  refreshList(page);
}

void CustomBackgroundCreationVC::askCharacteristic(CustBPage page) {
  const CharacteristicsRow* row = characteristicsRow(page);
  // Pages outside the characteristics table have no titles to ask with, so nothing is shown for
  // them.
  if (row == nullptr) return;
  promptCreator(
      navigationController(), row->addTitle, "Add a new trait", "",
      [this, self = weak_from_this(), page](const std::string& text) {
        laterWhileAlive(self, [this, page, text] { addCharacteristic(page, text); });
      },
      quorin_alert::QuorinAlertType::textview);
}

// The editor of one entry: its checkmark and a tap beside it keep the edited text, its trash icon
// asks before removing the entry and keeps no text.
void CustomBackgroundCreationVC::editCharacteristic(CustBPage page, std::int64_t index) {
  const auto* entries = characteristics(page);
  if (entries == nullptr || index < 0 || index >= std::ssize(*entries)) return;
  auto editor = QuorinAlert::question(quorin::camelCaseToWords(page.rawValue()), "edit background trait",
                                      quorin_alert::QuorinAlertType::textview,
                                      (*entries)[static_cast<std::size_t>(index)]);
  // Shared between the text handler and the button handler. Once the trash icon has been pressed,
  // a text that is still delivered while the editor closes must not be written to the entry.
  auto trashed = std::make_shared<bool>(false);
  const std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  editor->setTextview([this, self, page, index, trashed](std::optional<std::string> text) {
    if (*trashed || !text) return;
    laterWhileAlive(self, [this, page, index, text] { setCharacteristic(page, index, *text); });
  });
  // The handler belongs to the editor and may outlive its view, so it refers to it through a
  // pointer that turns null when the editor is destroyed. It is tested before each use, as the
  // dismiss actions may already have closed the editor.
  const QPointer<QuorinAlert> shown(editor.get());
  editor->setButton(quorin_alert::QuorinAlertButtonStyle::doubleIcon, {},
                    {backgroundIcon(quorin::ZiVUzeri::trash), backgroundIcon(quorin::ZiVUzeri::checkmark)},
                    [this, self, page, index, trashed, shown](QuorinAlertButton button) {
                      if (button == QuorinAlertButton::doubleIconRight) {
                        if (shown) shown->dismissActions();
                        if (shown) shown->dismiss();
                        return;
                      }
                      if (button != QuorinAlertButton::doubleIconLeft) return;
                      *trashed = true;
                      // The flag is set before the editor is dismissed, because dismissing can
                      // deliver the text. The question is asked in a later step, after the editor
                      // has been told to close.
                      if (shown) shown->dismiss();
                      laterWhileAlive(self, [this, self, page, index] {
                        askCreator(navigationController(), "Delete",
                                   "Are you sure you want to delete this entry?", "No", "Yes",
                                   [this, self, page, index](QuorinAlertButton answer) {
                                     if (answer != QuorinAlertButton::doubleTextRight) return;
                                     laterWhileAlive(self, [this, page, index] {
                                       auto* list = characteristics(page);
                                       // The list may have changed between the question and the
                                       // answer, so the index is checked again right before the
                                       // entry is erased.
                                       if (index < 0 || index >= std::ssize(*list)) return;
                                       list->erase(list->begin() + index);
                                       refreshList(page);
                                     });
                                   });
                      });
                    });
  // The button handler closes the editor itself, after it has settled whether the text counts. An
  // automatic close on each press would come in between. The dismiss actions stay on, so a tap
  // beside the editor also keeps the text.
  editor->dismissOnButtonPressed = false;
  editor->performDismissActions = true;
  QuorinAlert::present(std::move(editor), navigationController()).startEditing();
}

void CustomBackgroundCreationVC::confirmClearCharacteristics(CustBPage page) {
  const auto* entries = characteristics(page);
  // Nothing to clear, so the user is not asked.
  if (entries == nullptr || entries->empty()) return;
  askCreator(navigationController(), "Clear", "Are you sure you want to remove all entries?", "No", "Yes",
             [this, self = weak_from_this(), page](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this, page] {
                 // The list is looked up again by its page when the answer comes, and entries
                 // added in the meantime are cleared as well.
                 characteristics(page)->clear();
                 refreshList(page);
               });
             });
}

// Templates: a whole background, or only its characteristics.

void CustomBackgroundCreationVC::chooseBackground(
    const std::string& title, std::function<void(std::shared_ptr<UVLBackground>)> chosen) {
  // Two waits follow each other here, the fetch of the backgrounds and the user's choice. Each one
  // goes on through laterWhileAlive() with a weak reference, so the captured `this` is not used
  // once the screen has gone.
  UVLBackground::getAllBackgrounds(true, true, false,
                                   [this, self = weak_from_this(), title, chosen = std::move(chosen)](
                                       const std::vector<std::shared_ptr<UVLBackground>>& backgrounds) {
                                     laterWhileAlive(self, [this, title, chosen, backgrounds] {
                                       UVLObjectList objects;
                                       for (const auto& background : backgrounds)
                                         objects.push_back(UVLObject::make(background));
                                       std::weak_ptr<platform::ui::ViewController> host;
                                       if (auto* navigation = navigationController())
                                         host = navigation->weak_from_this();
                                       auto picker = VLSearchUVLObjectAlert::make(
                                           host, nullptr, objects,
                                           [self = weak_from_this(), chosen](const UVLObjectPtr& object) {
                                             laterWhileAlive(self, [chosen, object] {
                                               // An answer without an object or without a
                                               // background is dropped, and `chosen` is then not
                                               // called. Callers can therefore dereference the
                                               // pointer they are given.
                                               if (object && object->background) chosen(object->background);
                                             });
                                           },
                                           true);
                                       picker->set(title);
                                       quorin::VLSearchAlert::present(std::move(picker),
                                                                      navigationController());
                                     });
                                   });
}

void CustomBackgroundCreationVC::applyTemplate(const UVLBackground& background) {
  // Takes over the lists, skills and tags and leaves the name, description, edition, features,
  // source and starting gold as they are. What was entered in the lists before is replaced and not
  // added to.
  startingEquipmentWrapper->startingEquipment = background.startingEquipment();
  values.personalityTraits = background.personalityTraits();
  values.flaws = background.flaws();
  values.ideals = background.ideals();
  values.bonds = background.bonds();
  skillsWrapper->skills = background.skillChoices();
  // A number outside the picker's rows could not be shown, so it is brought into range: -1 becomes
  // 0, and a number above kMostSkillChoices becomes kMostSkillChoices.
  values.numberOfChoices = std::clamp<std::int64_t>(background.numberOfChoices(), 0, kMostSkillChoices);
  freeSkillsWrapper->skills = background.freeSkills();
  tagsWrapper->tags = templateTags(background.tags());
  // The panes are filled only after all values and wrappers are set, since they are drawn from
  // them. The review follows for the same reason.
  fillPanes();
  refreshReview();
  tellUsingTemplate(background.name());
}

void CustomBackgroundCreationVC::replaceCharacteristics(std::int64_t pageIndex,
                                                        const UVLBackground& background, bool all) {
  // The lists are copied out of the background once. With `all` set they replace all four pages,
  // otherwise only the one whose index equals pageIndex, which is the tag of the pressed pane.
  const std::array<std::pair<CustBPage::Case, std::vector<std::string>>, 4> tables{{
      {CustBPage::personalityTraits, background.personalityTraits()},
      {CustBPage::ideals, background.ideals()},
      {CustBPage::bonds, background.bonds()},
      {CustBPage::flaws, background.flaws()},
  }};
  for (const auto& [page, entries] : tables) {
    if (!all && indexOf(page) != pageIndex) continue;
    *characteristics(page) = entries;
    // An edition switch may have hidden the page by now. The list is still replaced, because it
    // lives in `values` and not in the pane.
    refreshList(page);
  }
}

// Features.

void CustomBackgroundCreationVC::setFeatures(UVLFeatureContainerList features) {
  // The common way in for new feature lists: sort, store, reload. Since the list is passed by
  // value, callers may hand over values.features itself and have it sorted again.
  sortBackgroundFeatures(features);
  values.features = std::move(features);
  refreshList(CustBPage::features);
}

void CustomBackgroundCreationVC::viewDidLoad() {
  CreatorScreenOf::viewDidLoad();
  // Lets the feature creator opened from here return to this screen. It follows the base class's
  // own loading.
  acceptChildUnwinds(*this, {segue::unwindFromCreateFeatureToCreateBackground.name});
}

void CustomBackgroundCreationVC::prepare(platform::ui::Segue& segue, const std::any& sender) {
  CreatorScreenOf::prepare(segue, sender);
  // targetObject must be set before the segue is performed, as it is handed over here: a feature
  // to edit it, or nothing to make a new one.
  if (opensChildCreator(segue)) handToChildCreator(segue, *this, {targetObject});
}

void CustomBackgroundCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  UVLFeatureContainerList features = values.features;
  // The new feature goes into a copy of the list, and setFeatures() then puts it in its place by
  // level and name instead of leaving it at the end.
  features.push_back(feature->feature);
  setFeatures(std::move(features));
}

void CustomBackgroundCreationVC::didUpdateChildObject() {
  // An edited feature may have a new level or name, so the same list is sorted and shown again.
  setFeatures(values.features);
}

void CustomBackgroundCreationVC::showFeaturePicker() {
  // Steps through a fetch, a picker and, if the user wants a new feature, the lookup of the ticked
  // ones. The picker can end in two ways: with a finished selection, which replaces the list, or
  // with one of its two options, which leads on to a feature creator.
  getAllCustomFeatures(false, [this, self = weak_from_this()](const UVLFeatureContainerList& all) {
    laterWhileAlive(self, [this, all] {
      UVLObjectList objects;
      for (const auto& feature : all)
        if (feature->type == quorin::DnDFeatureType::leveledFeature ||
            feature->type == quorin::DnDFeatureType::noLevelFeature)
          objects.push_back(UVLObject::make(feature));
      UVLObjectList chosen;
      // The current features are handed over as the selection to start with. The result replaces
      // the whole list, so they have to be part of it to be kept.
      for (const auto& feature : values.features)
        chosen.push_back(UVLObject::make(feature));
      std::weak_ptr<platform::ui::ViewController> host;
      if (auto* navigation = navigationController()) host = navigation->weak_from_this();
      auto picker = VLSearchUVLObjectAlert::make(
          host, chosen, objects, [this, self = weak_from_this()](std::optional<UVLObjectList> picked) {
            laterWhileAlive(self, [this, picked] {
              UVLFeatureContainerList features;
              for (const auto& object : picked.value_or(UVLObjectList{}))
                if (object && object->feature) features.push_back(object->feature);
              setFeatures(std::move(features));
            });
          });
      const QPointer<VLSearchUVLObjectAlert> shown(picker.get());
      picker->setOption({"Quick Create", "Create New"},
                        [this, self = weak_from_this(), shown](std::int64_t option) {
                          std::vector<std::string> names;
                          if (shown) {
                            // The ticks are read before the picker is dismissed, while it still
                            // has them. States and names are matched by position, and the loop
                            // ends with the shorter of the two. A row with no state counts as not
                            // ticked.
                            const auto states = shown->getStates();
                            for (std::size_t row = 0; row < states.size() && row < shown->all.size(); ++row)
                              if (states[row].value_or(false)) names.push_back(shown->all[row]);
                            shown->cleanDismiss();
                          }
                          // The ticked rows become the list before the new feature is made.
                          UVLFeatureContainer::getAllFeatures(
                              true, [this, self, names, option](const UVLFeatureContainerList& all) {
                                UVLFeatureContainer::features(
                                    names, all, [this, self, option](const UVLFeatureContainerList& found) {
                                      laterWhileAlive(self, [this, found, option] {
                                        // Stored first, so that the feature made next is added to
                                        // the ticked ones: didCreateFeature() and
                                        // openQuickCreate() both append to values.features.
                                        setFeatures(found);
                                        // The number is the position in the option list above: 0
                                        // is "Quick Create" and 1 is "Create New".
                                        if (option == 1) {
                                          // A feature edited earlier from its card may still be
                                          // set here. Without the reset, prepare() would hand it
                                          // over and the creator would open on that feature
                                          // instead of a new one.
                                          targetObject.reset();
                                          performSegue(segue::toCreateFeatureFromCreateBackground);
                                        } else {
                                          openQuickCreate();
                                        }
                                      });
                                    });
                              });
                        });
      quorin::VLSearchAlert::present(std::move(picker), navigationController());
    });
  });
}

void CustomBackgroundCreationVC::openQuickCreate() {
  auto sheet = std::make_shared<VLEQuickCreateFeatureVC>();
  sheet->isLevelFeature = true;
  sheet->editCompletion = [this, self = weak_from_this()](const std::shared_ptr<UVLFeatureContainer>& made) {
    laterWhileAlive(self, [this, made] {
      // No feature made means no change to the list.
      if (!made) return;
      UVLFeatureContainerList features = values.features;
      features.push_back(made);
      setFeatures(std::move(features));
    });
  };
  // Without a navigation controller there is nothing to present on, and the sheet is simply
  // released.
  if (auto* presenter = navigationController()) sheet->presentOn(*presenter);
}

void CustomBackgroundCreationVC::showFeatureCard(std::int64_t index) {
  // The callers have checked the index. The shared pointer keeps the feature alive while the card
  // is open, and it lets the later steps find it by identity even if its position in the list has
  // changed.
  const std::shared_ptr<UVLFeatureContainer> feature = values.features[static_cast<std::size_t>(index)];
  auto card = makeCardAlert(*feature);
  std::vector<quorin::QuorinCardActions> actions{quorin::QuorinCardActions::dismiss,
                                                 quorin::QuorinCardActions::trash};
  // Only custom features can be edited, so the others get just the dismiss and trash buttons.
  if (feature->isCustom) actions.push_back(quorin::QuorinCardActions::titled("Edit"));
  const QPointer<quorin::QuorinCardAlert> shown(card.get());
  card->setButton(actions,
                  [this, self = weak_from_this(), feature, shown](const quorin::QuorinCardActions& action) {
                    laterWhileAlive(self, [this, self, feature, shown, action] {
                      if (action == quorin::QuorinCardActions::trash) {
                        askCreator(navigationController(), "Delete",
                                   "Are you sure you want to remove this feature from your list?", "No",
                                   "Yes", [this, self, feature, shown](QuorinAlertButton answer) {
                                     // This answer is handled directly and not through
                                     // laterWhileAlive(), so the weak reference is tested here
                                     // before `this` is used.
                                     if (answer != QuorinAlertButton::doubleTextRight || self.expired())
                                       return;
                                     // Erases by pointer and not by index, so the right feature
                                     // goes even when the list was sorted again in the meantime.
                                     // If it has already left the list, nothing is erased.
                                     std::erase(values.features, feature);
                                     if (shown) shown->dismiss();
                                     refreshList(CustBPage::features);
                                   });
                      } else if (action == quorin::QuorinCardActions::titled("Edit")) {
                        // Set before the segue, which passes it on in prepare(). The card is
                        // dismissed first, so that it does not stay open over the creator.
                        targetObject = feature->asObject();
                        if (shown) shown->dismiss();
                        performSegue(segue::toCreateFeatureFromCreateBackground);
                      }
                    });
                  });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

// The edited background, the checks, the name check and the write.

void CustomBackgroundCreationVC::takeRecord(const UVLObject& record) {
  // Only a custom background has a stored object to edit. For any other record `previous` is left
  // alone.
  if (record.background && record.background->isCustom) previous = record.background->customBackground;
}

void CustomBackgroundCreationVC::loadEdited() {
  // Needs `previous` to be set. The stored object is wrapped in a UVLBackground so that the lists,
  // skills, features and tags are read by the same accessors that applyTemplate() uses, while the
  // single values come straight from the object.
  const UVLBackground stored{true, std::nullopt, previous, {}};
  values.name = previous->name().value_or("");
  values.bonds = stored.bonds();
  values.flaws = stored.flaws();
  values.personalityTraits = stored.personalityTraits();
  values.ideals = stored.ideals();
  values.description = previous->bgDescription().value_or("");
  startingEquipmentWrapper->startingEquipment = stored.startingEquipment();
  startingEquipmentWrapper->isRollingStartingGold = previous->isRollingStartingGold();
  startingEquipmentWrapper->startingGold = previous->startingGold();
  startingEquipmentWrapper->startingGoldMultiplier = previous->startingGoldMultiplier();
  // Builds the dice from the stored count and type, for example 2 and 4 for two four-sided dice.
  // write() takes the same two numbers apart again.
  startingEquipmentWrapper->startingGoldRollDice.emplace(previous->startingGoldNum(),
                                                         previous->startingGoldType());
  values.numberOfChoices = std::clamp<std::int64_t>(previous->numChoices(), 0, kMostSkillChoices);
  skillsWrapper->skills = stored.skillChoices();
  freeSkillsWrapper->skills = stored.freeSkills();
  values.is2024 = previous->is2024();
  values.features = stored.features();
  // The tags are taken as they are, whereas applyTemplate() passes a template's tags through
  // templateTags() first.
  tagsWrapper->tags = stored.tags();
  sourceWrapper->source = getSourceFrom(previous->source());
}

std::optional<CreatorProblem> CustomBackgroundCreationVC::problem() {
  // The checks of the base class come first, and one of their problems is reported before the
  // skill check is made.
  if (auto refused = CreatorScreenOf::problem()) return refused;
  // The pool must hold at least as many skills as may be chosen: 3 choices with 3 skills pass,
  // while 3 choices with 2 skills are a problem. The free skills do not count towards the pool.
  if (values.numberOfChoices == 0 || std::ssize(skillsWrapper->skills) >= values.numberOfChoices)
    return std::nullopt;
  const std::string skills(CustBPage(CustBPage::skills).rawValue());
  return CreatorProblem{
      "Come on!",
      "The number of skills you can choose needs to be equal to or less than the pool of "
      "skill proficiency choices\r\n\r\n1. Decrease the number of skill proficiencies you "
      "have to choose\r\nor\r\n2. Increase the pool of choices you can pick from.",
      skills,
      std::pair{fixOnPage("# Choices", std::string(CustBPage(CustBPage::numSkills).rawValue())),
                fixOnPage("Skills", skills)}};
}

// Passes on the name of each background, together with its stored object if it is a custom one.
// The others have nullptr there, as no custom object stands behind them.
void CustomBackgroundCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  UVLBackground::getAllBackgrounds(
      true, true, false,
      [delivered = std::move(delivered)](const std::vector<std::shared_ptr<UVLBackground>>& backgrounds) {
        std::vector<NameCandidate> names;
        for (const auto& background : backgrounds)
          names.push_back(
              {background->name(), background->isCustom ? background->customBackground : nullptr});
        delivered(names);
      });
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomBackgroundCreationVC::write() {
  // Works on a copy, so a write that fails leaves the screen's own values as they were. The
  // wrappers hold the current equipment, gold and skills, and their state is laid over the copy
  // before it is stored.
  BackgroundValues written = values;
  const VLOStartingEquipmentPageWrapper& equipment = *startingEquipmentWrapper;
  written.startingEquipment = equipment.startingEquipment;
  written.rollsStartingGold = equipment.isRollingStartingGold;
  written.startingGold = equipment.startingGold;
  // When no dice are set in the wrapper, one four-sided die is written.
  written.startingGoldDiceCount = equipment.startingGoldRollDice ? equipment.startingGoldRollDice->num : 1;
  written.startingGoldDiceType = equipment.startingGoldRollDice ? equipment.startingGoldRollDice->type : 4;
  written.startingGoldMultiplier = equipment.startingGoldMultiplier;
  written.skills = skillsWrapper->skills;
  written.freeSkills = freeSkillsWrapper->skills;
  // A plain pointer: the wrapper remains the owner, so the record must not be used for longer than
  // the wrapper keeps this source.
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  // The error is moved out to the caller unchanged. On success the stored object is returned.
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

// Kept state: the name, description, source and tags are the frame's.

std::vector<KeptField> CustomBackgroundCreationVC::keptFields() {
  // The number of choices and the edition have keys of their own, and the number carries its
  // allowed range with it. The lists go together into one encoded record under "coder_object".
  return {
      keptNumber("numSkills", values.numberOfChoices, 0, kMostSkillChoices),
      keptFlag("is2024", values.is2024),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            CreateBackgroundCoderObject record;
            // Only the names of the features are kept, so the features are looked up again on
            // return and show their present content. Two features with the same name cannot be
            // told apart by this.
            for (const auto& feature : values.features)
              record.featureNames.push_back(feature->name());
            record.startingEquipment = startingEquipmentWrapper->startingEquipment;
            // The skill sets are changed into DnDImportSkills for the record and back with
            // toSkills() when it is read.
            record.freeSkills = DnDImportSkills::fromSkills(freeSkillsWrapper->skills);
            record.skills = DnDImportSkills::fromSkills(skillsWrapper->skills);
            record.personalityTraits = values.personalityTraits;
            record.ideals = values.ideals;
            record.bonds = values.bonds;
            record.flaws = values.flaws;
            record.is2024 = values.is2024;
            coder.encodeData(key, restorationData(record));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            const auto record = data ? parseCreateBackgroundCoderObject(*data) : std::nullopt;
            // Missing data and data that cannot be parsed are treated alike: nothing is changed,
            // so the lists are never half restored.
            if (!record) return;
            freeSkillsWrapper->skills = record->freeSkills.toSkills();
            skillsWrapper->skills = record->skills.toSkills();
            startingEquipmentWrapper->startingEquipment = record->startingEquipment;
            values.personalityTraits = record->personalityTraits;
            values.ideals = record->ideals;
            values.bonds = record->bonds;
            values.flaws = record->flaws;
            // Without names there is nothing to look up, and the fetch is spared.
            if (record->featureNames.empty()) return;
            // The features come back by name: one renamed or deleted meanwhile is left out.
            UVLFeatureContainer::getAllFeatures(true, [this, self = weak_from_this(),
                                                       names = record->featureNames](
                                                          const UVLFeatureContainerList& all) {
              UVLFeatureContainer::features(names, all, [this, self](const UVLFeatureContainerList& found) {
                // The features arrive after the other lists have been restored, so their list is
                // reloaded on its own here.
                laterWhileAlive(self, [this, found] {
                  values.features = found;
                  refreshList(CustBPage::features);
                });
              });
            });
          }),
  };
}

} // namespace velmora
