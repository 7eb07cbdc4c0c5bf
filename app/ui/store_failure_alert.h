#pragma once

// The one place where the user hears of a store failure: every save of the program goes through
// CoreDataStack, which hands a failed save or a refused change to the reporter installed here. The
// change stays pending, so the message says it is not saved yet rather than lost.

#include "app/store/core_data_stack.h"

#include <string>

namespace velmora {

/// The title and message the user is shown for a failure.
struct StoreFailureText {
  std::string title;
  std::string message;
};
StoreFailureText storeFailureText(CoreDataStack::Failure failure, const std::string& error);
/// The message a failed save shows.
inline constexpr const char* kNotSavedYet =
    "Your change is not saved yet; it will be saved with your next change.";

/// Makes every later store failure show an alert over the top-most screen.
void installStoreFailureAlert();

} // namespace velmora
