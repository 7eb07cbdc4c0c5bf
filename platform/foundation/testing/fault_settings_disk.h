#pragma once

// A settings disk for tests, in place while it lives: it can fail the Nth write, every flush or the
// making of the temporary file (as in a read-only folder, which the superuser could still write),
// and can stop the way a power cut would just before the rename or just after it, losing whatever
// was written but not yet flushed. Faults the object store's tests inject with their SQLite VFS,
// for the settings file.

#include "platform/foundation/settings_disk.h"

namespace platform::foundation::testing {

class FaultSettingsDisk : public SettingsDisk {
public:
  FaultSettingsDisk();
  ~FaultSettingsDisk() override;
  FaultSettingsDisk(const FaultSettingsDisk&) = delete;
  FaultSettingsDisk& operator=(const FaultSettingsDisk&) = delete;

  /// The `count`-th write from now fails (no space left); when `persistent`, so does every write
  /// after it until `reset()`.
  void failWrite(int count, bool persistent);
  /// While set, every flush fails with an I/O error.
  void failSyncs(bool fail) { failSyncs_ = fail; }
  /// While set, the temporary file cannot be made, as in a folder that cannot be written.
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  /// While set, a rename happens and then the machine stops: the renamed file keeps only what was
  /// flushed before it, and the call fails as the writer would never see it return.
  void crashAfterRename(bool crash) { crashAfterRename_ = crash; }
  /// While set, the machine stops once the temporary file is written, before the rename: the call
  /// fails and the file of that name stays as it was.
  void crashBeforeRename(bool crash) { crashBeforeRename_ = crash; }
  void reset();

  int createTemporary(std::string& pattern) override;
  ssize_t write(int descriptor, const void* bytes, std::size_t count) override;
  int sync(int descriptor) override;
  int rename(const char* from, const char* to) override;

private:
  bool writeFails();

  int countdown_ = 0;
  bool persistent_ = false;
  bool fired_ = false;
  bool failSyncs_ = false;
  bool readOnly_ = false;
  bool crashAfterRename_ = false;
  bool crashBeforeRename_ = false;
  /// Bytes written to the temporary file being made, and how many of them a flush made durable.
  std::size_t written_ = 0;
  std::size_t synced_ = 0;
};

} // namespace platform::foundation::testing
