#pragma once

// The prepared statements a context writes rows with, kept by kind: per entity the insert of a
// row, its removal, its read by key and one update per set of changed columns; per link-table
// relationship the insert of one link row, the removal of one and of all an owner's. Each is
// prepared on first use; after that, finding it costs an index, not building and looking up its
// SQL text, which matters when every fetch first writes the changes made since the last one.

#include "platform/foundation/expected.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/store_schema.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::store {

class RowStatements {
public:
  /// Statements of `model`'s tables on `database`, which must outlive this object.
  RowStatements(SqliteDatabase& database, const ManagedObjectModel& model);

  /// The SQL of the entity's table (the columns and their properties).
  const EntityTableSql& table(std::size_t entity) const { return tables_[entity]; }

  /// Binds "Z_PK" to ?1 and the columns, in `table(entity).columnProperties` order, to ?2 ...
  foundation::Expected<SqliteStatement*> insertRow(std::size_t entity);
  /// Binds "Z_PK" to ?1.
  foundation::Expected<SqliteStatement*> deleteRow(std::size_t entity);
  /// Binds "Z_PK" to ?1; the row's columns come as `table(entity).select` lists them.
  foundation::Expected<SqliteStatement*> selectRow(std::size_t entity);
  /// Sets the properties flagged in `changed` (by property index, columns only): binds "Z_PK" to
  /// ?1 and the flagged properties, in index order, to ?2 ...
  foundation::Expected<SqliteStatement*> updateColumns(std::size_t entity, const std::vector<bool>& changed);
  /// Binds the owner's key to ?1, the member's to ?2 and the position to ?3.
  foundation::Expected<SqliteStatement*> insertLink(std::size_t entity, std::size_t property);
  /// Binds the owner's key to ?1.
  foundation::Expected<SqliteStatement*> removeLinks(std::size_t entity, std::size_t property);
  /// Removes one member's link: binds the owner's key to ?1 and the member's to ?2.
  foundation::Expected<SqliteStatement*> removeLink(std::size_t entity, std::size_t property);

private:
  struct EntityStatements {
    SqliteStatement* insertRow = nullptr;
    SqliteStatement* deleteRow = nullptr;
    SqliteStatement* selectRow = nullptr;
    std::unordered_map<std::vector<bool>, SqliteStatement*> updates;
    std::vector<SqliteStatement*> insertLink; ///< by property index
    std::vector<SqliteStatement*> removeLinks;
    std::vector<SqliteStatement*> removeLink;
  };

  /// `slot`, prepared from the text that `sql()` makes when it is still empty.
  template <class MakeSql>
  foundation::Expected<SqliteStatement*> prepared(SqliteStatement*& slot, const MakeSql& sql);
  std::string linkTable(std::size_t entity, std::size_t property) const;

  SqliteDatabase& database_;
  const ManagedObjectModel& model_;
  std::vector<EntityTableSql> tables_;
  std::vector<EntityStatements> statements_;
};

} // namespace platform::store
