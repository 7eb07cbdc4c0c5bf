#include "platform/store/store_file_check.h"

#include "platform/store/schema_record.h"
#include "platform/store/store_schema.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::store {

namespace {

constexpr int kHeaderSize = 100;

foundation::Error damaged(const std::string& cause) {
  return foundation::Error{"the file is damaged (" + cause + ")"};
}

/// A failed read of the file, told as damage when SQLite found the file damaged.
foundation::Error readError(const SqliteDatabase& database, const foundation::Error& error) {
  return database.lastErrorIsDamage() ? damaged(database.lastError()) : error;
}

std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t index = offset; index < offset + width; ++index)
    value = (value << 8) | bytes[index];
  return value;
}

/// True when the header of a file that is not new disagrees with the file: not an SQLite header, a
/// page size SQLite never writes, or a size other than the header's page count in whole pages.
/// Only SQLite's check of the whole file tells damage (a truncated file) from a file that another
/// connection is writing back from its log at this moment.
bool headerRaisesDoubt(const SqliteDatabase::FileStart& start) {
  if (start.size == 0) return false; // a new store
  static constexpr char kMagic[] = "SQLite format 3";
  if (start.bytes.size() < kHeaderSize || std::memcmp(start.bytes.data(), kMagic, sizeof kMagic) != 0)
    return true;
  std::uint32_t pageSize = bigEndian(start.bytes, 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return true;
  if (start.size % pageSize != 0) return true;
  // The page count is valid only when the change counter matches the one it was written with.
  std::uint32_t pages = bigEndian(start.bytes, 28, 4);
  bool countValid = pages != 0 && bigEndian(start.bytes, 24, 4) == bigEndian(start.bytes, 92, 4);
  return countValid && static_cast<std::int64_t>(pages) * pageSize != start.size;
}

/// The columns a table of the model may have, and its key column (none for a link table).
struct TableShape {
  std::set<std::string> columns;
  std::string key;
};

/// The shape of a table of the model; none for a table the model does not have.
std::optional<TableShape> modelTableShape(const ManagedObjectModel& model, const std::string& table) {
  if (table == kPrimaryKeyTable) return TableShape{{"Z_ENTITY", "Z_MAX"}, "Z_ENTITY"};
  if (table == kModelTable) return TableShape{{"Z_FINGERPRINT", "Z_SCHEMA"}, {}};
  if (const ModelEntity* entity = model.entityNamed(table)) {
    TableShape shape{{"Z_PK"}, "Z_PK"};
    for (const auto& property : entity->properties) {
      if (property.storage == PropertyStorage::column) shape.columns.insert(property.name());
    }
    return shape;
  }
  for (const auto& entity : model.entities()) {
    for (const auto& property : entity.properties) {
      if (property.storage == PropertyStorage::linkTable && property.linkTable == table)
        return TableShape{{"Z_OWNER", "Z_MEMBER", "Z_POSITION"}, {}};
    }
  }
  return std::nullopt;
}

struct TableColumn {
  std::string name;
  bool isKey;
};

/// A store made before files were marked: only tables of the model, each with columns of the model
/// only (a model grows, so an older store has fewer) and the model's key. A database of another
/// program that happens to have a table of an entity's name fails this.
foundation::Expected<bool> isUnmarkedStore(SqliteDatabase& database, const ManagedObjectModel& model) {
  auto rows =
      database.query("SELECT m.name, c.name, c.pk FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                     "WHERE m.type = 'table'",
                     {});
  if (!rows) return rows.error();
  std::map<std::string, std::vector<TableColumn>> tables;
  for (const auto& row : *rows) {
    const auto* table = std::get_if<std::string>(&row.at(0));
    const auto* column = std::get_if<std::string>(&row.at(1));
    const auto* key = std::get_if<std::int64_t>(&row.at(2));
    if (!table || !column) return false;
    if (table->starts_with("sqlite_")) continue; // SQLite's own
    tables[*table].push_back({*column, key && *key != 0});
  }
  for (const auto& [table, columns] : tables) {
    auto shape = modelTableShape(model, table);
    if (!shape) return false;
    auto fits = [&](const TableColumn& column) {
      return shape->columns.contains(column.name) && column.isKey == (column.name == shape->key);
    };
    auto hasKey = [&](const TableColumn& column) { return column.name == shape->key; };
    if (!std::all_of(columns.begin(), columns.end(), fits)) return false;
    if (!shape->key.empty() && std::none_of(columns.begin(), columns.end(), hasKey)) return false;
  }
  return true;
}

} // namespace

foundation::Expected<std::optional<foundation::Error>> findDamage(SqliteDatabase& database) {
  // The full check, not the quick one: only it compares each index with its table, which is how a
  // store mixed with another's log shows. It costs a large store some two fifths more, beside the
  // window after its first frame.
  auto check = database.query("PRAGMA integrity_check(1)", {});
  if (!check) {
    if (database.lastErrorIsDamage()) return std::optional<foundation::Error>(damaged(database.lastError()));
    return check.error();
  }
  const auto* verdict = check->empty() ? nullptr : std::get_if<std::string>(&check->front().at(0));
  if (verdict && *verdict == "ok") return std::optional<foundation::Error>();
  return std::optional<foundation::Error>(damaged(verdict ? *verdict : "no answer"));
}

foundation::Status claimStoreFile(SqliteDatabase& database, const ManagedObjectModel& model) {
  if (database.isReadOnly()) return foundation::Error{"the file is read-only"};
  auto start = database.fileStart(kHeaderSize);
  if (!start) return start.error();
  if (headerRaisesDoubt(*start)) {
    auto damage = findDamage(database);
    if (!damage) return damage.error();
    if (*damage) return **damage;
  }
  if (auto schema = database.query("SELECT count(*) FROM sqlite_master", {}); !schema)
    return readError(database, schema.error());
  auto id = database.query("PRAGMA application_id", {});
  if (!id) return readError(database, id.error());
  const auto* applicationId = std::get_if<std::int64_t>(&id->front().at(0));
  if (applicationId && *applicationId == kStoreApplicationId) return {};
  const foundation::Error foreign{"the file is not a VelmoraDM store"};
  if (!applicationId || *applicationId != 0) return foreign;
  auto unmarked = isUnmarkedStore(database, model);
  if (!unmarked) return readError(database, unmarked.error());
  if (!*unmarked) return foreign;
  return database.execute("PRAGMA application_id = " + std::to_string(kStoreApplicationId));
}

} // namespace platform::store
