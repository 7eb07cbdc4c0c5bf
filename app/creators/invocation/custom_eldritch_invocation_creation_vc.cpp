/*
 * Holds the working values of a paged form and carries them between panes, review and store. Pane
 * callbacks first work out which page the pane belongs to, then read or change the matching temp
 * field and redraw the list or the review. The same fields are also filled from a template, an
 * edited record or kept state, and write gathers them into one value set. A child creator is
 * opened by setting targetObject and then performing a segue; its result returns through
 * didCreate, didCreateFeature or didUpdateChildObject. Answers from fetches, cards and search
 * alerts pass through laterWhileAlive before they touch the screen.
 */
#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"

#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/creator/creator_entries.h"
#include "app/ui/creator/creator_page_rows.h"
#include "app/ui/creator/creator_panes.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/features/custom_feature_fetches.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/spell_writers.h"
#include "framework/models/vl_eldritch_invocation.h"
#include "framework/models/vl_spell.h"
#include "framework/support/range_helpers.h"
#include "framework/support/text_helpers.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_button_type.h"
#include "pages/vlo_pane_constraint_options.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/subview_search.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::KeyedCoder;
using quorin::QuorinCardActions;
using vlo::VLOPageButton;
using vlo::VLOPageButtonType;

// Serves both as the highest level and as the bound on level picker rows: rows 0 to 19 are
// accepted, and row 19 stands for level 20.
constexpr std::int64_t kInvocationTopLevel = 20;
// The order matters, because the rest picker's callbacks work by row number: 0 sets neither flag,
// 1 sets both, 2 sets only the long rest flag.
const std::vector<std::string> kInvocationRestRows{"Unlimited", "Short Rest", "Long Rest"};

CreatorKind invocationCreatorKind() {
  CreatorKind kind;
  kind.creationName = "eldritch invocation";
  kind.creationColor = CustomEldritchInvocationCreationVC::kCreationColor;
  kind.icon = quorin::ZiVUzeri::warlock;
  kind.unnamedTitle = "❌ None";
  return kind;
}

// The word "error" stays in place when no school can be found, so a home-made level 3 spell whose
// school text does not parse reads "error - Level 3". Level 0 is written as "Cantrip" instead of a
// number.
std::string invocationSpellSubtitle(const UVLSpell& spell) {
  std::string school = "error";
  if (spell.isCustom && spell.customSpell != nullptr) {
    if (auto parsed = quorin::DnDSpellSchools::actions{}.getSpellSchoolFrom(spell.customSpell->school()))
      school = parsed->proper();
  } else if (spell.spell) {
    school = spell.spell->object().school().proper();
  }
  const std::int64_t level = spell.level();
  return school + " - " + (level == 0 ? std::string("Cantrip") : "Level " + std::to_string(level));
}

} // namespace

CustomEldritchInvocationCreationVC::CustomEldritchInvocationCreationVC()
    : CreatorScreenOf(invocationCreatorKind()) {
  setRestorationIdentifier(std::string(scene::invocationCreator.name));
}

// Pages.

std::vector<CreatorPage> CustomEldritchInvocationCreationVC::makePages() {
  const auto picker = [this] { return creatorPickerPane(this); };
  const auto list = [this] { return creatorListPane(kind().creationColor, this); };
  std::vector<CreatorPage> pages;
  // Rows are added in the order of allCases, and the page lookups elsewhere in this class go by
  // CEIPages index, so the two orders have to agree.
  for (const CEIPages page : CEIPages::allCases()) {
    CreatorPage row = pageRow(page);
    switch (page.value()) {
    case CEIPages::name:
      editsText(row, tempName, "name");
      break;
    case CEIPages::description:
      editsText(row, tempContent, "additionalInformation");
      break;
    case CEIPages::eldritchBlastRequirement:
    case CEIPages::levelRequirement:
    case CEIPages::shortLongRest:
      row.makePane = picker;
      break;
    case CEIPages::pactRequirement:
      row.makePane = list;
      row.buttons = {"Create Pact"};
      row.pressed = [this](VLOPageButton) {
        // An earlier "Edit" press may have left an object here. Without this reset, prepare would
        // hand that old object to the creator instead of asking for a new pact boon.
        targetObject = nullptr;
        performSegue(segue::toCreatePactFromCreateEldritchInvocation);
      };
      break;
    case CEIPages::spells:
      row.makePane = list;
      row.buttons = {"Select"};
      row.pressed = [this](VLOPageButton) { presentSpellPicker(); };
      break;
    case CEIPages::source:
      break;
    case CEIPages::tags:
      break;
    case CEIPages::review:
      break;
    }
    pages.push_back(std::move(row));
  }
  return pages;
}

// The base class builds every page; only the name page then gets the extra "Start from..." button.
// Its press is caught in VLOPagesButtonPressed and not through a row's pressed handler.
std::unique_ptr<vlo::VLOPage> CustomEldritchInvocationCreationVC::VLOPagesPageFor(std::int64_t pageIndex) {
  auto built = CreatorScreen::VLOPagesPageFor(pageIndex);
  if (pageIndex == CEIPages(CEIPages::name).index())
    built->setButtonType(VLOPageButtonType::singleText, std::vector<std::string>{"Start from..."},
                         std::nullopt, Color::white(), std::nullopt, true);
  return built;
}

void CustomEldritchInvocationCreationVC::VLOPagesButtonPressed(std::int64_t page, VLOPageButton type) {
  // Presses on the other pages must reach the base class, or the handlers set in makePages for
  // "Create Pact" and "Select" would be cut off.
  if (page != CEIPages(CEIPages::name).index()) return CreatorScreen::VLOPagesButtonPressed(page, type);
  platform::foundation::log(std::string(vlo::rawValue(type)) + " " + std::to_string(page));
  showTemplatePicker();
}

std::optional<CEIPages> CustomEldritchInvocationCreationVC::pageOf(const platform::ui::View& pane) const {
  return creatorPageOf<CEIPages>(pane);
}

// Gives null when the pages do not exist yet, when there is no page at that index, or when the
// page holds no pane of the wanted type, so callers must test the result. Being a template defined
// in this source file, it can only be instantiated here.
template <class Pane>
Pane* CustomEldritchInvocationCreationVC::paneOf(CEIPages shown) const {
  vlo::VLOPage* found = vloPages != nullptr ? vloPages->getPageAt(shown.index()) : nullptr;
  return found != nullptr ? platform::ui::findSubview<Pane>(*found) : nullptr;
}

void CustomEldritchInvocationCreationVC::reloadList(CEIPages shown, bool refresh) {
  reloadListPane(std::string(shown.rawValue()), refresh);
}

// Appearing and filling the panes.

void CustomEldritchInvocationCreationVC::viewDidAppear(bool animated) {
  // Read before the base call, so that the decision below rests on the state from before this
  // appearance was handled. Later appearances, such as coming back from a child creator, neither
  // fetch the pacts again nor reset the pickers.
  const bool first = isInitialLoad;
  CreatorScreenOf::viewDidAppear(animated);
  if (!first) return;
  loadPacts();
  // Only a new invocation has its panes filled here; when a stored record is being edited this
  // step is left out.
  if (previous == nullptr) fillOwnPanes();
}

void CustomEldritchInvocationCreationVC::loadPacts() {
  // The callback holds a weak pointer and so does not keep the screen alive. The raw this beside
  // it may only be used inside laterWhileAlive; the other callbacks in this class follow the same
  // pattern.
  getPactBoons([self = weak_from_this(), this](const UVLFeatureContainerList& pacts) {
    laterWhileAlive(self, [this, pacts] {
      allPacts = pacts;
      reloadList(CEIPages::pactRequirement, true);
    });
  });
}

void CustomEldritchInvocationCreationVC::fillOwnPanes() {
  for (const CEIPages picker :
       {CEIPages::shortLongRest, CEIPages::levelRequirement, CEIPages::eldritchBlastRequirement})
    setPicker(picker);
  for (const CEIPages listed : {CEIPages::spells, CEIPages::pactRequirement})
    reloadList(listed, false);
}

std::vector<std::string> CustomEldritchInvocationCreationVC::pickerRows(CEIPages shown) const {
  // Pages without a picker are listed one by one and give no rows, which makes the row count 0 for
  // them. There is no default case, so a new page has to be placed here deliberately.
  switch (shown.value()) {
  case CEIPages::eldritchBlastRequirement:
    return {"No", "Yes"};
  case CEIPages::levelRequirement: {
    auto rows = quorin::stringRange(kInvocationTopLevel, 0, true, 1);
    // Row 0 means no level requirement, so its text is replaced. VLOPickerPaneDidSelect reads each
    // later row as row + 1: row 4 is level 5.
    rows.front() = "None";
    return rows;
  }
  case CEIPages::shortLongRest:
    return kInvocationRestRows;
  case CEIPages::name:
  case CEIPages::description:
  case CEIPages::pactRequirement:
  case CEIPages::spells:
  case CEIPages::source:
  case CEIPages::tags:
  case CEIPages::review:
    return {};
  }
  return {};
}

// Moves a picker to the row that matches the working values, the reverse of
// VLOPickerPaneDidSelect. Both have to change together if the row order changes. A page whose pane
// is not there yet is skipped.
void CustomEldritchInvocationCreationVC::setPicker(CEIPages shown) {
  auto* picker = paneOf<vlo::VLOPickerPane>(shown);
  if (picker == nullptr) return;
  // The rows are reloaded before one is selected, so that the selection applies to the current row
  // set.
  picker->reloadPickerData();
  std::int64_t row = 0;
  if (shown == CEIPages::eldritchBlastRequirement) row = requiresEldritchBlast ? 1 : 0;
  // Level 5 gives row 4, which reads back as 5. The clamp keeps a level that is set away from row
  // 0, the row for "None", and within the last row, 19.
  if (shown == CEIPages::levelRequirement && tempLevel)
    row = std::clamp<std::int64_t>(*tempLevel - 1, 1, kInvocationTopLevel - 1);
  // The short rest flag is tested first because "Short Rest" sets both flags; testing the long
  // rest flag first would show that choice as "Long Rest".
  if (shown == CEIPages::shortLongRest) row = requiresShortRest ? 1 : (requiresLongRest ? 2 : 0);
  picker->setUpSelected(row);
}

std::int64_t CustomEldritchInvocationCreationVC::VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) {
  const auto shown = pageOf(pane);
  return shown ? std::ssize(pickerRows(*shown)) : 0;
}

std::optional<std::string> CustomEldritchInvocationCreationVC::VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane,
                                                                                     std::int64_t row) {
  const auto shown = pageOf(pane);
  if (!shown) return "";
  const auto rows = pickerRows(*shown);
  return row >= 0 && row < std::ssize(rows) ? rows[static_cast<std::size_t>(row)] : "";
}

void CustomEldritchInvocationCreationVC::VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) {
  const auto shown = pageOf(pane);
  // Reports are dropped for a pane without a page, for a negative row, and while takesPaneReports
  // says no, so none of these can overwrite a working value.
  if (!shown || !takesPaneReports() || row < 0) return;
  if (*shown == CEIPages::levelRequirement && row < kInvocationTopLevel) {
    // Level 1 cannot be picked: row 0 clears the requirement and row 1 already means level 2.
    tempLevel = row == 0 ? std::nullopt : std::optional<std::int64_t>(row + 1);
  } else if (*shown == CEIPages::shortLongRest && row < std::ssize(kInvocationRestRows)) {
    // "Short Rest" recharges on either rest, so it sets both flags.
    requiresShortRest = row == 1;
    requiresLongRest = row != 0;
  } else if (*shown == CEIPages::eldritchBlastRequirement) {
    requiresEldritchBlast = row == 1;
  } else {
    // A page or row that matched no branch changed nothing, so the review is not refreshed.
    return;
  }
  refreshReview();
}

std::optional<Color> CustomEldritchInvocationCreationVC::VLOPickerPaneTextColorFor(vlo::VLOPickerPane&) {
  return Color::white();
}

double CustomEldritchInvocationCreationVC::VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) {
  const double height = pane.frame().size.height;
  // The rest page gets smaller text than the other pickers: a pane 420 high uses 35 there and 60
  // elsewhere.
  return pageOf(pane) == CEIPages::shortLongRest ? height / 12 : height / 7;
}

// Lists.

bool CustomEldritchInvocationCreationVC::isChosenPact(const UVLFeatureContainer& pact) const {
  // Compared by normalized name and not by pointer, because tempPact can come from a template, a
  // stored record or restored state and need not be the same object as the entry in allPacts.
  return tempPact && tempPact->normalizedName() == pact.normalizedName();
}

std::optional<std::int64_t>
CustomEldritchInvocationCreationVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  const auto shown = pageOf(pane);
  // An empty optional never equals a page, so a pane that belongs to no page falls through both
  // tests and gets no count. The other list callbacks rely on the same comparison.
  if (shown == CEIPages::pactRequirement) return std::ssize(allPacts);
  if (shown == CEIPages::spells) return std::ssize(tempSpells);
  return std::nullopt;
}

std::optional<vlo::VLOListPaneItem>
CustomEldritchInvocationCreationVC::VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  vlo::VLOListPaneItem item = creatorListRow();
  // The index is checked against the current list, and null entries are passed over, before the
  // entry is dereferenced.
  if (shown == CEIPages::pactRequirement && index >= 0 && index < std::ssize(allPacts) && allPacts[index]) {
    const UVLFeatureContainer& pact = *allPacts[static_cast<std::size_t>(index)];
    item.title = pact.name();
    item.subtitle = "pact boon";
    // The chosen pact is drawn at full strength with a cancel icon and the others are dimmed to
    // 0.4, which is how the list shows a single choice.
    const bool chosen = isChosenPact(pact);
    if (chosen) item.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
    item.alpha = chosen ? 1.0 : 0.4;
    return item;
  }
  if (shown == CEIPages::spells && index >= 0 && index < std::ssize(tempSpells)) {
    const UVLSpell& spell = tempSpells[static_cast<std::size_t>(index)];
    item.title = spell.name();
    item.subtitle = invocationSpellSubtitle(spell);
    return item;
  }
  return std::nullopt;
}

void CustomEldritchInvocationCreationVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto shown = pageOf(pane);
  if (shown == CEIPages::pactRequirement && index >= 0 && index < std::ssize(allPacts) && allPacts[index]) {
    const auto& pressed = allPacts[static_cast<std::size_t>(index)];
    // The first press on a pact chooses it, replacing any earlier choice since only one is held; a
    // press on the pact already chosen opens its card.
    if (isChosenPact(*pressed)) return showPactCard(pressed);
    tempPact = pressed;
    return reloadList(CEIPages::pactRequirement, true);
  }
  if (shown == CEIPages::spells && index >= 0 && index < std::ssize(tempSpells))
    showSpellCard(tempSpells[static_cast<std::size_t>(index)]);
}

void CustomEldritchInvocationCreationVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane,
                                                                     std::int64_t index) {
  const auto shown = pageOf(pane);
  if (shown == CEIPages::pactRequirement) {
    // The index is not needed here, because at most one pact is chosen and clearing it is the only
    // possible effect.
    tempPact = nullptr;
    reloadList(CEIPages::pactRequirement, true);
  }
  if (shown == CEIPages::spells && index >= 0 && index < std::ssize(tempSpells)) {
    // Removes the spell from this invocation's working list only. The bounds check above has to
    // come first, as erasing at an invalid position is undefined behaviour.
    tempSpells.erase(tempSpells.begin() + index);
    reloadList(CEIPages::spells, true);
  }
}

// Trash on this card takes the pact off the invocation and leaves the entry in allPacts, so it can
// be chosen again. "Edit" is offered for home-made pacts only.
void CustomEldritchInvocationCreationVC::showPactCard(const std::shared_ptr<UVLFeatureContainer>& pact) {
  auto card = makeCardAlert(*pact);
  std::vector<QuorinCardActions> actions{QuorinCardActions::dismiss, QuorinCardActions::trash};
  if (pact->isCustom) actions.push_back(QuorinCardActions::titled("Edit"));
  // The handler needs the card's address, and it must be taken now because card is moved away when
  // it is presented.
  quorin::QuorinCardAlert* shown = card.get();
  shown->setButton(actions, [self = weak_from_this(), this, pressed = UVLObject::make(pact),
                             shown](const QuorinCardActions& action) {
    laterWhileAlive(self, [this, pressed, action] {
      if (action.value() == QuorinCardActions::trash) {
        tempPact = nullptr;
        reloadList(CEIPages::pactRequirement, true);
      }
      if (action.value() == QuorinCardActions::text) {
        // Set before the segue, because prepare reads targetObject while the transition is being
        // made.
        targetObject = pressed;
        performSegue(segue::toCreatePactFromCreateEldritchInvocation);
      }
    });
    shown->dismiss();
  });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

// Offers no trash action, unlike the pact card; a spell is taken out through the list's detail
// press instead.
void CustomEldritchInvocationCreationVC::showSpellCard(const UVLSpell& spell) {
  auto card = makeCardAlert(spell);
  std::vector<QuorinCardActions> actions{QuorinCardActions::dismiss};
  if (spell.isCustom) actions.push_back(QuorinCardActions::titled("Edit"));
  quorin::QuorinCardAlert* shown = card.get();
  shown->setButton(actions, [self = weak_from_this(), this, pressed = spell.asObject(),
                             shown](const QuorinCardActions& action) {
    if (action.value() == QuorinCardActions::text)
      laterWhileAlive(self, [this, pressed] { openSpellCreator(pressed); });
    shown->dismiss();
  });
  quorin::QuorinCardAlert::present(std::move(card), navigationController());
}

// Spells and the spell creator.

void CustomEldritchInvocationCreationVC::presentSpellPicker() {
  // Every spell is fetched once, and the objects below are built in the same order. The "Create
  // New" handler depends on this when it matches switch states to entries of this list by
  // position.
  const std::vector<UVLSpell> all = allSpells(true, true);
  UVLObjectList objects;
  for (const UVLSpell& spell : all)
    objects.push_back(spell.asObject());
  UVLObjectList selected;
  for (const UVLSpell& spell : tempSpells)
    selected.push_back(spell.asObject());
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto alert = VLSearchUVLObjectAlert::make(
      presenter, selected, objects, [self = weak_from_this(), this](std::optional<UVLObjectList> answer) {
        laterWhileAlive(self, [this, answer = std::move(answer)] {
          // The answer replaces the whole list instead of adding to it, so a spell that was
          // switched off disappears. Objects that carry no spell are skipped.
          tempSpells.clear();
          for (const UVLObjectPtr& object : answer.value_or(UVLObjectList{}))
            if (object && object->spell) tempSpells.push_back(*object->spell);
          reloadList(CEIPages::spells, true);
        });
      });
  alert->setOption({"Create New"}, [self = weak_from_this(), this, alert = alert.get(), all](std::int64_t) {
    // The spells switched on so far stay chosen while the new one is made.
    const auto states = alert->getStates();
    std::vector<UVLSpell> chosen;
    // State number row belongs to all[row]; with states on, off, on, the first and third spells
    // are kept. The loop stops at the shorter list, and an unset state counts as off.
    for (std::size_t row = 0; row < states.size() && row < all.size(); ++row)
      if (states[row].value_or(false)) chosen.push_back(all[row]);
    alert->cleanDismiss();
    laterWhileAlive(self, [this, chosen] {
      // The choices are stored before the creator opens, so that didCreate appends to them: two
      // spells switched on plus the new one make three.
      tempSpells = chosen;
      reloadList(CEIPages::spells, true);
      openSpellCreator(nullptr);
    });
  });
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

// A null spell asks for a new one, and any other is handed over for editing. The target is always
// overwritten, so nothing from an earlier pact or spell edit carries over.
void CustomEldritchInvocationCreationVC::openSpellCreator(UVLObjectPtr spell) {
  targetObject = std::move(spell);
  performSegue(segue::toCreateSpellFromCreateEldritchInvocation);
}

void CustomEldritchInvocationCreationVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  // The base class prepares the transition first; targetObject is handed on only when the segue
  // leads to a child creator.
  CreatorScreenOf::prepare(transition, sender);
  // The pact boon creator's scene makes a pact boon; it edits the pressed one when home-made.
  if (opensChildCreator(transition)) handToChildCreator(transition, *this, {targetObject});
}

void CustomEldritchInvocationCreationVC::didCreate(const UVLSpell& spell) {
  tempSpells.push_back(spell);
  reloadList(CEIPages::spells, true);
}

void CustomEldritchInvocationCreationVC::didCreateFeature(const UVLObjectPtr& feature) {
  // Only a pact boon can be the invocation's pact.
  if (!feature || !feature->feature || feature->feature->type != quorin::DnDFeatureType::pactBoon) return;
  // The new pact joins the offered list and becomes the choice at once. Both hold the same shared
  // object, so the list marks it as chosen.
  allPacts.push_back(feature->feature);
  tempPact = feature->feature;
  reloadList(CEIPages::pactRequirement, true);
}

void CustomEldritchInvocationCreationVC::didUpdateChildObject() {
  // An edit leaves the working lists as they are. The rows ask the held objects for their names
  // when drawn, so reloading is all that is done here.
  reloadList(CEIPages::spells, false);
  reloadList(CEIPages::pactRequirement, true);
}

// Template.

void CustomEldritchInvocationCreationVC::showTemplatePicker() {
  UVLObjectList objects;
  for (const UVLEldritchInvocation& invocation : allEldritchInvocations())
    objects.push_back(invocation.asObject());
  platform::ui::NavigationController* navigation = navigationController();
  CardPresenter presenter;
  if (navigation != nullptr) presenter = navigation->weak_from_this();
  auto alert = VLSearchUVLObjectAlert::make(
      presenter, nullptr, objects,
      [self = weak_from_this(), this](const UVLObjectPtr& chosen) {
        laterWhileAlive(self, [this, chosen] {
          if (chosen && chosen->invocation) useTemplate(*chosen->invocation);
        });
      },
      true);
  quorin::VLSearchAlert::present(std::move(alert), navigation);
}

// The built-in and home-made forms store the same facts differently, so each branch reads its own
// record, and the shared tail then takes over pact, spells and tags. An invocation with neither
// record returns before any working value changes.
void CustomEldritchInvocationCreationVC::useTemplate(const UVLEldritchInvocation& invocation) {
  std::string templateName = "error";
  if (invocation.isCustom && invocation.customInvocation != nullptr) {
    const CustomPEldritchInvocation& stored = *invocation.customInvocation;
    tempContent = stored.content().value_or("error");
    requiresEldritchBlast = stored.requiresEldritchBlast();
    // A negative stored level stands for no requirement; loadEdited reads it the same way.
    tempLevel = stored.level() < 0 ? std::nullopt : std::optional<std::int64_t>(stored.level());
    requiresShortRest = stored.shortRest();
    requiresLongRest = stored.longRest();
    templateName = stored.name().value_or("error");
  } else if (!invocation.isCustom && invocation.invocation) {
    const quorin::VLEldritchInvocation record = invocation.invocation->object();
    tempContent = record.description();
    requiresEldritchBlast = record.requiresEldritchBlast().value_or(false);
    tempLevel = record.prereqLevel();
    requiresShortRest = record.shortRest().value_or(false);
    requiresLongRest = record.longRest().value_or(false);
    templateName = record.name();
  } else {
    return;
  }
  tempPact = invocation.pactFeature();
  tempSpells = invocation.spells();
  tagsWrapper->tags = templateTags(invocation.tags());
  // The panes are refilled only after all the values are set, since setPicker and the list
  // callbacks read them directly.
  fillPanes();
  tellUsingTemplate(templateName);
}

// Review.

void CustomEldritchInvocationCreationVC::fillReviewCard(vlo::VLOReviewPane& pane) {
  pane.card->setUp(vlo::VLOCardState::long_, quorin::nonBlank(tempName, "❌ None"), "Custom",
                   "Eldritch Invocation", std::vector{quorin::ZiVUzeri(quorin::ZiVUzeri::warlock).icon()});
  pane.card->set(kind().creationColor, kind().creationColor.darkened(20));
  // A source without a type gives an empty icon. The source itself is dereferenced without a test,
  // so the wrapper must hold one by the time the review is drawn.
  const auto& type = sourceWrapper->source->sourceType;
  pane.card->set(type ? std::optional(type->icon()) : std::nullopt);
}

std::pair<std::vector<std::string>, std::vector<std::string>>
CustomEldritchInvocationCreationVC::reviewRows() {
  // The order of these tests matters: "Short Rest" sets both flags, so the short rest text has to
  // be assigned last to replace the long rest text.
  std::string reset = "No resting requirements/unlimited casting";
  if (requiresLongRest) reset = "Requires a long rest between castings";
  if (requiresShortRest) reset = "Requires a short or long rest between castings";
  // Labels and values are matched by position, eight of each, so a row added to one list needs its
  // partner at the same place in the other.
  return {{"Description", "Level Requirement", "Pact Requirement", "Eldritch Blast", "Reset", "Spells",
           "Source", "Tags"},
          {quorin::nonBlank(tempContent, "❌ None"),
           tempLevel ? "Warlock level " + std::to_string(*tempLevel) + " required" : "No level required",
           tempPact ? "Must have " + tempPact->name() : "No pact requirement",
           requiresEldritchBlast ? "DOES require Eldritch Blast" : "DOES NOT require Eldritch Blast", reset,
           quorin::nonBlank(spellNamesText(tempSpells), "None"),
           quorin::nonBlank(sourceWrapper->source->readable(), "None"), tagsWrapper->reviewText()}};
}

// Editing, checks and the write.

void CustomEldritchInvocationCreationVC::takeRecord(const UVLObject& record) {
  // A built-in invocation leaves previous untouched, since only a home-made one has a stored
  // record to edit.
  if (record.invocation && record.invocation->isCustom) previous = record.invocation->customInvocation;
}

// Needs previous to be set, as it is dereferenced at once. Unlike a template, it also takes the
// name and the source, and a missing text becomes empty instead of "error".
void CustomEldritchInvocationCreationVC::loadEdited() {
  const CustomPEldritchInvocation& stored = *previous;
  tempContent = stored.content().value_or("");
  tempLevel = stored.level() < 0 ? std::nullopt : std::optional<std::int64_t>(stored.level());
  requiresLongRest = stored.longRest();
  requiresShortRest = stored.shortRest();
  tempName = stored.name().value_or("");
  tempPact = UVLFeatureContainer::pactBoon(stored.pact());
  requiresEldritchBlast = stored.requiresEldritchBlast();
  // The stored record is wrapped as a home-made invocation so that its spells and tags are looked
  // up by the same code that a template uses.
  const UVLEldritchInvocation invocation{true, std::nullopt, previous};
  tempSpells = invocation.spells();
  tagsWrapper->tags = invocation.tags();
  sourceWrapper->source = getSourceFrom(stored.source());
}

std::optional<CreatorProblem> CustomEldritchInvocationCreationVC::problem() {
  // A problem found by the base class wins, so only one is reported at a time. The description is
  // trimmed for the test only: blanks and line breaks alone are refused, while accepted text keeps
  // its spacing.
  if (auto refused = CreatorScreen::problem()) return refused;
  if (platform::foundation::trimmingWhitespaceAndNewlines(tempContent).empty())
    return CreatorProblem{"Come on!", "We need to know what your eldritch invocation does!", "description"};
  return std::nullopt;
}

void CustomEldritchInvocationCreationVC::fetchNames(
    std::function<void(std::vector<NameCandidate>)> delivered) {
  std::vector<NameCandidate> names;
  // A built-in invocation has no stored record, so its candidate carries null beside the name.
  for (const UVLEldritchInvocation& invocation : allEldritchInvocations())
    names.push_back({invocation.name(), invocation.isCustom ? invocation.customInvocation : nullptr});
  later([delivered = std::move(delivered), names = std::move(names)] { delivered(names); });
}

platform::foundation::Expected<platform::store::ManagedObject*> CustomEldritchInvocationCreationVC::write() {
  EldritchInvocationValues written;
  written.name = tempName;
  written.content = tempContent;
  written.levelRequirement = tempLevel;
  written.rechargesOnLongRest = requiresLongRest;
  written.rechargesOnShortRest = requiresShortRest;
  // The pact is passed by name, and the field is left alone when none is chosen; loadEdited later
  // turns that name back into a pact boon.
  if (tempPact) written.pact = tempPact->name();
  written.requiresEldritchBlast = requiresEldritchBlast;
  written.spells = tempSpells;
  written.source = sourceWrapper->source.get();
  written.tagNames = tagsWrapper->names();
  auto stored = mastermind(writeTarget(), written);
  if (!stored) return std::move(stored).error();
  platform::store::ManagedObject* object = *stored;
  return object;
}

void CustomEldritchInvocationCreationVC::didStore(platform::store::ManagedObject* stored, bool wasEdit) {
  // The delegate is held weakly. If the parent has gone, there is nobody to tell and the stored
  // record simply stays.
  auto parent = delegate.lock();
  if (!parent) return;
  CustomPEldritchInvocation* invocation = asEntity<CustomPEldritchInvocation>(stored);
  // The parent gets didCreate only for a new invocation. An edit, or a stored object that is not
  // an invocation, is reported as an update.
  if (invocation == nullptr || wasEdit) return parent->didUpdateChildObject();
  parent->didCreate(UVLEldritchInvocation{true, std::nullopt, invocation});
}

// Kept state: the pact and the spells by name, found again on the way back.

std::vector<KeptField> CustomEldritchInvocationCreationVC::keptFields() {
  return {
      keptFlag("eldritchBlast", requiresEldritchBlast),
      keptFlag("shortRest", requiresShortRest),
      keptFlag("longRest", requiresLongRest),
      keptValue(
          "levelRequirement",
          [this](KeyedCoder& coder, const std::string& key) {
            // No requirement is kept as 0, which the reader below does not accept as a level.
            coder.encodeInteger(key, tempLevel.value_or(0));
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const std::int64_t level = coder.decodeInteger(key);
            // Values of 1 or less leave tempLevel as it is, in line with the picker, whose lowest
            // level is 2. Larger ones are capped, so 25 comes back as 20.
            if (level > 1) tempLevel = std::min(level, kInvocationTopLevel);
          }),
      keptValue(
          "pactRequirement",
          [this](KeyedCoder& coder, const std::string& key) {
            coder.encodeString(key, tempPact ? tempPact->name() : "");
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto pact = coder.decodeString(key);
            if (pact && !pact->empty())
              UVLFeatureContainer::getAllFeatures(
                  true, [self = weak_from_this(), this, name = *pact](const UVLFeatureContainerList& all) {
                    laterWhileAlive(self, [this, name, all] {
                      // Searches the lambda's own copy of the list, so the iterator stays valid
                      // until the pact is taken. Without a match by exact name the current choice
                      // stands.
                      const auto found = std::ranges::find_if(
                          all, [&name](const auto& feature) { return feature && feature->name() == name; });
                      if (found == all.end()) return;
                      tempPact = *found;
                      reloadList(CEIPages::pactRequirement, true);
                    });
                  });
          }),
      keptValue(
          "coder_object",
          [this](KeyedCoder& coder, const std::string& key) {
            std::vector<std::string> names;
            for (const UVLSpell& spell : tempSpells)
              names.push_back(spell.name());
            // The nested braces make a JSON object with one key, for example
            // {"spells":["Fireball"]}, which is the shape the reader below tests for.
            const std::string record = nlohmann::json{{"spells", names}}.dump();
            coder.encodeData(key, {record.begin(), record.end()});
          },
          [this](const KeyedCoder& coder, const std::string& key) {
            const auto data = coder.decodeData(key);
            // With exceptions switched off, bad text gives a discarded value instead of throwing.
            // That value and the null used for missing data both fail the is_object test below.
            const auto record =
                data ? nlohmann::json::parse(data->begin(), data->end(), nullptr, false) : nlohmann::json();
            // The key must be known to exist before it is indexed, because operator[] on a const
            // JSON object does not insert a missing one. The log entry is made only when data was
            // present but had the wrong shape.
            if (!record.is_object() || !record.contains("spells") || !record["spells"].is_array()) {
              if (data)
                platform::foundation::log(
                    "parseCreateEldritchInvocationCoderObject : not an invocation record");
              return;
            }
            std::vector<std::string> names;
            for (const auto& name : record["spells"])
              if (name.is_string()) names.push_back(name.get<std::string>());
            getSpellsFrom(names, allSpells(true, true),
                          [self = weak_from_this(), this](std::vector<UVLSpell> found) {
                            laterWhileAlive(self, [this, found = std::move(found)] {
                              // The spells found replace the list as a whole, so restoring twice
                              // does not double them.
                              tempSpells = found;
                              reloadList(CEIPages::spells, true);
                            });
                          });
          }),
  };
}

} // namespace velmora
