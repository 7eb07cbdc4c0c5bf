#pragma once

// The test model of the store layer (see library_model.def) and helpers shared by its tests.

#include "platform/store/entity_description.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/persistent_container.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::store::testing {

#define VELMORA_STORE_MODEL_FILE "platform/store/testing/library_model.def"
#include "platform/store/declare_entities.inc"

std::vector<EntityDescription> libraryEntities();
ManagedObjectModel libraryModel();

/// Opens a store of the library model; fails the test program loudly when it cannot.
std::unique_ptr<PersistentContainer> openLibrary(const std::string& path, const std::string& vfs = {});
std::unique_ptr<PersistentContainer> openLibrary(const std::string& path,
                                                 PersistentContainer::Options options);

/// Every row of every table of the SQLite file at `path`, as text in a fixed order, read through a
/// separate connection, a link row with its rank in its owner's set for its position: two equal
/// dumps mean two equal stores.
std::string dumpStore(const std::string& path);
/// The result of PRAGMA integrity_check on the file at `path` ("ok" when sound).
std::string integrityCheck(const std::string& path);
/// A walk over every relationship of the library model in the file at `path`: each to-one column
/// and link row that names a missing row, and each link whose two sides disagree, as
/// "Entity.relationship: N rows". Empty when every link holds.
std::vector<std::string> brokenLinks(const std::string& path);

/// A fresh empty folder for store files, removed with the object.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

} // namespace platform::store::testing
