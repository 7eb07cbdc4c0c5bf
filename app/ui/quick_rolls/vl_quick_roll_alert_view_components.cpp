// The composer's components: the add flows, the "Add to..." chooser, the rows and their options.

#include "app/ui/quick_rolls/vl_quick_roll_alert_view.h"

#include "alert/quorin_alert.h"
#include "app/services/quick_rolls/saved_roll_lines.h"
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"
#include "app/ui/picker_alert_support.h"
#include "app/ui/quick_rolls/vl_quick_roll_cell.h"
#include "framework/look/zi_vu_zeri.h"

#include <QPointer>

#include <algorithm>
#include <array>

namespace velmora {

using quorin::DnDSkills;
using quorin::DnDStats;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertType;
using AlertViewComponentsKind = DnDQuickRollTypes;

namespace {

using AlertViewComponentsSelf = QPointer<VLQuickRollAlertView>;

// Builds a component that carries a multiplier, starting at 1.0 so that its row has a value to
// show on the multiplier button. The two numbers depend on the kind: a bonus or level puts its
// value in i1 and leaves i2 empty, while ability, saving throw and skill modifiers put the index
// of the stat or skill in i1 and the modifier itself in i2. The row titles read the fields back
// the same way, so both sides must change together.
std::shared_ptr<VLQuickRollObject> scaledComponent(AlertViewComponentsKind kind,
                                                   std::optional<std::int64_t> i1,
                                                   std::optional<std::int64_t> i2 = std::nullopt) {
  auto component = VLQuickRollObject::make(kind);
  component->i1 = i1;
  component->i2 = i2;
  component->m1 = 1.0;
  return component;
}

// The kinds whose add flow asks the admission rules first; the others may be added any number of
// times (or have no add flow).
constexpr auto kAdmittedFirst = std::to_array<AlertViewComponentsKind>(
    {AlertViewComponentsKind::toHit, AlertViewComponentsKind::diceCheck, AlertViewComponentsKind::advantage,
     AlertViewComponentsKind::disadvantage, AlertViewComponentsKind::critical,
     AlertViewComponentsKind::skillModifier, AlertViewComponentsKind::initiativeModifier,
     AlertViewComponentsKind::savingThrowModifier, AlertViewComponentsKind::proficiencyBonus,
     AlertViewComponentsKind::characterLevel});

bool isAdmittedFirst(AlertViewComponentsKind kind) {
  return std::ranges::find(kAdmittedFirst, kind) != kAdmittedFirst.end();
}

platform::graphics::Image quickRollCancelIcon() {
  return ZiVUzeri(ZiVUzeri::cancel).icon();
}

} // namespace

// The namespace qualifier is needed: inside the class the bare name finds this member, which hides
// the free function that takes the list.
QuickRollAdmission VLQuickRollAlertView::canAdd(DnDQuickRollTypes kind) const {
  return velmora::canAdd(objects, kind);
}

void VLQuickRollAlertView::showAddFailure(QuickRollAddFailure reason) {
  showError(std::string(message(reason)));
}

// Qualified for the same reason as in canAdd; without it the call would not reach the free
// function.
void VLQuickRollAlertView::sortObjects() {
  velmora::sortObjects(objects);
}

// The last step of the add flows here. The component must already have its group and values,
// because sorting and drawing follow at once. Sorting comes before the reload, since rows are
// looked up by their position in the list.
void VLQuickRollAlertView::addAndShow(std::shared_ptr<VLQuickRollObject> component) {
  objects.push_back(std::move(component));
  sortObjects();
  updateButtons();
  // The section is reloaded rather than a row inserted: the first component takes the place of the
  // placeholder row, so the count goes from 1 to 1, and sorting can put a new component anywhere.
  table->reloadSections({0}, platform::ui::TableView::RowAnimation::automatic);
}

// Entry point for adding a component. Kinds that need no further input are added on the spot; the
// others open a prompt whose answer comes back through a callback into the matching add method. A
// missing kind does nothing.
void VLQuickRollAlertView::addComponent(std::optional<DnDQuickRollTypes> kind) {
  if (!kind) return;
  if (isAdmittedFirst(*kind)) {
    // Asked before any prompt opens, so the user is not made to pick a value for a component that
    // would then be refused.
    const QuickRollAdmission admission = canAdd(*kind);
    if (!admission.allowed) return showAddFailure(admission.reason);
  }
  // The prompts can outlive this view. The guarded pointer turns null when the view is destroyed,
  // so a late answer is dropped instead of reaching a dead object.
  const AlertViewComponentsSelf self(this);
  switch (kind->value()) {
  case AlertViewComponentsKind::toHit:
  case AlertViewComponentsKind::diceCheck:
    return addMainRoll(*kind);
  case AlertViewComponentsKind::dice:
    quorin_alert::QuorinAlert::present(QuorinDicePickerAlert::make(
        nullptr, nullptr, true, false, [self](std::shared_ptr<quorin::VLDiceRoll> roll) {
          // The picker answers on a later turn; invalid dice are dropped.
          if (self && roll && roll->dice->isValid()) self->addDice(roll);
        }));
    return;
  case AlertViewComponentsKind::advantage:
  case AlertViewComponentsKind::disadvantage:
    return addAdvantageOrDisadvantage(*kind);
  case AlertViewComponentsKind::critical:
    return addCritical();
  case AlertViewComponentsKind::abilityStatModifier:
    if (!delegate) return;
    return delegate->abilityModifierPrompt(
        [self](std::optional<DnDStats> stat, std::optional<std::int64_t> modifier) {
          if (self) self->addAbilityModifier(stat, modifier);
        });
  case AlertViewComponentsKind::skillModifier:
    if (!delegate) return;
    return delegate->skillModifierPrompt(
        [self](std::optional<DnDSkills> skill, std::optional<std::int64_t> modifier) {
          if (self) self->addSkillModifier(skill, modifier);
        });
  case AlertViewComponentsKind::initiativeModifier: {
    // Initiative is summed into a Dice Check only; say so rather than offer a To-Hit.
    const auto group = rollIndex(AlertViewComponentsKind::diceCheck);
    // The group is settled before the data source is read, so a missing Dice Check is reported
    // ahead of a missing modifier.
    if (!group) return showAddFailure(QuickRollAddFailure::needsDiceCheck);
    if (!delegate) return;
    auto* source = delegate->quickRollDataSource();
    // Without a data source the modifier is passed on as empty, and addInitiativeModifier turns
    // that into a message. Proficiency bonus and character level below work the same way.
    return addInitiativeModifier(source ? source->initiativeModifier() : std::nullopt, *group);
  }
  case AlertViewComponentsKind::savingThrowModifier:
    if (!delegate) return;
    return delegate->savingThrowPrompt(
        [self](std::optional<DnDStats> stat, std::optional<std::int64_t> modifier) {
          if (self) self->addSavingThrowModifier(stat, modifier);
        });
  case AlertViewComponentsKind::flat:
    return askFlatNumber();
  case AlertViewComponentsKind::proficiencyBonus: {
    if (!delegate) return;
    auto* source = delegate->quickRollDataSource();
    return addProficiencyBonus(source ? source->proficiencyBonus() : std::nullopt);
  }
  case AlertViewComponentsKind::characterLevel: {
    if (!delegate) return;
    auto* source = delegate->quickRollDataSource();
    return addCharacterLevel(source ? source->characterLevel() : std::nullopt);
  }
  case AlertViewComponentsKind::classLevel:
    if (!delegate) return;
    // An empty answer ends the flow silently here, unlike the stat and skill prompts, whose empty
    // answers are passed on and produce a message.
    return delegate->classLevelPrompt([self](std::optional<std::pair<std::int64_t, std::string>> answer) {
      if (self && answer) self->addClassLevel(answer->first, answer->second);
    });
  // These kinds cannot be added from the composer. They are listed by name instead of falling
  // under a default, which lets a compiler that checks switches point out a newly added kind.
  case AlertViewComponentsKind::spellLevel:
  case AlertViewComponentsKind::spellDC:
  case AlertViewComponentsKind::spellAttackModifier:
  case AlertViewComponentsKind::condition:
  case AlertViewComponentsKind::currentHitpoints:
  case AlertViewComponentsKind::tempHitpoints:
  case AlertViewComponentsKind::totalHitpoints:
  case AlertViewComponentsKind::armorClass:
  case AlertViewComponentsKind::weapon:
  case AlertViewComponentsKind::spell:
    return;
  }
}

// Opens a new group under the next free index. It makes no admission check of its own;
// addComponent has already done that for both main rolls.
void VLQuickRollAlertView::addMainRoll(DnDQuickRollTypes kind) {
  addAndShow(VLQuickRollObject::make(kind, nextFreeRollIndex()));
}

// Joins an existing d20 without asking which one. To-Hit wins when both main rolls are present,
// and Dice Check is used only when there is no To-Hit.
void VLQuickRollAlertView::addAdvantageOrDisadvantage(DnDQuickRollTypes kind) {
  auto group = rollIndex(AlertViewComponentsKind::toHit);
  if (!group) group = rollIndex(AlertViewComponentsKind::diceCheck);
  if (!group) return showAddFailure(QuickRollAddFailure::needsDiceCheckOrToHit);
  addAndShow(VLQuickRollObject::make(kind, *group));
}

// A critical belongs to the To-Hit group only. Its i1 holds the lowest roll that counts as
// critical, so the starting value of 20 appears on the row's button as ">= 20".
void VLQuickRollAlertView::addCritical() {
  const auto group = rollIndex(AlertViewComponentsKind::toHit);
  if (!group) return showAddFailure(QuickRollAddFailure::needsToHit);
  auto component = VLQuickRollObject::make(AlertViewComponentsKind::critical, *group);
  component->i1 = 20;
  addAndShow(std::move(component));
}

// With at least one main roll in the list the user chooses what the dice are summed with. With
// none there is nothing to choose between, so they go straight to group 0.
void VLQuickRollAlertView::addDice(std::shared_ptr<quorin::VLDiceRoll> dice) {
  if (!getMappedObjectTypes().empty()) {
    auto component = VLQuickRollObject::make(AlertViewComponentsKind::dice);
    component->d1 = std::move(dice);
    return chooseRoll(std::move(component));
  }
  addDice(std::move(dice), 0);
}

// Adds the dice to a known group, skipping the chooser; an empty group drops them.
void VLQuickRollAlertView::addDice(std::shared_ptr<quorin::VLDiceRoll> dice,
                                   std::optional<std::int64_t> group) {
  if (!group) return;
  auto component = VLQuickRollObject::make(AlertViewComponentsKind::dice, *group);
  component->d1 = std::move(dice);
  addAndShow(std::move(component));
}

void VLQuickRollAlertView::addProficiencyBonus(std::optional<std::int64_t> bonus) {
  if (!bonus) return showError("Failed to get proficiency bonus value");
  chooseRoll(scaledComponent(AlertViewComponentsKind::proficiencyBonus, bonus));
}

void VLQuickRollAlertView::addCharacterLevel(std::optional<std::int64_t> level) {
  if (!level) return showError("Failed to add character level.");
  auto component = scaledComponent(AlertViewComponentsKind::characterLevel, level);
  component->b1 = true;
  chooseRoll(std::move(component));
}

// Skips the chooser because the caller has already found the Dice Check group. An empty modifier
// ends in a message and leaves the list as it was.
void VLQuickRollAlertView::addInitiativeModifier(std::optional<std::int64_t> modifier, std::int64_t group) {
  if (!modifier) return showError("Failed to get initiative bonus value");
  auto component = scaledComponent(AlertViewComponentsKind::initiativeModifier, modifier);
  component->objIndex = group;
  addAndShow(std::move(component));
}

void VLQuickRollAlertView::addClassLevel(std::int64_t level, const std::optional<std::string>& className) {
  if (!className) return showError("Failed to add class level.");
  auto component = scaledComponent(AlertViewComponentsKind::classLevel, level);
  component->s1 = className;
  chooseRoll(std::move(component));
}

// Both parts are required: the stat's index ends up in i1, where the row title looks it up, and
// the modifier in i2. A stat without a modifier is therefore refused as well.
void VLQuickRollAlertView::addAbilityModifier(std::optional<DnDStats> stat,
                                              std::optional<std::int64_t> modifier) {
  if (!stat || !modifier) return showError("Failed to add ability modifier.");
  chooseRoll(scaledComponent(AlertViewComponentsKind::abilityStatModifier, stat->index(), modifier));
}

void VLQuickRollAlertView::addSavingThrowModifier(std::optional<DnDStats> stat,
                                                  std::optional<std::int64_t> modifier) {
  if (!stat || !modifier) return showError("Failed to add saving throw modifier.");
  chooseRoll(scaledComponent(AlertViewComponentsKind::savingThrowModifier, stat->index(), modifier));
}

// Same layout as the ability modifier, except that i1 is an index into the skills, not the stats.
// The component's kind is what tells the two apart later.
void VLQuickRollAlertView::addSkillModifier(std::optional<DnDSkills> skill,
                                            std::optional<std::int64_t> modifier) {
  if (!skill || !modifier) return showError("Failed to add skill modifier.");
  chooseRoll(scaledComponent(AlertViewComponentsKind::skillModifier, skill->index(), modifier));
}

void VLQuickRollAlertView::askFlatNumber() {
  auto alert = QuorinAlert::question("Flat", "What flat value would you like to add to your roll?",
                                     QuorinAlertType::textfield);
  alert->setTextfieldPreviousNum(std::nullopt);
  alert->setTextfieldNumCompletion(
      [self = AlertViewComponentsSelf(this)](std::optional<std::int64_t> number) {
        if (self) self->addFlatNumber(number);
      });
  // The alert is told below not to close by itself on a button, so this handler closes it for
  // both. The check mark first runs the dismiss actions; cancel goes straight to closing. The
  // handler is stored in the alert, so it holds a guarded pointer rather than an owning one, which
  // would keep the alert alive through itself.
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {quickRollCancelIcon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [shown = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
                     if (!shown) return;
                     if (button == QuorinAlertButton::doubleIconRight) shown->dismissActions();
                     shown->dismiss();
                   });
  alert->setNumberPad(false, true);
  alert->dismissOnButtonPressed = false;
  alert->performDismissActions = true;
  QuorinAlert::present(std::move(alert)).startEditing();
}

// Receives the number typed into the alert. An empty field adds nothing and shows no message.
void VLQuickRollAlertView::addFlatNumber(std::optional<std::int64_t> number) {
  if (!number) return;
  // A saved roll keeps its numbers in 16 bits; a larger one is refused here rather than lost there.
  if (!fitsSavedRollLine(*number)) return showError(kNumberOutOfRangeMessage);
  auto component = VLQuickRollObject::make(AlertViewComponentsKind::flat);
  component->i1 = number;
  chooseRoll(std::move(component));
}

// Offers one option per group, in group order, so the index of the chosen option is itself the
// group number: the first option gives 0 and the second 1. Reordering or filtering the options
// would break that link. A group without a main roll is offered as "Other", so a component can be
// placed there too.
void VLQuickRollAlertView::chooseRoll(std::shared_ptr<VLQuickRollObject> component) {
  std::vector<std::string> options;
  for (const auto& kind : getUnmappedObjectTypes())
    options.push_back(kind ? kind->displayName() : "Other");
  auto alert = QuorinAlert::choice("Add to...", "What would you like this to be summed up with?");
  alert->setButtonList(options, std::nullopt);
  // The callback shares ownership of the component, which is in no list yet and would otherwise be
  // destroyed when this method returns.
  alert->setButtonList(QuorinAlert::NumCompletion(
      [self = AlertViewComponentsSelf(this), component](std::optional<std::int64_t> index) {
        if (self) self->addToRoll(component, index);
      }));
  alert->setAllowBackgroundDismiss(false);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {quickRollCancelIcon()}, nullptr);
  QuorinAlert::present(std::move(alert));
}

// Gives the component its group and only then adds it, so that sorting and row colour see the
// final value. Anything other than 0 or 1 is ignored, and the component is released with the
// callback.
void VLQuickRollAlertView::addToRoll(std::shared_ptr<VLQuickRollObject> component,
                                     std::optional<std::int64_t> group) {
  if (!group || *group < 0 || *group > 1) return;
  component->objIndex = *group;
  addAndShow(std::move(component));
}

// An empty list still has one row, the hint to press '+'. Code that takes a row index must
// therefore check for an empty list before indexing into it.
std::int64_t VLQuickRollAlertView::numberOfRowsInSection(platform::ui::TableView&, std::int64_t) {
  return objects.empty() ? 1 : static_cast<std::int64_t>(objects.size());
}

// Cells are reused, so each path sets the colours and opacity again instead of relying on what the
// last row left behind.
platform::ui::TableViewCell* VLQuickRollAlertView::cellForRowAt(platform::ui::TableView& tableView,
                                                                platform::ui::IndexPath indexPath) {
  auto& cell = tableView.dequeue<VLQuickRollCell>(VLQuickRollCell::kReuseIdentifier, indexPath);
  cell.titleBody->setBackgroundColor(color);
  cell.multiplierBody->setBackgroundColor(color);
  if (objects.empty()) {
    cell.title->setText("Press '+' to build a roll");
    cell.multiplierBody->setHidden(true);
    // A reused cell may still be dimmed from a component that was switched off, and configure is
    // not called on this path.
    cell.stk->setAlpha(1);
    return &cell;
  }
  const auto& component = objects[static_cast<std::size_t>(indexPath.row)];
  // Both bodies already have the first group's colour; a component of another group is repainted,
  // unless no second colour is set.
  if (component->objIndex != 0 && color2) {
    cell.titleBody->setBackgroundColor(*color2);
    cell.multiplierBody->setBackgroundColor(*color2);
  }
  cell.configure(*component);
  // The tag is how editComponentValue finds the component, so it has to match the row's current
  // position. Every change to the order must be followed by a reload.
  cell.multiplier->setTag(indexPath.row);
  // A reused button still has the handler from its previous row. Without the removal the handlers
  // would pile up and one tap would open the editor several times.
  cell.multiplier->removeTarget(
      this, static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::touchUpInside));
  cell.multiplier->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                             [self = AlertViewComponentsSelf(this)](platform::ui::Control& sender) {
                               if (self) self->editComponentValue(sender);
                             });
  return &cell;
}

std::optional<double> VLQuickRollAlertView::heightForRowAt(platform::ui::TableView&,
                                                           platform::ui::IndexPath) {
  return kRowHeight;
}

void VLQuickRollAlertView::didSelectRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  showOptions(indexPath);
}

// A tap on the placeholder row opens the add menu. For a real row the component is captured along
// with its path, so the answer applies to the component that was tapped even if the list is sorted
// again meanwhile.
void VLQuickRollAlertView::showOptions(platform::ui::IndexPath indexPath) {
  if (objects.empty()) return showAddMenu();
  if (indexPath.row < 0 || indexPath.row >= static_cast<std::int64_t>(objects.size())) return;
  const auto component = objects[static_cast<std::size_t>(indexPath.row)];
  auto alert = QuorinAlert::message("Options", "Are you sure you want to delete this quick roll item?");
  alert->setButton(QuorinAlertButtonStyle::doubleTextRightIcon,
                   {component->isOff ? "🟢 On" : "🔴 Off", "Delete"}, {quickRollCancelIcon()},
                   [self = AlertViewComponentsSelf(this), component, indexPath](QuorinAlertButton button) {
                     if (self) self->handleOption(button, component, indexPath);
                   });
  QuorinAlert::present(std::move(alert));
}

void VLQuickRollAlertView::handleOption(QuorinAlertButton button,
                                        const std::shared_ptr<VLQuickRollObject>& component,
                                        platform::ui::IndexPath indexPath) {
  if (button == QuorinAlertButton::doubleTextRightIconLeftText) {
    // The list shares this object, so flipping the flag here is enough; the component keeps its
    // place and values while off.
    component->isOff = !component->isOff;
  } else if (button == QuorinAlertButton::doubleTextRightIconRightText) {
    // The row may have moved since the options opened; the component itself is what goes.
    const auto found = std::ranges::find(objects, component);
    const auto position = found != objects.end() ? static_cast<std::size_t>(found - objects.begin())
                                                 : static_cast<std::size_t>(indexPath.row);
    removeWithDependants(objects, position);
  } else {
    // Cancel lands here and skips the refresh, since nothing has changed.
    return;
  }
  updateButtons();
  // Reloading all rows also renews the button tags, which go stale for the rows below a removed
  // one.
  table->reloadData();
}

} // namespace velmora
