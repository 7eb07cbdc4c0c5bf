/*
 * Holds an exclusive SQLite transaction on a connection of its own; release() rolls it back, and
 * the destructor releases before closing, so nothing is ever written.
 */
#include "app/store/testing/write_lock.h"

#include <sqlite3.h>

namespace velmora::testing {

WriteLock::WriteLock(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
  held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

WriteLock::~WriteLock() {
  release();
  sqlite3_close(db_);
}

void WriteLock::release() {
  if (!held_) return;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  held_ = false;
}

} // namespace velmora::testing
