#pragma once

// The SQL form of a model. Each entity has a table named after it with the primary key "Z_PK" and
// one quoted column per attribute and to-one relationship; each link-table relationship has a
// table ("Z_OWNER", "Z_MEMBER", "Z_POSITION"). Opening a store adds what a grown model needs (new
// tables, columns and indexes) and never drops or rewrites rows.

#include "platform/foundation/expected.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/sqlite_database.h"

#include <string>
#include <vector>

namespace platform::store {

/// The statements that read and write one entity's rows.
struct EntityTableSql {
  std::vector<std::size_t> columnProperties; ///< property indexes of the columns after "Z_PK"
  std::string select;                        ///< SELECT "Z_PK", columns... FROM table (no WHERE)
  std::string upsert;                        ///< INSERT OR REPLACE of a whole row
  std::string deleteRow;
};

EntityTableSql entityTableSql(const ModelEntity& entity);

/// Creates the missing tables, columns and indexes of `model` in one transaction.
foundation::Status applySchema(SqliteDatabase& database, const ManagedObjectModel& model);

} // namespace platform::store
