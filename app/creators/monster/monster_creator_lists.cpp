// The monster creator's lists and page buttons: the traits and the four action lists (rows,
// editing in the action and trait alerts, moving between lists, adding and deleting) and what every
// bottom button does.

#include "alert/quorin_alert.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/ui/creator/creator_alerts.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/nvl_monster_action_alert.h"
#include "app/ui/nvl_monster_trait_alert.h"
#include "app/ui/screen_colors.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/dnd_monster_attributes.h"
#include "framework/support/text_helpers.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/view.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

namespace {

using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;
using vlo::VLOPageButton;

constexpr Color kMonsterListDarkGrey = Color::fromRgb255(53, 65, 71);
constexpr Color kMonsterMoveHighlight = Color::fromRgb255(241, 90, 37);

// The order matters: askMove shows these pages as rows, and moveAction uses the chosen row number
// as an index into this same list. Row 2, for example, means legendaryActions.
const std::vector<MPages>& monsterActionTargets() {
  static const std::vector<MPages> targets{MPages::actions, MPages::bonusActions, MPages::legendaryActions,
                                           MPages::reactions};
  return targets;
}

// Traits come first here, so the rows sit one lower than in monsterActionTargets: row 2 is
// bonusActions. A row number has meaning only together with the list it was offered from.
const std::vector<MPages>& monsterTraitTargets() {
  static const std::vector<MPages> targets{MPages::monsterTraits, MPages::actions, MPages::bonusActions,
                                           MPages::legendaryActions, MPages::reactions};
  return targets;
}

// Drawn once: every row and alert shows the same icon.
const platform::graphics::Image& monsterListCancelIcon() {
  static const platform::graphics::Image icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return icon;
}

// The colours are chosen when the item is built, so a switch between dark and light shows in a row
// only after its item is built again.
vlo::VLOListPaneItem monsterRowItem(std::string title, std::string subtitle, bool dimmed, bool withIcon) {
  const bool dark = screen_colors::isDark();
  vlo::VLOListPaneItem item;
  item.title = std::move(title);
  item.subtitle = std::move(subtitle);
  if (withIcon) item.icon = monsterListCancelIcon();
  item.textColor = dark ? Color::white() : Color::black();
  item.backerColor = dark ? kMonsterListDarkGrey.lightened(30) : Color::white();
  item.alpha = dimmed ? 0.4 : 1.0;
  return item;
}

/// The delete question of each list page.
const std::vector<std::pair<MPages, const char*>>& monsterDeleteQuestions() {
  // This table also decides what can be deleted: confirmDelete returns without asking for a page
  // that has no question here.
  static const std::vector<std::pair<MPages, const char*>> questions{
      {MPages::monsterTraits, "Are you sure you want to delete this monster trait?"},
      {MPages::actions, "Are you sure you want to delete this monster action?"},
      {MPages::bonusActions, "Are you sure you want to delete this monster bonus action?"},
      {MPages::legendaryActions, "Are you sure you want to delete this legendary monster action?"},
      {MPages::reactions, "Are you sure you want to delete this monster reaction?"},
  };
  return questions;
}

/// The action list of a page of `creator`, const or not; none for another page.
template <class Creator>
auto actionListOf(Creator& creator, MPages list) -> decltype(&creator.tempActions) {
  // The return type follows the constness of Creator, so both overloads of actionList share this
  // one lookup. The pointer leads to the creator's own vector, so callers change the list in place
  // and must not free it.
  if (list == MPages::actions) return &creator.tempActions;
  if (list == MPages::bonusActions) return &creator.tempBonusActions;
  if (list == MPages::legendaryActions) return &creator.tempLegendaryActions;
  if (list == MPages::reactions) return &creator.tempReactions;
  return nullptr;
}

} // namespace

// The lists.

std::vector<quorin::VLMonsterAction>* NewVLOMonsterCreatorVC::actionList(MPages list) {
  return actionListOf(*this, list);
}

const std::vector<quorin::VLMonsterAction>* NewVLOMonsterCreatorVC::actionList(MPages list) const {
  return actionListOf(*this, list);
}

// Panes are recognised by their tag, which has to equal the index of their page. A pane with
// another tag gives nullopt, and the list callbacks below then do nothing for it.
std::optional<MPages> NewVLOMonsterCreatorVC::listPageOf(const vlo::VLOPane& pane) const {
  for (const MPages list : {MPages::monsterTraits, MPages::actions, MPages::bonusActions,
                            MPages::legendaryActions, MPages::reactions})
    if (pane.tag() == list.index()) return list;
  return std::nullopt;
}

// An empty list gives 0, while a page without a list gives nullopt. When there is a count and the
// page is not monsterTraits, actionList(list) cannot be null, which is why several methods
// dereference it without another test.
std::optional<std::int64_t> NewVLOMonsterCreatorVC::entryCount(MPages list) const {
  if (list == MPages::monsterTraits) return std::ssize(tempMonsterTraits);
  if (const auto* actions = actionList(list)) return std::ssize(*actions);
  return std::nullopt;
}

std::optional<std::int64_t> NewVLOMonsterCreatorVC::VLOListPaneNumberOfItems(vlo::VLOListPane& pane) {
  const auto list = listPageOf(pane);
  return list ? entryCount(*list) : std::nullopt;
}

std::optional<vlo::VLOListPaneItem> NewVLOMonsterCreatorVC::VLOListPaneItemFor(vlo::VLOListPane& pane,
                                                                               std::int64_t index) {
  const auto list = listPageOf(pane);
  const auto count = list ? entryCount(*list) : std::nullopt;
  // Rows count from 0, so with three entries 0 to 2 pass and 3 gives no item. The sign is tested
  // before the cast to size_t, which would turn -1 into a huge index.
  if (!count || index < 0 || index >= *count) return std::nullopt;
  const auto at = static_cast<std::size_t>(index);
  if (*list == MPages::monsterTraits)
    return monsterRowItem(tempMonsterTraits[at].name(), tempMonsterTraits[at].description(), false, true);
  const auto& action = (*actionList(*list))[at];
  return monsterRowItem(action.name(), action.cleanContentReadable(), false, true);
}

// Traits are edited as plain text. An action goes to the action alert when attack() holds
// something, and otherwise to the same text editor as a trait.
void NewVLOMonsterCreatorVC::VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto list = listPageOf(pane);
  const auto count = list ? entryCount(*list) : std::nullopt;
  if (!count || index < 0 || index >= *count) return;
  if (*list == MPages::monsterTraits) return editEntryText(index, *list);
  if ((*actionList(*list))[static_cast<std::size_t>(index)].attack()) return editAction(index, *list);
  editEntryText(index, *list);
}

// The index is passed on unchecked; confirmDelete compares it with the list once the user has
// answered.
void NewVLOMonsterCreatorVC::VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) {
  const auto list = listPageOf(pane);
  if (!list) return;
  confirmDelete(*list, index);
}

void NewVLOMonsterCreatorVC::confirmDelete(MPages list, std::int64_t index) {
  const auto& questions = monsterDeleteQuestions();
  const auto question = std::ranges::find(questions, list, &std::pair<MPages, const char*>::first);
  if (question == questions.end()) return;
  // The callback keeps a weak pointer beside this, so an open question does not keep the creator
  // alive. "Yes" is the right-hand button, and any other answer leaves the list as it is.
  askCreator(navigationController(), "Delete", question->second, "No", "Yes",
             [self = weak_from_this(), this, list, index](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this, list, index] {
                 // The count is taken now rather than when the question opened, because the list
                 // may have become shorter in between and erasing past the end is undefined
                 // behaviour.
                 const auto count = entryCount(list);
                 if (!count || index < 0 || index >= *count) return;
                 if (list == MPages::monsterTraits) {
                   // Later entries move up by one: after erasing index 1 of three, the former
                   // third entry has index 1. An index remembered from before the deletion may
                   // therefore name a different entry.
                   tempMonsterTraits.erase(tempMonsterTraits.begin() + index);
                 } else {
                   actionList(list)->erase(actionList(list)->begin() + index);
                 }
                 // The pane is found by the raw value of its page. Methods that change a single
                 // list pass true here and do not call updateReview themselves; the two move
                 // methods call it once and pass false.
                 reloadListPane(std::string(list.rawValue()), true);
               });
             });
}

// Opens the action alert on an existing entry with two ways back: a saved edit ends in
// replaceAction, and a request to move ends in askMoveAction. Both callbacks carry the page and
// the index instead of a pointer to the entry, since a pointer would dangle if the vector
// reallocated.
void NewVLOMonsterCreatorVC::editAction(std::int64_t index, MPages list) {
  auto* actions = actionList(list);
  if (actions == nullptr || index < 0 || index >= std::ssize(*actions)) return;
  auto self = weak_from_this();
  vle::VLESheetAlert::present(
      NVLMonsterActionAlert::make(
          navigationController(), (*actions)[static_cast<std::size_t>(index)],
          [self, this, list, index](const quorin::VLMonsterAction& edited) {
            // The edited action is captured by value because the reference given to the callback
            // may be gone when the inner call runs. A save passes through laterWhileAlive twice
            // before it reaches replaceAction, a move request once.
            laterWhileAlive(self, [self, this, list, index, edited] {
              laterWhileAlive(self, [this, list, index, edited] { replaceAction(list, index, edited); });
            });
          },
          [self, this, list, index] {
            laterWhileAlive(self, [this, list, index] { askMoveAction(list, index); });
          }),
      navigationController());
}

void NewVLOMonsterCreatorVC::replaceAction(MPages list, std::int64_t index,
                                           const quorin::VLMonsterAction& action) {
  auto* actions = actionList(list);
  // Repeats the test of editAction, as the list can change while the alert is open. If the index
  // no longer fits, the edit is dropped.
  if (actions == nullptr || index < 0 || index >= std::ssize(*actions)) return;
  (*actions)[static_cast<std::size_t>(index)] = action;
  reloadListPane(std::string(list.rawValue()), true);
}

void NewVLOMonsterCreatorVC::editEntryText(std::int64_t index, MPages list) {
  const auto count = entryCount(list);
  if (!count || index < 0 || index >= *count) return;
  const auto at = static_cast<std::size_t>(index);
  // The text editor works on a VLMonsterAttribute, so an action is converted with trait() here and
  // turned back with action() in applyTextEdit. The entry is a copy, and the list stays unchanged
  // until an edit is applied.
  const quorin::VLMonsterAttribute entry =
      list == MPages::monsterTraits ? tempMonsterTraits[at] : (*actionList(list))[at].trait();
  auto self = weak_from_this();
  vle::VLESheetAlert::present(
      NVLMonsterTraitAlert::make(
          entry,
          [self, this, list, index] {
            laterWhileAlive(self, [this, list, index] { askMoveTrait(list, index); });
          },
          [self, this, list, index](const std::optional<quorin::VLMonsterAttribute>& edited) {
            laterWhileAlive(self, [this, list, index, edited] { applyTextEdit(edited, list, index); });
          }),
      navigationController());
}

void NewVLOMonsterCreatorVC::applyTextEdit(const std::optional<quorin::VLMonsterAttribute>& entry,
                                           MPages list, std::int64_t index) {
  const auto count = entryCount(list);
  // No entry means there is nothing to store, so the old one stays. The index is compared with the
  // current count for the same reason as in replaceAction.
  if (!entry || !count || index < 0 || index >= *count) return;
  const auto at = static_cast<std::size_t>(index);
  if (list == MPages::monsterTraits) {
    tempMonsterTraits[at] = *entry;
  } else if (auto* actions = actionList(list)) {
    (*actions)[at] = entry->action();
  }
  // By this point an action has been replaced whole by the one built from the text, not merged
  // with it. Row presses send only actions without an attack this way.
  reloadListPane(std::string(list.rawValue()), true);
}

// The alert starts with no action, and the move callback is null because a new attack is not in a
// list yet. For a page other than the four action lists nothing opens.
void NewVLOMonsterCreatorVC::addAttack(MPages list) {
  if (actionList(list) == nullptr) return;
  vle::VLESheetAlert::present(
      NVLMonsterActionAlert::make(
          navigationController(), std::nullopt,
          [self = weak_from_this(), this, list](const quorin::VLMonsterAction& action) {
            laterWhileAlive(self, [this, list, action] { appendAction(action, list); });
          },
          nullptr),
      navigationController());
}

void NewVLOMonsterCreatorVC::appendAction(const quorin::VLMonsterAction& action, MPages list) {
  auto* actions = actionList(list);
  if (actions == nullptr) return;
  actions->push_back(action);
  reloadListPane(std::string(list.rawValue()), true);
}

// The preset only fills the editor; nothing is added until its callback reaches appendEntry. The
// page may be the traits or an action list, which is how an "Ability" is added to the actions. The
// null argument stands where editEntryText passes its move callback.
void NewVLOMonsterCreatorVC::showTraitEditor(const std::optional<quorin::VLMonsterAttribute>& preset,
                                             MPages list) {
  vle::VLESheetAlert::present(
      NVLMonsterTraitAlert::make(
          preset, nullptr,
          [self = weak_from_this(), this, list](const std::optional<quorin::VLMonsterAttribute>& entry) {
            laterWhileAlive(self, [this, list, entry] { appendEntry(entry, list); });
          }),
      navigationController());
}

void NewVLOMonsterCreatorVC::appendEntry(const std::optional<quorin::VLMonsterAttribute>& entry,
                                         MPages list) {
  // An editor that returns no entry adds nothing. Otherwise a trait is stored as it is, and an
  // entry for an action list is converted with action() first.
  if (!entry) return;
  if (list == MPages::monsterTraits) {
    tempMonsterTraits.push_back(*entry);
  } else if (auto* actions = actionList(list)) {
    actions->push_back(entry->action());
  } else {
    // Leaves before the reload, since a page without a list has had nothing added to it.
    return;
  }
  reloadListPane(std::string(list.rawValue()), true);
}

// The row passed back counts within monsterActionTargets, so it has to be resolved by moveAction,
// which reads that same list, and not by moveTrait.
void NewVLOMonsterCreatorVC::askMoveAction(MPages from, std::int64_t index) {
  askMove(monsterActionTargets(), "Where would you like to move this action?", from,
          [self = weak_from_this(), this, from, index](std::optional<std::int64_t> row) {
            laterWhileAlive(self, [this, row, from, index] { moveAction(row, from, index); });
          });
}

// Works like askMoveAction but offers the traits page as well. editEntryText leads here, so an
// action edited as text can also be moved into the traits.
void NewVLOMonsterCreatorVC::askMoveTrait(MPages from, std::int64_t index) {
  askMove(monsterTraitTargets(), "Where would you like to move this trait?", from,
          [self = weak_from_this(), this, from, index](std::optional<std::int64_t> row) {
            laterWhileAlive(self, [this, row, from, index] { moveTrait(row, from, index); });
          });
}

// Builds the alert shared by both kinds of move and hands the chosen row to the callback, without
// touching the lists itself.
void NewVLOMonsterCreatorVC::askMove(const std::vector<MPages>& targets, const std::string& question,
                                     MPages from, std::function<void(std::optional<std::int64_t>)> chosen) {
  std::vector<std::string> names;
  std::vector<bool> active;
  for (const MPages target : targets) {
    names.push_back(target.title());
    // Names and flags are filled together so that they match row by row. Moving from bonusActions
    // among the action targets gives false, true, false, false. Choosing the marked row changes
    // nothing, because both move methods return when the target equals the source.
    active.push_back(target == from);
  }
  auto& alert = makeAlert<QuorinAlert>("Move", question, QuorinAlertType::buttonList,
                                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  // The overloads of setButtonList differ by argument type: strings give the row titles, bools
  // mark the active rows, colours set one highlight for each row, and the function receives the
  // choice.
  alert.setButtonList(names, std::nullopt);
  alert.set(QuorinAlertShape::padded);
  alert.setButtonList(active);
  alert.setButtonList(std::vector<Color>(names.size(), kMonsterMoveHighlight), std::nullopt);
  alert.setButtonList(std::move(chosen));
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {monsterListCancelIcon()});
  alert.showUsing(navigationController());
}

// Takes the entry out of one action list and appends it to another. With row 3, page actions and
// index 0, the target is reactions: the first action is copied, erased from its list and added at
// the end of the reactions.
void NewVLOMonsterCreatorVC::moveAction(std::optional<std::int64_t> target, MPages from, std::int64_t index) {
  if (!target || *target < 0 || *target >= std::ssize(monsterActionTargets())) return;
  const MPages to = monsterActionTargets()[static_cast<std::size_t>(*target)];
  auto* source = actionList(from);
  if (to == from || source == nullptr || index < 0 || index >= std::ssize(*source)) return;
  // This must be a copy made before the erase; a reference into the vector would be invalid
  // afterwards.
  const quorin::VLMonsterAction moved = (*source)[static_cast<std::size_t>(index)];
  source->erase(source->begin() + index);
  // actionList(to) needs no null test, because monsterActionTargets holds only the four action
  // pages. A page added there without a list in actionListOf would break this.
  actionList(to)->push_back(moved);
  // Called after both lists have changed, so the review is not updated while the entry is missing
  // from both.
  updateReview();
  reloadListPane(std::string(to.rawValue()), false);
  reloadListPane(std::string(from.rawValue()), false);
}

// Moves between any two of the five lists and converts only when the entry crosses between traits
// and actions. Row 0 from reactions, for example, leads to the traits, so the action is stored as
// its trait().
void NewVLOMonsterCreatorVC::moveTrait(std::optional<std::int64_t> target, MPages from, std::int64_t index) {
  if (!target || *target < 0 || *target >= std::ssize(monsterTraitTargets())) return;
  const MPages to = monsterTraitTargets()[static_cast<std::size_t>(*target)];
  const auto count = entryCount(from);
  // A source page without a list has no count and stops here, so the lookups of the source list
  // below find one.
  if (to == from || !count || index < 0 || index >= *count) return;
  const auto at = static_cast<std::size_t>(index);
  if (from == MPages::monsterTraits) {
    const quorin::VLMonsterAttribute moved = tempMonsterTraits[at];
    tempMonsterTraits.erase(tempMonsterTraits.begin() + index);
    actionList(to)->push_back(moved.action());
  } else {
    auto* source = actionList(from);
    const quorin::VLMonsterAction moved = (*source)[at];
    source->erase(source->begin() + index);
    if (to == MPages::monsterTraits) {
      tempMonsterTraits.push_back(moved.trait());
    } else {
      // From one action list to another the action is kept as it is; going through trait() and
      // action() would rebuild it from its text form.
      actionList(to)->push_back(moved);
    }
  }
  updateReview();
  reloadListPane(std::string(to.rawValue()), false);
  reloadListPane(std::string(from.rawValue()), false);
}

// The page buttons.

void NewVLOMonsterCreatorVC::VLOPagesButtonPressed(std::int64_t pageIndex, VLOPageButton type) {
  // The page index counts within MPages::pages(), and an index outside that list is ignored.
  if (pageIndex < 0 || pageIndex >= std::ssize(MPages::pages())) return;
  const MPages pressed = MPages::pages()[static_cast<std::size_t>(pageIndex)];
  // Only the skills and alignment pages tell the two buttons apart: the right one selects, the
  // other clears. The other cases handled in this class act the same whichever button was pressed.
  const bool right = type == VLOPageButton::doubleTextRight;
  switch (pressed.value()) {
  case MPages::tags:
  case MPages::source:
  case MPages::description:
  case MPages::review:
    // These four pages keep the behaviour of the base screen, which receives the original index
    // and button type.
    return CreatorScreenOf::VLOPagesButtonPressed(pageIndex, type);
  case MPages::name:
    platform::foundation::log(std::string(vlo::rawValue(type)) + " " + std::to_string(pageIndex));
    return startFromTemplate();
  case MPages::movement:
    return movementWrapper->confirmReset();
  case MPages::skills:
    if (right) return skillsWrapper->showSelectOptions();
    return skillsWrapper->clearSelection();
  case MPages::alignment:
    return selectAllAlignments(right);
  case MPages::experiencePoints:
    return autofillExperiencePoints();
  case MPages::monsterTraits:
    return showMonsterTraitChoice();
  case MPages::actions:
  case MPages::bonusActions:
  case MPages::legendaryActions:
  case MPages::reactions:
    return showActionTypeChoice(pressed);
  case MPages::stats:
    return confirmResetStats();
  case MPages::ac:
    return editArmorClassNote();
  case MPages::hp:
    return pickHitPointDice();
  case MPages::race:
    return askCustomRace();
  case MPages::picture:
    return askImageSource();
  // These pages have nothing to do for a bottom button. They are listed because the switch has no
  // default, which lets a compiler that warns about unhandled enumerators report a newly added
  // page.
  case MPages::sizes:
  case MPages::challengeRating:
    return;
  }
}

void NewVLOMonsterCreatorVC::selectAllAlignments(bool on) {
  auto* pane = paneOf<vlo::VLOWrappingListPane>(MPages::alignment);
  // Returns before tempAlignments is touched, so the stored choice does not change without the
  // toggles on the page. With a pane, both are set to the same state: all standard alignments or
  // none.
  if (pane == nullptr) return;
  tempAlignments = on ? quorin::DnDAlignment::constants::std() : std::vector<quorin::DnDAlignment>{};
  pane->wrappingList->toggleAll(on);
  updateReview();
}

// Offers two routes into the trait editor: a row starts it with a standard heading, and "Unique"
// starts it blank.
void NewVLOMonsterCreatorVC::showMonsterTraitChoice() {
  auto& alert = makeAlert<QuorinAlert>("Monster Traits", "", QuorinAlertType::buttonList,
                                       QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  // The row chosen from these names is used by addStandardTrait as an index into constants::all(),
  // so the two must list the headings in the same order.
  alert.setButtonList(quorin::DnDMonsterAttributes::actions{}.names(), std::nullopt);
  alert.set(QuorinAlertShape::padded);
  alert.setButtonList([self = weak_from_this(), this](std::optional<std::int64_t> row) {
    laterWhileAlive(self, [this, row] { addStandardTrait(row); });
  });
  alert.setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Unique"}, {monsterListCancelIcon()},
                  [self = weak_from_this(), this](QuorinAlertButton button) {
                    // The button has a text half and an icon half; only a press on the text opens
                    // the editor.
                    if (button != QuorinAlertButton::singleTextRightIconText) return;
                    laterWhileAlive(self, [this] { showTraitEditor(std::nullopt, MPages::monsterTraits); });
                  });
  alert.showUsing(navigationController());
}

void NewVLOMonsterCreatorVC::addStandardTrait(std::optional<std::int64_t> index) {
  const auto& headings = quorin::DnDMonsterAttributes::constants::all();
  if (!index || *index < 0 || *index >= std::ssize(headings)) return;
  const quorin::DnDMonsterAttributes heading = headings[static_cast<std::size_t>(*index)];
  // The heading becomes the name and the description starts empty. The "unique" heading gives an
  // empty name too, so the user types both.
  showTraitEditor(quorin::VLMonsterAttribute(heading.rawValue() == "unique" ? "" : heading.proper(), ""),
                  MPages::monsterTraits);
}

void NewVLOMonsterCreatorVC::showActionTypeChoice(MPages list) {
  auto& alert = makeAlert<QuorinAlert>("Type", "What type of action would you like to add?",
                                       QuorinAlertType::buttonList, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  // The order is fixed by addAction, which reads row 0 as "Ability" and row 1 as "Attack".
  alert.setButtonList(std::vector<std::string>{"Ability", "Attack"}, std::nullopt);
  alert.setButtonList([self = weak_from_this(), this, list](std::optional<std::int64_t> row) {
    laterWhileAlive(self, [this, row, list] { addAction(row, list); });
  });
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {monsterListCancelIcon()});
  alert.showUsing(navigationController());
}

void NewVLOMonsterCreatorVC::addAction(std::optional<std::int64_t> choice, MPages list) {
  // An empty optional compares unequal to any number, so closing the alert without a choice falls
  // through both tests and adds nothing.
  if (choice == 1) return addAttack(list);
  if (choice == 0) showTraitEditor(std::nullopt, list);
}

void NewVLOMonsterCreatorVC::confirmResetStats() {
  askCreator(navigationController(), "Reset", "Would you like to reset your monster's stats?", "No", "Yes",
             [self = weak_from_this(), this](QuorinAlertButton button) {
               if (button != QuorinAlertButton::doubleTextRight) return;
               laterWhileAlive(self, [this] { resetStats(); });
             });
}

void NewVLOMonsterCreatorVC::resetStats() {
  // Leaves exactly six zeros, whatever length the vector had before. The stored scores are reset
  // even when the page has no pane; the pane is cleared separately.
  tempStats.assign(6, 0);
  if (auto* stats = paneOf<vlo::VLOStatPane>(MPages::stats)) stats->resetAllStats();
}

void NewVLOMonsterCreatorVC::editArmorClassNote() {
  view()->endEditing();
  promptCreator(navigationController(), "Armor Class Note", "", tempACString,
                [self = weak_from_this(), this](const std::string& note) {
                  // This callback calls the setter directly and not through laterWhileAlive, so it
                  // has to test the weak pointer itself before it uses this.
                  if (!self.expired()) setArmorClassNote(note);
                });
}

void NewVLOMonsterCreatorVC::setArmorClassNote(const std::optional<std::string>& note) {
  // No value keeps the present note, while an empty string is stored and so clears it; the label
  // then falls back to "None".
  if (!note) return;
  tempACString = *note;
  if (auto* pane = paneOf<vlo::VLONumberFieldPane>(MPages::ac))
    pane->setLowerLabel("Notes : " + quorin::nonBlank(*note, "None"), std::nullopt);
}

// The picker starts from the current dice, and its result, which may be null, goes to
// setHitPointDice.
void NewVLOMonsterCreatorVC::pickHitPointDice() {
  view()->endEditing();
  quorin_alert::QuorinAlert::present(
      QuorinDicePickerAlert::make(tempHPDice,
                                  [self = weak_from_this(), this](std::shared_ptr<quorin::VLDice> dice) {
                                    laterWhileAlive(self, [this, dice] { setHitPointDice(dice); });
                                  }),
      navigationController());
}

// A null pointer removes the dice and leaves the label empty, while dice whose readable text is
// blank show "Roll : None". The dice are stored and the review is updated even when the page has
// no pane.
void NewVLOMonsterCreatorVC::setHitPointDice(std::shared_ptr<quorin::VLDice> dice) {
  tempHPDice = std::move(dice);
  updateReview();
  if (auto* pane = paneOf<vlo::VLONumberFieldPane>(MPages::hp))
    pane->setLowerLabel(tempHPDice ? "Roll : " + quorin::nonBlank(tempHPDice->readable(), "None") : "",
                        std::nullopt);
}

void NewVLOMonsterCreatorVC::VLOPagesStatusPressed(vlo::VLOPage& pressed) {
  // The page is recognised by its tag, as in listPageOf. Only the legendary actions page reacts to
  // a press on its status.
  if (pressed.tag() == MPages(MPages::legendaryActions).index()) editLegendaryActionsDescription();
}

void NewVLOMonsterCreatorVC::editLegendaryActionsDescription() {
  auto& alert = makeAlert<QuorinAlert>(
      "Legendary Action Desc.",
      "Would you like to add a custom legendary action description? The default will be used if empty.",
      QuorinAlertType::textview, QuorinAlertShape::padded, QuorinAlertTheme::light, std::nullopt);
  alert.setTextview(std::optional(tempLegendaryActionsDescription));
  // The result is optional, and setLegendaryActionsDescription receives it even when it holds no
  // text.
  alert.setTextview([self = weak_from_this(), this](std::optional<std::string> text) {
    laterWhileAlive(self, [this, text] { setLegendaryActionsDescription(text); });
  });
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {monsterListCancelIcon()});
  alert.performDismissActions = true;
  alert.show();
  alert.startEditing();
}

void NewVLOMonsterCreatorVC::setLegendaryActionsDescription(const std::optional<std::string>& text) {
  // Unlike the armor class note, a missing value clears the stored text. Empty is a valid state
  // here: it stands for the default description the alert mentions.
  tempLegendaryActionsDescription = text.value_or("");
  updateLegendaryDescriptionStatus();
  updateReview();
}

} // namespace velmora
