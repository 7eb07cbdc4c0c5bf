#pragma once

// The SQL form of a model. Each entity has a table named after it with the primary key "Z_PK" and
// one quoted column per attribute and to-one relationship; each link-table relationship has a
// table ("Z_OWNER", "Z_MEMBER", "Z_POSITION") indexed by owner and member. Opening a store adds
// what a grown model needs (new tables, columns and indexes) and never drops or rewrites rows.

#include "platform/foundation/expected.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/sqlite_database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::store {

/// The statements that read and write one entity's rows.
struct EntityTableSql {
  std::vector<std::size_t> columnProperties; ///< property indexes of the columns after "Z_PK"
  std::string columns;                       ///< "Z_PK", columns...
  std::string select;                        ///< SELECT "Z_PK", columns... FROM table (no WHERE)
  std::string selectByKeys;                  ///< the rows whose keys ?1 lists as a JSON array
  std::string selectKeys;                    ///< SELECT "Z_PK" FROM table (no WHERE)
  std::string insert;                        ///< INSERT of a whole row: "Z_PK", then the columns
  std::string deleteRow;
};

/// The table that keeps, per entity, the largest primary key ever handed out, so that the key of a
/// deleted row is never given to a new one, not even in a later launch.
inline constexpr const char* kPrimaryKeyTable = "Z_PRIMARYKEY";

/// The application id in the header of every store file of the program ("VLMD").
inline constexpr std::int64_t kStoreApplicationId = 0x564C4D44;

EntityTableSql entityTableSql(const ModelEntity& entity);

/// Creates the missing tables, columns and indexes of `model` in one transaction.
foundation::Status applySchema(SqliteDatabase& database, const ManagedObjectModel& model);

} // namespace platform::store
