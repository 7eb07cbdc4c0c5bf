#pragma once

// A second connection to a store file that takes the file's write lock, as another process
// writing to the same store would.

#include <string>

struct sqlite3;

namespace platform::store::testing {

class WriteLock {
public:
  /// Opens `path` and holds its write lock until `release()` or the end of the object.
  explicit WriteLock(const std::string& path);
  ~WriteLock();
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  void release();

private:
  sqlite3* db_ = nullptr;
};

} // namespace platform::store::testing
