#pragma once

// What a test reads of a store file through a connection of its own, whatever its model: every
// row, SQLite's integrity check and a walk over every relationship. Used by the store's own tests
// and by the program's, which check the files a killed program leaves.

#include "platform/store/managed_object_model.h"

#include <string>
#include <vector>

namespace platform::store::testing {

/// Every row of every table of the SQLite file at `path`, as text in a fixed order, read through a
/// separate connection, a link row with its rank in its owner's set for its position: two equal
/// dumps mean two equal stores.
std::string dumpStore(const std::string& path);
/// The result of PRAGMA integrity_check on the file at `path` ("ok" when sound).
std::string integrityCheck(const std::string& path);
/// A walk over every relationship of `model` in the file at `path`: each to-one column and link
/// row that names a missing row, and each link whose two sides disagree, as
/// "Entity.relationship: N rows". Empty when every link holds.
std::vector<std::string> brokenLinks(const std::string& path, const ManagedObjectModel& model);

} // namespace platform::store::testing
