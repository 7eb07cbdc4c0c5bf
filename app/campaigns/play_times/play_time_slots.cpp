/*
 * Loads a campaign's times into a schedule, turns its slots into row texts and filled marks, and
 * writes a schedule back. A save deletes the stored times and inserts new ones from the schedule,
 * with each step reported to one StoreEdit whose commit gives the result.
 */
#include "app/campaigns/play_times/play_time_slots.h"

#include "app/store/core_data_manager.h"
#include "app/store/store_edit.h"

#include <algorithm>

namespace velmora {

namespace {

bool isWeekday(std::int64_t day) {
  return day >= 0 && day < VLPlayTime::kDaysInWeek;
}

// Day, hour and minute are narrowed to the 16 bits the store holds. Each setter's result goes to
// the caller's edit, so a refused value counts against the whole save.
void store(const VLPlayTime& time, Campaign& campaign, StoreEdit& edit) {
  auto* stored = campaign.context().insert<PlayTime>();
  edit.change(stored->setDayOfWeek(static_cast<std::int16_t>(time.dayOfWeek)))
      .change(stored->setHour(static_cast<std::int16_t>(time.hour)))
      .change(stored->setMinute(static_cast<std::int16_t>(time.minute)))
      .change(stored->setIsPM(time.isPM))
      .change(stored->setShouldRemind(time.shouldRemind))
      .change(campaign.addToPlayTimes(stored));
}

} // namespace

PlayTimeSchedule PlayTimeSchedule::of(const Campaign& campaign) {
  PlayTimeSchedule schedule;
  for (std::shared_ptr<VLPlayTime>& time : CoreDataManager::getPlayTimes(campaign)) {
    // The weekday test must come first, as it keeps the slot index in range: day 9 never reaches
    // the lookup. A second Monday passes it but finds slot 1 filled.
    const bool shown =
        isWeekday(time->dayOfWeek) && !schedule.slots[static_cast<std::size_t>(time->dayOfWeek)];
    if (shown) {
      schedule.slots[static_cast<std::size_t>(time->dayOfWeek)] = std::move(time);
    } else {
      schedule.unshown.push_back(std::move(time));
    }
  }
  return schedule;
}

PlayTimeRows playTimeRows(const PlayTimeSlots& slots) {
  PlayTimeRows rows;
  for (std::size_t day = 0; day < slots.size(); ++day) {
    const auto& time = slots[day];
    rows.texts.push_back(time ? time->text() : VLPlayTime::weekdayName(static_cast<std::int64_t>(day)));
    rows.active.push_back(time != nullptr);
  }
  return rows;
}

bool savePlayTimes(const PlayTimeSchedule& schedule, Campaign& campaign) {
  StoreEdit edit("saving the play times");
  for (PlayTime* old : campaign.playTimes())
    edit.change(campaign.context().deleteObject(old));
  // A time that could not be taken out stays: adding the new ones beside it would store both.
  if (edit.ok()) {
    for (const auto& time : schedule.slots)
      if (time) store(*time, campaign, edit);
    for (const auto& time : schedule.unshown)
      store(*time, campaign, edit);
  }
  // Also reached when a delete was refused, so that the caller gets false for it.
  return edit.commit();
}

} // namespace velmora
