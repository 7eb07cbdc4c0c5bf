#pragma once

// The copying of a store's write-ahead log into its file (SQLite's checkpoint), on a thread of its
// own through a connection of its own, so that the thread that saves never waits for it: a passive
// checkpoint runs while other connections read and write, copies only what no reader still needs,
// and leaves in the log what was saved after it began. A copy asked for while one runs follows it.
// A copy that fails is logged and loses nothing: the log keeps the pages. Ending the object stops a
// copy under way (the log still holds every page it had not yet copied, so the file stays sound)
// and closes the connection, before the store's own connection closes and copies the rest.

#include "platform/foundation/expected.h"
#include "platform/store/sqlite_database.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::store {

class BackgroundCheckpoint {
public:
  /// Opens the connection a copy writes through, through a VFS that counts its short turns (see
  /// shortTurnsVfs); called on the copying thread, once a copy.
  using Opener = std::function<foundation::Expected<std::unique_ptr<SqliteDatabase>>()>;

  explicit BackgroundCheckpoint(Opener open);
  ~BackgroundCheckpoint();
  BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
  BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

  /// Asks for a copy, begun at once, or after the one under way.
  void request();
  /// Whether a copy is asked for or under way. Any thread.
  bool copyAskedFor();
  /// Waits until no copy is asked for or under way (tests: the program never needs to).
  void awaitCopies();

private:
  void run();
  void copyOnce();

  Opener open_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool requested_ = false; ///< guarded by `mutex_`, as are the two below
  bool copying_ = false;
  bool stopping_ = false;
  /// The connection of the copy under way, for the end of the object to interrupt.
  SqliteDatabase* connection_ = nullptr;
  std::thread thread_; ///< begun with the first copy asked for
};

} // namespace platform::store
