#include "platform/store/testing/store_walk.h"

#include "platform/store/schema_record.h"
#include "platform/store/store_schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace platform::store::testing {

namespace {

struct Connection {
  explicit Connection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      std::cerr << "cannot open " << path << "\n";
      std::abort();
    }
  }
  ~Connection() { sqlite3_close(db); }
  std::vector<std::string> rows(const std::string& sql) const {
    std::vector<std::string> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      return {sqlite3_errmsg(db)};
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = sqlite3_column_text(statement, column);
        row += (text ? reinterpret_cast<const char*>(text) : "NULL") + std::string("|");
      }
      result.push_back(row);
    }
    sqlite3_finalize(statement);
    return result;
  }
  sqlite3* db = nullptr;
};

} // namespace

std::string dumpStore(const std::string& path) {
  Connection connection(path);
  std::string dump;
  for (const auto& table :
       connection.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
    std::string name = table.substr(0, table.size() - 1);
    dump += "[" + name + "]\n";
    // A link row's position only orders its owner's set: the dump gives its rank in that order.
    bool linkTable = name.starts_with("Z_") && name != kPrimaryKeyTable && name != kModelTable;
    auto rows =
        connection.rows(linkTable ? "SELECT \"Z_OWNER\", \"Z_MEMBER\", row_number() OVER (PARTITION BY "
                                    "\"Z_OWNER\" ORDER BY \"Z_POSITION\") - 1 FROM \"" +
                                        name + "\""
                                  : "SELECT * FROM \"" + name + "\"");
    std::sort(rows.begin(), rows.end());
    for (const auto& row : rows)
      dump += row + "\n";
  }
  return dump;
}

std::string integrityCheck(const std::string& path) {
  Connection connection(path);
  auto rows = connection.rows("PRAGMA integrity_check");
  std::string result;
  for (const auto& row : rows)
    result += row.substr(0, row.size() - 1);
  return result;
}

namespace {

std::string quoted(const std::string& name) {
  return "\"" + name + "\"";
}

/// The SQL that counts the rows breaking one relationship of `entity`.
std::string brokenRowsSql(const ManagedObjectModel& model, const ModelEntity& entity,
                          const ModelProperty& property) {
  const ModelEntity& destination = model.entity(property.destinationEntity);
  const ModelProperty& inverse = destination.properties[property.inverse];
  const std::string table = quoted(entity.name);
  const std::string target = quoted(destination.name);
  if (property.storage == PropertyStorage::column) {
    std::string column = table + "." + quoted(property.name());
    std::string sql = "SELECT count(*) FROM " + table + " WHERE " + column +
                      " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + target + " WHERE " + target +
                      ".\"Z_PK\" = " + column;
    if (inverse.storage == PropertyStorage::column) // one-to-one: the partner names this row back
      sql += " AND " + target + "." + quoted(inverse.name()) + " = " + table + ".\"Z_PK\"";
    sql += ")";
    if (inverse.storage == PropertyStorage::linkTable) { // the partner's set holds this row
      sql += " OR " + column + " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + quoted(inverse.linkTable) +
             " WHERE \"Z_OWNER\" = " + column + " AND \"Z_MEMBER\" = " + table + ".\"Z_PK\")";
    }
    return sql;
  }
  const std::string link = quoted(property.linkTable);
  std::string sql = "SELECT count(*) FROM " + link + " AS l WHERE NOT EXISTS (SELECT 1 FROM " + table +
                    " WHERE \"Z_PK\" = l.\"Z_OWNER\") OR NOT EXISTS (SELECT 1 FROM " + target +
                    " WHERE \"Z_PK\" = l.\"Z_MEMBER\")";
  if (inverse.storage == PropertyStorage::column) {
    sql += " OR NOT EXISTS (SELECT 1 FROM " + target + " WHERE \"Z_PK\" = l.\"Z_MEMBER\" AND " +
           quoted(inverse.name()) + " = l.\"Z_OWNER\")";
  } else if (inverse.storage == PropertyStorage::linkTable) {
    sql += " OR NOT EXISTS (SELECT 1 FROM " + quoted(inverse.linkTable) +
           " AS i WHERE i.\"Z_OWNER\" = l.\"Z_MEMBER\" AND i.\"Z_MEMBER\" = l.\"Z_OWNER\")";
  }
  return sql;
}

} // namespace

std::vector<std::string> brokenLinks(const std::string& path, const ManagedObjectModel& model) {
  Connection connection(path);
  std::vector<std::string> broken;
  for (const auto& entity : model.entities()) {
    for (const auto& property : entity.properties) {
      if (property.description.isAttribute() || property.storage == PropertyStorage::inverseColumn) continue;
      auto rows = connection.rows(brokenRowsSql(model, entity, property));
      std::string count = rows.empty() ? "?" : rows.front().substr(0, rows.front().size() - 1);
      if (count != "0") broken.push_back(entity.name + "." + property.name() + ": " + count + " rows");
    }
  }
  return broken;
}

} // namespace platform::store::testing
