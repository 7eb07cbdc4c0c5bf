#pragma once

// The content lists turn a failed fetch into no rows (and a console line), so a screen that reads
// through them cannot tell an empty store from an unreadable one by the rows alone. It starts a
// watch before it reads and asks the watch once the rows have arrived.

#include "app/store/core_data_stack.h"

#include <cstdint>

namespace velmora {

class FetchFailureWatch {
public:
  FetchFailureWatch() : failedBefore_(failedFetches()) {}

  /// Whether a fetch of the program's store failed since the watch started.
  bool sawFailure() const { return failedFetches() != failedBefore_; }

private:
  static std::uint64_t failedFetches() {
    return CoreDataStack::persistentContainer().viewContext().failedFetchCount();
  }

  std::uint64_t failedBefore_;
};

} // namespace velmora
