#include "platform/store/integrity_check.h"

#include "platform/foundation/log.h"
#include "platform/foundation/thread_priority.h"
#include "platform/store/store_file_check.h"

#include <sqlite3.h>

#include <string>

namespace platform::store {

namespace {

/// The check's page cache: enough for the pages of the trees it walks at once.
constexpr int kCheckCacheKibibytes = 256;

} // namespace

IntegrityCheck::IntegrityCheck(const std::string& path)
    : IntegrityCheck(SqliteDatabase::openReadOnly(path)) {}

IntegrityCheck::IntegrityCheck(foundation::Expected<std::unique_ptr<SqliteDatabase>> database) {
  if (!database) return; // nothing to check with; the store itself reports a file it cannot read
  database_ = std::move(*database);
  // sqlite3_interrupt() stops the check while it runs, but not one that has yet to begin: that one
  // stops at its first steps, which poll the flag.
  sqlite3_progress_handler(database_->handle(), 1, betweenSteps, this);
  thread_ = std::thread([this] { run(); });
}

int IntegrityCheck::betweenSteps(void* check) {
  auto& self = *static_cast<IntegrityCheck*>(check);
  self.turns_.step();
  return self.stop_ ? 1 : 0;
}

IntegrityCheck::~IntegrityCheck() {
  stop();
}

void IntegrityCheck::stop() {
  stop_ = true;
  {
    std::lock_guard lock(mutex_);
    if (database_) sqlite3_interrupt(database_->handle());
  }
  awaitEnd();
}

void IntegrityCheck::awaitEnd() {
  const foundation::WaitingForShortTurns waiting;
  if (thread_.joinable()) thread_.join();
}

void IntegrityCheck::run() {
  // The program's own threads come first, in short turns, at their share: the program waits for the
  // check's end, and a thread at a lower share would barely run beside a busy program meanwhile.
  foundation::giveProcessorBackOften();
  // Each page is read once, so a small cache serves: SQLite's default would grow to 2 MiB on a large
  // store while the check runs. A check stopped at once fails here too, and says nothing.
  auto sized = database_->execute("PRAGMA cache_size = -" + std::to_string(kCheckCacheKibibytes));
  if (!sized && !stop_)
    foundation::log("The store's check keeps SQLite's page cache: " + sized.error().message);
  auto found = findDamage(*database_);
  std::unique_ptr<SqliteDatabase> done;
  {
    std::lock_guard lock(mutex_);
    done = std::move(database_);
    if (found && *found) damage_ = **found;
  }
  // Done with the file: its connection, schema and cache go now rather than with the store, outside
  // the lock that every save takes to read the damage found.
  done.reset();
}

foundation::Status IntegrityCheck::result() {
  awaitEnd();
  auto found = damage();
  if (found) return *found;
  return {};
}

std::optional<foundation::Error> IntegrityCheck::damage() const {
  std::lock_guard lock(mutex_);
  return damage_;
}

} // namespace platform::store
