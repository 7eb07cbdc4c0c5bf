#pragma once

// A fresh data folder of a program run's own, removed when the run ends, so that nothing a test or
// a benchmark writes reaches the user's real folder or another run's. While alive, the program's
// data folder (VELMORA_DATA_DIR) is this folder.

#include <filesystem>

namespace platform::foundation {

class TemporaryDataFolder {
public:
  /// Makes the folder and points VELMORA_DATA_DIR at it; `isValid()` tells whether that worked.
  TemporaryDataFolder();
  ~TemporaryDataFolder();
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  bool isValid() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

} // namespace platform::foundation
