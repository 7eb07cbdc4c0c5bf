#pragma once

// A thin owner of one SQLite connection and its prepared statements. Every value goes through
// bound parameters; text is never pasted into SQL here (only quoted identifiers from the model).

#include "platform/foundation/expected.h"
#include "platform/store/stored_value.h"
#include "platform/store/value.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::store {

/// `name` as a quoted SQL identifier ("order" stays a column name, never a keyword).
std::string quotedIdentifier(std::string_view name);

class SqliteStatement {
public:
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  /// Ends the last run, ready for new values. The earlier values stay bound until replaced, so a
  /// caller binds every parameter (statements kept by kind do; `bindAll` clears them first).
  void reset();
  /// Binds `value` to parameter `index` (from 1).
  void bind(int index, const SqlValue& value);
  /// As `bind`, but text and data are read where `value` holds them rather than copied: `value` must
  /// stay as it is until the statement has run, and the caller then calls `clearBindings`, so that no
  /// binding outlives it.
  void bindInPlace(int index, const SqlValue& value);
  void bind(int index, const StoredValue& value);
  void bindInPlace(int index, const StoredValue& value);
  /// Sets every parameter to NULL.
  void clearBindings();
  /// Clears earlier bindings and results, then binds `values` to parameters 1, 2, ...
  void bindAll(const std::vector<SqlValue>& values);
  /// Runs one step: true when a row is ready, false when done; an error gives a failed status.
  foundation::Expected<bool> step();
  /// Runs to completion, ignoring rows.
  [[nodiscard]] foundation::Status run();
  int columnCount() const;
  SqlValue column(int index) const;
  /// The column read straight into the form objects keep.
  StoredValue storedColumn(int index) const;
  /// A column that holds a whole number (a key), as one.
  std::int64_t integerColumn(int index) const;

private:
  sqlite3_stmt* statement_;
};

class SqliteDatabase {
public:
  /// Opens (creating when missing) the file at `path`; ":memory:" opens a private in-memory store.
  /// `vfs` names a registered SQLite VFS, empty for the default one.
  static foundation::Expected<std::unique_ptr<SqliteDatabase>> open(const std::string& path,
                                                                    const std::string& vfs);
  /// Opens the existing file at `path` for reading only, through the default VFS or `vfs`.
  static foundation::Expected<std::unique_ptr<SqliteDatabase>> openReadOnly(const std::string& path,
                                                                            const std::string& vfs = {});
  /// Opens the existing file at `path` for reading and writing, through `vfs` (empty for the
  /// default one): a file that is gone is an error, never a new empty store.
  static foundation::Expected<std::unique_ptr<SqliteDatabase>> openExisting(const std::string& path,
                                                                            const std::string& vfs);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  /// Runs SQL without parameters (schema statements, transaction control).
  [[nodiscard]] foundation::Status execute(const std::string& sql);
  /// A prepared statement for `sql`, made once and kept for the life of the connection.
  foundation::Expected<SqliteStatement*> statement(const std::string& sql);
  /// Runs `sql` with `values` bound and collects every row.
  /// Runs `sql` with `values` bound and hands each row to `visit`, which reads only the columns it
  /// needs from the statement.
  [[nodiscard]] foundation::Status forEachRow(const std::string& sql, const std::vector<SqlValue>& values,
                                              const std::function<void(const SqliteStatement&)>& visit);
  foundation::Expected<std::vector<std::vector<SqlValue>>> query(const std::string& sql,
                                                                 const std::vector<SqlValue>& values);
  /// Runs a writing statement with `values` bound.
  [[nodiscard]] foundation::Status write(const std::string& sql, const std::vector<SqlValue>& values);

  /// How long a statement waits for a lock that another connection holds before it fails.
  void setBusyTimeout(std::chrono::milliseconds timeout);

  /// Whether a commit also copies the pages of the write-ahead log into the file once the log has
  /// grown past SQLite's usual size (its automatic checkpoint); on by default.
  void setAutomaticCheckpoints(bool on) { automaticCheckpoints_ = on; }
  /// Leaves the copying of the log to a copy asked of another connection (see BackgroundCheckpoint)
  /// while `copyAskedFor` answers true, however long the log: two copies at once would copy it twice,
  /// and the one begun second would fail on the lock the first holds. Once the saves made meanwhile
  /// have grown the log by SQLite's usual size past what it holds now, a commit copies it again
  /// itself: that bounds the log while the copy cannot run. Empty leaves the log to no copy.
  void leaveLogToCopy(std::function<bool()> copyAskedFor);
  /// Whether the log, as this connection's last commit left it, has grown past the size at which
  /// an automatic checkpoint would have copied it into the file.
  bool logNeedsCopy() const { return logPages_ >= kAutomaticCheckpointPages; }
  /// Copies the pages of the write-ahead log into the file, as far as no reader needs them kept,
  /// without waiting for any lock (SQLite's passive checkpoint): it runs while other connections
  /// read and write. A failure changes nothing saved: the log keeps the pages.
  [[nodiscard]] foundation::Status checkpoint();
  /// Copies every page of the log into the file and empties the log (SQLite's truncating
  /// checkpoint), waiting for the busy timeout where another connection reads or writes.
  [[nodiscard]] foundation::Status emptyLog();

  bool inTransaction() const;
  /// How many transactions that could write this connection has committed.
  std::uint64_t commitCount() const { return commits_; }
  /// SQLite's `data_version`: it moves on each commit that another connection made to the file.
  foundation::Expected<std::int64_t> dataVersion();
  /// Ends the open transaction without its changes, if one is open. SQLite may have rolled it back
  /// already; a rollback that fails leaves the connection to undo it when it closes, and is logged.
  void rollBackIfOpen();
  /// True when the file can only be read (its permissions, or a read-only medium).
  bool isReadOnly() const;
  std::string lastError() const;
  /// True when the last failure was SQLite finding the file damaged or not a database at all.
  bool lastErrorIsDamage() const;
  /// SQLite's extended result code of the last statement that failed on this thread, through any
  /// connection: it still tells what failed after the rollback that followed.
  static int lastFailureOnThisThread();

  /// The main file's size and its first bytes (up to `amount`), read through its VFS; empty for a
  /// store that has no file (":memory:").
  struct FileStart {
    std::int64_t size = 0;
    std::vector<std::uint8_t> bytes;
  };
  foundation::Expected<FileStart> fileStart(int amount) const;
  sqlite3* handle() const { return db_; }

private:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  static foundation::Expected<std::unique_ptr<SqliteDatabase>> open(const std::string& path, int flags,
                                                                    const std::string& vfs);
  foundation::Error error(std::string_view what) const;

  /// SQLite's own size for its automatic checkpoint, in pages of the log.
  static constexpr int kAutomaticCheckpointPages = 1000;

  /// SQLite calls it after each commit to the log, with the pages the log then holds.
  static int afterCommitToLog(void* database, sqlite3* db, const char* name, int pages);
  /// Whether the copy asked of another connection takes the log as it is now.
  bool logLeftToCopy() const;

  sqlite3* db_;
  std::uint64_t commits_ = 0;
  bool automaticCheckpoints_ = true;
  int logPages_ = 0;
  std::function<bool()> copyAskedFor_;
  int logPagesAtCopy_ = 0; ///< the log's pages as the copy was asked for
  std::map<std::string, std::unique_ptr<SqliteStatement>, std::less<>> statements_;
};

} // namespace platform::store
