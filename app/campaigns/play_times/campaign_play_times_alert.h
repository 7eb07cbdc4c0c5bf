#pragma once

// The play-times editor: the seven weekdays, each showing its time when it has one. Pressing a row
// edits or creates that day's time; every confirmed change is stored at once.

#include "alert/quorin_alert.h"
#include "app/campaigns/play_times/play_time_slots.h"

namespace velmora {

class CampaignPlayTimesAlert : public quorin_alert::QuorinAlert {
public:
  static constexpr const char* kTitle = "Play Times";

  /// The editor of `campaign`'s times, ready to show; the campaign must outlive it.
  explicit CampaignPlayTimesAlert(Campaign& campaign);

  /// Edits the time of `day`, or a new one for an empty day.
  void editDay(std::int64_t day);
  const PlayTimeSchedule& schedule() const { return schedule_; }

private:
  void apply(std::int64_t day, const std::shared_ptr<VLPlayTime>& time, bool deleted);

  Campaign& campaign_;
  PlayTimeSchedule schedule_;
};

} // namespace velmora
