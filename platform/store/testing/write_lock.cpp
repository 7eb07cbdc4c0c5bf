#include "platform/store/testing/write_lock.h"

#include <sqlite3.h>

#include <cstdlib>
#include <iostream>

namespace platform::store::testing {

WriteLock::WriteLock(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::cerr << "cannot take the write lock of " << path << ": " << sqlite3_errmsg(db_) << "\n";
    std::abort();
  }
}

WriteLock::~WriteLock() {
  release();
}

void WriteLock::release() {
  if (db_ == nullptr) return;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

} // namespace platform::store::testing
