#pragma once

// Writing a whole file so that a reader sees the old content or the new, never a half-written file:
// the bytes go to a temporary file beside it, are flushed, and only then take the file's name.
// Everything reaches the disk through `SettingsDisk`, so tests can make any step fail.

#include <filesystem>
#include <string_view>

#include <sys/types.h>

namespace platform::foundation {

enum class ExistingFile {
  /// A file of that name is replaced.
  replace,
  /// A file of that name is kept and the write fails (errno EEXIST).
  keep,
};

enum class FileReaders {
  /// Only its owner may read or write the file (the program's own settings).
  owner,
  /// The mode the user's other files get (their umask over read and write for all): a file meant
  /// for sharing, which another user of a shared folder must be able to open.
  usual,
};

/// True when `file` holds `bytes`; false (logged, errno set) when any step failed, and then no
/// temporary file is left behind and `file` is as it was.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         ExistingFile existing = ExistingFile::replace,
                         FileReaders readers = FileReaders::owner);

/// Removes the temporary files that writes of `file` left beside it when the program was ended in
/// the middle of one (a kill, a power cut): for a program starting, before it writes `file` again.
void removeLeftoverTemporaries(const std::filesystem::path& file);

/// The process's file mode creation mask, read without changing it (umask() can only be read by
/// setting it, which races with other threads creating files).
mode_t currentUmask();

} // namespace platform::foundation
