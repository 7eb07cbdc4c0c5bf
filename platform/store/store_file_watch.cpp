#include "platform/store/store_file_watch.h"

#include "platform/foundation/log.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace platform::store {

namespace {

/// The file `path` names; none when it names none. `gone` tells a path that names no file from one
/// the system could not look up (the folder's permissions, a failing disk), which proves nothing.
std::optional<StoreFileWatch::Identity> identityOf(const std::string& path, bool* gone = nullptr) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (gone) *gone = errno == ENOENT || errno == ENOTDIR;
    return std::nullopt;
  }
  return StoreFileWatch::Identity{status.st_dev, status.st_ino};
}

} // namespace

StoreFileWatch::StoreFileWatch(std::string path) : path_(std::move(path)), identity_(identityOf(path_)) {}

bool StoreFileWatch::inPlace() {
  if (moved_) return false;
  if (!identity_) return true;
  bool gone = false;
  const std::optional<Identity> now = identityOf(path_, &gone);
  if (now ? *now == *identity_ : !gone) return true;
  if (moved_.exchange(true)) return false;
  foundation::log("The store's file \"" + path_ +
                  "\" was moved or replaced while it was open: nothing opens or writes it any more");
  tellOnce();
  return false;
}

void StoreFileWatch::whenMoved(std::function<void()> tell) {
  {
    std::lock_guard lock(mutex_);
    tell_ = std::move(tell);
  }
  tellOnce();
}

void StoreFileWatch::tellOnce() {
  std::function<void()> tell;
  {
    std::lock_guard lock(mutex_);
    if (!moved_ || told_ || !tell_) return;
    told_ = true;
    tell = tell_;
  }
  tell();
}

foundation::Expected<std::unique_ptr<SqliteDatabase>> StoreFileWatch::openAgain(Open open,
                                                                                const std::string& vfs) {
  if (!inPlace()) return movedError();
  auto database = open(path_, vfs);
  // Opening reads the file's header only: the log and the shared memory wait for the first read.
  if (database && !inPlace()) return movedError();
  return database;
}

foundation::Error StoreFileWatch::movedError() {
  return foundation::Error{"The store's file was moved or replaced while it was open, so nothing more is "
                           "written to it"};
}

} // namespace platform::store
