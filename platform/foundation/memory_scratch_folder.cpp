#include "platform/foundation/memory_scratch_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <linux/magic.h>
#include <sys/vfs.h>

namespace platform::foundation {

namespace {

bool isMemoryFileSystem(const std::filesystem::path& folder) {
  struct statfs status {};
  return ::statfs(folder.c_str(), &status) == 0 && status.f_type == TMPFS_MAGIC;
}

} // namespace

std::optional<std::filesystem::path> memoryFolderWithRoom(std::span<const std::filesystem::path> candidates,
                                                          std::uintmax_t bytes) {
  for (const std::filesystem::path& folder : candidates) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) || !isMemoryFileSystem(folder)) continue;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (!error && space.available >= bytes) return folder;
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> memoryFolderCandidates() {
  std::vector<std::filesystem::path> candidates{"/dev/shm"};
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
    candidates.emplace_back(runtime);
  return candidates;
}

MemoryScratchFolder::MemoryScratchFolder() {
  if (std::getenv("TMPDIR") != nullptr) return;
  const auto memory = memoryFolderWithRoom(memoryFolderCandidates(), kRoom);
  if (!memory) return;
  // A folder of this run's own, not readable by others: /dev/shm is shared by every user.
  std::string pattern = (*memory / "velmora-scratch-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return;
  path_ = pattern;
  ::setenv("TMPDIR", path_->c_str(), 1);
}

MemoryScratchFolder::~MemoryScratchFolder() {
  if (!path_) return;
  ::unsetenv("TMPDIR");
  std::error_code ignored;
  std::filesystem::remove_all(*path_, ignored);
}

} // namespace platform::foundation
