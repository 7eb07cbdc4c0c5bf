#include "platform/store/testing/fault_vfs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform::store::testing {

namespace {

struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;
  bool temporary;
  bool storeFile; ///< a main database file
  bool log;       ///< a write-ahead log
};

/// Whether `amount` bytes at `offset` of a log are one whole frame: its header, then a page.
bool wholeLogFrame(int amount, sqlite3_int64 offset) {
  constexpr int kLogHeader = 32;
  constexpr int kFrameHeader = 24;
  const int page = amount - kFrameHeader;
  return page >= 512 && (page & (page - 1)) == 0 && offset >= kLogHeader &&
         (offset - kLogHeader) % amount == 0;
}

constexpr int kTemporaryFiles =
    SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_SUBJOURNAL;

sqlite3_vfs* underlying() {
  return sqlite3_vfs_find(nullptr);
}
sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<FaultFile*>(file)->real;
}

int faultClose(sqlite3_file* file) {
  int result = real(file)->pMethods ? real(file)->pMethods->xClose(real(file)) : SQLITE_OK;
  return result;
}
int faultRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  if (FaultVfs::instance().readFails()) return SQLITE_IOERR_READ;
  if (reinterpret_cast<FaultFile*>(file)->log && wholeLogFrame(amount, offset))
    FaultVfs::instance().readingLogFrame();
  return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int faultWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (reinterpret_cast<FaultFile*>(file)->temporary && FaultVfs::instance().temporaryWritesFail())
    return SQLITE_FULL;
  if (const int failure = FaultVfs::instance().writeFailure(); failure != 0) return failure;
  if (FaultVfs::instance().shouldFail()) return SQLITE_IOERR_WRITE;
  if (FaultVfs::instance().diskFull()) {
    sqlite3_int64 size = 0;
    if (real(file)->pMethods->xFileSize(real(file), &size) != SQLITE_OK || offset + amount > size)
      return SQLITE_FULL;
  }
  if (reinterpret_cast<FaultFile*>(file)->storeFile) FaultVfs::instance().writingStoreFile();
  return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int faultTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (FaultVfs::instance().shouldFail()) return SQLITE_IOERR_TRUNCATE;
  return real(file)->pMethods->xTruncate(real(file), size);
}
int faultSync(sqlite3_file* file, int flags) {
  if (FaultVfs::instance().syncsFail() || FaultVfs::instance().shouldFail()) return SQLITE_IOERR_FSYNC;
  return real(file)->pMethods->xSync(real(file), flags);
}
int faultFileSize(sqlite3_file* file, sqlite3_int64* size) {
  return real(file)->pMethods->xFileSize(real(file), size);
}
int faultLock(sqlite3_file* file, int lock) {
  return real(file)->pMethods->xLock(real(file), lock);
}
int faultUnlock(sqlite3_file* file, int lock) {
  return real(file)->pMethods->xUnlock(real(file), lock);
}
int faultCheckReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int faultFileControl(sqlite3_file* file, int op, void* argument) {
  return real(file)->pMethods->xFileControl(real(file), op, argument);
}
int faultSectorSize(sqlite3_file* file) {
  return real(file)->pMethods->xSectorSize(real(file));
}
int faultDeviceCharacteristics(sqlite3_file* file) {
  return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int faultShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return real(file)->pMethods->xShmMap(real(file), page, size, extend, out);
}
int faultShmLock(sqlite3_file* file, int offset, int count, int flags) {
  // Slot 0 of the log's shared memory is the write lock; a fault there is another writer holding it.
  constexpr int kTakeWriteLock = SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE;
  if (offset == 0 && (flags & kTakeWriteLock) == kTakeWriteLock && FaultVfs::instance().shouldFail()) {
    return SQLITE_BUSY;
  }
  return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
}
void faultShmBarrier(sqlite3_file* file) {
  real(file)->pMethods->xShmBarrier(real(file));
}
int faultShmUnmap(sqlite3_file* file, int deleteFlag) {
  return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
int faultFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return real(file)->pMethods->xFetch(real(file), offset, amount, out);
}
int faultUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

const sqlite3_io_methods kMethods = {
    3,
    faultClose,
    faultRead,
    faultWrite,
    faultTruncate,
    faultSync,
    faultFileSize,
    faultLock,
    faultUnlock,
    faultCheckReservedLock,
    faultFileControl,
    faultSectorSize,
    faultDeviceCharacteristics,
    faultShmMap,
    faultShmLock,
    faultShmBarrier,
    faultShmUnmap,
    faultFetch,
    faultUnfetch,
};

int faultOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapper = reinterpret_cast<FaultFile*>(file);
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  wrapper->base.pMethods = nullptr;
  wrapper->temporary = (flags & kTemporaryFiles) != 0;
  wrapper->storeFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  wrapper->log = (flags & SQLITE_OPEN_WAL) != 0;
  if (FaultVfs::instance().readOnly() && (flags & SQLITE_OPEN_MAIN_DB)) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  if (wrapper->storeFile) FaultVfs::instance().openingStoreFile();
  int result = underlying()->xOpen(underlying(), name, wrapper->real, flags, outFlags);
  if (result == SQLITE_OK && wrapper->real->pMethods) wrapper->base.pMethods = &kMethods;
  return result;
}

int faultSleep(sqlite3_vfs*, int microseconds) {
  FaultVfs::instance().addSleep(microseconds);
  return microseconds;
}

sqlite3_vfs makeVfs() {
  sqlite3_vfs vfs = *underlying();
  vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + underlying()->szOsFile;
  vfs.zName = FaultVfs::kName;
  vfs.pNext = nullptr;
  vfs.xOpen = faultOpen;
  vfs.xSleep = faultSleep;
  return vfs;
}

} // namespace

FaultVfs& FaultVfs::instance() {
  static FaultVfs controls;
  static sqlite3_vfs vfs = makeVfs();
  static bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  if (!registered) std::abort();
  return controls;
}

void FaultVfs::failWrite(int count, bool persistent) {
  std::lock_guard lock(countdownMutex_);
  countdown_ = count;
  persistent_ = persistent;
  fired_ = false;
}

void FaultVfs::countStoreFileWrites() {
  std::lock_guard lock(countingMutex_);
  countingThread_ = std::this_thread::get_id();
  writesHere_ = 0;
  writesElsewhere_ = 0;
}

void FaultVfs::writingStoreFile() {
  bool here = false;
  std::function<void()> then;
  {
    std::lock_guard lock(countingMutex_);
    here = countingThread_ == std::this_thread::get_id();
    if (here) then = std::exchange(atNextWriteHere_, {});
  }
  if (here) {
    if (then) then(); // outside the lock: it may hold or let go the opens elsewhere
    ++writesHere_;
    return;
  }
  if (const long long slowdown = slowdown_; slowdown > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(slowdown));
  ++writesElsewhere_;
}

void FaultVfs::holdOpensElsewhere(bool hold) {
  {
    std::lock_guard lock(countingMutex_);
    holdsOpens_ = hold;
  }
  opensReleased_.notify_all();
}

void FaultVfs::atNextWriteHere(std::function<void()> then) {
  std::lock_guard lock(countingMutex_);
  atNextWriteHere_ = std::move(then);
}

void FaultVfs::openingStoreFile() {
  std::unique_lock lock(countingMutex_);
  opensReleased_.wait(lock, [this] { return !holdsOpens_ || countingThread_ == std::this_thread::get_id(); });
}

void FaultVfs::reset() {
  {
    std::lock_guard lock(countdownMutex_);
    countdown_ = 0;
  }
  fired_ = false;
  readOnly_ = false;
  sleptMicroseconds_ = 0;
  failReads_ = false;
  failNextRead_ = false;
  failSyncs_ = false;
  failTemporaryWrites_ = false;
  writeFailure_ = 0;
  diskFull_ = false;
  slowdown_ = 0;
  {
    std::lock_guard lock(countingMutex_);
    countingThread_ = {};
    holdsOpens_ = false;
    atNextWriteHere_ = {};
    writesHere_ = 0;
    writesElsewhere_ = 0;
  }
  opensReleased_.notify_all();
}

bool FaultVfs::shouldFail() {
  std::lock_guard lock(countdownMutex_);
  if (fired_) return persistent_;
  if (countdown_ == 0) return false;
  if (--countdown_ > 0) return false;
  fired_ = true;
  return true;
}

} // namespace platform::store::testing
