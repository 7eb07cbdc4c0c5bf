/*
 * Shows the quick roll composer over a dimmed background and runs the prompts that it needs.
 * `setUp` builds both layers and the observers, the `show` family finds a host and slides the
 * composer in, and `dismiss` animates it out and deletes the alert. The prompts are separate
 * alerts that can outlive this one, so their callbacks hold a `QPointer` or copies. Abilities,
 * skills and modifiers come from `dataSource`, while `delegate` hears about saving and dismissal;
 * both may be null.
 */
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"

#include "alert/quorin_alert.h"
#include "app/services/quick_rolls/saved_roll_lines.h"
#include "app/ui/picker_alert_support.h"
#include "framework/kit/alert_host.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/range_helpers.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

using platform::graphics::Point;
using platform::graphics::Rect;
using quorin::DnDSkills;
using quorin::DnDStats;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;

namespace {

using QuickRollAlertSelf = QPointer<VLQuickRollAlert>;

// Together these place the composer above the keyboard: the first is its top edge, the second
// comes off its height.
constexpr double kKeyboardTop = 44;
constexpr double kKeyboardGap = 60;

/// A list prompt of `rows`; `answer` gets the chosen row's position, or none.
void listPrompt(const std::string& title, const std::string& subtitle, const std::vector<std::string>& rows,
                std::function<void(std::optional<std::int64_t>)> answer) {
  auto alert = QuorinAlert::choice(title, subtitle);
  alert->setButtonList(rows, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  alert->setButtonList(QuorinAlert::NumCompletion(std::move(answer)));
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, nullptr);
  QuorinAlert::present(std::move(alert));
}

/// The chosen entry of `options`, none for no row or one past the list.
template <class Option>
std::optional<Option> chosen(const std::vector<Option>& options, std::optional<std::int64_t> row) {
  // The sign is checked before the cast, which would turn -1 into a huge position.
  if (!row || *row < 0 || *row >= static_cast<std::int64_t>(options.size())) return std::nullopt;
  return options[static_cast<std::size_t>(*row)];
}

platform::graphics::Size quickRollWindowSize() {
  return quorin::alertHostRect().size;
}

} // namespace

VLQuickRollAlert::VLQuickRollAlert() : VLQuickRollAlert(Rect{{0, 0}, quickRollWindowSize()}) {}

// Only the size of `frame` is used; the origin is dropped, since `presentOn` sets the final frame.
VLQuickRollAlert::VLQuickRollAlert(Rect frame) : View(Rect{{0, 0}, frame.size}) {
  setUp();
}

VLQuickRollAlert::~VLQuickRollAlert() = default;

// The background is added first and so lies under the composer. The composer starts one full
// height down, out of sight below the lower edge, until `presentOn` moves it up.
void VLQuickRollAlert::setUp() {
  auto& background = add<platform::ui::View>(Rect{{0, 0}, frame().size});
  background.setBackgroundColor(platform::graphics::Color::black());
  background.setAlpha(kBackgroundAlpha);
  backgroundView = &background;
  auto& composer = add<VLQuickRollAlertView>(Rect{0, frame().height(), frame().width(), frame().height()});
  composer.setBackgroundColor(platform::graphics::Color::clear());
  view = &composer;
  background.addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [self = QuickRollAlertSelf(this)](platform::ui::GestureRecognizer&) {
        if (self) self->didTappedOnBackgroundView();
      }));
  composer.delegate = this;
  const QuickRollAlertSelf self(this);
  auto& singleton = quorin::ViewTransitionSingleton::shared();
  transitionObserver_ = singleton.notificationCenter().observe(
      singleton.notification, nullptr, [self](const platform::foundation::Notification&) {
        // The pointer is tested inside the queued task, because the alert can be deleted between
        // the notification and that turn.
        platform::services::MainQueue::main().async([self] {
          if (self) self->viewDidTransition();
        });
      });
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  keyboardShowObserver_ = center.observe(platform::ui::KeyboardNotifications::willShowNotification, nullptr,
                                         [self](const platform::foundation::Notification& notification) {
                                           if (self) self->keyboardWillShow(notification);
                                         });
  keyboardHideObserver_ = center.observe(platform::ui::KeyboardNotifications::willHideNotification, nullptr,
                                         [self](const platform::foundation::Notification&) {
                                           if (self) self->keyboardWillHide();
                                         });
}

// Climbs to the controller presented last: if the root presents A and A presents B, the alert goes
// on B. Without a key window or a root controller the host stays null, and `showUsing` falls back
// on the alert host view.
void VLQuickRollAlert::show() {
  platform::ui::ViewController* host = nullptr;
  if (platform::ui::Window* window = platform::ui::Window::keyWindow();
      window && window->rootViewController()) {
    host = window->rootViewController();
    while (host->presentedViewController() != nullptr)
      host = host->presentedViewController();
  }
  showUsing(host);
}

void VLQuickRollAlert::showUsing(platform::ui::ViewController* controller) {
  platform::ui::View* host = controller ? controller->view() : quorin::alertHostView();
  // With no view to go into, the call ends before the alert gets a parent or starts to animate.
  if (!host) return;
  presentOn(*host);
}

void VLQuickRollAlert::presentOn(platform::ui::View& host) {
  host.addSubview(this);
  // The host may differ in size from the frame the alert was built with, so all three frames are
  // set again. In a host 800 high the composer starts with its top at 800 and slides until its
  // centre is at 400.
  setFrame(host.bounds());
  backgroundView->setFrame(bounds());
  view->setFrame(Rect{0, bounds().height(), bounds().width(), bounds().height()});
  backgroundView->setAlpha(0);
  platform::ui::Animator::shared().animate(
      0.33, 0, {},
      [this] {
        backgroundView->setAlpha(kBackgroundAlpha);
        view->setCenter(backgroundView->center());
      },
      nullptr);
}

// Opens the save prompt first, while the composer still holds its objects, then tells the delegate
// and animates. The alert deletes itself some time after the animation, so a caller must not keep
// a plain pointer to it.
void VLQuickRollAlert::dismiss() {
  if (updateOnDismiss) saveRollPrompt(view->objects);
  if (delegate) delegate->quickRollWillDismiss();
  platform::ui::Animator::shared().animate(
      kExitDuration, 0, {},
      [this] {
        // Sinks 5 points below the centre while the whole alert fades.
        view->setCenter(Point{bounds().midX(), bounds().midY() + 5});
        setAlpha(0);
      },
      [self = QuickRollAlertSelf(this)](bool) {
        // The host may have gone during the animation and taken the alert with it.
        if (!self) return;
        if (self->delegate) self->delegate->quickRollDidDismiss();
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      },
      platform::ui::Spring{1, 10});
}

void VLQuickRollAlert::didTappedOnBackgroundView() {
  dismiss();
}

// Takes the new window size but keeps each origin, which leaves the composer off centre until the
// animation moves it back.
void VLQuickRollAlert::viewDidTransition() {
  const platform::graphics::Size size = quickRollWindowSize();
  setFrame(Rect{frame().origin, size});
  backgroundView->setFrame(Rect{backgroundView->frame().origin, size});
  view->setFrame(Rect{view->frame().origin, size});
  platform::ui::Animator::shared().animate(
      0.2, 0.1, {}, [this] { view->setCenter(backgroundView->center()); },
      [self = QuickRollAlertSelf(this)](bool) {
        if (self) self->view->layoutIfNeeded();
      });
}

void VLQuickRollAlert::keyboardWillShow(const platform::foundation::Notification& notification) {
  // A notification without a frame leaves the composer where it is.
  const auto keyboard = platform::ui::KeyboardNotifications::frameEnd(notification);
  if (!keyboard) return;
  // In a window 844 high with a keyboard of 336 this gives 448; from a top of 44 the composer ends
  // at 492, 16 points above the keyboard.
  const double height = quickRollWindowSize().height - keyboard->height() - kKeyboardGap;
  platform::ui::Animator::shared().animate(
      0.2, 0.1, {},
      [this, height] {
        // A short window with a tall keyboard would give a negative height, hence the floor of
        // zero.
        view->setFrame(
            Rect{view->frame().origin.x, kKeyboardTop, view->frame().width(), std::max(0.0, height)});
      },
      nullptr);
}

void VLQuickRollAlert::keyboardWillHide() {
  platform::ui::Animator::shared().animate(
      0.2, 0.2, {},
      [this] {
        // Puts the top half a height above the background's centre: with a height of 844 and a
        // centre at 422 that is 0, and the full height returns.
        view->setFrame(Rect{view->frame().origin.x, backgroundView->center().y - frame().height() / 2,
                            view->frame().width(), frame().height()});
      },
      nullptr);
}

// Serves both ability prompts; `modifier` says which data source method gives the number. The
// answer finds its ability by row position, so `all()` and `allNames()` must keep the same order.
void VLQuickRollAlert::statPrompt(
    const std::string& title, const std::string& subtitle,
    std::optional<std::int64_t> (VLQuickRollAlertDataSource::*modifier)(DnDStats), StatAnswer completion) {
  const std::vector<DnDStats> abilities = DnDStats::constants::all();
  listPrompt(
      title, subtitle, DnDStats::constants::allNames(),
      [self = QuickRollAlertSelf(this), abilities, modifier, completion](std::optional<std::int64_t> row) {
        picker_alerts::onMainQueue([self, abilities, modifier, completion, row] {
          const auto ability = chosen(abilities, row);
          // No choice answers with no ability and 0; an ability without a known modifier answers
          // with the ability and no number. Callers can tell the two apart by the ability.
          if (!ability) return completion(std::nullopt, 0);
          // The source is looked up when the answer arrives, not when the prompt opens, as the
          // alert may have closed since.
          auto* source = self ? self->dataSource : nullptr;
          completion(ability, source ? (source->*modifier)(*ability) : std::nullopt);
        });
      });
}

void VLQuickRollAlert::abilityModifierPrompt(StatAnswer completion) {
  statPrompt("Ability Modifier", "What ability modifier would you like to add?",
             &VLQuickRollAlertDataSource::abilityModifier, std::move(completion));
}

void VLQuickRollAlert::savingThrowPrompt(StatAnswer completion) {
  statPrompt("Saving Throw", "What saving throw modifier would you like to add?",
             &VLQuickRollAlertDataSource::savingThrowModifier, std::move(completion));
}

// Follows the same path as `statPrompt`, with skills and their own modifier method.
void VLQuickRollAlert::skillModifierPrompt(SkillAnswer completion) {
  const std::vector<DnDSkills> skills = DnDSkills::constants::all();
  listPrompt("Skill Modifier", "What skill modifier would you like to add?", DnDSkills::constants::allNames(),
             [self = QuickRollAlertSelf(this), skills, completion](std::optional<std::int64_t> row) {
               picker_alerts::onMainQueue([self, skills, completion, row] {
                 const auto skill = chosen(skills, row);
                 if (!skill) return completion(std::nullopt, 0);
                 auto* source = self ? self->dataSource : nullptr;
                 completion(skill, source ? source->skillModifier(*skill) : std::nullopt);
               });
             });
}

void VLQuickRollAlert::classLevelPrompt(ClassLevelAnswer completion) {
  // Without a source there are no classes to list, so no prompt opens and `completion` is not
  // called.
  if (!dataSource) return;
  std::vector<std::pair<std::int64_t, std::string>> entries;
  std::vector<std::string> rows;
  // Both lists grow in the same loop, so a row's position finds its entry: a level 5 class named
  // Wizard shows as "Level 5 Wizard" and answers (5, "Wizard").
  for (const auto& [uvlClass, level] : dataSource->classes()) {
    entries.emplace_back(level, uvlClass.name());
    rows.push_back("Level " + std::to_string(level) + " " + uvlClass.name());
  }
  listPrompt("Class Level", "What class level would you like to add?", rows,
             [entries, completion](std::optional<std::int64_t> row) { completion(chosen(entries, row)); });
}

void VLQuickRollAlert::spellAttackBonusPrompt(SpellAttackAnswer completion) {
  if (!dataSource) return completion(std::nullopt);
  std::vector<DnDStats> abilities = dataSource->castingAbilities();
  // A source that names no casting abilities leaves the choice open to all of them.
  if (abilities.empty()) abilities = DnDStats::constants::all();
  std::vector<std::string> rows;
  for (const DnDStats ability : abilities)
    rows.push_back(ability.proper());
  listPrompt("Spell Atk Bonus", "What casting ability would you like to use?", rows,
             [self = QuickRollAlertSelf(this), abilities, completion](std::optional<std::int64_t> row) {
               picker_alerts::onMainQueue([self, abilities, completion, row] {
                 const auto ability = chosen(abilities, row);
                 // `completion` runs only when a bonus is found; a cancelled prompt, a closed
                 // alert or a missing bonus leaves it uncalled.
                 if (!ability || !self || !self->dataSource) return;
                 if (const auto bonus = self->dataSource->spellAttackBonus(*ability))
                   completion(std::pair{*bonus, std::optional(*ability)});
               });
             });
}

void VLQuickRollAlert::spellLevelPrompt(std::function<void(std::optional<std::int64_t>)> completion) {
  const std::vector<std::string> levels = quorin::stringRange(9, 1, true, 1);
  listPrompt("Spell Level", "What level would you like to cast this spell?", levels,
             [levels, completion](std::optional<std::int64_t> row) {
               const auto text = chosen(levels, row);
               // The level is read from the row's own text, so it does not depend on the order of
               // the rows.
               completion(text ? platform::foundation::parseInteger(*text) : std::nullopt);
             });
}

void VLQuickRollAlert::saveRollPrompt(const QuickRollObjects& objects) {
  if (delegate) delegate->quickRollWillSave();
  auto alert =
      QuorinAlert::question("Name", "What do you want to call this roll?", QuorinAlertType::textfield);
  // The spelled-out argument types choose between two overloads: this call sets the text, the next
  // one the callback that receives the name.
  alert->setTextfield(std::optional<std::string>());
  // The prompt outlives a modal that is closing (`updateOnDismiss`), so it carries what the save
  // needs: the components and the owner's colour as they are now.
  alert->setTextfield(std::function<void(std::optional<std::string>)>(
      [objects, colorIndex = ownerColorIndex()](std::optional<std::string> name) {
        picker_alerts::onMainQueue([objects, colorIndex, name] {
          if (name) velmora::saveRoll(*name, objects, colorIndex);
        });
      }));
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [shown = QPointer<QuorinAlert>(alert.get())](QuorinAlertButton button) {
                     picker_alerts::onMainQueue([shown, button] {
                       if (!shown) return;
                       // Only the checkmark runs the dismiss actions, which deliver the name; the
                       // cancel icon closes without them, and nothing is saved.
                       if (button == QuorinAlertButton::doubleIconRight) shown->dismissActions();
                       if (button == QuorinAlertButton::doubleIconLeft ||
                           button == QuorinAlertButton::doubleIconRight)
                         shown->dismiss();
                     });
                   });
  alert->dismissOnButtonPressed = false;
  // A tap beside the prompt must not close it, so the two buttons decide whether the roll is
  // saved.
  alert->setAllowBackgroundDismiss(false);
  alert->performDismissActions = true;
  QuorinAlert::present(std::move(alert)).startEditing();
}

// Saves without a prompt and reads the owner's colour at the time of the call; no name means no
// save.
void VLQuickRollAlert::saveRoll(const std::optional<std::string>& name, const QuickRollObjects& objects) {
  if (name) velmora::saveRoll(*name, objects, ownerColorIndex());
}

std::optional<std::int64_t> VLQuickRollAlert::ownerColorIndex() const {
  // Without a source the roll is saved with no colour index.
  if (!dataSource) return std::nullopt;
  return savedRollColorIndex(dataSource->rollOwnerColor());
}

void VLQuickRollAlert::showSavedRolls() {
  dismiss();
  // The members can still be read after `dismiss`, because the deletion waits for a later turn of
  // the main queue.
  if (dataSource) dataSource->showSavedRolls(delegate);
}

} // namespace velmora
