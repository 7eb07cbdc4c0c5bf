/*
 * Keeps one row that tells whether a file's tables still match a model. The statements are hashed
 * into a fingerprint, which recordFingerprint stores beside SQLite's schema version and
 * recordsFingerprint compares with the values of the moment. The record's table must exist before
 * a fingerprint can be recorded.
 */
#include "platform/store/schema_record.h"

#include <string_view>

namespace platform::store {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

void mix(std::uint64_t& hash, unsigned char byte) {
  hash ^= byte;
  hash *= kFnvPrime;
}

foundation::Expected<std::int64_t> schemaVersion(SqliteDatabase& database) {
  auto rows = database.query("PRAGMA schema_version", {});
  if (!rows) return rows.error();
  const auto* version = rows->empty() ? nullptr : std::get_if<std::int64_t>(&rows->front().at(0));
  if (!version) return foundation::Error{"SQLite gave no schema version"};
  return *version;
}

bool hasRecordTable(SqliteDatabase& database) {
  auto tables = database.query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                               {std::string(kModelTable)});
  return tables && !tables->empty() && tables->front().at(0) == SqlValue(std::int64_t{1});
}

} // namespace

std::string modelTableStatement() {
  return "CREATE TABLE " + quotedIdentifier(kModelTable) +
         " (\"Z_FINGERPRINT\" INTEGER NOT NULL, \"Z_SCHEMA\" INTEGER NOT NULL)";
}

std::int64_t fingerprintOf(const std::vector<std::string>& statements) {
  std::uint64_t hash = kFnvOffset;
  for (const std::string& statement : statements) {
    for (const char character : statement)
      mix(hash, static_cast<unsigned char>(character));
    // The zero leaves the XOR unchanged but the multiplication still runs: {"ab", "c"} hashes a b
    // 0 c 0, while {"a", "bc"} hashes a 0 b c 0.
    mix(hash, 0); // no statement holds a zero byte, so two never run together
  }
  // SQLite's integers are signed, so the same 64 bits may come out negative.
  return static_cast<std::int64_t>(hash);
}

bool recordsFingerprint(SqliteDatabase& database, std::int64_t fingerprint) {
  // Without the table the SELECT below could not even be prepared.
  if (!hasRecordTable(database)) return false;
  auto recorded =
      database.query("SELECT \"Z_FINGERPRINT\", \"Z_SCHEMA\" FROM " + quotedIdentifier(kModelTable), {});
  auto version = schemaVersion(database);
  if (!recorded || recorded->size() != 1 || !version) return false;
  const std::vector<SqlValue>& record = recorded->front();
  return record.at(0) == SqlValue(fingerprint) && record.at(1) == SqlValue(*version);
}

foundation::Status recordFingerprint(SqliteDatabase& database, std::int64_t fingerprint) {
  auto version = schemaVersion(database);
  if (!version) return version.error();
  // Exactly one row must remain, as recordsFingerprint refuses any other number. Changing rows
  // leaves the schema version alone, so the one read above still holds after both writes.
  if (auto cleared = database.write("DELETE FROM " + quotedIdentifier(kModelTable), {}); !cleared)
    return cleared;
  return database.write("INSERT INTO " + quotedIdentifier(kModelTable) +
                            " (\"Z_FINGERPRINT\", \"Z_SCHEMA\") VALUES (?, ?)",
                        {fingerprint, *version});
}

} // namespace platform::store
