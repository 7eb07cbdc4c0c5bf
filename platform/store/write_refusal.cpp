#include "platform/store/write_refusal.h"

#include <sqlite3.h>

#include <string>

namespace platform::store {

bool refusesEveryWrite(const foundation::Error& error) {
  // The store's errors carry SQLite's own text of the result code, whatever wraps it.
  for (const int code : {SQLITE_FULL, SQLITE_READONLY})
    if (error.message.find(sqlite3_errstr(code)) != std::string::npos) return true;
  return false;
}

} // namespace platform::store
