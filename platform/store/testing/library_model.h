#pragma once

// The test model of the store layer (see library_model.def) and helpers shared by its tests.

#include "platform/store/entity_description.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/persistent_container.h"
#include "platform/store/testing/store_walk.h"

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

/// The walk over every relationship of the library model (see store_walk.h).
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
