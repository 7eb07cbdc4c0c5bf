#pragma once

// A second connection to a store file that holds its write lock while the object lives, so that
// every write of the program's own connection fails as it does while another process writes.

#include "platform/store/persistent_container.h"

#include <chrono>
#include <string>
#include <vector>

struct sqlite3;

namespace velmora::testing {

class WriteLock {
public:
  explicit WriteLock(const std::string& path);
  ~WriteLock();
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  bool isHeld() const { return held_; }
  void release();

private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

/// Options of a test store whose writes fail at once, rather than wait, while a lock is held.
inline platform::store::PersistentContainer::Options failingFast() {
  platform::store::PersistentContainer::Options options;
  options.busyTimeout = std::chrono::milliseconds(0);
  return options;
}

/// The console lines of a fetch the lock refused: the program's line, then the store's cause.
inline std::vector<std::string> lockedFetchLines(const std::string& line) {
  return {line, "  SQLite failed: database is locked"};
}

} // namespace velmora::testing
