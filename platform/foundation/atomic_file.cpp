#include "platform/foundation/atomic_file.h"

#include "platform/foundation/log.h"
#include "platform/foundation/settings_disk.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::foundation {
namespace {

bool writeAll(SettingsDisk& disk, int descriptor, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = disk.write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

/// Gives the written temporary file its name: a rename replaces a file of that name; a link fails
/// on one, and the temporary name is then removed either way.
bool giveName(SettingsDisk& disk, const std::string& temporary, const std::filesystem::path& file,
              ExistingFile existing) {
  if (existing == ExistingFile::replace) return disk.rename(temporary.c_str(), file.c_str()) == 0;
  if (disk.link(temporary.c_str(), file.c_str()) != 0) return false;
  ::unlink(temporary.c_str());
  return true;
}

constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// A name `writeFileAtomically` makes for `file`: its name, a dot and the six letters or digits
// mkstemp puts in place of the X's.
bool isTemporaryOf(const std::filesystem::path& candidate, const std::string& fileName) {
  const std::string name = candidate.filename().string();
  if (name.size() != fileName.size() + kTemporarySuffix.size() || !name.starts_with(fileName + "."))
    return false;
  return std::ranges::all_of(std::string_view(name).substr(fileName.size() + 1),
                             [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace

void removeLeftoverTemporaries(const std::filesystem::path& file) {
  const std::string fileName = file.filename().string();
  std::error_code error;
  std::filesystem::directory_iterator entries(file.parent_path(), error);
  if (error) return;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (!isTemporaryOf(entry.path(), fileName) || !entry.is_regular_file(error)) continue;
    if (std::filesystem::remove(entry.path(), error); error)
      log("Could not remove the unfinished " + entry.path().string() + ": " + error.message());
  }
}

mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) != 0) continue;
    try {
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
    } catch (const std::exception&) {
      break;
    }
  }
  return 022; // the usual mask, where the kernel does not tell
}

// The flush comes before the name: without it a crash just after the rename can leave the new name
// on a file whose content never reached the disk.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, ExistingFile existing,
                         FileReaders readers) {
  SettingsDisk& disk = SettingsDisk::current();
  std::string temporary = file.string() + std::string(kTemporarySuffix);
  const int descriptor = disk.createTemporary(temporary);
  if (descriptor < 0) {
    log("Could not write " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  // The temporary file is made for its owner alone; a file to share takes the user's usual mode.
  const bool moded =
      readers == FileReaders::owner || ::fchmod(descriptor, static_cast<mode_t>(0666 & ~currentUmask())) == 0;
  const bool written = moded && writeAll(disk, descriptor, bytes) && disk.sync(descriptor) == 0;
  const int writeError = errno;
  const bool closed = ::close(descriptor) == 0;
  if (written && closed && giveName(disk, temporary, file, existing)) return true;
  const int failure = written ? errno : writeError;
  log("Could not write " + file.string() + ": " + std::strerror(failure));
  ::unlink(temporary.c_str());
  errno = failure;
  return false;
}

} // namespace platform::foundation
