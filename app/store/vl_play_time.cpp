/*
 * Turns a play time's day, hour, minute and half of the day into one line of display text, taking
 * the day name from a fixed table.
 */
#include "app/store/vl_play_time.h"

#include <array>

namespace velmora {

namespace {

// The position is the day number, so Sunday must stay first.
constexpr std::array<std::string_view, VLPlayTime::kDaysInWeek> kWeekdays{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

} // namespace

std::string VLPlayTime::weekdayName(std::int64_t dayOfWeek) {
  // Keeps the index inside the table: 6 gives "Saturday", 7 gives "Day 7".
  if (dayOfWeek < 0 || dayOfWeek >= kDaysInWeek) return "Day " + std::to_string(dayOfWeek);
  return std::string(kWeekdays[static_cast<std::size_t>(dayOfWeek)]);
}

std::string VLPlayTime::text() const {
  const std::string minuteText = minute == 0 ? "00" : std::to_string(minute);
  return weekdayName(dayOfWeek) + " at " + std::to_string(hour) + ":" + minuteText + " " +
         (isPM ? "PM" : "AM");
}

} // namespace velmora
