#pragma once

// SQLite's check of a whole store file, run on a thread of its own through a read-only connection
// of its own, so that opening a large store does not wait for it, in short turns, so that on a core
// it shares the program's threads come first. The connection closes when the check ends; a check
// still running is stopped when the object ends.

#include "platform/foundation/expected.h"
#include "platform/foundation/thread_priority.h"
#include "platform/store/sqlite_database.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform::store {

class IntegrityCheck {
public:
  /// Starts checking the file at `path`.
  explicit IntegrityCheck(const std::string& path);
  /// Starts checking the file that `database`, a read-only connection, has open; a connection that
  /// could not be opened checks nothing.
  explicit IntegrityCheck(foundation::Expected<std::unique_ptr<SqliteDatabase>> database);
  ~IntegrityCheck();
  IntegrityCheck(const IntegrityCheck&) = delete;
  IntegrityCheck& operator=(const IntegrityCheck&) = delete;

  /// Waits for the check to end: success, or the damage found. A check that could not run (the
  /// file could not be read) finds no damage.
  foundation::Status result();
  /// The damage found, without waiting: none while the check runs.
  std::optional<foundation::Error> damage() const;
  /// Stops the check where it is and closes its connection: a reader of the file that would keep
  /// the log from being emptied. What it found so far stays; it finds nothing more.
  void stop();

private:
  void run();
  /// Waits for the check's thread to end, which keeps the processor meanwhile.
  void awaitEnd();
  /// Called by SQLite between the steps of the check, which gives way there: non-zero stops it.
  static int betweenSteps(void* check);

  std::unique_ptr<SqliteDatabase> database_; ///< guarded by `mutex_` once the check runs
  mutable std::mutex mutex_;
  std::optional<foundation::Error> damage_;
  std::atomic<bool> stop_{false};
  foundation::ShortTurns turns_; ///< the check's thread's
  std::thread thread_;
};

} // namespace platform::store
