#pragma once

// The calls through which a file written whole (the settings, exported files) reaches the disk:
// making the temporary file, writing it, flushing it and renaming or linking it to its name. The system's own
// calls unless a test puts a failing one in place (platform/foundation/testing/fault_settings_disk.h), as the
// object store's tests do with a SQLite VFS.

#include <cstddef>
#include <string>

#include <sys/types.h>

namespace platform::foundation {

class SettingsDisk {
public:
  virtual ~SettingsDisk() = default;

  /// mkstemp: `pattern` ends in "XXXXXX", which becomes the name made; -1 with errno set on failure.
  virtual int createTemporary(std::string& pattern);
  virtual ssize_t write(int descriptor, const void* bytes, std::size_t count);
  /// fsync.
  virtual int sync(int descriptor);
  virtual int rename(const char* from, const char* to);
  /// link: gives the file a second name, failing with EEXIST when that name is taken.
  virtual int link(const char* from, const char* to);

  /// The disk every settings file is written through.
  static SettingsDisk& current();
  /// Puts `disk` in place (tests); null restores the system's. The caller keeps it alive meanwhile.
  static void replace(SettingsDisk* disk);
};

} // namespace platform::foundation
