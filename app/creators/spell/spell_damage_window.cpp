/*
 * Shows the damage window and the wheels and questions that open over it, all working on one
 * shared state. Pressing a row opens a wheel; its answer is written into the state's choice and
 * the window's rows are rebuilt from that choice. Pressing a bottom icon either closes the window,
 * hands the choice to one of the caller's handlers, or first asks about deleting or duplicating.
 * Answers and handler calls are posted to the main queue, and the window is closed after the
 * handler has run. The callbacks keep the state alive, while the state refers to presenter and
 * window only weakly, so each use checks that they still exist.
 */
#include "app/creators/spell/spell_damage_window.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button.h"
#include "app/ui/screen.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/view_controller.h"

#include <QPointer>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

/// What an open damage window holds: its choices and where it is shown.
struct SpellDamageWindowState {
  // A working copy: wheels change this one, and the caller sees it only when a handler receives
  // it.
  SpellDamageChoice choice;
  // 0 means a cantrip, which selects character levels instead of slot levels and removes the
  // duplicate icon.
  std::int64_t spellLevel = 0;
  bool editing = false;
  SpellDamageHandlers handlers;
  std::weak_ptr<platform::ui::ViewController> presenter;
  // Becomes null when the window is destroyed, so work still queued for it can test it before use.
  QPointer<QuorinAlert> window;
};

using SpellDamageWindowStatePtr = std::shared_ptr<SpellDamageWindowState>;

/// One wheel window: its texts, columns and how its answer is taken.
struct SpellDamageWheel {
  std::string title;
  std::string subtitle;
  std::vector<std::vector<std::string>> columns;
  // One figure per column, adding up to 1 for the dice wheel; the single-column wheels pass none.
  std::optional<std::vector<double>> breakdown;
  std::vector<std::int64_t> shown;
  // Returns false when the answer has the wrong shape; the choice is then unchanged.
  std::function<bool(SpellDamageChoice&, const std::vector<std::int64_t>&)> take;
};

platform::graphics::Image damageIconOf(ZiVUzeri::Case icon) {
  return ZiVUzeri(icon).icon();
}

// Defers the work to a later turn, so a handler that dismisses windows does not run inside the
// alert callback that requested it.
void damageAfterwards(std::function<void()> work) {
  platform::services::MainQueue::main().async(std::move(work));
}

// Adds the alert to the topmost controller's view, so a wheel or question lies above whatever is
// showing. Returns null once the presenter is gone, and callers must then stop.
template <class... Args>
QuorinAlert* addDamageAlertOver(const SpellDamageWindowStatePtr& state, Args&&... args) {
  auto presenter = state->presenter.lock();
  if (!presenter) return nullptr;
  return &topMostController(*presenter).view()->add<QuorinAlert>(std::forward<Args>(args)...);
}

// Row numbers follow the order of SpellDamageChoice::rows: 0 is dice, 1 is damage type, and any
// other row is treated as the level.
SpellDamageWheel damageWheelFor(std::int64_t row, const SpellDamageChoice& choice, std::int64_t spellLevel) {
  if (row == 0)
    return {"Dice",
            "What are the dice you will roll for this spell?",
            {SpellDamageRows::counts(), {"d"}, SpellDamageRows::faces(), SpellDamageRows::modifiers()},
            std::vector<double>{0.3, 0.1, 0.3, 0.3},
            choice.diceRows(),
            [](SpellDamageChoice& c, const std::vector<std::int64_t>& rows) { return c.takeDiceRows(rows); }};
  if (row == 1)
    return {"Damage Type",
            "Use the picker above to select the damage type of this spell",
            {SpellDamageRows::damageTypes()},
            std::nullopt,
            {choice.damageTypeRow()},
            [](SpellDamageChoice& c, const std::vector<std::int64_t>& rows) {
              return c.takeDamageTypeRows(rows);
            }};
  // The spell's level is captured because slot rows are counted from it: row 1 means slot 4 for a
  // level 3 spell but slot 2 for a level 1 spell.
  const auto take = [spellLevel](SpellDamageChoice& c, const std::vector<std::int64_t>& rows) {
    return c.takeLevelRows(rows, spellLevel);
  };
  if (spellLevel != 0)
    return {"Slot Level",
            "What spell slot level are you casting this spell at?",
            {SpellDamageRows::slotLevels(spellLevel)},
            std::nullopt,
            {choice.levelRow(spellLevel)},
            take};
  return {"Char Level",
          "Being a cantrip, does your spell damage depend on your characters level?",
          {SpellDamageRows::characterLevels()},
          std::nullopt,
          {choice.levelRow(spellLevel)},
          take};
}

void refreshDamageRows(const SpellDamageWindowStatePtr& state) {
  if (state->window)
    state->window->setButtonList(state->choice.rows(state->spellLevel, state->editing), std::nullopt);
}

void openDamageWheel(const SpellDamageWindowStatePtr& state, std::int64_t row) {
  SpellDamageWheel wheel = damageWheelFor(row, state->choice, state->spellLevel);
  QuorinAlert* alert = addDamageAlertOver(
      state, wheel.title, wheel.subtitle,
      [state, take = wheel.take](const std::vector<std::int64_t>& rows) {
        // The alert's rows are copied into the posted work, since the reference is only good
        // during the callback. A rejected answer is logged and the window's rows stay as they
        // were.
        damageAfterwards([state, take, rows] {
          if (!take(state->choice, rows)) return platform::foundation::log("bad result data");
          refreshDamageRows(state);
        });
      },
      QuorinAlertType::picker, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  if (alert == nullptr) return;
  alert->performDismissActions = true;
  alert->setShouldDarkenAlertBackground(false);
  alert->setPicker(std::move(wheel.columns), wheel.breakdown);
  // This button has no handler of its own; the answer reaches the choice only through the callback
  // given at construction.
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {damageIconOf(ZiVUzeri::cancel)}, {});
  alert->dismissOnButtonPressed = true;
  // Selects the starting rows, after the columns they index have been set.
  alert->setPicker(wheel.shown);
  alert->show();
}

void closeDamageWindow(const SpellDamageWindowStatePtr& state) {
  if (state->window) state->window->dismiss();
}

void confirmDamageDelete(const SpellDamageWindowStatePtr& state) {
  const std::string question = state->spellLevel != 0 ? "Are you sure you want to delete this damage?"
                                                      : "Are you sure you want to delete this damage entry?";
  QuorinAlert* alert = addDamageAlertOver(state, "Delete", question, std::nullopt, QuorinAlertType::message,
                                          QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  if (alert == nullptr) return;
  alert->setShouldDarkenAlertBackground(false);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [state](QuorinAlertButton button) {
    // "No" leaves the damage window open with its choices intact; only "Yes" goes on to remove the
    // entry and close the window.
    if (button != QuorinAlertButton::doubleTextRight) return;
    damageAfterwards([state] {
      if (state->handlers.remove) state->handlers.remove();
      closeDamageWindow(state);
    });
  });
  alert->show();
}

void askDamageDuplicate(const SpellDamageWindowStatePtr& state) {
  QuorinAlert* alert = addDamageAlertOver(
      state, "Duplicate",
      "How many dice would you like to add at each level above this one? (Adds dice, doesn't overwrite)",
      QuorinAlertType::picker, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  if (alert == nullptr) return;
  alert->performDismissActions = true;
  alert->setShouldDarkenAlertBackground(false);
  alert->setPicker(std::vector<std::vector<std::string>>{SpellDamageRows::duplicateCounts()}, std::nullopt);
  // The button handler is stored in the alert it needs to read, so it refers to that alert weakly.
  QPointer<QuorinAlert> asked(alert);
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {damageIconOf(ZiVUzeri::cancel), damageIconOf(ZiVUzeri::checkmark)},
                   [state, asked](QuorinAlertButton button) {
                     if (button != QuorinAlertButton::doubleIconRight) return;
                     std::optional<std::int64_t> perLevel;
                     // The answer is read during the press, not in the posted work, because the
                     // alert may be gone by then.
                     const auto rows = asked ? asked->getIntArrayResult() : std::nullopt;
                     // The wheel starts at "0", so the row number is the number of dice: row 3
                     // adds 3 per level. With no answer or one of the wrong size, perLevel stays
                     // empty and the handler is still called.
                     if (rows && rows->size() == 1) perLevel = rows->front();
                     if (rows && rows->size() != 1) platform::foundation::log("bad result data");
                     damageAfterwards([state, perLevel] {
                       // The choice is passed as it stands, including wheel changes that have not
                       // been saved.
                       if (state->handlers.duplicate) state->handlers.duplicate(state->choice, perLevel);
                       closeDamageWindow(state);
                     });
                   });
  alert->setPicker(std::vector<std::int64_t>{0});
  alert->show();
}

void damageWindowPressed(const SpellDamageWindowStatePtr& state, QuorinAlertButton button) {
  const bool levelled = state->spellLevel != 0;
  // Captures state by reference because it is only called within this function; the posted work
  // holds its own copies of state and handler. An empty handler is skipped, but the window still
  // closes.
  const auto run = [&state](const std::function<void(const SpellDamageChoice&)>& handler) {
    damageAfterwards([state, handler] {
      if (handler) handler(state->choice);
      closeDamageWindow(state);
    });
  };
  if (!state->editing) {
    // In a new-entry window any button other than the checkmark closes without adding.
    if (button == QuorinAlertButton::doubleIconRight) return run(state->handlers.add);
    return closeDamageWindow(state);
  }
  // Icon positions depend on the spell: a cantrip shows trash and checkmark, a levelled spell
  // trash, checkmark and cards. Save is therefore the right icon of two but the centre one of
  // three.
  if (button == (levelled ? QuorinAlertButton::threeIconsCenter : QuorinAlertButton::doubleIconRight))
    return run(state->handlers.save);
  if (button == (levelled ? QuorinAlertButton::threeIconsLeft : QuorinAlertButton::doubleIconLeft))
    return confirmDamageDelete(state);
  if (levelled && button == QuorinAlertButton::threeIconsRight) askDamageDuplicate(state);
}

} // namespace

void openSpellDamageWindow(platform::ui::ViewController& presenter, const SpellDamageChoice& choice,
                           std::int64_t spellLevel, bool editing, SpellDamageHandlers handlers) {
  auto state = std::make_shared<SpellDamageWindowState>();
  state->choice = choice;
  state->spellLevel = spellLevel;
  state->editing = editing;
  state->handlers = std::move(handlers);
  // The presenter must be owned by a shared pointer; otherwise this weak pointer is empty and no
  // window opens.
  state->presenter = presenter.weak_from_this();
  const std::string subtitle =
      spellLevel != 0 ? "Set the damage dice, damage type, and slot cast level using the buttons above."
                      : "Set the damage dice, damage type, and character level using the buttons above.";
  QuorinAlert* window = addDamageAlertOver(state, "Damage", subtitle, QuorinAlertType::buttonList,
                                           QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  if (window == nullptr) return;
  // Set before the buttons are wired, since refreshing and closing both go through this pointer.
  state->window = window;
  window->setButtonList(choice.rows(spellLevel, editing), std::nullopt);
  window->setButtonListAutomaticallyTogglesState(false);
  window->setButtonListIsCounting(false);
  // The window has to stay open under its wheels and questions, so every close goes through
  // closeDamageWindow.
  window->dismissOnButtonPressed = false;
  // The window owns its handlers and the state holds the window weakly: no cycle.
  window->setButtonList([state](std::optional<std::int64_t> row) {
    if (row) openDamageWheel(state, *row);
  });
  std::vector<platform::graphics::Image> icons{damageIconOf(ZiVUzeri::cancel),
                                               damageIconOf(ZiVUzeri::checkmark)};
  QuorinAlertButtonStyle style = QuorinAlertButtonStyle::doubleIcon;
  // The order of these icons must match the positions tested in damageWindowPressed. Editing puts
  // trash in place of cancel, and a levelled spell gets cards as a third icon for duplicating.
  if (editing) icons.front() = damageIconOf(ZiVUzeri::trash);
  if (editing && spellLevel != 0) {
    style = QuorinAlertButtonStyle::threeIcon;
    icons.push_back(ZiVUzeri(ZiVUzeri::cards).template_());
  }
  window->setButton(style, {}, icons,
                    [state](QuorinAlertButton button) { damageWindowPressed(state, button); });
  window->show();
}

} // namespace velmora
