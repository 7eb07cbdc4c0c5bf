#include "app/store/testing/scoped_store.h"

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <utility>

namespace velmora::testing {

namespace {

std::filesystem::path freshFolder(const std::string& prefix) {
  std::random_device random;
  auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
  std::filesystem::create_directories(folder);
  return folder;
}

/// An empty store made once per test program and copied for each test: creating the tables of
/// every entity takes seconds, copying the file does not.
class TemplateStore {
public:
  TemplateStore() : folder_(freshFolder("velmora-entities-template-")) {
    auto opened = openVelmoraStore(file().string());
    if (!opened) ADD_FAILURE() << opened.error().message;
    // Closing the only connection moves the journal into the file, so the file alone is the store.
  }
  ~TemplateStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path file() const { return folder_ / "VelmoraDM.sqlite"; }

private:
  std::filesystem::path folder_;
};

const TemplateStore& templateStore() {
  static const TemplateStore store;
  return store;
}

std::unique_ptr<platform::store::PersistentContainer>
openOrFail(const std::string& path, const platform::store::PersistentContainer::Options& options) {
  auto opened = openVelmoraStore(path, options);
  if (!opened) {
    ADD_FAILURE() << opened.error().message;
    return nullptr;
  }
  return std::move(*opened);
}

} // namespace

ScopedStore::ScopedStore(platform::store::PersistentContainer::Options options)
    : options_(std::move(options)) {
  folder_ = freshFolder("velmora-entities-");
  std::filesystem::copy_file(templateStore().file(), path());
  if (const char* dataFolder = std::getenv("VELMORA_DATA_DIR")) previousDataFolder_ = dataFolder;
  setenv("VELMORA_DATA_DIR", folder_.c_str(), 1);
  previous_ = CoreDataStack::replacePersistentContainer(openOrFail(path(), options_));
}

ScopedStore::~ScopedStore() {
  CoreDataStack::replacePersistentContainer(std::move(previous_));
  if (previousDataFolder_) {
    setenv("VELMORA_DATA_DIR", previousDataFolder_->c_str(), 1);
  } else {
    unsetenv("VELMORA_DATA_DIR");
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

platform::store::ObjectContext& ScopedStore::context() {
  return CoreDataStack::persistentContainer().viewContext();
}

void ScopedStore::reopen() {
  CoreDataStack::replacePersistentContainer(nullptr); // closes the file first
  CoreDataStack::replacePersistentContainer(openOrFail(path(), options_));
}

} // namespace velmora::testing
