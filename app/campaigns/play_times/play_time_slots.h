#pragma once

// The play-times editor's working state: one slot per weekday, filled with the first stored time of
// that day, and the stored times no slot shows (a second time on one weekday, or a day outside the
// week, which only imported campaigns hold). Saving rewrites the campaign's times from the slots and
// keeps the unshown ones, so that editing one day never loses another.

#include "app/store/velmora_model.h"
#include "app/store/vl_play_time.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

using PlayTimeSlots = std::array<std::shared_ptr<VLPlayTime>, VLPlayTime::kDaysInWeek>;

struct PlayTimeSchedule {
  PlayTimeSlots slots;
  std::vector<std::shared_ptr<VLPlayTime>> unshown;

  /// The campaign's stored times sorted into slots (`getPlayTimes`).
  static PlayTimeSchedule of(const Campaign& campaign);
};

/// The editor's row texts (the time, or the weekday of an empty slot) and which rows are filled.
struct PlayTimeRows {
  std::vector<std::string> texts;
  std::vector<bool> active;
};
PlayTimeRows playTimeRows(const PlayTimeSlots& slots);

/// Replaces the campaign's stored times with the filled slots in day order, then the unshown times,
/// and saves, as one action. False when a change or the save failed (the user is told why); after a
/// refused change nothing is saved.
[[nodiscard]] bool savePlayTimes(const PlayTimeSchedule& schedule, Campaign& campaign);

} // namespace velmora
