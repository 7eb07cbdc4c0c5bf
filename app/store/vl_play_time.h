#pragma once

// One weekly time at which a campaign's group meets, as the play-times editor holds it: shared by
// reference between the editor's list and the alert that edits it. Stored as `PlayTime`.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class VLPlayTime {
public:
  /// 0 Sunday … 6 Saturday.
  std::int64_t dayOfWeek = 0;
  /// 1 to 12; 0 for a new time whose hour was never set.
  std::int64_t hour = 0;
  std::int64_t minute = 0;
  bool isPM = false;
  /// Kept and carried only; nothing reminds.
  bool shouldRemind = false;

  /// "Monday at 7:30 PM"; a minute of 0 reads "00", others are not padded.
  std::string text() const;

  /// "Sunday" … "Saturday"; "Day " and the number for a day outside 0 to 6 (only imported
  /// campaigns hold one).
  static std::string weekdayName(std::int64_t dayOfWeek);
  static constexpr std::int64_t kDaysInWeek = 7;
};

} // namespace velmora
