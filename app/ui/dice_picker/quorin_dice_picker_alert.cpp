/*
 * Builds the dice picker alert in its three forms and turns the selected rows into an answer. Each
 * make installs a handler for the result, sets the columns with their preselected rows, and adds
 * the buttons; the caller presents the alert it gets. The picker ends through close, which runs
 * the dismiss actions that lead to the handler and then dismisses. Button handlers hold the alert
 * through a QPointer, since their work is queued and the alert can be gone by the time it runs.
 */
#include "app/ui/dice_picker/quorin_dice_picker_alert.h"

#include "alert/quorin_alert_button_view.h"
#include "app/ui/dice_picker/dice_picker_columns.h"
#include "app/ui/number_entry.h"
#include "app/ui/picker_alert_support.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"

#include <QPointer>

#include <limits>

namespace velmora {

using quorin::DnDDamageTypes;
using quorin::VLDice;
using quorin::VLDiceRoll;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

namespace {

using Rows = std::optional<std::vector<std::int64_t>>;

constexpr double kOptionTitleSize = 13;

platform::graphics::Image icon(quorin::ZiVUzeri::Case name) {
  return quorin::ZiVUzeri(name).icon();
}

} // namespace

QuorinDicePickerAlert::QuorinDicePickerAlert()
    : QuorinAlert("Dice", "Use the picker to build your dice roll.", QuorinAlertType::picker,
                  QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt) {
  performDismissActions = true;
  // A button press must not dismiss the alert by itself, as reset and the average-damage prompt
  // leave it open; close dismisses it explicitly.
  dismissOnButtonPressed = false;
}

// The columns go in before the rows, since rows are positions within them. The width shares are
// four numbers, so they are passed only with the damage column.
void QuorinDicePickerAlert::setUpColumns(bool withDamage, const std::vector<std::int64_t>& rows) {
  setPicker(dice_picker::columns(withDamage),
            withDamage ? std::optional<std::vector<double>>(diceWidthBreakdown) : std::nullopt);
  setPicker(rows);
}

void QuorinDicePickerAlert::setIconButtons() {
  setButton(QuorinAlertButtonStyle::doubleIcon, {},
            {icon(quorin::ZiVUzeri::reset), icon(quorin::ZiVUzeri::cancel)},
            [self = QPointer<QuorinDicePickerAlert>(this)](QuorinAlertButton button) {
              picker_alerts::onMainQueue([self, button] {
                if (!self) return;
                if (button == QuorinAlertButton::doubleIconLeft) self->resetRows();
                if (button == QuorinAlertButton::doubleIconRight) self->close();
              });
            });
}

std::unique_ptr<QuorinDicePickerAlert> QuorinDicePickerAlert::make(std::shared_ptr<VLDice> dice,
                                                                   DiceCompletion completion) {
  auto alert = std::make_unique<QuorinDicePickerAlert>();
  // Missing rows are answered with null here, and the completion runs directly in the handler
  // instead of being queued.
  alert->setPicker([completion = std::move(completion)](Rows rows) {
    if (completion) completion(rows ? dice_picker::diceFromRows(*rows) : nullptr);
  });
  alert->setUpColumns(false, dice_picker::rowsShowing(dice.get(), std::nullopt, false, true));
  alert->setIconButtons();
  return alert;
}

std::unique_ptr<QuorinDicePickerAlert> QuorinDicePickerAlert::make(std::shared_ptr<VLDice> damageDice,
                                                                   std::optional<DnDDamageTypes> damageType,
                                                                   RollCompletion completion) {
  auto alert = std::make_unique<QuorinDicePickerAlert>();
  // The clone keeps the roll apart from the caller's dice. Without dice, 0 dice of 0 faces take
  // their place, which rowsShowing turns into "-" in both columns, as there is no "d0" row.
  auto dice = damageDice ? damageDice->clone() : std::make_shared<VLDice>(0, 0);
  alert->roll = std::make_shared<VLDiceRoll>(
      std::move(dice), damageType.value_or(DnDDamageTypes::none), std::nullopt, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  // The answer is built from the selected rows, not from the stored roll. With no rows, or a
  // number other than four, a line is logged and the completion is not called.
  alert->setPicker([completion = std::move(completion)](Rows rows) {
    if (!rows || rows->size() != 4) return platform::foundation::log("bad result data");
    if (completion) completion(dice_picker::rollFromRows(*rows, true, DnDDamageTypes::none));
  });
  alert->setUpColumns(true,
                      dice_picker::rowsShowing(alert->roll->dice.get(), alert->roll->type, true, false));
  alert->setIconButtons();
  return alert;
}

std::unique_ptr<QuorinDicePickerAlert> QuorinDicePickerAlert::make(platform::ui::ViewController* parent,
                                                                   std::shared_ptr<VLDiceRoll> dice,
                                                                   bool damageType, bool options,
                                                                   RollCompletion completion) {
  auto alert = std::make_unique<QuorinDicePickerAlert>();
  alert->parent_ = parent;
  // Needed by the three-column form, where no row tells the damage type: a cold roll stays cold
  // when its dice are changed.
  const DnDDamageTypes givenDamage = dice ? dice->type : DnDDamageTypes::none;
  alert->setPicker([self = QPointer<QuorinDicePickerAlert>(alert.get()), damageType, options, givenDamage,
                    completion = std::move(completion)](Rows rows) {
    if (!rows) return;
    if (rows->size() != (damageType ? 4u : 3u)) return platform::foundation::log("bad result data");
    // Null when nothing usable is selected; the completion still receives that, but no average is
    // set. The entered average is tested for presence, not value, so an entered 0 is used and not
    // replaced by the dice's own.
    auto answer = dice_picker::rollFromRows(*rows, damageType, givenDamage);
    // A stat block never states an average nobody entered: without one it is the dice's own.
    if (answer && options)
      answer->setStandardDamage(self && self->avgDamage ? *self->avgDamage : answer->dice->average());
    // The queued call shares ownership of the answer, so it does not need the alert to be alive
    // any more.
    picker_alerts::onMainQueue([completion, answer] {
      if (completion) completion(answer);
    });
  });
  alert->setUpColumns(damageType, dice_picker::rowsShowing(dice ? dice->dice.get() : nullptr,
                                                           dice ? std::optional(dice->type) : std::nullopt,
                                                           damageType, true));
  if (!options) {
    alert->setIconButtons();
    return alert;
  }
  alert->setButton(QuorinAlertButtonStyle::doubleTextRightIcon, {"AVG. DMG", "Reset"},
                   {icon(quorin::ZiVUzeri::cancel)},
                   [self = QPointer<QuorinDicePickerAlert>(alert.get())](QuorinAlertButton button) {
                     picker_alerts::onMainQueue([self, button] {
                       if (!self) return;
                       if (button == QuorinAlertButton::doubleTextRightIconLeftText) self->askAverageDamage();
                       if (button == QuorinAlertButton::doubleTextRightIconRightText) self->resetRows();
                       if (button == QuorinAlertButton::doubleTextRightIconIcon) self->close();
                     });
                   });
  // Three buttons share a phone's width: the two titles take a smaller face so "AVG. DMG" fits.
  for (const QuorinAlertButton text :
       {QuorinAlertButton::doubleTextRightIconLeftText, QuorinAlertButton::doubleTextRightIconRightText})
    alert->view->buttons->button(text).titleLabel()->setFont(
        platform::ui::FontLibrary::font("Montserrat-SemiBold", kOptionTitleSize));
  return alert;
}

void QuorinDicePickerAlert::resetRows() {
  // The namespace must be spelled out, because plain resetRows would name this method. withDamage
  // looks at the number of columns set, so one reset serves all three forms.
  setPicker(dice_picker::resetRows(withDamage()));
}

void QuorinDicePickerAlert::close() {
  // The dismiss actions go first, while the alert still holds its selection.
  dismissActions();
  dismiss();
}

void QuorinDicePickerAlert::askAverageDamage() {
  auto prompt = QuorinAlert::question("Average Damage", "How much damage does this roll do on average?",
                                      QuorinAlertType::textfield);
  prompt->setTextfieldPreviousNum(avgDamage);
  // The limits are 0 and 32767. An empty result leaves the earlier average in place, and the weak
  // pointer covers a picker that is gone when the number arrives.
  prompt->setTextfieldNumCompletion(refusingNoWholeNumber(
      *prompt, {"average damage", 0, std::numeric_limits<std::int16_t>::max()},
      [self = QPointer<QuorinDicePickerAlert>(this)](std::optional<std::int64_t> number) {
        if (self && number) self->avgDamage = *number;
      }));
  prompt->setButton(QuorinAlertButtonStyle::singleIcon, {}, {icon(quorin::ZiVUzeri::cancel)}, nullptr);
  // The icon has no handler of its own and is the prompt's only button, so the typed number is
  // handed over by the dismiss actions.
  prompt->performDismissActions = true;
  QuorinAlert::present(std::move(prompt), parent_).startEditing();
}

} // namespace velmora
