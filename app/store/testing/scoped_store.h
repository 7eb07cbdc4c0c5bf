#pragma once

// A store of the program's model in a fresh temporary folder, installed as the shared container
// of CoreDataStack while the object lives, for tests of code that reads and writes stored data.
// The folder is also the data folder meanwhile, so nothing reaches the user's own store.

#include "platform/store/object_context.h"
#include "platform/store/persistent_container.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmora::testing {

class ScopedStore {
public:
  /// A store whose writes wait at most a tenth of a second for another connection's write lock:
  /// a test's only other writer is a WriteLock it holds until it releases it, so the program's
  /// five seconds would only be slept through.
  ScopedStore();
  /// A store opened with `options`, such as a short wait for the write lock in tests of failures.
  explicit ScopedStore(platform::store::PersistentContainer::Options options);
  ~ScopedStore();
  ScopedStore(const ScopedStore&) = delete;
  ScopedStore& operator=(const ScopedStore&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  std::string path() const { return (folder_ / "VelmoraDM.sqlite").string(); }
  platform::store::ObjectContext& context();

  /// Closes the store, dropping unsaved changes, and opens its file again as a new launch would.
  void reopen();

private:
  platform::store::PersistentContainer::Options options_;
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
  std::optional<std::string> previousDataFolder_;
};

} // namespace velmora::testing
