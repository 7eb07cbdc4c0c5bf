/*
 * Shows the weekday rows and keeps one working schedule between them and the campaign. A row press
 * is queued on the main queue and then opens the edit alert for that day. When that alert
 * completes, the edited time or an empty slot goes into the schedule, the whole schedule is saved,
 * and the rows' texts and filled marks are set again. The callbacks hold a QPointer, so a press or
 * completion that arrives after this alert is gone does nothing.
 */
#include "app/campaigns/play_times/campaign_play_times_alert.h"

#include "app/campaigns/play_times/vl_play_time_edit_alert.h"
#include "app/ui/screen_colors.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/services/main_queue.h"

#include <QPointer>

namespace velmora {

namespace {

using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

} // namespace

CampaignPlayTimesAlert::CampaignPlayTimesAlert(Campaign& campaign)
    : QuorinAlert(kTitle, "What time(s) do you gather to play this campaign?", QuorinAlertType::buttonList,
                  QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt),
      campaign_(campaign), schedule_(PlayTimeSchedule::of(campaign)) {
  set(QuorinAlertShape::padded);
  // There is one text per slot, so the index a row press reports is also the day: index 1 is
  // Monday.
  const PlayTimeRows rows = playTimeRows(schedule_.slots);
  setButtonList(rows.texts, std::nullopt);
  setButtonList(true, VLPlayTime::kDaysInWeek);
  setButtonListIsCounting(false);
  setButtonListShowMultiplier(false);
  setButtonListAutomaticallyTogglesState(false);
  setButtonList(std::vector<platform::graphics::Color>(VLPlayTime::kDaysInWeek, screen_colors::kAppPurple),
                std::nullopt);
  setButtonList(rows.active);
  // Row presses must leave the list open, so the cancel button's handler below calls dismiss
  // itself.
  dismissOnButtonPressed = false;
  setButtonList([self = QPointer<CampaignPlayTimesAlert>(this)](std::optional<std::int64_t> index) {
    platform::services::MainQueue::main().async([self, index] {
      if (self && index) self->editDay(*index);
    });
  });
  setButton(QuorinAlertButtonStyle::singleIcon, {}, {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
            [self = QPointer<CampaignPlayTimesAlert>(this)](quorin_alert::QuorinAlertButton) {
              platform::services::MainQueue::main().async([self] {
                if (self) self->dismiss();
              });
            });
}

void CampaignPlayTimesAlert::editDay(std::int64_t day) {
  // A day outside 0 to 6 would index past the slots, and the edit alert is added to this alert's
  // superview, so it cannot open without one.
  if (day < 0 || day >= VLPlayTime::kDaysInWeek || superview() == nullptr) return;
  std::shared_ptr<VLPlayTime> time = schedule_.slots[static_cast<std::size_t>(day)];
  if (!time) {
    // The fresh time is not in the schedule yet; it gets there through apply, so cancelling leaves
    // the day empty. A filled day instead shares its slot's object with the edit alert.
    time = std::make_shared<VLPlayTime>();
    time->dayOfWeek = day;
  }
  auto& editor = superview()->add<VLPlayTimeEditAlert>(
      time, [self = QPointer<CampaignPlayTimesAlert>(this), day, time](bool deleted) {
        if (self) self->apply(day, time, deleted);
      });
  editor.show();
}

void CampaignPlayTimesAlert::apply(std::int64_t day, const std::shared_ptr<VLPlayTime>& time, bool deleted) {
  // editDay has already checked the range of day. An edit in place has changed the slot's object
  // before the save, which is why a failed save reloads the whole schedule.
  schedule_.slots[static_cast<std::size_t>(day)] = deleted ? nullptr : time;
  // The user was told why a change did not go through; the rows then show what the campaign holds.
  if (!savePlayTimes(schedule_, campaign_)) schedule_ = PlayTimeSchedule::of(campaign_);
  const PlayTimeRows rows = playTimeRows(schedule_.slots);
  for (std::size_t row = 0; row < rows.texts.size(); ++row)
    setButtonList(rows.texts[row], static_cast<std::int64_t>(row));
  setButtonList(rows.active);
}

} // namespace velmora
