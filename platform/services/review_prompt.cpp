/*
 * Records review requests as a count and a latest time in the user defaults, with a flag in each
 * prompt object letting only its first request through.
 */
#include "platform/services/review_prompt.h"

namespace platform::services {

ReviewPrompt& ReviewPrompt::shared() {
  static ReviewPrompt prompt;
  return prompt;
}

foundation::UserDefaults& ReviewPrompt::defaults() const {
  return defaults_ != nullptr ? *defaults_ : foundation::UserDefaults::standard();
}

bool ReviewPrompt::requestReview(const QDateTime& now) {
  if (requestedThisRun_) return false;
  requestedThisRun_ = true;
  foundation::UserDefaults& store = defaults();
  store.set(kRequestCountKey, store.integerForKey(kRequestCountKey) + 1);
  // Converted first, so the text ends in "Z" whatever time zone `now` carries.
  store.set(kLastRequestDateKey, now.toUTC().toString(Qt::ISODate).toStdString());
  store.synchronize();
  return true;
}

} // namespace platform::services
