/*
 * Passes calls on to the system's disk while recording, for each flush, the calling thread and the
 * bytes written so far. A test can also hold one flush: `holdNextFlush` arms it, `waitUntilHeld`
 * blocks until a writer arrives in `sync`, and `letGo` releases it.
 */
#include "platform/foundation/testing/recording_settings_disk.h"

namespace platform::foundation::testing {

RecordingSettingsDisk::RecordingSettingsDisk() {
  SettingsDisk::replace(this);
}

RecordingSettingsDisk::~RecordingSettingsDisk() {
  SettingsDisk::replace(nullptr);
}

void RecordingSettingsDisk::holdNextFlush() {
  const std::lock_guard lock(mutex_);
  hold_ = Hold::next;
}

void RecordingSettingsDisk::waitUntilHeld() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return hold_ == Hold::held; });
}

void RecordingSettingsDisk::letGo() {
  {
    const std::lock_guard lock(mutex_);
    hold_ = Hold::none;
  }
  changed_.notify_all();
}

std::vector<RecordingSettingsDisk::Flush> RecordingSettingsDisk::flushes() const {
  const std::lock_guard lock(mutex_);
  return flushes_;
}

int RecordingSettingsDisk::createTemporary(std::string& pattern) {
  const int descriptor = SettingsDisk::createTemporary(pattern);
  const std::lock_guard lock(mutex_);
  // The system reuses descriptor numbers, so bytes recorded for an earlier file under this one
  // must go.
  if (descriptor >= 0) written_[descriptor].clear();
  return descriptor;
}

ssize_t RecordingSettingsDisk::write(int descriptor, const void* bytes, std::size_t count) {
  const ssize_t wrote = SettingsDisk::write(descriptor, bytes, count);
  const std::lock_guard lock(mutex_);
  if (wrote > 0)
    written_[descriptor].append(static_cast<const char*>(bytes), static_cast<std::size_t>(wrote));
  return wrote;
}

int RecordingSettingsDisk::sync(int descriptor) {
  {
    std::unique_lock lock(mutex_);
    flushes_.push_back({std::this_thread::get_id(), written_[descriptor]});
    if (hold_ == Hold::next) {
      hold_ = Hold::held;
      changed_.notify_all();
      // The wait gives up the mutex, so `flushes` and `letGo` can run meanwhile. The flush is
      // already recorded by then, though the real one happens only after release.
      changed_.wait(lock, [this] { return hold_ != Hold::held; });
    }
  }
  return SettingsDisk::sync(descriptor);
}

} // namespace platform::foundation::testing
