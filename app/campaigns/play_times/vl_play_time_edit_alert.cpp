/*
 * Edits one shared play time on four wheels. The constructor turns the time into wheel rows and
 * confirm turns rows back into the time, so both depend on the same texts in the same order.
 * Button presses are queued on the main queue and end in pressed, which confirms, closes or asks
 * before deleting. Nothing is stored here: the outcome goes to the completion, and saving is up to
 * whoever supplied it.
 */
#include "app/campaigns/play_times/vl_play_time_edit_alert.h"

#include "alert/quorin_alert_picker_view.h"
#include "alert/quorin_alert_view.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/range_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/picker_view.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

using quorin::ZiVUzeri;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// Hour, colon, minute and AM/PM. confirm reads rows 0, 2 and 3 by position, so a change to the
// wheels has to be made there too.
constexpr std::size_t kWheelCount = 4;
const std::vector<std::string> kAmPm{"AM", "PM"};

// Finds the wheel row by text: 30 is row 2. Minute 0 becomes "0", which does not equal "00", and
// gets row 0 through the fallback; so does a minute between the quarters, such as 20.
std::int64_t minuteRow(std::int64_t minute) {
  const auto& texts = VLPlayTimeEditAlert::minuteTexts();
  const std::string wanted = platform::foundation::lowercased(std::to_string(minute));
  const auto found = std::ranges::find_if(
      texts, [&wanted](const auto& text) { return platform::foundation::lowercased(text) == wanted; });
  return found == texts.end() ? 0 : found - texts.begin();
}

// A row outside the list, such as -1, or a text that is no number gives 0.
std::int64_t numberAt(const std::vector<std::string>& texts, std::int64_t row) {
  if (row < 0 || row >= std::ssize(texts)) return 0;
  return platform::foundation::parseInteger(texts[static_cast<std::size_t>(row)]).value_or(0);
}

} // namespace

const std::vector<std::string>& VLPlayTimeEditAlert::hourTexts() {
  // Row 0 is hour 1 and row 11 is hour 12. The constructor relies on this when it selects row hour
  // - 1.
  static const std::vector<std::string> texts = quorin::stringRange(12, 1, true, 1);
  return texts;
}

const std::vector<std::string>& VLPlayTimeEditAlert::minuteTexts() {
  static const std::vector<std::string> texts{"00", "15", "30", "45"};
  return texts;
}

// The time must not be null, since its weekday is read for the title. The base class is built
// before the members, so time has not yet been moved into time_ when that happens.
VLPlayTimeEditAlert::VLPlayTimeEditAlert(std::shared_ptr<VLPlayTime> time, Completion completion)
    : QuorinAlert(
          VLPlayTime::weekdayName(time->dayOfWeek),
          "What time do you play on " + VLPlayTime::weekdayName(time->dayOfWeek) + "?",
          [](const std::vector<std::int64_t>&) {}, QuorinAlertType::picker, QuorinAlertShape::square,
          QuorinAlertTheme::light, std::nullopt),
      time_(std::move(time)), completion_(std::move(completion)) {
  // The colon is a wheel with a single entry: it carries no value but takes up position 1.
  setPicker(std::vector<std::vector<std::string>>{hourTexts(), {":"}, minuteTexts(), kAmPm},
            std::vector<double>{0.3, 0.1, 0.3, 0.3});
  // The delete button must leave this alert open behind its question, so pressed decides when to
  // close.
  dismissOnButtonPressed = false;
  setButton(QuorinAlertButtonStyle::threeIcon, {},
            {ZiVUzeri(ZiVUzeri::trash).icon(), ZiVUzeri(ZiVUzeri::cancel).icon(),
             ZiVUzeri(ZiVUzeri::checkmark).icon()},
            [self = QPointer<VLPlayTimeEditAlert>(this)](QuorinAlertButton button) {
              platform::services::MainQueue::main().async([self, button] {
                if (self) self->pressed(button);
              });
            });
  // A new time (hour 0) shows "1" on the wheel, which the checkmark then takes.
  setPicker(std::vector<std::int64_t>{std::max<std::int64_t>(time_->hour - 1, 0), 0, minuteRow(time_->minute),
                                      time_->isPM ? 1 : 0});
}

// Without a picker view the result is empty, which confirm turns away by its size; the checkmark
// then changes nothing and the alert stays open.
std::vector<std::int64_t> VLPlayTimeEditAlert::selectedRows() const {
  if (view == nullptr || view->pickerModule == nullptr || view->pickerModule->pickerview == nullptr)
    return {};
  std::vector<std::int64_t> rows;
  for (std::size_t wheel = 0; wheel < kWheelCount; ++wheel)
    rows.push_back(view->pickerModule->pickerview->selectedRowInComponent(static_cast<std::int64_t>(wheel)));
  return rows;
}

// Left, center and right follow the order of the icons given to setButton: trash, cancel,
// checkmark.
void VLPlayTimeEditAlert::pressed(QuorinAlertButton button) {
  if (button == QuorinAlertButton::threeIconsRight) return confirm(selectedRows());
  if (button == QuorinAlertButton::threeIconsCenter) return dismiss();
  if (button == QuorinAlertButton::threeIconsLeft) confirmDelete();
}

void VLPlayTimeEditAlert::confirm(const std::vector<std::int64_t>& rows) {
  if (rows.size() != kWheelCount) return;
  // Rows 6, 0, 2, 1 give 7:30 PM. The day and the reminder are not written, so an edit keeps them.
  // The time has to be complete before the completion runs, because the play-times editor saves it
  // from there.
  time_->hour = numberAt(hourTexts(), rows[0]);
  time_->minute = numberAt(minuteTexts(), rows[2]);
  time_->isPM = rows[3] != 0;
  dismiss();
  if (completion_) completion_(false);
}

void VLPlayTimeEditAlert::confirmDelete() {
  // The question goes into the same superview as this alert, which is still there if the answer is
  // "No".
  if (superview() == nullptr) return;
  auto& question = superview()->add<QuorinAlert>("Delete", "Are you sure you want to delete this play time?",
                                                 QuorinAlertType::message, QuorinAlertShape::square,
                                                 QuorinAlertTheme::light, std::nullopt);
  question.setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                     [self = QPointer<VLPlayTimeEditAlert>(this)](QuorinAlertButton button) {
                       if (button != QuorinAlertButton::doubleTextRight) return;
                       platform::services::MainQueue::main().async([self] {
                         if (!self) return;
                         // The time is left as it is; true tells the receiver to drop it, and the
                         // play-times editor then empties the day's slot.
                         if (self->completion_) self->completion_(true);
                         self->dismiss();
                       });
                     });
  question.show();
}

} // namespace velmora
