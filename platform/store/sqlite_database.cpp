/*
 * Wraps one SQLite connection and its prepared statements. Queries and writes go through
 * statement(), which prepares each SQL text once and keeps it, then bindAll, then step until no
 * row is left. Failures come back as values, and their code is also kept per thread for
 * lastFailureOnThisThread. Two hooks set at the opening count commits and decide, after a commit
 * to the write-ahead log, whether to copy the log into the file at once or leave that to someone
 * else. Connections are opened without SQLite's own mutex, so one must not be used by two threads
 * at the same time.
 */
#include "platform/store/sqlite_database.h"

#include "platform/foundation/log.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

namespace platform::store {

namespace {

// The result code of the last failure on this thread: a failed statement is often followed by a
// rollback, after which the connection no longer tells what failed.
thread_local int lastFailure = SQLITE_OK;

// Must run right after the failing call, because the connection tells only of its latest one. A
// null connection means that SQLite could not even allocate it.
foundation::Error errorOf(sqlite3* db, std::string_view what) {
  lastFailure = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
  return foundation::Error{std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory")};
}

/// SQLite's count of the memory it holds takes one lock, shared by every connection of the process,
/// around each of their allocations and releases: a thread beside the window (the check of a whole
/// file) holds it at any of its steps, and a save on the window's thread that needs it waits until
/// that thread has the processor again, which beside a busy program may be a whole slice of the
/// other's. Nothing reads the
/// count. Set as the library loads: SQLite takes its settings only before its first use.
[[maybe_unused]] const bool memoryUncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// SQLite calls it as a transaction that wrote (or could have) commits; zero lets the commit go on.
int countCommit(void* commits) {
  // The count rises before the commit is finished, so a commit that then fails is counted too.
  ++*static_cast<std::uint64_t*>(commits);
  return 0;
}

} // namespace

std::string quotedIdentifier(std::string_view name) {
  // Copied a run at a time: opening a store quotes every table and column of the model.
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '"';
  // Each pass copies up to and including a quote, then adds a second one. For a"b it appends a"
  // and then ", leaves b for the line after the loop, and the result is "a""b".
  for (std::size_t quote = name.find('"'); quote != std::string_view::npos; quote = name.find('"')) {
    quoted.append(name.substr(0, quote + 1)).push_back('"');
    name.remove_prefix(quote + 1);
  }
  quoted.append(name).push_back('"');
  return quoted;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
}

void SqliteStatement::bind(int index, const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    sqlite3_bind_int64(statement_, index, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(statement_, index, *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the value may change or end as soon as
    // this returns.
    sqlite3_bind_text64(statement_, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else if (const auto* data = std::get_if<Data>(&value)) {
    sqlite3_bind_blob64(statement_, index, data->data(), data->size(), SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_null(statement_, index);
  }
}

void SqliteStatement::bind(int index, const StoredValue& value) {
  if (const auto text = value.text()) {
    sqlite3_bind_text64(statement_, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else if (const auto data = value.data()) {
    sqlite3_bind_blob64(statement_, index, data->data(), data->size(), SQLITE_TRANSIENT);
  } else {
    bindInPlace(index, value); // a number or NULL has nothing to copy
  }
}

// SQLITE_STATIC makes SQLite read text and data where they lie. The value must stay alive, unmoved
// and unchanged until the parameter is bound again, the bindings are cleared or the statement is
// finalized; a reset alone does not let go of it.
void SqliteStatement::bindInPlace(int index, const StoredValue& value) {
  switch (value.kind()) {
  case StoredValue::Kind::null:
    sqlite3_bind_null(statement_, index);
    return;
  case StoredValue::Kind::integer:
    sqlite3_bind_int64(statement_, index, *value.integer());
    return;
  case StoredValue::Kind::real:
    sqlite3_bind_double(statement_, index, *value.real());
    return;
  case StoredValue::Kind::text: {
    const std::string_view text = *value.text();
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    return;
  }
  case StoredValue::Kind::data: {
    const auto data = *value.data();
    sqlite3_bind_blob64(statement_, index, data.data(), data.size(), SQLITE_STATIC);
    return;
  }
  }
}

void SqliteStatement::bindInPlace(int index, const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text64(statement_, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  } else if (const auto* data = std::get_if<Data>(&value)) {
    sqlite3_bind_blob64(statement_, index, data->data(), data->size(), SQLITE_STATIC);
  } else {
    // Numbers and NULL are held by the statement itself, so the copying bind costs nothing more.
    bind(index, value);
  }
}

void SqliteStatement::clearBindings() {
  sqlite3_clear_bindings(statement_);
}

// The reset comes first because SQLite refuses to bind to a statement that is still between rows.
// Clearing then makes every parameter that values does not reach NULL, rather than what an earlier
// use left there.
void SqliteStatement::bindAll(const std::vector<SqlValue>& values) {
  reset();
  sqlite3_clear_bindings(statement_);
  // SQLite numbers parameters from 1.
  int index = 1;
  for (const auto& value : values)
    bind(index++, value);
}

// True means a row is ready to be read, false that the statement is done. After a failure the
// error is taken first and the statement then reset, so that it can be used again.
foundation::Expected<bool> SqliteStatement::step() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  foundation::Error error = errorOf(sqlite3_db_handle(statement_), "SQLite step failed");
  sqlite3_reset(statement_);
  return error;
}

// Steps over rows without reading them, so a statement that returns some still runs to its end.
// The last reset leaves it ready for the next binding.
foundation::Status SqliteStatement::run() {
  while (true) {
    auto row = step();
    if (!row) return row.error();
    if (!*row) break;
  }
  sqlite3_reset(statement_);
  return {};
}

int SqliteStatement::columnCount() const {
  return sqlite3_column_count(statement_);
}

SqlValue SqliteStatement::column(int index) const {
  // The type is asked before the value is read, since reading a column as another type may convert
  // it and leave its type undefined.
  switch (sqlite3_column_type(statement_, index)) {
  case SQLITE_INTEGER:
    return static_cast<std::int64_t>(sqlite3_column_int64(statement_, index));
  case SQLITE_FLOAT:
    return sqlite3_column_double(statement_, index);
  case SQLITE_TEXT: {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    // The length is asked after the text, so it counts the bytes of the UTF-8 form just fetched;
    // using it keeps zero bytes inside the text.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)));
  }
  case SQLITE_BLOB: {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, index));
    return Data(bytes, bytes + sqlite3_column_bytes(statement_, index));
  }
  default:
    return std::monostate{};
  }
}

// No type is checked: SQLite converts what it finds, so NULL reads as 0.
std::int64_t SqliteStatement::integerColumn(int index) const {
  return sqlite3_column_int64(statement_, index);
}

StoredValue SqliteStatement::storedColumn(int index) const {
  switch (sqlite3_column_type(statement_, index)) {
  case SQLITE_INTEGER:
    return StoredValue(static_cast<std::int64_t>(sqlite3_column_int64(statement_, index)));
  case SQLITE_FLOAT:
    return StoredValue(sqlite3_column_double(statement_, index));
  case SQLITE_TEXT: {
    // SQLite owns these bytes, and they last only until the statement steps, is reset or is
    // finalized.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    return StoredValue::ofText({text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index))});
  }
  case SQLITE_BLOB: {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, index));
    return StoredValue::ofData({bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index))});
  }
  default:
    return {};
  }
}

foundation::Expected<std::unique_ptr<SqliteDatabase>> SqliteDatabase::open(const std::string& path,
                                                                           const std::string& vfs) {
  return open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, vfs);
}

foundation::Expected<std::unique_ptr<SqliteDatabase>> SqliteDatabase::openReadOnly(const std::string& path,
                                                                                   const std::string& vfs) {
  return open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, vfs);
}

foundation::Expected<std::unique_ptr<SqliteDatabase>> SqliteDatabase::openExisting(const std::string& path,
                                                                                   const std::string& vfs) {
  return open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, vfs);
}

foundation::Expected<std::unique_ptr<SqliteDatabase>> SqliteDatabase::open(const std::string& path, int flags,
                                                                           const std::string& vfs) {
  sqlite3* db = nullptr;
  int result = sqlite3_open_v2(path.c_str(), &db, flags, vfs.empty() ? nullptr : vfs.c_str());
  if (result != SQLITE_OK) {
    // SQLite usually gives a connection even when opening fails. It holds the message, so it is
    // read first, and must still be closed; closing null does nothing.
    foundation::Error error = errorOf(db, "The store could not be opened");
    sqlite3_close(db);
    return error;
  }
  sqlite3_extended_result_codes(db, 1);
  // Double-quoted text is an identifier only: a misspelt column never turns into a string.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(db));
  // Both hooks keep raw pointers into the object, which is why it is made on the heap before they
  // are set and must not move while the connection is open.
  sqlite3_commit_hook(db, countCommit, &database->commits_);
  // A connection has one such hook: setting wal_autocheckpoint later would replace it, and
  // logPages_ would no longer be updated.
  sqlite3_wal_hook(db, afterCommitToLog, database.get());
  return database;
}

SqliteDatabase::~SqliteDatabase() {
  // Statements must be finalized first, as sqlite3_close refuses to close a connection that still
  // has some.
  statements_.clear();
  sqlite3_close(db_);
}

foundation::Error SqliteDatabase::error(std::string_view what) const {
  return errorOf(db_, what);
}

// The text may hold several statements. They run in order up to the first failure, and outside a
// transaction those already done stay done.
foundation::Status SqliteDatabase::execute(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
  lastFailure = sqlite3_extended_errcode(db_);
  foundation::Error failure{std::string("SQLite failed: ") + (message ? message : sqlite3_errmsg(db_))};
  // The message is SQLite's allocation; it is freed only after its text has been copied into the
  // error.
  sqlite3_free(message);
  return failure;
}

// Callers with the same text share one statement, and the pointer holds for as long as the
// connection object. Nothing is dropped from the cache here, so values belong in parameters:
// written into the text, each would add an entry. Only the first statement of a text is prepared.
foundation::Expected<SqliteStatement*> SqliteDatabase::statement(const std::string& sql) {
  if (auto found = statements_.find(sql); found != statements_.end()) return found->second.get();
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &prepared,
                         nullptr) != SQLITE_OK) {
    return error("SQLite could not prepare a statement");
  }
  auto* result = statements_.emplace(sql, std::make_unique<SqliteStatement>(prepared)).first->second.get();
  return result;
}

// Each row can be read only during its visit. The visitor must not run the same SQL on this
// connection: it would get this very statement, reset it and disturb the loop.
foundation::Status SqliteDatabase::forEachRow(const std::string& sql, const std::vector<SqlValue>& values,
                                              const std::function<void(const SqliteStatement&)>& visit) {
  auto prepared = statement(sql);
  if (!prepared) return prepared.error();
  SqliteStatement& statement = **prepared;
  statement.bindAll(values);
  while (true) {
    auto row = statement.step();
    if (!row) return row.error();
    if (!*row) return {};
    visit(statement);
  }
}

// Copies every row out, so the result stays valid whatever the statement does next. A failure
// midway drops the rows read so far and returns the error alone.
foundation::Expected<std::vector<std::vector<SqlValue>>>
SqliteDatabase::query(const std::string& sql, const std::vector<SqlValue>& values) {
  auto prepared = statement(sql);
  if (!prepared) return prepared.error();
  SqliteStatement& statement = **prepared;
  statement.bindAll(values);
  std::vector<std::vector<SqlValue>> rows;
  while (true) {
    auto row = statement.step();
    if (!row) return row.error();
    if (!*row) break;
    std::vector<SqlValue> columns;
    columns.reserve(static_cast<std::size_t>(statement.columnCount()));
    for (int column = 0; column < statement.columnCount(); ++column)
      columns.push_back(statement.column(column));
    rows.push_back(std::move(columns));
  }
  return rows;
}

foundation::Status SqliteDatabase::write(const std::string& sql, const std::vector<SqlValue>& values) {
  auto prepared = statement(sql);
  if (!prepared) return prepared.error();
  (*prepared)->bindAll(values);
  return (*prepared)->run();
}

// Zero or less turns the waiting off, so a lock held elsewhere fails at once.
void SqliteDatabase::setBusyTimeout(std::chrono::milliseconds timeout) {
  sqlite3_busy_timeout(db_, static_cast<int>(timeout.count()));
}

// The number changes when another connection commits to the file, not through this connection's
// own commits. It has meaning only when compared with an earlier one from the same connection.
foundation::Expected<std::int64_t> SqliteDatabase::dataVersion() {
  std::optional<std::int64_t> version;
  auto read = forEachRow("PRAGMA data_version", {}, [&](const SqliteStatement& row) {
    const SqlValue value = row.column(0);
    if (const auto* number = std::get_if<std::int64_t>(&value)) version = *number;
  });
  if (!read) return read.error();
  if (!version) return foundation::Error{"SQLite gave no data version"};
  return *version;
}

// SQLite calls this after the commit is done and its write lock released, with the number of pages
// now in the log. The checkpoint's result is dropped because anything but SQLITE_OK returned here
// would be reported as a failure of the statement whose commit has already happened.
int SqliteDatabase::afterCommitToLog(void* database, sqlite3* db, const char* name, int pages) {
  auto& self = *static_cast<SqliteDatabase*>(database);
  self.logPages_ = pages;
  // SQLite's own automatic checkpoint, which this hook takes the place of.
  if (self.automaticCheckpoints_ && pages >= kAutomaticCheckpointPages && !self.logLeftToCopy())
    (void)sqlite3_wal_checkpoint(db, name);
  return SQLITE_OK;
}

// Remembers how long the log is now, as the start of the allowance that logLeftToCopy gives.
void SqliteDatabase::leaveLogToCopy(std::function<bool()> copyAskedFor) {
  copyAskedFor_ = std::move(copyAskedFor);
  logPagesAtCopy_ = logPages_;
}

// The log is left alone only while a copy is asked for and the log has grown by less than one
// checkpoint's worth since leaveLogToCopy. If kAutomaticCheckpointPages were 1000 and the log had
// 1500 pages then, 2499 pages would still be left to the copy, and at 2500 the hook would
// checkpoint itself, so a late copy cannot let the log grow without end.
bool SqliteDatabase::logLeftToCopy() const {
  return copyAskedFor_ && logPages_ < logPagesAtCopy_ + kAutomaticCheckpointPages && copyAskedFor_();
}

// A passive checkpoint copies what it can without waiting for readers or writers, so success does
// not mean that the whole log was copied.
foundation::Status SqliteDatabase::checkpoint() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
    return error("SQLite checkpoint failed");
  return {};
}

// Unlike checkpoint, this waits for readers and writers as long as the busy timeout allows, then
// cuts the log file to zero bytes. One that stays longer makes it fail.
foundation::Status SqliteDatabase::emptyLog() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
    return error("SQLite could not empty the log");
  return {};
}

bool SqliteDatabase::inTransaction() const {
  return sqlite3_get_autocommit(db_) == 0;
}

// SQLite ends a transaction by itself after some failures, such as a full disk, and a ROLLBACK
// would then be an error of its own. One that succeeds leaves lastFailure as it was, so the first
// cause can still be asked for.
void SqliteDatabase::rollBackIfOpen() {
  if (!inTransaction()) return;
  if (foundation::Status undone = execute("ROLLBACK"); !undone)
    foundation::log("rollback failed: " + undone.error().message);
}

// Tells how the file was really opened: SQLite falls back to reading only when a file is
// write-protected, even if writing was asked for.
bool SqliteDatabase::isReadOnly() const {
  return sqlite3_db_readonly(db_, "main") == 1;
}

std::string SqliteDatabase::lastError() const {
  return sqlite3_errmsg(db_);
}

// Success never clears the code, so it means something only just after a failure on the same
// thread.
int SqliteDatabase::lastFailureOnThisThread() {
  return lastFailure;
}

bool SqliteDatabase::lastErrorIsDamage() const {
  // The low byte is the primary code, and the bits above it tell the variant: SQLITE_CORRUPT_VTAB
  // is 267, and 267 & 0xff is 11, SQLITE_CORRUPT. Ask before any other call on the connection
  // replaces the code.
  int code = sqlite3_extended_errcode(db_) & 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Reads through the file SQLite already has open. On POSIX systems, opening and closing the file a
// second time would drop the locks this process holds on it. A database without a file, such as
// one in memory, gives an empty FileStart and no error.
foundation::Expected<SqliteDatabase::FileStart> SqliteDatabase::fileStart(int amount) const {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods)
    return FileStart{};
  FileStart start;
  sqlite3_int64 size = 0;
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) return error("The file's size could not be read");
  start.size = size;
  // SQLite reports a read past the end as a failure, so the amount is cut to the size: 100 bytes
  // asked of a 40-byte file read 40, and an empty file is not read at all.
  start.bytes.resize(static_cast<std::size_t>(std::min<sqlite3_int64>(size, amount)));
  if (!start.bytes.empty() &&
      file->pMethods->xRead(file, start.bytes.data(), static_cast<int>(start.bytes.size()), 0) != SQLITE_OK)
    return foundation::Error{"The file's header could not be read"};
  return start;
}

} // namespace platform::store
