#pragma once

// The record, inside a store file, of the model its tables were last brought up to: a fingerprint
// of the statements that make the model's tables, columns and indexes in an empty file, and
// SQLite's schema version at that moment. While both still hold, the file has every table,
// column and index of that model (a changed model changes the fingerprint, and any change of a
// table or index by anyone changes the schema version), so an open has nothing to compare.

#include "platform/foundation/expected.h"
#include "platform/store/sqlite_database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::store {

inline constexpr const char* kModelTable = "Z_MODEL";

/// The statement that makes the record's table.
std::string modelTableStatement();

/// `statements` hashed to 64 bits (FNV-1a, fixed here rather than std::hash, whose value may
/// change with the library).
std::int64_t fingerprintOf(const std::vector<std::string>& statements);

/// True when the file records `fingerprint` with the schema version it has now. Anything else,
/// a missing record or a read that fails included, is false.
bool recordsFingerprint(SqliteDatabase& database, std::int64_t fingerprint);

/// Replaces the record with `fingerprint` and the current schema version; called inside the
/// transaction that changed the schema, after the changes.
[[nodiscard]] foundation::Status recordFingerprint(SqliteDatabase& database, std::int64_t fingerprint);

} // namespace platform::store
