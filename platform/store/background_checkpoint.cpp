#include "platform/store/background_checkpoint.h"

#include "platform/foundation/log.h"
#include "platform/foundation/thread_priority.h"

#include <sqlite3.h>

#include <utility>

namespace platform::store {

BackgroundCheckpoint::BackgroundCheckpoint(Opener open) : open_(std::move(open)) {}

BackgroundCheckpoint::~BackgroundCheckpoint() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Safe from another thread; the copy stops at its next page with SQLITE_INTERRUPT.
    if (connection_) sqlite3_interrupt(connection_->handle());
  }
  changed_.notify_all();
  const foundation::WaitingForShortTurns waiting;
  if (thread_.joinable()) thread_.join();
}

void BackgroundCheckpoint::request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

bool BackgroundCheckpoint::copyAskedFor() {
  std::lock_guard lock(mutex_);
  return requested_ || copying_;
}

void BackgroundCheckpoint::awaitCopies() {
  const foundation::WaitingForShortTurns waiting;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return (!requested_ && !copying_) || stopping_; });
}

void BackgroundCheckpoint::run() {
  // The copy is work beside the program: on a shared core the program's own threads come first, in
  // short turns counted at each page the copy reads and writes (see shortTurnsVfs). It keeps the
  // program's share: the program waits for the copy's end when the store closes or its file moves.
  foundation::giveProcessorBackOften();
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) return;
    requested_ = false;
    copying_ = true;
    lock.unlock();
    copyOnce();
    lock.lock();
    copying_ = false;
    changed_.notify_all();
  }
}

void BackgroundCheckpoint::copyOnce() {
  auto database = open_();
  if (!database) {
    foundation::log("The saved changes stay in the write-ahead log for now: " + database.error().message);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    connection_ = database->get();
  }
  foundation::Status copied = (*database)->checkpoint();
  bool stopped = false;
  {
    std::lock_guard lock(mutex_);
    connection_ = nullptr; // the connection closes below, where nothing can interrupt it any more
    stopped = stopping_;
  }
  if (!copied && !stopped)
    foundation::log("The saved changes stay in the write-ahead log for now: " + copied.error().message);
}

} // namespace platform::store
