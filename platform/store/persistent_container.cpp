#include "platform/store/persistent_container.h"

#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/short_turns_vfs.h"
#include "platform/store/store_file_check.h"
#include "platform/store/store_schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform::store {

namespace {

/// velmora_fold(text): the full lower-case mapping used by case-insensitive predicates.
void foldFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  std::string folded = foundation::lowercased(
      std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))));
  sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// The bytes of a text argument as the database holds them (UTF-8), without the terminated copy
/// that sqlite3_value_text makes of a column's text.
std::string_view textArgument(sqlite3_value* argument) {
  const auto* bytes = static_cast<const char*>(sqlite3_value_blob(argument));
  return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(argument))};
}

/// Whether plain ASCII `text`, lower-cased, holds `part`: one pass, no copy.
bool asciiFoldedContains(std::string_view text, std::string_view part) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (part.size() > text.size()) return false;
  for (std::size_t start = 0; start + part.size() <= text.size(); ++start) {
    std::size_t matched = 0;
    while (matched < part.size() && lower(text[start + matched]) == part[matched])
      ++matched;
    if (matched == part.size()) return true;
  }
  return false;
}

/// velmora_folded_contains(text, part): whether the full lower-case mapping of `text` holds `part`,
/// which is folded already; NULL for a missing text. What instr(velmora_fold(text), part) > 0
/// answers, without a folded copy of every row's text: case-insensitive CONTAINS scans whole tables.
void foldedContainsFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const std::string_view text = textArgument(arguments[0]);
  const std::string_view part = textArgument(arguments[1]);
  const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const bool found =
      ascii ? asciiFoldedContains(text, part) : foundation::lowercased(text).find(part) != std::string::npos;
  sqlite3_result_int(context, found ? 1 : 0);
}

foundation::Status prepareConnection(SqliteDatabase& database) {
  // WAL keeps readers and the writer apart and makes each commit one append. A read-only file
  // keeps its mode, which the query reports without failing.
  if (auto mode = database.query("PRAGMA journal_mode = WAL", {}); !mode) return mode.error();
  // Every commit reaches the disk before the save reports success (in WAL mode, NORMAL would
  // sync only at checkpoints, and a power cut could lose the last saves).
  if (auto synced = database.execute("PRAGMA synchronous = FULL"); !synced) return synced;
  if (sqlite3_create_function_v2(database.handle(), "velmora_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                 nullptr, foldFunction, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return foundation::Error{"SQLite could not register velmora_fold: " + database.lastError()};
  }
  if (sqlite3_create_function_v2(database.handle(), "velmora_folded_contains", 2,
                                 SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, foldedContainsFunction, nullptr,
                                 nullptr, nullptr) != SQLITE_OK) {
    return foundation::Error{"SQLite could not register velmora_folded_contains: " + database.lastError()};
  }
  return {};
}

constexpr std::chrono::milliseconds kReadAheadBusyTimeout{50};
constexpr int kReadAheadCacheKibibytes = 256;

/// Whether the disk was full as `database` last failed: SQLite's own "database or disk is full", or
/// a write of the system's that found no space, which SQLite tells of the shared memory beside the
/// log only as "disk I/O error".
bool diskWasFull(const SqliteDatabase& database) {
  return sqlite3_system_errno(database.handle()) == ENOSPC ||
         (sqlite3_extended_errcode(database.handle()) & 0xff) == SQLITE_FULL;
}

/// Why the store at `path` could not be opened: SQLite's `cause`, or, when the disk was full, that
/// alone and what to do, where SQLite's words name another cause.
foundation::Error openError(const std::string& path, const foundation::Error& cause,
                            const SqliteDatabase* database = nullptr) {
  const std::string opening = "The store at \"" + path + "\" could not be opened: ";
  if (database == nullptr || !diskWasFull(*database)) return foundation::Error{opening + cause.message};
  foundation::log("The store could not be opened on a full disk: " + cause.message);
  return foundation::Error{opening +
                           "the disk that holds it is full. Free some space on that disk (remove files you "
                           "no longer need from it, or empty its trash), then start again."};
}

} // namespace

foundation::Expected<std::unique_ptr<PersistentContainer>>
PersistentContainer::open(const std::string& path, ManagedObjectModel model, Options options) {
  auto database = SqliteDatabase::open(path, options.vfs);
  if (!database) return openError(path, database.error());
  // Taken as the file opens: later openings by the path go to this file or to none.
  auto file = std::make_shared<StoreFileWatch>(path);
  (*database)->setBusyTimeout(options.busyTimeout);
  if (auto claimed = claimStoreFile(**database, model); !claimed)
    return openError(path, claimed.error(), database->get());
  if (auto prepared = prepareConnection(**database); !prepared)
    return openError(path, prepared.error(), database->get());
  if (auto applied = applySchema(**database, model); !applied)
    return openError(path, applied.error(), database->get());
  std::unique_ptr<PersistentContainer> container(new PersistentContainer());
  container->path_ = path;
  container->file_ = std::move(file);
  container->vfs_ = options.vfs;
  container->model_ = std::make_unique<ManagedObjectModel>(std::move(model));
  container->database_ = std::move(*database);
  container->context_ = std::make_unique<ObjectContext>(*container->database_, *container->model_);
  container->context_->refuseSavesOnceMoved(*container->file_);
  if (auto keys = container->context_->readKeys(); !keys)
    return openError(path, keys.error(), container->database_.get());
  // The pages read or written to check and make the tables (all of them, for a new store) and to
  // read their keys (the last page of each) would stay in the page cache, unused, for as long as
  // the program runs.
  sqlite3_db_release_memory(container->database_->handle());
  if (!options.checkWholeFileLater) container->startWholeFileCheck();
  return container;
}

void PersistentContainer::startWholeFileCheck() {
  if (integrity_ || path_ == ":memory:") return;
  integrity_ = std::make_unique<IntegrityCheck>(file_->openAgain(&SqliteDatabase::openReadOnly, {}));
  context_->refuseSavesOnDamage(*integrity_);
}

void PersistentContainer::readAhead(const std::vector<FetchRequest>& requests) {
  if (path_ == ":memory:") return;
  context_->readAhead(requests, [file = file_, vfs = vfs_] {
    auto database = file->openAgain(&SqliteDatabase::openReadOnly, vfs);
    if (!database) return database;
    // A read that waits long for a lock is no read ahead: its fetch reads it instead.
    (*database)->setBusyTimeout(kReadAheadBusyTimeout);
    // Each page is read once, so a small cache serves (SQLite's default grows to 2 MiB).
    if (auto sized = (*database)->execute("PRAGMA cache_size = -" + std::to_string(kReadAheadCacheKibibytes));
        !sized)
      return foundation::Expected<std::unique_ptr<SqliteDatabase>>(sized.error());
    return database;
  });
}

std::optional<foundation::Error> PersistentContainer::damageFound() const {
  return integrity_ ? integrity_->damage() : std::nullopt;
}

foundation::Status PersistentContainer::checkWholeFile() {
  startWholeFileCheck();
  return integrity_ ? integrity_->result() : foundation::Status{};
}

void PersistentContainer::checkpointInBackground() {
  context_->awaitSave(); // the log as the save left it
  if (path_ == ":memory:" || !database_->logNeedsCopy()) return;
  if (!checkpoint_) {
    checkpoint_ = std::make_unique<BackgroundCheckpoint>([file = file_, vfs = shortTurnsVfs(vfs_)] {
      auto database = file->openAgain(&SqliteDatabase::openExisting, vfs);
      if (!database) return database;
      // Each copy reaches the disk before the log may be written over, as the store's own would.
      if (auto synced = (*database)->execute("PRAGMA synchronous = FULL"); !synced)
        return foundation::Expected<std::unique_ptr<SqliteDatabase>>(synced.error());
      return database;
    });
  }
  // Until it has run, the saves leave the log to it rather than copy it on this thread.
  database_->leaveLogToCopy([copy = checkpoint_.get()] { return copy->copyAskedFor(); });
  checkpoint_->request();
}

void PersistentContainer::whenFileMoved(std::function<void()> tell) {
  file_->whenMoved(std::move(tell));
}

bool PersistentContainer::fileInPlace() {
  if (file_->inPlace()) return true;
  emptyLogOfMovedFile();
  return false;
}

void PersistentContainer::emptyLogOfMovedFile() {
  if (movedFileLogEmptied_) return;
  context_->awaitSave(); // its commit holds the connection
  // Their connections read the log too, and a reader keeps it from being emptied.
  if (checkpoint_) database_->leaveLogToCopy({});
  checkpoint_.reset();
  if (integrity_) integrity_->stop();
  context_->endReadAhead();
  // An import written in parts holds the store's write open until its save, which the move refuses.
  if (database_->inTransaction()) return;
  if (foundation::Status emptied = database_->emptyLog(); !emptied) {
    if (!std::exchange(movedFileLogFailureLogged_, true))
      foundation::log("The log of the store's moved file stays beside the file now at its path for now: " +
                      emptied.error().message);
    return;
  }
  movedFileLogEmptied_ = true;
}

void PersistentContainer::awaitCheckpoints() {
  if (checkpoint_) checkpoint_->awaitCopies();
}

PersistentContainer::~PersistentContainer() {
  (void)context_->dropPreparedSave(); // the connection is the commit's while it runs
  // The copying connection and the check's end first, so that the store's, the last, writes the
  // log back.
  if (checkpoint_) database_->leaveLogToCopy({});
  checkpoint_.reset();
  integrity_.reset();
  context_.reset(); // before the connection it writes through
  // SQLite's closing leaves the log of a file gone from its path where it is, beside the file now at
  // the path, which would take it for its own at its next opening: it goes into its own file first.
  // Found only now, it is not told: the program is closing the store, its window may be gone.
  file_->whenMoved({});
  if (!file_->inPlace() && !movedFileLogEmptied_)
    if (foundation::Status emptied = database_->emptyLog(); !emptied)
      foundation::log("The log of the store's moved file stays beside the file now at its path: " +
                      emptied.error().message);
}

} // namespace platform::store
