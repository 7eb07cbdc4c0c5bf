#include "app/campaigns/play_times/play_time_slots.h"

#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "platform/foundation/log.h"

#include <algorithm>

namespace velmora {

namespace {

bool isWeekday(std::int64_t day) {
  return day >= 0 && day < VLPlayTime::kDaysInWeek;
}

bool store(const VLPlayTime& time, Campaign& campaign) {
  auto* stored = campaign.context().insert<PlayTime>();
  const platform::foundation::Status changes[] = {
      stored->setDayOfWeek(static_cast<std::int16_t>(time.dayOfWeek)),
      stored->setHour(static_cast<std::int16_t>(time.hour)),
      stored->setMinute(static_cast<std::int16_t>(time.minute)),
      stored->setIsPM(time.isPM),
      stored->setShouldRemind(time.shouldRemind),
      campaign.addToPlayTimes(stored),
  };
  const auto* failed = std::ranges::find_if(changes, [](const auto& change) { return !change; });
  if (failed == std::end(changes)) return true;
  platform::foundation::log("error saving a play time: " + failed->error().message);
  return false;
}

} // namespace

PlayTimeSchedule PlayTimeSchedule::of(const Campaign& campaign) {
  PlayTimeSchedule schedule;
  for (std::shared_ptr<VLPlayTime>& time : CoreDataManager::getPlayTimes(campaign)) {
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
  bool stored = true;
  for (PlayTime* old : campaign.playTimes()) {
    if (const auto deleted = campaign.context().deleteObject(old); !deleted) {
      platform::foundation::log("error replacing a play time: " + deleted.error().message);
      stored = false;
    }
  }
  for (const auto& time : schedule.slots)
    if (time) stored = store(*time, campaign) && stored;
  for (const auto& time : schedule.unshown)
    stored = store(*time, campaign) && stored;
  return CoreDataStack::saveContext() && stored;
}

} // namespace velmora
