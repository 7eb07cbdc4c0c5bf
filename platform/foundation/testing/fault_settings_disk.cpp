/*
 * Puts itself in place as the current disk and passes calls on to the system's, except where a
 * fault is set. It counts the bytes written and flushed since the last temporary file was made, to
 * know what a power cut would leave.
 */
#include "platform/foundation/testing/fault_settings_disk.h"

#include <cerrno>

#include <unistd.h>

namespace platform::foundation::testing {

FaultSettingsDisk::FaultSettingsDisk() {
  SettingsDisk::replace(this);
}

FaultSettingsDisk::~FaultSettingsDisk() {
  SettingsDisk::replace(nullptr);
}

void FaultSettingsDisk::failWrite(int count, bool persistent) {
  countdown_ = count;
  persistent_ = persistent;
  fired_ = false;
}

void FaultSettingsDisk::reset() {
  countdown_ = 0;
  fired_ = false;
  failSyncs_ = false;
  readOnly_ = false;
  crashAfterRename_ = false;
  crashBeforeRename_ = false;
}

// After `failWrite(2, false)` the first write takes the countdown to 1 and passes, the second
// takes it to 0 and fails, and later ones pass; with `persistent` they fail too.
bool FaultSettingsDisk::writeFails() {
  if (fired_) return persistent_;
  if (countdown_ == 0) return false;
  if (--countdown_ > 0) return false;
  fired_ = true;
  return true;
}

int FaultSettingsDisk::createTemporary(std::string& pattern) {
  if (readOnly_) {
    errno = EROFS;
    return -1;
  }
  written_ = 0;
  synced_ = 0;
  return SettingsDisk::createTemporary(pattern);
}

ssize_t FaultSettingsDisk::write(int descriptor, const void* bytes, std::size_t count) {
  if (writeFails()) {
    errno = ENOSPC;
    return -1;
  }
  const ssize_t done = SettingsDisk::write(descriptor, bytes, count);
  if (done > 0) written_ += static_cast<std::size_t>(done);
  return done;
}

int FaultSettingsDisk::sync(int descriptor) {
  if (failSyncs_) {
    errno = EIO;
    return -1;
  }
  const int result = SettingsDisk::sync(descriptor);
  if (result == 0) synced_ = written_;
  return result;
}

int FaultSettingsDisk::rename(const char* from, const char* to) {
  if (crashBeforeRename_) {
    errno = EIO;
    return -1;
  }
  if (!crashAfterRename_) return SettingsDisk::rename(from, to);
  // Cut before the rename, while the old name still holds: with 10 bytes written and 6 of them
  // flushed, the target ends up with 6.
  if (::truncate(from, static_cast<off_t>(synced_)) != 0) return -1;
  if (SettingsDisk::rename(from, to) != 0) return -1;
  errno = EIO;
  return -1;
}

} // namespace platform::foundation::testing
