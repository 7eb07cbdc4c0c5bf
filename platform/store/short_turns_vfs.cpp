/*
 * Puts a thin layer between SQLite and another VFS. shortTurnsVfs registers a copy of that VFS
 * whose xOpen is steppingOpen; each file opened through it is a wrapper in front of the underlying
 * file object, and SQLite calls the wrapper's methods in kMethods. Those pass each call on
 * unchanged, and reads and writes first count a step on the calling thread. Registered objects are
 * kept for the life of the process.
 */
#include "platform/store/short_turns_vfs.h"

#include "platform/foundation/thread_priority.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <mutex>

namespace platform::store {

namespace {

/// A registered VFS must outlive every connection opened through it: these are never freed.
struct SteppingVfs {
  sqlite3_vfs vfs; ///< first, so that SQLite's pointer to it is one to the whole
  sqlite3_vfs* underlying;
  std::string name;
};

struct SteppingFile {
  sqlite3_file base; ///< first, as for the VFS
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<SteppingFile*>(file)->real;
}

// Valid only for a file that steppingOpen accepted, since the file beneath then has methods of its
// own.
const sqlite3_io_methods& realMethods(sqlite3_file* file) {
  return *real(file)->pMethods;
}

// One count per thread, shared by all files it reads or writes, so a checkpoint's reads of the log
// and writes to the database add up.
void step() {
  thread_local foundation::ShortTurns turns;
  turns.step();
}

int steppingClose(sqlite3_file* file) {
  return realMethods(file).xClose(real(file));
}
int steppingRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  step();
  return realMethods(file).xRead(real(file), buffer, amount, offset);
}
int steppingWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  step();
  return realMethods(file).xWrite(real(file), buffer, amount, offset);
}
int steppingTruncate(sqlite3_file* file, sqlite3_int64 size) {
  return realMethods(file).xTruncate(real(file), size);
}
int steppingSync(sqlite3_file* file, int flags) {
  return realMethods(file).xSync(real(file), flags);
}
int steppingFileSize(sqlite3_file* file, sqlite3_int64* size) {
  return realMethods(file).xFileSize(real(file), size);
}
int steppingLock(sqlite3_file* file, int lock) {
  return realMethods(file).xLock(real(file), lock);
}
int steppingUnlock(sqlite3_file* file, int lock) {
  return realMethods(file).xUnlock(real(file), lock);
}
int steppingCheckReservedLock(sqlite3_file* file, int* out) {
  return realMethods(file).xCheckReservedLock(real(file), out);
}
int steppingFileControl(sqlite3_file* file, int op, void* argument) {
  return realMethods(file).xFileControl(real(file), op, argument);
}
int steppingSectorSize(sqlite3_file* file) {
  return realMethods(file).xSectorSize(real(file));
}
int steppingDeviceCharacteristics(sqlite3_file* file) {
  return realMethods(file).xDeviceCharacteristics(real(file));
}
int steppingShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return realMethods(file).xShmMap(real(file), page, size, extend, out);
}
int steppingShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return realMethods(file).xShmLock(real(file), offset, count, flags);
}
void steppingShmBarrier(sqlite3_file* file) {
  realMethods(file).xShmBarrier(real(file));
}
int steppingShmUnmap(sqlite3_file* file, int deleteFlag) {
  return realMethods(file).xShmUnmap(real(file), deleteFlag);
}
// A page reached through a mapping counts no step.
int steppingFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return realMethods(file).xFetch(real(file), offset, amount, out);
}
int steppingUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return realMethods(file).xUnfetch(real(file), offset, page);
}

/// For files whose own methods are of the version with shared memory and mapped reads, as the
/// system's are.
const sqlite3_io_methods kMethods = {
    3,
    steppingClose,
    steppingRead,
    steppingWrite,
    steppingTruncate,
    steppingSync,
    steppingFileSize,
    steppingLock,
    steppingUnlock,
    steppingCheckReservedLock,
    steppingFileControl,
    steppingSectorSize,
    steppingDeviceCharacteristics,
    steppingShmMap,
    steppingShmLock,
    steppingShmBarrier,
    steppingShmUnmap,
    steppingFetch,
    steppingUnfetch,
};

int steppingOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* underlying = reinterpret_cast<SteppingVfs*>(vfs)->underlying;
  auto* wrapper = reinterpret_cast<SteppingFile*>(file);
  // SQLite allocates szOsFile bytes for a file, which shortTurnsVfs makes large enough for both:
  // the wrapper, then the underlying VFS's own file object right behind it.
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  // SQLite calls xClose on a file whose pMethods is set even when the opening failed, so this
  // stays null until the file beneath is accepted.
  wrapper->base.pMethods = nullptr;
  const int opened = underlying->xOpen(underlying, name, wrapper->real, flags, outFlags);
  if (opened != SQLITE_OK || wrapper->real->pMethods == nullptr) return opened;
  // A file of version 2 has shared memory but no xFetch or xUnfetch, so 2 < 3 closes it again and
  // refuses the opening.
  if (wrapper->real->pMethods->iVersion < kMethods.iVersion) {
    // SQLite would call methods the file lacks.
    wrapper->real->pMethods->xClose(wrapper->real);
    return SQLITE_CANTOPEN;
  }
  wrapper->base.pMethods = &kMethods;
  return opened;
}

} // namespace

std::string shortTurnsVfs(const std::string& underlying) {
  static std::mutex mutex;
  static std::map<std::string, SteppingVfs*> registered;
  // Held over both the search and the registration, so two threads asking at once cannot both
  // register.
  std::lock_guard lock(mutex);
  if (auto found = registered.find(underlying); found != registered.end()) return found->second->name;
  sqlite3_vfs* under = sqlite3_vfs_find(underlying.empty() ? nullptr : underlying.c_str());
  if (under == nullptr) return underlying; // SQLite refuses the name itself at the opening
  auto made = std::make_unique<SteppingVfs>();
  made->underlying = under;
  made->name = "velmora-short-turns-" + std::string(under->zName);
  // The copy keeps the underlying entries for deleting files, checking access, time and the rest;
  // only what is set below differs.
  made->vfs = *under;
  made->vfs.szOsFile = static_cast<int>(sizeof(SteppingFile)) + under->szOsFile;
  // SQLite keeps this pointer, so the name must not change afterwards and the object must stay at
  // its place on the heap.
  made->vfs.zName = made->name.c_str();
  made->vfs.pNext = nullptr;
  made->vfs.xOpen = steppingOpen;
  // The zero leaves the default VFS as it was, so only connections that name this one count steps.
  // If SQLite refuses, made is freed and the caller gets the plain VFS's name.
  if (sqlite3_vfs_register(&made->vfs, 0) != SQLITE_OK) return underlying;
  SteppingVfs* kept = made.release();
  registered.emplace(underlying, kept);
  return kept->name;
}

} // namespace platform::store
