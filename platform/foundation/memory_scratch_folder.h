#pragma once

// A test run's folder for temporary files, in memory where the system has a memory file system
// with room: the stores tests make are saved and flushed by the thousand, and on a disk each
// flush waits on the device while the files and the code that writes them are the same. Where no
// memory folder has room (a container's /dev/shm is often 64 MB), or the user named a temporary
// folder in TMPDIR, the run keeps the system's temporary folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform::foundation {

/// The first of `candidates` that is a memory file system with at least `bytes` free.
std::optional<std::filesystem::path> memoryFolderWithRoom(std::span<const std::filesystem::path> candidates,
                                                          std::uintmax_t bytes);

/// Where a system keeps memory folders: /dev/shm, then the user's runtime folder.
std::vector<std::filesystem::path> memoryFolderCandidates();

class MemoryScratchFolder {
public:
  /// Room a run asks for: most runs leave under 100 MB there at once, the crash-recovery test's
  /// copies of its folder about 300 MB, and a machine runs several test programs at once.
  static constexpr std::uintmax_t kRoom = std::uintmax_t{1} << 30;

  /// Makes a fresh folder in the first memory folder with `kRoom` free and points TMPDIR at it,
  /// unless TMPDIR is already set.
  MemoryScratchFolder();
  ~MemoryScratchFolder();
  MemoryScratchFolder(const MemoryScratchFolder&) = delete;
  MemoryScratchFolder& operator=(const MemoryScratchFolder&) = delete;

  /// The folder made, or none where the run keeps the system's temporary folder.
  const std::optional<std::filesystem::path>& path() const { return path_; }

private:
  std::optional<std::filesystem::path> path_;
};

} // namespace platform::foundation
