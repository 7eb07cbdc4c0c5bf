#pragma once

// A second connection to a store file that holds its write lock while the object lives, so that
// every write of the program's own connection fails as it does while another process writes.

#include "platform/store/persistent_container.h"

#include <chrono>
#include <string>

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

} // namespace velmora::testing
