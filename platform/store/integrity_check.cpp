#include "platform/store/integrity_check.h"

#include "platform/store/store_file_check.h"

#include <sqlite3.h>

namespace platform::store {

namespace {

/// Called by SQLite between the steps of the check: non-zero stops it.
int stopRequested(void* stop) {
  return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

} // namespace

IntegrityCheck::IntegrityCheck(const std::string& path) {
  auto database = SqliteDatabase::openReadOnly(path);
  if (!database) return; // nothing to check with; the store itself reports a file it cannot read
  database_ = std::move(*database);
  // sqlite3_interrupt() stops the check while it runs, but not one that has yet to begin: that one
  // stops at its first steps, which poll the flag.
  sqlite3_progress_handler(database_->handle(), 1, stopRequested, &stop_);
  thread_ = std::thread([this] { run(); });
}

IntegrityCheck::~IntegrityCheck() {
  stop_ = true;
  if (database_) sqlite3_interrupt(database_->handle());
  if (thread_.joinable()) thread_.join();
}

void IntegrityCheck::run() {
  auto found = findDamage(*database_);
  if (!found || !*found) return;
  std::lock_guard lock(mutex_);
  damage_ = **found;
}

foundation::Status IntegrityCheck::result() {
  if (thread_.joinable()) thread_.join();
  auto found = damage();
  if (found) return *found;
  return {};
}

std::optional<foundation::Error> IntegrityCheck::damage() const {
  std::lock_guard lock(mutex_);
  return damage_;
}

} // namespace platform::store
