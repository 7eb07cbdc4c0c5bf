#pragma once

// The content lists turn a failed read into no rows (and a console line), so a screen that reads
// through them cannot tell an empty store from an unreadable one by the rows alone. It starts a
// watch before it reads and asks the watch once the rows have arrived.

#include "app/store/core_data_stack.h"

#include <cstdint>

namespace velmora {

class ReadFailureWatch {
public:
  ReadFailureWatch() : failedBefore_(failedReads()) {}

  /// Whether a read of the program's store failed since the watch started.
  bool sawFailure() const { return failedReads() != failedBefore_; }

private:
  static std::uint64_t failedReads() {
    return CoreDataStack::persistentContainer().viewContext().failedReadCount();
  }

  std::uint64_t failedBefore_;
};

} // namespace velmora
