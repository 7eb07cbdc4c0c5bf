#pragma once

// A watch on one file through its folder, so that it follows the file through being rewritten,
// replaced, removed and made again; other files of the folder are not its business. Needs Qt's event
// loop. Its end hands the closing of the kernel's watch to a thread of its own: the closing waits
// until no reader of any watch can still see it (milliseconds), which the quitting window must not.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace platform::services {

class FileWatch {
public:
  /// Calls `changed` on the watch's thread once for each batch of changes to `file`. A folder that
  /// cannot be watched is logged and leaves the watch idle.
  FileWatch(const std::filesystem::path& file, std::function<void()> changed);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  bool watching() const { return descriptor_ >= 0; }

private:
  void readChanges();

  std::string name_;
  std::function<void()> changed_;
  int descriptor_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform::services
