#include "platform/store/store_schema.h"

#include "platform/store/schema_record.h"

#include <array>
#include <charconv>
#include <optional>
#include <set>

namespace platform::store {

namespace {

/// `value` as an SQL literal; only numbers serve as column defaults (text and data default to NULL).
std::optional<std::string> numberLiteral(const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  const auto* real = std::get_if<double>(&value);
  if (!real) return std::nullopt;
  std::array<char, 32> text{};
  auto written = std::to_chars(text.data(), text.data() + text.size(), *real);
  return std::string(text.data(), written.ptr);
}

/// The column's type, and for numbers the model default, which rows older than the column read.
std::string columnDefinition(const ModelProperty& property) {
  if (!property.description.isAttribute()) return "INTEGER";
  std::string type = sqlColumnType(property.description.attributeType);
  auto defaultValue = numberLiteral(property.description.defaultValue);
  return defaultValue ? type + " DEFAULT " + *defaultValue : type;
}

/// The names of the file's tables or indexes (`type`).
foundation::Expected<std::set<std::string>> existingNames(SqliteDatabase& database, const char* type) {
  auto rows = database.query("SELECT name FROM sqlite_master WHERE type = ?", {std::string(type)});
  if (!rows) return rows.error();
  std::set<std::string> names;
  for (const auto& row : *rows)
    names.insert(std::get<std::string>(row.at(0)));
  return names;
}

foundation::Expected<std::set<std::string>> existingColumns(SqliteDatabase& database,
                                                            const std::string& table) {
  auto rows = database.query("SELECT name FROM pragma_table_info(?)", {table});
  if (!rows) return rows.error();
  std::set<std::string> names;
  for (const auto& row : *rows)
    names.insert(std::get<std::string>(row.at(0)));
  return names;
}

std::string columnClause(const ModelProperty& property) {
  return quotedIdentifier(property.name()) + " " + columnDefinition(property);
}

std::string toOneIndexName(const ModelEntity& entity, const ModelProperty& property) {
  return "Z_" + entity.name + "_" + property.name() + "_NAMED";
}

/// A to-one's index holds the rows that name an object, the only ones looked up by it: a row naming
/// none adds no entry, so a kind with many optional owners (a source names one of sixteen) writes
/// one entry a row, not one an owner; and a row naming none saved after thousands that name one does
/// not change the index's first page, which the save may have put into the log long before (SQLite
/// then reads the whole log back from that page on as it commits, to sum it again).
std::string toOneIndex(const ModelEntity& entity, const ModelProperty& property) {
  const std::string column = quotedIdentifier(property.name());
  return "CREATE INDEX IF NOT EXISTS " + quotedIdentifier(toOneIndexName(entity, property)) + " ON " +
         quotedIdentifier(entity.name) + " (" + column + ") WHERE " + column + " IS NOT NULL";
}

/// Files made before a to-one's index left out the rows naming none have one of every row.
void replaceToOneIndex(const ModelEntity& entity, const ModelProperty& property,
                       std::vector<std::string>& changes) {
  changes.push_back(toOneIndex(entity, property));
  changes.push_back("DROP INDEX IF EXISTS " + quotedIdentifier("Z_" + entity.name + "_" + property.name()));
}

std::string linkIndexName(const ModelProperty& property) {
  return property.linkTable + "_OWNER_MEMBER";
}

/// One member's link is found, and removed, without reading the owner's whole set; the index also
/// serves reading a set by its owner.
std::string linkIndex(const ModelProperty& property) {
  return "CREATE INDEX " + quotedIdentifier(linkIndexName(property)) + " ON " +
         quotedIdentifier(property.linkTable) + " (\"Z_OWNER\", \"Z_MEMBER\")";
}

void addLinkTable(const ModelProperty& property, std::vector<std::string>& changes) {
  changes.push_back("CREATE TABLE " + quotedIdentifier(property.linkTable) +
                    " (\"Z_OWNER\" INTEGER NOT NULL, \"Z_MEMBER\" INTEGER NOT NULL, \"Z_POSITION\" INTEGER)");
  changes.push_back(linkIndex(property));
}

/// Files made before link tables were indexed by member too have an index by owner only.
void replaceLinkIndex(const ModelProperty& property, std::vector<std::string>& changes) {
  changes.push_back(linkIndex(property));
  changes.push_back("DROP INDEX IF EXISTS " + quotedIdentifier(property.linkTable + "_OWNER"));
}

/// A new table is created with all its columns in one statement: adding them one by one rewrites
/// the schema each time, which made a first launch take seconds.
std::string createTable(const ModelEntity& entity) {
  std::string definition = "CREATE TABLE " + quotedIdentifier(entity.name) + " (\"Z_PK\" INTEGER PRIMARY KEY";
  for (const auto& property : entity.properties) {
    if (property.storage == PropertyStorage::column) definition += ", " + columnClause(property);
  }
  return definition + ")";
}

/// The statements that bring one entity's tables up to the model, given the file's tables and
/// indexes and, for an entity whose table the file has, that table's columns.
std::vector<std::string> entityChanges(const ModelEntity& entity, const std::set<std::string>& tables,
                                       const std::set<std::string>& indexes,
                                       const std::set<std::string>& columns) {
  std::vector<std::string> changes;
  const bool isNew = !tables.contains(entity.name);
  if (isNew) changes.push_back(createTable(entity));
  for (const auto& property : entity.properties) {
    if (property.storage == PropertyStorage::linkTable) {
      if (!tables.contains(property.linkTable)) {
        addLinkTable(property, changes);
      } else if (!indexes.contains(linkIndexName(property))) {
        replaceLinkIndex(property, changes);
      }
    }
    if (property.storage != PropertyStorage::column) continue;
    const bool isNewColumn = isNew || !columns.contains(property.name());
    if (!isNewColumn) {
      if (property.description.isToOne() && !indexes.contains(toOneIndexName(entity, property)))
        replaceToOneIndex(entity, property, changes);
      continue;
    }
    if (!isNew) {
      changes.push_back("ALTER TABLE " + quotedIdentifier(entity.name) + " ADD COLUMN " +
                        columnClause(property));
    }
    if (property.description.isToOne()) changes.push_back(toOneIndex(entity, property));
  }
  return changes;
}

foundation::Expected<std::vector<std::string>> entityChanges(SqliteDatabase& database,
                                                             const ModelEntity& entity,
                                                             const std::set<std::string>& tables,
                                                             const std::set<std::string>& indexes) {
  if (!tables.contains(entity.name)) return entityChanges(entity, tables, indexes, {});
  auto columns = existingColumns(database, entity.name);
  if (!columns) return columns.error();
  return entityChanges(entity, tables, indexes, *columns);
}

std::string primaryKeyTable() {
  return "CREATE TABLE " + quotedIdentifier(kPrimaryKeyTable) +
         " (\"Z_ENTITY\" TEXT PRIMARY KEY, \"Z_MAX\" INTEGER NOT NULL)";
}

/// Runs `changes` and records `fingerprint` in one transaction; on any failure nothing is kept.
foundation::Status applyInTransaction(SqliteDatabase& database, const std::vector<std::string>& changes,
                                      std::int64_t fingerprint) {
  if (auto begun = database.execute("BEGIN IMMEDIATE"); !begun) return begun;
  foundation::Status result;
  for (const auto& change : changes) {
    result = database.execute(change);
    if (!result) break;
  }
  if (result) result = recordFingerprint(database, fingerprint);
  if (result) result = database.execute("COMMIT");
  if (!result) database.rollBackIfOpen();
  return result;
}

/// What `model` asks of a file: the statements that make its tables in an empty one.
std::int64_t modelFingerprint(const ManagedObjectModel& model) {
  std::vector<std::string> statements{primaryKeyTable(), modelTableStatement()};
  for (const auto& entity : model.entities()) {
    auto entityStatements = entityChanges(entity, {}, {}, {});
    statements.insert(statements.end(), entityStatements.begin(), entityStatements.end());
  }
  return fingerprintOf(statements);
}

} // namespace

EntityTableSql entityTableSql(const ModelEntity& entity) {
  EntityTableSql sql;
  std::string columns = "\"Z_PK\"";
  std::string placeholders = "?1";
  for (std::size_t index = 0; index < entity.properties.size(); ++index) {
    if (entity.properties[index].storage != PropertyStorage::column) continue;
    sql.columnProperties.push_back(index);
    columns += ", " + quotedIdentifier(entity.properties[index].name());
    placeholders += ", ?" + std::to_string(sql.columnProperties.size() + 1);
  }
  std::string table = quotedIdentifier(entity.name);
  sql.columns = columns;
  sql.select = "SELECT " + columns + " FROM " + table;
  sql.selectByKeys = sql.select + " WHERE \"Z_PK\" IN (SELECT value FROM json_each(?1))";
  sql.selectKeys = "SELECT \"Z_PK\" FROM " + table;
  sql.insert = "INSERT INTO " + table + " (" + columns + ") VALUES (" + placeholders + ")";
  sql.deleteRow = "DELETE FROM " + table + " WHERE \"Z_PK\" = ?";
  return sql;
}

foundation::Status applySchema(SqliteDatabase& database, const ManagedObjectModel& model) {
  const std::int64_t fingerprint = modelFingerprint(model);
  if (recordsFingerprint(database, fingerprint)) return {};
  auto tables = existingNames(database, "table");
  if (!tables) return tables.error();
  auto indexes = existingNames(database, "index");
  if (!indexes) return indexes.error();
  std::vector<std::string> changes;
  if (!tables->contains(kPrimaryKeyTable)) changes.push_back(primaryKeyTable());
  for (const auto& entity : model.entities()) {
    auto entityStatements = entityChanges(database, entity, *tables, *indexes);
    if (!entityStatements) return entityStatements.error();
    changes.insert(changes.end(), entityStatements->begin(), entityStatements->end());
  }
  const bool tablesFit = changes.empty();
  if (!tables->contains(kModelTable)) changes.push_back(modelTableStatement());
  auto applied = applyInTransaction(database, changes, fingerprint);
  // Tables that already fit open as before when only their record fails (another copy holding the
  // write lock, say): the record saves a later open the comparison, nothing more.
  if (!applied && tablesFit) return {};
  return applied;
}

} // namespace platform::store
