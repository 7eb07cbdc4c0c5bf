#pragma once

// Whether the path a store was opened by still names the file it has open. A backup or a
// file-syncing tool may rename another file over that path while the store is open; a connection
// opened by the path then opens that other file with the open store's log and shared memory, takes
// them for its own (the locks of one process do not keep its connections apart) and so cuts the
// shared memory the store has mapped and writes the store's log into the other file. Once the path
// names another file, or none, the watch says so for good and tells it once.

#include "platform/foundation/expected.h"
#include "platform/store/sqlite_database.h"

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform::store {

class StoreFileWatch {
public:
  /// Watches the file that `path` names now; a path that names none (":memory:") never moves.
  explicit StoreFileWatch(std::string path);

  const std::string& path() const { return path_; }
  /// Whether the path still names the file it named as the watch began; once not, never again. The
  /// call that finds it logs it and tells it (see `whenMoved`). Any thread.
  bool inPlace();
  /// Runs `tell` once the file is found moved, on the thread that finds it, or at once when it was
  /// found already; it runs once in all. Empty tells nothing from now on.
  void whenMoved(std::function<void()> tell);
  /// A connection to the file opened by its path through `open` (SqliteDatabase::openReadOnly or
  /// openExisting, with `vfs`), unless the path names another file before or right after the open:
  /// such a connection has read only the other file's header and is closed before it reads more.
  using Open = foundation::Expected<std::unique_ptr<SqliteDatabase>> (*)(const std::string& path,
                                                                         const std::string& vfs);
  foundation::Expected<std::unique_ptr<SqliteDatabase>> openAgain(Open open, const std::string& vfs);
  /// What refuses a write or an open once the file moved.
  static foundation::Error movedError();

  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
  };

private:
  void tellOnce();

  const std::string path_;
  const std::optional<Identity> identity_;
  std::atomic<bool> moved_{false};
  std::mutex mutex_; ///< of what follows
  std::function<void()> tell_;
  bool told_ = false;
};

} // namespace platform::store
