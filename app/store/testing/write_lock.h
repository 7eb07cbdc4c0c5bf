#pragma once

// A second connection to a store file that holds its write lock while the object lives, so that
// every write of the program's own connection fails as it does while another process writes.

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

} // namespace velmora::testing
