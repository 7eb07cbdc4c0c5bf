#pragma once

// A settings disk for tests, in place while it lives: it writes through the system's calls and notes,
// for every file written whole, the thread that flushed it and the bytes it held; it can hold the
// next flush until the test lets it go, as a slow disk would.

#include "platform/foundation/settings_disk.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::foundation::testing {

class RecordingSettingsDisk : public SettingsDisk {
public:
  struct Flush {
    std::thread::id thread;
    std::string bytes;
  };

  RecordingSettingsDisk();
  ~RecordingSettingsDisk() override;
  RecordingSettingsDisk(const RecordingSettingsDisk&) = delete;
  RecordingSettingsDisk& operator=(const RecordingSettingsDisk&) = delete;

  /// The next flush waits, once it has begun, until `letGo()`.
  void holdNextFlush();
  /// Until the held flush has begun.
  void waitUntilHeld();
  void letGo();
  /// The flushes so far, in the order they began.
  std::vector<Flush> flushes() const;

  int createTemporary(std::string& pattern) override;
  ssize_t write(int descriptor, const void* bytes, std::size_t count) override;
  int sync(int descriptor) override;

private:
  enum class Hold { none, next, held };

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Hold hold_ = Hold::none;
  std::map<int, std::string> written_; ///< by the descriptor of a temporary file
  std::vector<Flush> flushes_;
};

} // namespace platform::foundation::testing
