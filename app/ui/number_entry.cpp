#include "app/ui/number_entry.h"

#include "framework/look/zi_vu_zeri.h"
#include "pages/vlo_number_field_pane.h"
#include "platform/foundation/text.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <QPointer>

#include <algorithm>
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

void showRefusal(const std::string& title, const std::string& text) {
  auto message = QuorinAlert::message(title, text);
  message->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                     {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  QuorinAlert::present(std::move(message));
}

void refuseOutOfRange(bool tooLarge, const WholeNumberRange& range, bool wholeNumbers) {
  showRefusal(tooLarge ? "Too Large" : "Too Small",
              "The " + range.what + " must be a " + (wholeNumbers ? "whole number" : "number") + " from " +
                  std::to_string(range.least) + " to " + std::to_string(range.most) + ".");
}

// Digits with an optional sign that did not read as a number: a whole number beyond 64 bits.
bool isTooLongWholeNumber(const std::string& text) {
  const std::size_t digits = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  return text.size() > digits && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool refusedAsNoNumber(const std::string& typed, bool wholeNumbers) {
  const std::string shown = platform::foundation::trimmingWhitespaceAndNewlines(typed);
  if (shown.empty()) return false;
  showRefusal("Not a Number", "\"" + shown + "\" is not a " + (wholeNumbers ? "whole number" : "number") +
                                  ", so nothing was changed.");
  return true;
}

bool refusedAsOutOfRange(std::int64_t number, const WholeNumberRange& range) {
  if (number >= range.least && number <= range.most) return false;
  refuseOutOfRange(number > range.most, range, true);
  return true;
}

bool refusedAsOutOfRange(double number, const WholeNumberRange& range, bool wholeNumbers) {
  if (number >= static_cast<double>(range.least) && number <= static_cast<double>(range.most)) return false;
  refuseOutOfRange(!(number < static_cast<double>(range.least)), range, wholeNumbers);
  return true;
}

bool refusedAsNoNumber(vlo::VLONumberFieldPane& pane, std::optional<double> value) {
  if (value || !refusedAsNoNumber(pane.textfield->text(), !pane.allowDecimals)) return false;
  pane.textfield->setText(pane.textBeforeEditing);
  return true;
}

QuorinAlert::NumCompletion refusingNoWholeNumber(QuorinAlert& alert, WholeNumberRange range,
                                                 QuorinAlert::NumCompletion entered) {
  return [typed = fieldTextOf(alert), range = std::move(range),
          entered = std::move(entered)](std::optional<std::int64_t> number) {
    if (number && refusedAsOutOfRange(*number, range)) return;
    if (!number) {
      const std::string text = platform::foundation::trimmingWhitespaceAndNewlines(typed());
      if (isTooLongWholeNumber(text)) return refuseOutOfRange(!text.starts_with('-'), range, true);
      if (refusedAsNoNumber(text)) return;
    }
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
