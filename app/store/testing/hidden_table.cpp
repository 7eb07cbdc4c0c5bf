#include "app/store/testing/hidden_table.h"

#include "platform/foundation/log.h"

#include <sqlite3.h>

#include <utility>

namespace velmora::testing {

namespace {

constexpr const char* kHiddenName = "HiddenForTheTest";

bool renamed(sqlite3* db, const std::string& from, const std::string& to) {
  const std::string statement = "ALTER TABLE \"" + from + "\" RENAME TO \"" + to + "\"";
  return sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

HiddenTable::HiddenTable(const std::string& path, std::string table) : table_(std::move(table)) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
  hidden_ = renamed(db_, table_, kHiddenName);
}

HiddenTable::~HiddenTable() {
  // A table left hidden would fail every later read of the store, far from the test that hid it.
  if (hidden_ && !renamed(db_, kHiddenName, table_))
    platform::foundation::log("The hidden table could not be put back: " + table_);
  sqlite3_close(db_);
}

} // namespace velmora::testing
