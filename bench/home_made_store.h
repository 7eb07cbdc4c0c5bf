#pragma once

// A data folder whose store holds home-made objects (see home_made_objects.h), made once for the
// program's run. Each run copies it into a folder of its own, so that it starts from that store with
// no preferences yet, as a game master's first launch on a store brought over would.

#include "app/store/core_data_stack.h"
#include "bench/home_made_objects.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>

namespace velmora::bench {

class HomeMadeStore {
public:
  explicit HomeMadeStore(int objects)
      : folder_(std::filesystem::temp_directory_path() /
                ("velmora-home-made-store-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::optional<std::string> previous;
    if (const char* folder = std::getenv("VELMORA_DATA_DIR")) previous = folder;
    setenv("VELMORA_DATA_DIR", folder_.c_str(), 1);
    auto before = CoreDataStack::replacePersistentContainer(nullptr);
    insertHomeMadeObjects(CoreDataStack::persistentContainer().viewContext(), objects);
    const bool saved = CoreDataStack::saveContext();
    // Closed, so that the file holds everything before it is copied.
    CoreDataStack::replacePersistentContainer(std::move(before));
    if (previous) {
      setenv("VELMORA_DATA_DIR", previous->c_str(), 1);
    } else {
      unsetenv("VELMORA_DATA_DIR");
    }
    if (!saved) throw std::runtime_error("the home-made store could not be saved");
  }
  ~HomeMadeStore() { std::filesystem::remove_all(folder_); }
  HomeMadeStore(const HomeMadeStore&) = delete;
  HomeMadeStore& operator=(const HomeMadeStore&) = delete;

  /// Makes `folder` a data folder holding only a copy of the store.
  void copyTo(const std::filesystem::path& folder) const {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(folder_, folder, std::filesystem::copy_options::recursive);
  }

private:
  std::filesystem::path folder_;
};

} // namespace velmora::bench
