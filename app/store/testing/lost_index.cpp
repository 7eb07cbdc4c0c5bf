/*
 * Swaps the root pages of two named indexes in a store's SQLite schema table, so that each name
 * leads to the other's entries.
 */
#include "app/store/testing/lost_index.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace velmora::testing {

void loseTheIndexOfSessions(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // The sum minus a page gives the other page: for 12 and 30, 42 - 12 = 30.
  EXPECT_EQ(sqlite3_exec(
                db,
                "PRAGMA writable_schema = ON;"
                "UPDATE sqlite_master SET rootpage = (SELECT sum(rootpage) FROM sqlite_master WHERE name "
                "IN ('Z_Session_campaign_NAMED', 'Z_CustomPMonster_source_NAMED')) - rootpage WHERE name IN "
                "('Z_Session_campaign_NAMED', 'Z_CustomPMonster_source_NAMED');"
                "PRAGMA writable_schema = OFF",
                nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  // Two changed rows prove both indexes were found.
  EXPECT_EQ(sqlite3_changes(db), 2);
  sqlite3_close(db);
}

} // namespace velmora::testing
