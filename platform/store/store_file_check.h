#pragma once

// What opening a store checks before it changes anything in the file. Every open makes the cheap
// checks: the file can be written, its header agrees with its size, its schema can be read, and
// it is the program's (it carries the application id, or, made before files were marked, holds
// only tables of the model's own shape). SQLite's check of the whole file runs at open only when
// the header raises a doubt; otherwise it runs in the background (see IntegrityCheck), since it
// reads every page and takes a large store several tenths of a second.

#include "platform/foundation/expected.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/sqlite_database.h"

#include <optional>

namespace platform::store {

/// Refuses a file the program must not write (read-only, damaged, or another program's database)
/// before anything in it changes, then marks a new store file, or one made before files were
/// marked, with the application id.
foundation::Status claimStoreFile(SqliteDatabase& database, const ManagedObjectModel& model);

/// SQLite's check of the whole file, every index against its table too: none when it is sound,
/// else the damage found, as
/// "the file is damaged (...)". An error when the check could not run (the file cannot be read).
foundation::Expected<std::optional<foundation::Error>> findDamage(SqliteDatabase& database);

} // namespace platform::store
