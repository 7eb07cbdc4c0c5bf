#include "platform/store/testing/library_model.h"

#include <cstdlib>
#include <iostream>
#include <random>

namespace platform::store::testing {

#define VELMORA_STORE_MODEL_FILE "platform/store/testing/library_model.def"
#define VELMORA_STORE_MODEL_FUNCTION libraryEntities
#include "platform/store/define_entities.inc"

ManagedObjectModel libraryModel() {
  auto model = ManagedObjectModel::make(libraryEntities());
  if (!model) {
    std::cerr << model.error().message << "\n";
    std::abort();
  }
  return std::move(*model);
}

std::unique_ptr<PersistentContainer> openLibrary(const std::string& path, const std::string& vfs) {
  PersistentContainer::Options options;
  options.vfs = vfs;
  return openLibrary(path, std::move(options));
}

std::unique_ptr<PersistentContainer> openLibrary(const std::string& path,
                                                 PersistentContainer::Options options) {
  auto container = PersistentContainer::open(path, libraryModel(), std::move(options));
  if (!container) {
    std::cerr << container.error().message << "\n";
    std::abort();
  }
  return std::move(*container);
}

std::vector<std::string> brokenLinks(const std::string& path) {
  return brokenLinks(path, libraryModel());
}

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("velmora-store-test-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

} // namespace platform::store::testing
