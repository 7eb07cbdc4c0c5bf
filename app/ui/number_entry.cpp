#include "app/ui/number_entry.h"

#include "framework/look/zi_vu_zeri.h"
#include "pages/vlo_number_field_pane.h"
#include "platform/foundation/text.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace velmora {

using quorin_alert::QuorinAlert;

namespace {

// What the alert's field holds as it hands its entry over; empty once the field is gone.
std::function<std::string()> fieldTextOf(QuorinAlert& alert) {
  QPointer<platform::ui::TextField> field = platform::ui::findSubview<platform::ui::TextField>(alert);
  return [field] { return field ? field->text() : std::string(); };
}

} // namespace

bool refusedAsNoNumber(const std::string& typed, bool wholeNumbers) {
  const std::string shown = platform::foundation::trimmingWhitespaceAndNewlines(typed);
  if (shown.empty()) return false;
  auto message = QuorinAlert::message("Not a Number", "\"" + shown + "\" is not a " +
                                                          (wholeNumbers ? "whole number" : "number") +
                                                          ", so nothing was changed.");
  message->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                     {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  QuorinAlert::present(std::move(message));
  return true;
}

bool refusedAsNoNumber(vlo::VLONumberFieldPane& pane, std::optional<double> value) {
  if (value || !refusedAsNoNumber(pane.textfield->text(), !pane.allowDecimals)) return false;
  pane.textfield->setText(pane.textBeforeEditing);
  return true;
}

QuorinAlert::NumCompletion refusingNoWholeNumber(QuorinAlert& alert, QuorinAlert::NumCompletion entered) {
  return [typed = fieldTextOf(alert), entered = std::move(entered)](std::optional<std::int64_t> number) {
    if (!number && refusedAsNoNumber(typed())) return;
    if (entered) entered(number);
  };
}

QuorinAlert::DoubleCompletion refusingNoNumber(QuorinAlert& alert, QuorinAlert::DoubleCompletion entered) {
  return [typed = fieldTextOf(alert), entered = std::move(entered)](std::optional<double> number) {
    if (!number && refusedAsNoNumber(typed(), false)) return;
    if (entered) entered(number);
  };
}

} // namespace velmora
