#pragma once

// The request for a review of the program. The desktop has no store to review in, so a request is
// recorded in the user defaults (how many, and when the last one was), at most once per run of the
// program: the screen that asks can be loaded more than once in one launch, and the request belongs
// to the launch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QDateTime>

#include "platform/foundation/user_defaults.h"

namespace platform::services {

class ReviewPrompt {
public:
  static constexpr std::string_view kRequestCountKey = "ReviewPrompt.requestCount";
  static constexpr std::string_view kLastRequestDateKey = "ReviewPrompt.lastRequestDate";

  /// The program's one prompt, over the standard user defaults.
  static ReviewPrompt& shared();

  /// `defaults` null means `UserDefaults::standard()` at each call.
  explicit ReviewPrompt(foundation::UserDefaults* defaults = nullptr) : defaults_(defaults) {}

  /// Records a request made at `now`, unless this prompt already recorded one; answers whether it
  /// did. The defaults are synchronised after the change.
  bool requestReview(const QDateTime& now = QDateTime::currentDateTimeUtc());

  std::int64_t requestCount() const { return defaults().integerForKey(kRequestCountKey); }
  /// The last request's time as ISO 8601 UTC text ("2026-03-07T09:05:02Z"), or none.
  std::optional<std::string> lastRequestDate() const { return defaults().stringForKey(kLastRequestDateKey); }

private:
  foundation::UserDefaults& defaults() const;

  foundation::UserDefaults* defaults_;
  bool requestedThisRun_ = false;
};

} // namespace platform::services
