/*
 * Dims the tracker, slides in an editor for one participant and turns what the editor asks into
 * writes on that participant, messages to the tracker or dice rolls. Edits go straight to
 * `previous`, and most then run `updateCompletion`; turn and combat requests go to the weakly held
 * tracker and close the sheet. An attack passes from the list or the character card to
 * rollAttack(), through the tracker's choice of target to resolveAttack(), and its damage returns
 * to the tracker by row. Since the sheet deletes itself after dismiss(), its gesture,
 * notification, tracker and completion callbacks hold a QPointer and check it first.
 */
#include "app/tracker/nvl_initiative_alert.h"

#include "alert/quorin_alert.h"
#include "app/services/initiative/attack_report.h"
#include "app/store/core_data_stack.h"
#include "app/ui/characters/character_card_actions.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "framework/kit/alert_host.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Point;
using platform::graphics::Rect;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using InitiativeAlertSelf = QPointer<NVLInitiativeAlert>;

} // namespace

// `previous` is set before the body runs, so the editor can be loaded from it at the end; with a
// null participant the editor stays unloaded.
NVLInitiativeAlert::NVLInitiativeAlert(InitiativeParticipantPtr participant)
    : View(Rect{{0, 0}, quorin::alertHostRect().size}), previous(std::move(participant)) {
  auto& background = add<platform::ui::View>(Rect{{0, 0}, frame().size});
  background.setBackgroundColor(platform::graphics::Color::black());
  background.setAlpha(kBackgroundAlpha);
  backgroundView = &background;
  background.addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [self = InitiativeAlertSelf(this)](platform::ui::GestureRecognizer&) {
        if (self) self->dismiss();
      }));
  // Starts one full height below the sheet, out of sight: at a height of 800 it spans 800 to 1600
  // until show() places it.
  editor = &add<VLInitiativeCustomAlertView>(Rect{0, frame().height(), frame().width(), frame().height()});
  editor->delegate = this;
  auto& singleton = quorin::ViewTransitionSingleton::shared();
  // The handler only queues the work. The pointer is tested inside the queued closure because the
  // sheet may be deleted between the notification and that turn of the main queue.
  transitionObserver_ = singleton.notificationCenter().observe(
      singleton.notification, nullptr,
      [self = InitiativeAlertSelf(this)](const platform::foundation::Notification&) {
        platform::services::MainQueue::main().async([self] {
          if (self) self->viewDidTransition();
        });
      });
  if (previous != nullptr) editor->load(*previous);
}

NVLInitiativeAlert::~NVLInitiativeAlert() {
  log("deinit NVLInitiativeAlert");
}

// Attaches the sheet to the alert host and fades it in. A sheet that already has a superview stays
// there and is laid out and animated again; with no host, nothing happens.
void NVLInitiativeAlert::show() {
  platform::ui::View* host = superview() != nullptr ? superview() : quorin::alertHostView();
  if (host == nullptr) return;
  if (superview() == nullptr) host->addSubview(this);
  setFrame(host->bounds());
  backgroundView->setFrame(bounds());
  // Margins of 5% at the sides and 8% at top and bottom: bounds of 400 by 800 give a panel at (20,
  // 64) of 360 by 672, centred at y 400.
  const Rect panel{bounds().width() * 0.05, bounds().height() * 0.08, bounds().width() * 0.9,
                   bounds().height() * 0.84};
  editor->setFrame(panel);
  // These starting values are set outside the animator, so the blocks below have something to
  // animate from: the editor begins transparent and 5 points low, then rises into place.
  backgroundView->setAlpha(0);
  editor->setAlpha(0);
  editor->setCenter(Point{panel.midX(), panel.midY() + 5});
  platform::ui::Animator::shared().animate(
      0.2, 0, {}, [this] { backgroundView->setAlpha(kShownBackgroundAlpha); }, nullptr);
  platform::ui::Animator::shared().animate(
      0.33, 0, {},
      [this, panel] {
        editor->setAlpha(1);
        editor->setCenter(Point{panel.midX(), panel.midY()});
      },
      nullptr);
  platform::ui::KeyViewLoop::beginEditingAtOpening(*editor);
}

// Slides the editor out, then removes and deletes the sheet, so a caller must not use a raw
// pointer to it afterwards.
void NVLInitiativeAlert::dismiss() {
  // The pull-down, a button and the backdrop may all ask; the alert leaves once.
  if (dismissed_) return;
  // Set before editing ends, so that a second request arriving during endEditing() or the
  // animation returns at the check above.
  dismissed_ = true;
  // What is being typed is kept: a name typed and then left by a tap beside the form is the name.
  endEditing();
  platform::ui::Animator::shared().animate(
      0.33, 0, {},
      [this] {
        backgroundView->setAlpha(0);
        // Puts the editor's top edge on the sheet's lower edge: with a height of 800 and an editor
        // of 672 the centre goes to 1136, and the top to 800.
        editor->setCenter(Point{bounds().midX(), bounds().height() + editor->frame().height() / 2});
      },
      [self = InitiativeAlertSelf(this)](bool) {
        if (!self) return;
        self->removeFromSuperview();
        // Deletion waits for another turn of the main queue, so the sheet is not destroyed inside
        // its own animation's completion. If it has gone by then, the QPointer is null and the
        // delete does nothing.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      },
      platform::ui::Spring{1, 10});
}

// Fits the sheet and the backdrop to the host's new size, keeping their origins. The editor keeps
// its size and only moves; it is the backdrop's sibling, so the backdrop's centre serves without
// conversion.
void NVLInitiativeAlert::viewDidTransition() {
  const platform::graphics::Size size = quorin::alertHostRect().size;
  setFrame(Rect{frame().origin, size});
  backgroundView->setFrame(Rect{backgroundView->frame().origin, size});
  platform::ui::Animator::shared().animate(
      0.2, 0.1, {}, [this] { editor->setCenter(backgroundView->center()); },
      [self = InitiativeAlertSelf(this)](bool) {
        if (self) self->editor->layoutIfNeeded();
      });
}

void NVLInitiativeAlert::runUpdateCompletion() {
  // Calling an empty std::function throws, so an unset completion is skipped.
  if (updateCompletion) updateCompletion();
}

// Renames the party character, if there is one, as well as the participant's own record, and one
// save follows both. Without a record nothing is written, but the completion still runs.
void NVLInitiativeAlert::nameChanged(const std::string& name) {
  if (previous != nullptr && previous->cd() != nullptr) {
    if (CampaignCharacter* character = previous->character())
      platform::foundation::checkSucceeded(character->setName(name), "a character's name");
    platform::foundation::checkSucceeded(previous->cd()->setName(name), "a participant's name");
    CoreDataStack::saveContext();
  }
  runUpdateCompletion();
}

// An empty value leaves the stored initiative as it was. For a party character's roll the passed
// number is ignored: a die of 14 and a bonus of 3 store 17. The completion is not run here;
// closeRequested() runs it.
void NVLInitiativeAlert::initiativeChanged(std::optional<std::int64_t> initiative, bool rolled) {
  if (!initiative || previous == nullptr) return;
  if (rolled && previous->character() != nullptr) {
    // A party character adds its bonus to a fresh d20 of its own.
    const std::int64_t total = platform::foundation::RandomSource::standard().uniformInRange(1, 20) +
                               previous->character()->initiative();
    // The field must be rewritten, because the total stored here is not the number the editor
    // passed in.
    editor->initiativeTF->setText(std::to_string(total));
    previous->setInitiative(total);
    return;
  }
  previous->setInitiative(*initiative);
}

void NVLInitiativeAlert::armorClassChanged(std::optional<std::int64_t> armorClass) {
  // Unlike an empty initiative, an empty armour class is passed on to the participant.
  if (previous != nullptr) previous->setArmorClass(armorClass);
  runUpdateCompletion();
}

// Toggles the condition on a copy of the list, then stores the whole list. A new condition goes to
// the end, so pressing the first of two twice swaps their order.
void NVLInitiativeAlert::conditionPressed(quorin::DnDConditions condition) {
  log("VLInitiativeCustomAlertViewPressed : " + platform::foundation::capitalized(condition.rawValue()));
  if (previous != nullptr) {
    std::vector<quorin::DnDConditions> list = previous->conditions();
    if (std::ranges::find(list, condition) != list.end())
      std::erase(list, condition);
    else
      list.push_back(condition);
    previous->setConditions(std::move(list));
  }
  runUpdateCompletion();
}

void NVLInitiativeAlert::colorPressed(std::int64_t index) {
  log("VLInitiativeCustomAlertViewPressedColor : " + std::to_string(index));
  if (previous != nullptr) previous->setColorIndex(index);
  runUpdateCompletion();
}

void NVLInitiativeAlert::closeRequested() {
  runUpdateCompletion();
  dismiss();
}

// A party character takes precedence over a monster, and a participant with neither opens nothing.
// Attacks chosen on the character's card come back to rollAttack().
void NVLInitiativeAlert::showCard() {
  editor->endEditing();
  if (previous == nullptr) return;
  // A party character's attacks are rolled here, against a target from the tracker.
  if (const CampaignCharacter* character = previous->character())
    return openCharacterCard(*character, {.attackHandler = [self = InitiativeAlertSelf(this)](
                                                               const quorin::VLMonsterAction& attack) {
      if (self) self->rollAttack(attack);
    }});
  if (previous->npc() == nullptr) return;
  showContentCard(previous->npc()->asObject(), {});
}

// Locking keeps the tracker alive for the length of the call. With no tracker or participant the
// request is dropped, but the sheet still closes; the next two methods work the same way.
void NVLInitiativeAlert::finishTurnRequested() {
  if (const auto tracker = delegate.lock(); tracker && previous) tracker->finishTurn(*previous);
  dismiss();
}

void NVLInitiativeAlert::previousRequested() {
  if (const auto tracker = delegate.lock(); tracker && previous) tracker->showPreviousParticipant(*previous);
  dismiss();
}

void NVLInitiativeAlert::leaveCombatRequested() {
  if (const auto tracker = delegate.lock(); tracker && previous) tracker->promptLeaveCombat(previous);
  dismiss();
}

void NVLInitiativeAlert::attacksRequested() {
  editor->endEditing();
  showAttackList();
}

// The order matters to showAttackList(), whose buttons are matched to these actions by index. With
// two attacks among the actions and one among the legendary actions, the legendary one has index
// 2. No participant or no monster gives an empty list.
std::vector<quorin::VLMonsterAction> NVLInitiativeAlert::attackActions() const {
  std::vector<quorin::VLMonsterAction> kept;
  if (previous == nullptr || previous->npc() == nullptr) return kept;
  const UVLMonster& monster = *previous->npc();
  for (const auto& list :
       {monster.actions(), monster.legendaryActions(), monster.reactions(), monster.bonusActions()})
    std::ranges::copy_if(list, std::back_inserter(kept),
                         [](const auto& action) { return action.attack().has_value(); });
  return kept;
}

void NVLInitiativeAlert::showAttackList() {
  const std::vector<quorin::VLMonsterAction> actions = attackActions();
  if (actions.empty()) return;
  std::vector<std::string> names;
  for (const auto& action : actions)
    names.push_back(action.name());
  auto owned = QuorinAlert::choice("Attacks", "What would you like to roll?");
  // Moving `owned` into present() leaves the alert at the same address, so the reference the
  // cancel handler keeps still refers to it.
  QuorinAlert& list = *owned;
  list.set(QuorinAlertShape::padded);
  list.setButtonList(names, std::nullopt);
  // The list stays open after a choice, so several attacks can be rolled in a row; the cancel icon
  // closes it.
  list.dismissOnButtonPressed = false;
  // Holds its own copy of the actions, since the choice comes after this method has returned. An
  // empty or out-of-range choice is ignored: with three actions, 3 is dropped.
  list.setButtonList([self = InitiativeAlertSelf(this), actions](std::optional<std::int64_t> choice) {
    platform::services::MainQueue::main().async([self, actions, choice] {
      if (!self || !choice || *choice < 0 || *choice >= std::ssize(actions)) return;
      self->rollAttack(actions[static_cast<std::size_t>(*choice)]);
    });
  });
  list.setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                 [&list](QuorinAlertButton) { list.dismiss(); });
  QuorinAlert::present(std::move(owned));
}

void NVLInitiativeAlert::rollAttack(const quorin::VLMonsterAction& action) {
  if (!action.attack()) return;
  const auto tracker = delegate.lock();
  if (!tracker) return showRollSummary(action);
  // The closure copies the action because the target may be chosen long after the caller's
  // reference has ended.
  tracker->chooseAttackTarget(previous.get(), [self = InitiativeAlertSelf(this),
                                               action](std::size_t index, InitiativeParticipantPtr target) {
    if (self) self->resolveAttack(action, target, index);
  });
}

void NVLInitiativeAlert::resolveAttack(const quorin::VLMonsterAction& action,
                                       const InitiativeParticipantPtr& target, std::size_t index) {
  // Checked again because this method is public and dereferences the attack below.
  if (!action.attack()) return;
  if (target == nullptr) return showRollSummary(action);
  // Rolled once, so the hit, the damage and the report all describe the same dice.
  const auto rolls = action.attack()->rollBoth();
  // The qualifier is needed: inside the class the plain name finds this method and hides the free
  // function.
  const AttackOutcome outcome =
      velmora::resolveAttack(previous != nullptr ? previous->name() : "ERR", *target, action.name(), rolls);
  // Only a hit reaches the tracker, which is locked afresh as it may have gone while the target
  // was chosen. The report is shown for a miss too.
  log(outcome.hit ? "hit" : "miss");
  if (outcome.hit)
    if (const auto tracker = delegate.lock()) tracker->applyDamage(outcome.damage, index);
  auto report = QuorinAlert::message(action.name(), outcome.report);
  report->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                    [shown = report.get()](QuorinAlertButton) { shown->dismiss(); });
  QuorinAlert::present(std::move(report));
}

// The action must carry an attack: it is dereferenced unchecked, and both callers test it first.
void NVLInitiativeAlert::showRollSummary(const quorin::VLMonsterAction& action) {
  auto summary = QuorinAlert::message(action.name(), rollSummary(action.attack()->rollBoth()));
  // Must stay open on a press, because the right button rolls again and replaces the text in this
  // same alert.
  summary->dismissOnButtonPressed = false;
  summary->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                     {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::reset).icon()},
                     [shown = summary.get(), action](QuorinAlertButton button) {
                       if (button == QuorinAlertButton::doubleIconLeft) return shown->dismiss();
                       if (button == QuorinAlertButton::doubleIconRight)
                         shown->set(action.name(), rollSummary(action.attack()->rollBoth()));
                     });
  QuorinAlert::present(std::move(summary));
}

} // namespace velmora
