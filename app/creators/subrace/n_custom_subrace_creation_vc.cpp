/*
 * Runs the screen on which a subrace is made or edited, page by page. Working values sit in the
 * temp members, the ability bonuses and the page wrappers; panes and the review are filled from
 * them, and write() gathers them for the store. A template, a stored subrace or kept state
 * replaces those values first, and the panes are reloaded afterwards. Races, subraces and features
 * arrive through callbacks, which touch the screen only while it is still alive. Features are made
 * in a child creator, and a finished subrace is reported to the parent delegate.
 */
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"

#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"
#include "app/creators/race/create_race_coder_object.h"
#include "app/creators/subrace/create_subrace_coder_object.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_template_picker.h"
#include "app/ui/creator/page_wrappers/vl_ability_boost_alert.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/race_content_orders.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/race_writers.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/kit/wrapping_list_buttons.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "pages/vlo_tile_view.h"
#include "pages/vlo_wrapping_list_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin_alert::QuorinAlertButton;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;

constexpr std::int64_t kSubraceFirstBoostRow = 6;

CreatorKind subraceCreatorKind() {
  CreatorKind kind;
  kind.creationName = "subrace";
  kind.creationColor = NCustomSubraceCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::defaultCharacter;
  kind.unnamedTitle = "❌ None";
  return kind;
}

vlo::VLOPaneRequest subracePadded(std::unique_ptr<vlo::VLOPane> pane) {
  return {vlo::VLOPaneConstraintOptions::padded, std::move(pane)};
}

/// The buttons of a page: titles and whether they sit on the creation colour.
struct SubracePageButtons {
  std::vector<std::string> titles;
  bool coloured = false;
};

// An empty result means the page has no bottom buttons. The titles are used when the page rows are
// made, and the coloured flag later, when VLOPagesPageFor builds the page itself.
std::optional<SubracePageButtons> subracePageButtons(CustSRPage page) {
  switch (page.value()) {
  case CustSRPage::name:
    return SubracePageButtons{{"Start from..."}, true};
  case CustSRPage::ofRace:
    return SubracePageButtons{{"Select"}, false};
  case CustSRPage::abilityBonuses:
    return SubracePageButtons{{"Add"}, true};
  case CustSRPage::movement:
    return SubracePageButtons{{"Reset"}, false};
  case CustSRPage::freeSkills:
  case CustSRPage::skills:
    return SubracePageButtons{{"Deselect", "Select"}, false};
  case CustSRPage::features:
    return SubracePageButtons{{"Select"}, true};
  case CustSRPage::description:
  case CustSRPage::numSkills:
  case CustSRPage::source:
  case CustSRPage::tags:
  case CustSRPage::review:
    return std::nullopt;
  }
  // The switch has no default, so a page added to CustSRPage needs its own case here; a value that
  // matches none ends up at this line.
  platform::foundation::unreachable("a subrace page without buttons");
}

} // namespace

// Wires the wrappers to this screen. Each pageName has to equal the raw value of its page, because
// the wrappers' reports are matched to pages by that string alone.
NCustomSubraceCreationVC::NCustomSubraceCreationVC() : CreatorScreenOf(subraceCreatorKind()) {
  setRestorationIdentifier(std::string(scene::subraceCreator.name));
  for (auto* wrapper : {freeSkillsWrapper.get(), skillsWrapper.get()}) {
    wrapper->delegate = this;
    wrapper->creationName = kind().creationName;
  }
  freeSkillsWrapper->pageName = CustSRPage(CustSRPage::freeSkills).rawValue();
  skillsWrapper->pageName = CustSRPage(CustSRPage::skills).rawValue();
  movementWrapper->delegate = this;
  movementWrapper->creationName = kind().creationName;
  movementWrapper->pageName = CustSRPage(CustSRPage::movement).rawValue();
}

void NCustomSubraceCreationVC::viewDidLoad() {
  CreatorScreenOf::viewDidLoad();
  // Without this registration the feature creator's way back to this screen would not be accepted
  // here.
  acceptChildUnwinds(*this, {segue::unwindFromCreateFeatureToCreateSubrace.name});
}

// Pages and panes.

std::vector<CreatorPage> NCustomSubraceCreationVC::makePages() {
  std::vector<CreatorPage> pages;
  // Rows are added for every case in allCases() order, hidden ones included. VLOPagesPageFor and
  // page() turn an index straight into a case or back, so a page that does not apply is hidden
  // through isShown and not left out.
  for (const CustSRPage page : CustSRPage::allCases()) {
    CreatorPage row = pageRow(page);
    row.light = page == CustSRPage::ofRace;
    // The visibility tests read the members when they are called, not now: creatingFromRace and
    // tempNumSkills can still change after the rows are made.
    if (page == CustSRPage::ofRace) row.isShown = [this] { return !creatingFromRace; };
    if (page == CustSRPage::skills) row.isShown = [this] { return tempNumSkills > 0; };
    switch (page.value()) {
    case CustSRPage::name:
      editsText(row, tempName, "name");
      break;
    case CustSRPage::description:
      editsText(row, tempDescription, "additionalInformation");
      break;
    case CustSRPage::source:
      break;
    case CustSRPage::tags:
      break;
    case CustSRPage::review:
      break;
    case CustSRPage::ofRace:
    case CustSRPage::abilityBonuses:
    case CustSRPage::movement:
    case CustSRPage::freeSkills:
    case CustSRPage::numSkills:
    case CustSRPage::skills:
    case CustSRPage::features:
      // The pane is built only when the row asks for it. The page is captured by value because the
      // loop variable is gone by then.
      row.makePane = [this, page] { return makePane(page); };
      break;
    }
    if (const auto buttons = subracePageButtons(page)) row.buttons = buttons->titles;
    row.pressed = [this, page](VLOPageButton button) { pressed(page, button); };
    pages.push_back(std::move(row));
  }
  return pages;
}

// Chooses the pane and who answers for it: movement and the two skill pages report to their
// wrappers, the rest to this screen. The captured lambdas only build; they store nothing.
vlo::VLOPaneRequest NCustomSubraceCreationVC::makePane(CustSRPage page) {
  const auto list = [](vlo::VLOListPaneDelegate* delegate) {
    return creatorListPane(kCreationColor, delegate);
  };
  const auto skills = [](VLOSkillsPaneWrapper& wrapper) {
    return creatorToggleButtonsPane(quorin::DnDSkills::constants::allNames(), kCreationColor.lightened(50),
                                    &wrapper);
  };
  switch (page.value()) {
  case CustSRPage::ofRace: {
    auto pane = std::make_unique<vlo::VLOCardPane>();
    pane->delegate = this;
    fillParentCard(*pane);
    return subracePadded(std::move(pane));
  }
  case CustSRPage::numSkills:
    return creatorPickerPane(this);
  case CustSRPage::abilityBonuses:
  case CustSRPage::features:
    return list(this);
  case CustSRPage::movement:
    return list(movementWrapper.get());
  case CustSRPage::freeSkills:
    return skills(*freeSkillsWrapper);
  case CustSRPage::skills:
    return skills(*skillsWrapper);
  case CustSRPage::name:
  case CustSRPage::description:
  case CustSRPage::source:
  case CustSRPage::tags:
  case CustSRPage::review:
    // makePages gives these pages no makePane callback, so the empty request only completes the
    // switch.
    return {std::nullopt, nullptr};
  }
  platform::foundation::unreachable("a subrace page without a pane");
}

// Lets the base build the page, then swaps its buttons where the table asks for the creation
// colour. The abilityBonuses page, for example, gets its "Add" again in white on kCreationColor,
// while movement keeps the "Reset" it was built with.
std::unique_ptr<vlo::VLOPage> NCustomSubraceCreationVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto built = CreatorScreenOf::VLOPagesPageFor(pageIndex);
  // The index is checked before it is cast to an unsigned type and used on allCases(); a negative
  // one would otherwise become a huge position.
  if (pageIndex < 0 || pageIndex >= std::ssize(CustSRPage::allCases())) return built;
  const auto buttons = subracePageButtons(CustSRPage::allCases()[static_cast<std::size_t>(pageIndex)]);
  if (!buttons || !buttons->coloured) return built;
  // The buttons set by the base go first, so that the coloured ones take their place.
  built->clearPageButtons();
  built->setButtonType(VLOPageButtonType::singleText, buttons->titles, std::nullopt, Color::white(),
                       kCreationColor, true);
  return built;
}

// Gives null as long as the pages have not been created, so callers have to be ready for that.
vlo::VLOPage* NCustomSubraceCreationVC::page(CustSRPage shown) const {
  return vloPages != nullptr ? vloPages->getPageAt(shown.index()) : nullptr;
}

std::optional<CustSRPage> NCustomSubraceCreationVC::pageOf(const vlo::VLOPane& pane) const {
  return creatorPageOf<CustSRPage>(pane);
}

void NCustomSubraceCreationVC::reloadList(CustSRPage list, bool updateReview) {
  reloadListPane(std::string(list.rawValue()), updateReview);
}

// Bottom buttons.

void NCustomSubraceCreationVC::pressed(CustSRPage shown, VLOPageButton button) {
  switch (shown.value()) {
  case CustSRPage::name:
    return startFromTemplate();
  case CustSRPage::ofRace:
    return chooseParentRace();
  case CustSRPage::abilityBonuses:
    // The callback redraws the list and the review once a bonus has been added, since the
    // abilityBonuses object does not know this screen's pages.
    return abilityBonuses.add(*this, [this] { reloadList(CustSRPage::abilityBonuses, true); });
  case CustSRPage::movement:
    return movementWrapper->confirmReset();
  case CustSRPage::freeSkills:
  case CustSRPage::skills: {
    // Both skill pages share this code and differ only in the wrapper. The right button is
    // "Select" and the left one "Deselect", matching the order of the titles in
    // subracePageButtons; another button does nothing.
    VLOSkillsPaneWrapper& wrapper = shown == CustSRPage::skills ? *skillsWrapper : *freeSkillsWrapper;
    if (button == VLOPageButton::doubleTextRight) return wrapper.showSelectOptions();
    if (button == VLOPageButton::doubleTextLeft) return wrapper.clearSelection();
    return;
  }
  case CustSRPage::features:
    return selectFeatures();
  case CustSRPage::description:
  case CustSRPage::numSkills:
  case CustSRPage::source:
  case CustSRPage::tags:
  case CustSRPage::review:
    return;
  }
}

// The number of skills and the parent-race card.

std::int64_t NCustomSubraceCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  // One row more than the highest count, because row 0 stands for no choice. The row number is
  // therefore the count itself, and row 3 reads "3". Other panes get no rows.
  return pageOf(pane) == CustSRPage::numSkills ? kMostSkillChoices + 1 : 0;
}

std::optional<std::string> NCustomSubraceCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                           std::int64_t row) {
  if (pageOf(pane) == CustSRPage::numSkills) return std::to_string(row);
  return std::nullopt;
}

void NCustomSubraceCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  // The report of a picker being built is not the user's choice.
  if (!takesPaneReports() || pageOf(pane) != CustSRPage::numSkills) return;
  // Choosing the present count again changes nothing, so the page visibility and the review are
  // not worked out anew.
  if (row < 0 || row > kMostSkillChoices || row == tempNumSkills) return;
  tempNumSkills = row;
  // The skills page depends on this count: going from 0 to 2 brings it up, and going back to 0
  // hides it.
  updatePageVisibility();
  updateReview();
}

std::optional<Color> NCustomSubraceCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double NCustomSubraceCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  // The text grows with the pane: a height of 210 gives a size of 30.
  return pane.frame().size.height / 7;
}

void NCustomSubraceCreationVC::VLOCardPanePressed(vlo::VLOCardPane& pane) {
  if (pageOf(pane) == CustSRPage::ofRace) chooseParentRace();
}

// While the subrace is made inside a race creator, the colour comes from the index handed over
// with the unfinished race, even if tempRace is set too. Otherwise the chosen race decides, and
// kCreationColor stands in when there is none.
Color NCustomSubraceCreationVC::parentColor() const {
  if (creatingFromRace)
    return tempInProcessRace ? quorin::DuDIvozar::actions{}.colorFrom(tempInProcessRace->second)
                             : kCreationColor;
  return tempRace ? tempRace->color() : kCreationColor;
}

// Follows the same choice of source as parentColor, so name and colour on the review card belong
// to the same race. An unfinished race may still have a blank name, which gets its own wording.
std::string NCustomSubraceCreationVC::parentRaceText() const {
  if (creatingFromRace)
    return tempInProcessRace ? quorin::nonBlank(tempInProcessRace->first, "No Race Name!") : "No Race Name!";
  return tempRace ? tempRace->name() : "❌ None";
}

void NCustomSubraceCreationVC::reloadCard(bool updateReview) {
  // The parameter hides the method of the same name, hence the explicit this.
  if (updateReview) this->updateReview();
  if (auto* card = paneOf<vlo::VLOCardPane>(CustSRPage::ofRace)) fillParentCard(*card);
}

void NCustomSubraceCreationVC::fillParentCard(vlo::VLOCardPane& card) const {
  std::optional<platform::graphics::Image> icon;
  if (tempRace) icon = tempRace->icon();
  // A race without an icon, or with an empty one, shows the default character, as does a card with
  // no race at all.
  if (!icon || icon->isEmpty()) icon = quorin::ZiVUzeri(quorin::ZiVUzeri::defaultCharacter).icon();
  card.setCard(tempRace ? tempRace->name() : "None", tempRace ? "Parent" : "", "Race", icon,
               tempRace ? tempRace->color() : kCreationColor, std::nullopt);
}

// Fetches the races and then shows the picker, with the screen locked in between so that a second
// press cannot start another fetch. showRacePicker lifts the lock.
void NCustomSubraceCreationVC::chooseParentRace() {
  later([this, self = weak_from_this()] {
    // The screen may have been closed before this runs; the weak pointer is tested before any
    // member is touched.
    if (!self.expired()) view()->setUserInteractionEnabled(false);
  });
  UVLRace::getAllRaces(true, true, false,
                       [self = weak_from_this(), this](std::vector<std::shared_ptr<UVLRace>> races) {
                         laterWhileAlive(self, [this, races = std::move(races)] { showRacePicker(races); });
                       });
}

void NCustomSubraceCreationVC::showRacePicker(const std::vector<std::shared_ptr<UVLRace>>& races) {
  // Ends the lock set by chooseParentRace. It comes before everything else so that the screen can
  // be used again whatever the picker does.
  view()->setUserInteractionEnabled(true);
  UVLObjectList objects;
  for (const auto& race : races)
    if (race) objects.push_back(race->asObject());
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  // The presenter holds the navigation controller weakly, so the alert does not keep it alive.
  // Without a controller it stays empty.
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto alert = VLSearchUVLObjectAlert::make(
      presenter, tempRace ? tempRace->asObject() : nullptr, objects,
      [self = weak_from_this(), this](const UVLObjectPtr& picked) {
        laterWhileAlive(self, [this, picked] { takeParentRace(picked); });
      },
      true);
  alert->set(std::string("Races"));
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

// A pick that is empty or not a race leaves the present parent as it was. Otherwise the race is
// copied into tempRace, and the card and review follow.
void NCustomSubraceCreationVC::takeParentRace(const UVLObjectPtr& chosen) {
  if (!chosen || !chosen->race) return;
  tempRace = *chosen->race;
  reloadCard(true);
}

// The page wrappers.

void NCustomSubraceCreationVC::VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) {
  // The movement list is reloaded here by its page name; reports from other wrappers are left to
  // the base.
  if (pageName == movementWrapper->pageName) return reloadListPane(pageName, updateReview);
  CreatorScreenOf::VLOListSubclassDidUpdate(pageName, updateReview);
}

// Only the two skill wrappers have a page to give. The names compared are those set in the
// constructor, and an unfamiliar one yields null.
vlo::VLOPage* NCustomSubraceCreationVC::VLOWrappingListSubclassPageFor(const std::string& pageName) {
  if (pageName == skillsWrapper->pageName) return page(CustSRPage::skills);
  if (pageName == freeSkillsWrapper->pageName) return page(CustSRPage::freeSkills);
  return nullptr;
}

// Rebuilding the panes from the working values.

void NCustomSubraceCreationVC::fillOwnPanes() {
  // The frame rebuilds the review once all panes are filled.
  if (auto* count = paneOf<vlo::VLOPickerPane>(CustSRPage::numSkills))
    if (tempNumSkills >= 0 && tempNumSkills <= kMostSkillChoices) count->setUpSelected(tempNumSkills);
  // The count may just have been replaced by a template or an edited record, so whether the skills
  // page is shown has to be settled again.
  updatePageVisibility();
  restoreWrappingList(CustSRPage::skills);
  restoreWrappingList(CustSRPage::freeSkills);
  for (const CustSRPage list : {CustSRPage::movement, CustSRPage::abilityBonuses, CustSRPage::features})
    reloadList(list, false);
  reloadCard(false);
}

// Makes the buttons match the wrapper's skills, which are the true state; the buttons only display
// it.
void NCustomSubraceCreationVC::restoreWrappingList(CustSRPage shown) {
  auto* pane = paneOf<vlo::VLOWrappingListPane>(shown);
  // The pane may not be built yet, and then there is nothing to bring into line.
  if (pane == nullptr) return;
  const VLOSkillsPaneWrapper& wrapper = shown == CustSRPage::skills ? *skillsWrapper : *freeSkillsWrapper;
  auto& buttons = *pane->wrappingList;
  // Everything is switched off first, or skills picked before a template was applied would stay
  // lit beside the new ones.
  buttons.toggleAll(false);
  // A button is addressed by its skill's position in allSkills: the first skill there is button 0,
  // the third is button 2. That list and the button titles therefore have to keep the same order.
  for (const quorin::DnDSkills skill : wrapper.skills)
    buttons.toggle(std::distance(wrapper.allSkills.begin(), std::ranges::find(wrapper.allSkills, skill)),
                   true);
}

// The review.

std::string NCustomSubraceCreationVC::movementText() const {
  // A blank text and a literal "None" both end up as the marked form, so the review shows one
  // wording for no movement.
  const std::string text = quorin::nonBlank(movementWrapper->reviewText(), "None");
  return text == "None" ? "❌ None" : text;
}

// Each feature becomes a block of name, optional level and description, with an empty line between
// blocks. A feature called Keen Eyes at level 3 starts with "Keen Eyes", then "Character Level 3",
// then its description; without a level the middle line is left out.
std::string NCustomSubraceCreationVC::featuresReviewText() const {
  if (tempFeatures.empty()) return "None";
  std::vector<std::string> blocks;
  for (const auto& feature : tempFeatures) {
    if (!feature) continue;
    std::string block = feature->name();
    if (const auto level = feature->level()) block += "\r\nCharacter Level " + std::to_string(*level);
    blocks.push_back(block + "\r\n" + feature->description(true, true));
  }
  return quorin::joinedText(blocks, "\r\n\r\n");
}

void NCustomSubraceCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  // The base fills the card first, since the set-up below replaces its titles and colours with the
  // subrace's own.
  CreatorScreenOf::fillReviewCard(pane);
  // The card names the kind in one line and the parent race in the next, in the race's colour.
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(tempName, kind().unnamedTitle),
                   "Custom " + quorin::camelCaseToWords(kind().creationName), parentRaceText(),
                   std::vector{kind().icon.icon()});
  const Color color = parentColor();
  pane.card->set(color, color.darkened(20));
}

// Titles and values are paired by position, seven of each, so a new row has to be put at the same
// place in both lists.
std::pair<std::vector<std::string>, std::vector<std::string>> NCustomSubraceCreationVC::reviewRows() {
  return {{"Description", "Movement", "Ability Bonuses", "Skill Proficiencies", "Features", "Source", "Tags"},
          {quorin::nonBlank(tempDescription, "None"), movementText(), abilityBonuses.reviewText(),
           quorin::DnDSkills::actions{}.getReadableFrom(freeSkillsWrapper->skills, tempNumSkills,
                                                        skillsWrapper->skills),
           featuresReviewText(), quorin::nonBlank(sourceWrapper->source->readable(), "None"),
           tagsWrapper->reviewText()}};
}

// Template.

void NCustomSubraceCreationVC::startFromTemplate() {
  // Same lock as in chooseParentRace; showTemplatePicker releases it when the subraces have
  // arrived.
  later([this, self = weak_from_this()] {
    if (!self.expired()) view()->setUserInteractionEnabled(false);
  });
  UVLSubrace::getAllSubraces(
      [self = weak_from_this(), this](std::vector<std::shared_ptr<UVLSubrace>> subraces) {
        laterWhileAlive(self, [this, subraces = std::move(subraces)] { showTemplatePicker(subraces); });
      });
}

void NCustomSubraceCreationVC::showTemplatePicker(const std::vector<std::shared_ptr<UVLSubrace>>& subraces) {
  view()->setUserInteractionEnabled(true);
  UVLObjectList objects;
  for (const auto& subrace : subraces)
    if (subrace) objects.push_back(subrace->asObject());
  showCreatorTemplatePicker(*this, objects, [this](const UVLObjectPtr& picked) { applyTemplate(picked); });
}

// Copies a subrace's content into the working values. The name, description and source entered so
// far are left alone, and the panes are reloaded only after all values are in place.
void NCustomSubraceCreationVC::applyTemplate(const UVLObjectPtr& chosen) {
  if (!chosen || !chosen->subrace) return;
  const UVLSubrace& subrace = *chosen->subrace;
  skillsWrapper->skills = subrace.skillChoices();
  // The count is forced into the picker's rows, so a negative number becomes 0 and one above
  // kMostSkillChoices becomes that limit.
  tempNumSkills = std::clamp<std::int64_t>(subrace.numberOfSkillChoices(), 0, kMostSkillChoices);
  freeSkillsWrapper->skills = subrace.freeSkills();
  abilityBonuses.take(subrace.fixedAbilityBonuses(), subrace.abilityBoosts());
  movementWrapper->takeSpeeds(subrace.movementValues());
  tempFeatures = subrace.features();
  // A template without a parent race clears the one chosen before.
  const auto parent = subrace.parentRace();
  tempRace = parent ? std::optional(*parent) : std::nullopt;
  // A home-made copy of a built-in subrace is not built-in content.
  tagsWrapper->tags = templateTags(subrace.tags());
  reloadAllPanes();
  tellUsingTemplate(subrace.name());
}

// Saving.

std::optional<CreatorProblem> NCustomSubraceCreationVC::problem() {
  if (auto refused = CreatorScreenOf::problem()) return refused;
  // With nothing to choose the pool does not matter. Otherwise it must hold at least as many
  // skills as may be chosen: 3 choices from a pool of 2 are refused, 3 from 3 pass.
  if (tempNumSkills == 0 || std::ssize(skillsWrapper->skills) >= tempNumSkills) return std::nullopt;
  // The raw page names tell each offered remedy which page it leads to: the count or the pool.
  const std::string numSkills(CustSRPage(CustSRPage::numSkills).rawValue());
  const std::string skills(CustSRPage(CustSRPage::skills).rawValue());
  return CreatorProblem{"Come on!",
                        "The number of skills you can choose needs to be equal to or less than the pool of "
                        "skill proficiency choices\r\n\r\n1. Decrease the number of skill proficiencies "
                        "you have to choose\r\nor\r\n2. Increase the pool of choices you can pick from.",
                        skills, std::pair{fixOnPage("# Choices", numSkills), fixOnPage("Skills", skills)}};
}

void NCustomSubraceCreationVC::fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) {
  UVLSubrace::getAllSubraces(
      [delivered = std::move(delivered)](std::vector<std::shared_ptr<UVLSubrace>> subraces) {
        // Built-in subraces are listed with a null object and custom ones with their stored
        // object, so the receiver can tell a stored entry from the rest.
        std::vector<NameCandidate> names;
        for (const auto& subrace : subraces)
          if (subrace)
            names.push_back({subrace->name(), subrace->isCustom ? subrace->customSubrace : nullptr});
        delivered(names);
      });
}

// Gathers the working values into one SubraceValues and hands them to mastermind with the write
// target. An error is passed on to the caller unchanged.
platform::foundation::Expected<platform::store::ManagedObject*> NCustomSubraceCreationVC::write() {
  SubraceValues values;
  values.name = tempName;
  values.description = tempDescription;
  values.parentRace = tempRace;
  // The loop stops at the shorter of the two lists, so a movement list of another length can
  // neither overrun the speeds nor be read past its end; speeds not reached keep their initial
  // value.
  for (std::size_t index = 0; index < values.speeds.size() && index < movementWrapper->movement.size();
       ++index)
    values.speeds[index] = movementWrapper->movement[index];
  values.abilityBonuses = tempFreeAbilityBonuses;
  values.numberOfSkillProficiencies = tempNumSkills;
  values.skills = skillsWrapper->skills;
  values.freeSkills = freeSkillsWrapper->skills;
  values.abilityScoreSelections = abilityBonuses.effects();
  values.features = tempFeatures;
  // Only a plain pointer is lent here; the wrapper goes on owning the source, so it has to stay in
  // place until the write is done.
  values.source = sourceWrapper->source.get();
  values.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), values);
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

// Tells the parent creator, if there still is one, what was saved. A new subrace is wrapped as an
// object and handed over; after an edit the parent already has it and only needs to refresh.
void NCustomSubraceCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  auto parent = delegate.lock();
  if (!parent) return;
  auto* subrace = asEntity<CustomPSubrace>(stored);
  if (subrace == nullptr || wasEdit) return parent->didUpdateChildObject();
  parent->didCreateSubrace(UVLSubrace{true, std::nullopt, subrace, {}}.asObject());
}

// Editing a stored subrace.

void NCustomSubraceCreationVC::takeRecord(const UVLObject& record) {
  // Only a custom subrace has a stored object to edit. For any other record previous is left as it
  // was.
  if (record.subrace && record.subrace->isCustom) previous = record.subrace->customSubrace;
}

// Without a parent the subrace is made on its own and the race page stays visible. With one, that
// page is hidden, and the parent's name and colour index are kept for the review, as the race
// itself may not be stored yet.
void NCustomSubraceCreationVC::takeOpening(const ChildOpening& opening) {
  if (!opening.parent) return;
  creatingFromRace = true;
  tempInProcessRace = std::pair{opening.parent->name, opening.parent->colorIndex};
  // A race already stored is the subrace's parent from the start: the subrace never stands alone.
  if (auto* race = asEntity<CustomPRace>(opening.parent->stored))
    tempRace = UVLRace{true, std::nullopt, race, {}};
}

// Reads the stored subrace into the working values. previous must already be set, which takeRecord
// does, because it is used here without a test.
void NCustomSubraceCreationVC::loadEdited() {
  tempName = previous->name().value_or("");
  tempDescription = previous->subraceDescription().value_or("");
  const UVLSubrace subrace{true, std::nullopt, previous, {}};
  movementWrapper->takeSpeeds(subrace.movementValues());
  abilityBonuses.take(subrace.fixedAbilityBonuses(), subrace.abilityBoosts());
  // The same limit as for a template, so the picker can show the stored count.
  tempNumSkills = std::clamp<std::int64_t>(subrace.numberOfSkillChoices(), 0, kMostSkillChoices);
  skillsWrapper->skills = subrace.skillChoices();
  freeSkillsWrapper->skills = subrace.freeSkills();
  tempFeatures = subrace.features();
  // A parent race gone from the store leaves the one the screen has.
  if (const auto parent = subrace.parentRace()) tempRace = *parent;
  sourceWrapper->source = getSourceFrom(previous->source());
  tagsWrapper->tags = subrace.tags();
}

// Kept state: the name, description, source and tags are the frame's.

std::vector<KeptField> NCustomSubraceCreationVC::keptFields() {
  // Each entry pairs a way to write a value with a way to read it back. Race and features are kept
  // by name only, so restoring them means looking the names up again, and those results arrive
  // later than the other values.
  return {
      keptNumber("numSkills", tempNumSkills, 0, kMostSkillChoices),
      keptValue(
          "race",
          [this](KeyedCoder& coder, const std::string& key) {
            // An empty string marks the lack of a parent race; restoreLookups starts no race
            // search for it.
            coder.encodeString(key, tempRace ? tempRace->name() : "");
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            restoreLookups(coder.decodeString(key).value_or(""), {});
          }),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            CreateSubraceCoderObject record;
            for (const auto& feature : tempFeatures)
              if (feature) record.features.push_back(feature->name());
            abilityBonuses.keep(record.freeBonuses, record.selectAbilityBonuses);
            record.movement = movementWrapper->movement;
            record.freeSkills = DnDImportSkills::fromSkills(freeSkillsWrapper->skills);
            record.skills = DnDImportSkills::fromSkills(skillsWrapper->skills);
            coder.encodeData(key, encodeCreateSubraceCoderObject(record));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            // Declared outside the parsing so that missing or unreadable data leaves it empty, in
            // which case the lookup below does nothing.
            std::vector<std::string> features;
            if (const auto data = coder.decodeData(key)) {
              auto record = parseCreateSubraceCoderObject(*data);
              if (record) {
                abilityBonuses.restore(record->freeBonuses, record->selectAbilityBonuses);
                freeSkillsWrapper->skills = record->freeSkills.toSkills();
                skillsWrapper->skills = record->skills.toSkills();
                // Only a full set of six speeds is taken over; a record with, say, five leaves the
                // wrapper's present speeds untouched.
                if (record->movement.size() == 6) movementWrapper->movement = record->movement;
                features = record->features;
              } else {
                // A record that cannot be read is logged and passed over: the values it would have
                // set stay as they are, and the other kept fields are restored regardless.
                platform::foundation::log("parseCreateSubraceCoderObject : " + record.error().message);
              }
            }
            restoreLookups("", features);
          }),
  };
}

// Starts up to two independent searches, one for the race and one for the features, and either may
// be skipped by passing an empty value. Each writes its member and redraws only its own part, so
// the order in which they finish does not matter.
void NCustomSubraceCreationVC::restoreLookups(const std::string& race,
                                              const std::vector<std::string>& features) {
  auto self = weak_from_this();
  if (!race.empty()) {
    UVLRace::getAllRaces(true, true, false, [self, this, race](std::vector<std::shared_ptr<UVLRace>> all) {
      UVLRace::getRace(race, std::move(all), [self, this](const std::shared_ptr<UVLRace>& found) {
        laterWhileAlive(self, [this, found] {
          // A name that no longer matches a race clears the parent, for example when that race has
          // since been deleted.
          tempRace = found ? std::optional(*found) : std::nullopt;
          reloadCard(true);
        });
      });
    });
  }
  if (features.empty()) return;
  UVLFeatureContainer::getAllFeatures(true, [self, this, features](const UVLFeatureContainerList& all) {
    UVLFeatureContainer::features(features, all, [self, this](const UVLFeatureContainerList& found) {
      laterWhileAlive(self, [this, found] {
        // The found features replace the whole list, and the review is rebuilt with them.
        tempFeatures = found;
        reloadList(CustSRPage::features, true);
      });
    });
  });
}

// The feature creator.

void NCustomSubraceCreationVC::openFeatureCreator(UVLObjectPtr edited) {
  // Set before the segue is performed, because prepare reads targetObject to hand it to the child
  // creator.
  targetObject = std::move(edited);
  performSegue(segue::toCreateFeatureFromCreateSubrace);
}

void NCustomSubraceCreationVC::prepare(platform::ui::Segue& segue, const std::any& sender) {
  CreatorScreenOf::prepare(segue, sender);
  // Other segues pass through here too; only those that open a child creator receive the target
  // object.
  if (opensChildCreator(segue)) handToChildCreator(segue, *this, {targetObject});
}

// Takes over a feature finished in the child creator. An object that holds no feature is ignored.
void NCustomSubraceCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  if (!feature || !feature->feature) return;
  tempFeatures.push_back(feature->feature);
  // Sorting after each addition keeps the list and the review in order of level, then name.
  sortFeaturesByLevelThenName(tempFeatures);
  reloadList(CustSRPage::features, true);
}

void NCustomSubraceCreationVC::didUpdateChildObject() {
  // An edit may have changed a feature's level or name, and with it the feature's place in the
  // list.
  sortFeaturesByLevelThenName(tempFeatures);
  reloadList(CustSRPage::features, true);
}

} // namespace velmora
