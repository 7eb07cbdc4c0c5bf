#pragma once

// The alert that edits one play time: a wheel of hour, minute and AM/PM, with delete, close and
// confirm buttons. The time is changed in place only when the checkmark is pressed.

#include "alert/quorin_alert.h"
#include "app/store/vl_play_time.h"

#include <functional>
#include <memory>

namespace velmora {

class VLPlayTimeEditAlert : public quorin_alert::QuorinAlert {
public:
  /// Receives `deleted`: false after the checkmark, true after a confirmed delete; never on cancel.
  using Completion = std::function<void(bool deleted)>;

  /// The alert for `time`, ready to show.
  VLPlayTimeEditAlert(std::shared_ptr<VLPlayTime> time, Completion completion);

  static const std::vector<std::string>& hourTexts();
  static const std::vector<std::string>& minuteTexts();

  /// What the checkmark does with the wheel's rows: applies them when there are four.
  void confirm(const std::vector<std::int64_t>& rows);
  /// The three buttons: delete (asks first), close, confirm.
  void pressed(quorin_alert::QuorinAlertButton button);

private:
  void confirmDelete();
  std::vector<std::int64_t> selectedRows() const;

  std::shared_ptr<VLPlayTime> time_;
  Completion completion_;
};

} // namespace velmora
