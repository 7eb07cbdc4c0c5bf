#include "app/store/testing/scoped_store.h"

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include <unistd.h>

namespace velmora::testing {

namespace {

std::filesystem::path freshFolder(const std::string& prefix) {
  std::random_device random;
  auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
  std::filesystem::create_directories(folder);
  return folder;
}

/// An empty store of this program's model: creating the tables of every entity takes most of a
/// second, copying the file does not. It is made once per build of the test program and kept
/// beside it, replaced when the program is newer; a program that cannot write there makes it once
/// per run in a temporary folder.
class TemplateStore {
public:
  TemplateStore() : folder_(freshFolder("velmora-entities-template-")) {
    const auto kept = keptFile();
    if (kept && isCurrent(*kept)) {
      file_ = *kept;
      return;
    }
    file_ = folder_ / "VelmoraDM.sqlite";
    if (auto opened = openVelmoraStore(file_.string()); !opened) {
      ADD_FAILURE() << opened.error().message;
      return;
    }
    // Closing the only connection moved the journal into the file, so the file alone is the store.
    if (kept) keep(*kept);
  }
  ~TemplateStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::filesystem::path& file() const { return file_; }

private:
  static std::optional<std::filesystem::path> program() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return path;
  }
  static std::optional<std::filesystem::path> keptFile() {
    auto path = program();
    if (!path) return std::nullopt;
    path->concat(".empty-store.sqlite");
    return path;
  }
  static bool isCurrent(const std::filesystem::path& kept) {
    std::error_code error;
    const auto keptTime = std::filesystem::last_write_time(kept, error);
    if (error) return false;
    const auto programTime = std::filesystem::last_write_time(*program(), error);
    return !error && keptTime >= programTime;
  }
  // Copied under a name of this process's own, then renamed: programs started at once each
  // put a whole file in place, and none ever copies a half-written one.
  void keep(const std::filesystem::path& kept) const {
    const auto partial = std::filesystem::path(kept).concat("." + std::to_string(getpid()));
    std::error_code error;
    std::filesystem::copy_file(file_, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(partial, kept, error);
    if (error) std::filesystem::remove(partial, error);
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

const TemplateStore& templateStore() {
  static const TemplateStore store;
  return store;
}

platform::store::PersistentContainer::Options shortWait() {
  platform::store::PersistentContainer::Options options;
  options.busyTimeout = std::chrono::milliseconds(100);
  return options;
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

ScopedStore::ScopedStore() : ScopedStore(shortWait()) {}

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
