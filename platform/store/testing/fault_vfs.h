#pragma once

// A SQLite VFS for tests that wraps the default one and can fail the Nth file write (xWrite,
// xTruncate or xSync with an I/O error; taking the log's write lock with "busy", as when another
// writer holds it), fail every read, fail every write to a temporary file (as a full temporary
// folder), fail every write with a chosen result code (a full disk, a read-only file), or open main database
// files read-only as if the file could not be written. It counts the waits for a lock instead of sleeping
// them, and the writes to main database files by the thread that made them, which it can slow down on
// other threads, where it can also hold the opening of main database files, and on the counting thread, where
// it can run a step of the test in the middle of one; and it counts the whole frames read from logs. Its
// controls may be read from any thread. Registered under `kName` on first use.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::store::testing {

class FaultVfs {
public:
  static constexpr const char* kName = "velmora-fault";

  /// Registers the VFS (once) and gives its controls.
  static FaultVfs& instance();

  /// The `count`-th write from now fails; when `persistent`, so does every write after it until
  /// `reset()` (as a full disk would). 0 never fails.
  void failWrite(int count, bool persistent);
  /// While set, every read of a file fails with an I/O error (as a failing disk would).
  void failReads(bool fail) { failReads_ = fail; }
  /// The next read of a file fails with an I/O error, once (as a sector misread).
  void failNextRead() { failNextRead_ = true; }
  /// While set, every flush of a file to the disk (xSync) fails with an I/O error.
  void failSyncs(bool fail) { failSyncs_ = fail; }
  /// While set, every write to a temporary file (a large sort's spill, a statement journal) fails
  /// with "database or disk is full".
  void failTemporaryWrites(bool fail) { failTemporaryWrites_ = fail; }
  /// While set to a SQLite result code (SQLITE_FULL: the disk is full; SQLITE_READONLY: the file
  /// became read-only), every write to a file fails with it; 0 lets writes through.
  void failWritesWith(int code) { writeFailure_ = code; }
  /// While set, the disk is full: a write that would make a file longer than it is fails with
  /// "database or disk is full", as the system's "no space left" makes it fail, while a write
  /// inside a file's length still passes.
  void fillDisk(bool full) { diskFull_ = full; }
  /// Main database files opened from now on are read-only.
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  /// The seconds SQLite asked to sleep through this VFS (waiting for a lock), counted rather than
  /// slept: a virtual clock of the wait.
  double sleptSeconds() const { return static_cast<double>(sleptMicroseconds_) / 1e6; }
  void addSleep(long long microseconds) { sleptMicroseconds_ += microseconds; }
  /// From now on counts the writes to main database files (their logs are other files), those made
  /// on the calling thread apart from those made on any other.
  void countStoreFileWrites();
  int storeFileWritesHere() const { return writesHere_; }
  int storeFileWritesElsewhere() const { return writesElsewhere_; }
  /// While not zero, each write to a main database file made on a thread other than the one that
  /// counts takes that much longer, as on a slow disk.
  void slowWritesElsewhere(std::chrono::microseconds delay) { slowdown_ = delay.count(); }
  /// While set, a main database file opened on a thread other than the one that counts waits until
  /// it is cleared, as on a thread that gets no processor: its connection is asked for, not yet open.
  void holdOpensElsewhere(bool hold);
  /// Runs `then` once, at the next write to a main database file on the thread that counts, before
  /// that write: what another thread does while this one is in the middle of writing. Empty runs
  /// nothing.
  void atNextWriteHere(std::function<void()> then);
  /// From now on counts the whole frames (a page with its header) read from a log: a commit reads
  /// them back to sum the log again from the first page it changed after putting it there.
  void countLogFramesRead() { logFramesRead_ = 0; }
  int logFramesRead() const { return logFramesRead_; }
  void readingLogFrame() { ++logFramesRead_; }
  void reset();
  bool fired() const { return fired_; }

  // Used by the VFS callbacks.
  bool shouldFail();
  bool readOnly() const { return readOnly_; }
  /// Whether this read fails: while every read does, or as the one `failNextRead` asked for.
  bool readFails() { return failReads_ || failNextRead_.exchange(false); }
  bool syncsFail() const { return failSyncs_; }
  bool temporaryWritesFail() const { return failTemporaryWrites_; }
  int writeFailure() const { return writeFailure_; }
  bool diskFull() const { return diskFull_; }
  /// Counts a write to a main database file, after its delay when made elsewhere.
  void writingStoreFile();
  /// Waits while opens of main database files made elsewhere are held.
  void openingStoreFile();

private:
  FaultVfs() = default;
  std::mutex countdownMutex_;
  int countdown_ = 0;       ///< guarded by `countdownMutex_`
  bool persistent_ = false; ///< guarded by `countdownMutex_`
  std::atomic<bool> fired_ = false;
  std::atomic<bool> readOnly_ = false;
  std::atomic<bool> failReads_ = false;
  std::atomic<bool> failNextRead_ = false;
  std::atomic<bool> failSyncs_ = false;
  std::atomic<bool> failTemporaryWrites_ = false;
  std::atomic<int> writeFailure_ = 0;
  std::atomic<bool> diskFull_ = false;
  std::atomic<long long> sleptMicroseconds_ = 0;
  std::mutex countingMutex_;
  std::thread::id countingThread_; ///< guarded by `countingMutex_`
  std::atomic<int> writesHere_ = 0;
  std::atomic<int> writesElsewhere_ = 0;
  std::atomic<long long> slowdown_ = 0; ///< microseconds
  std::atomic<int> logFramesRead_ = 0;
  bool holdsOpens_ = false; ///< guarded by `countingMutex_`, as is the one below
  std::function<void()> atNextWriteHere_;
  std::condition_variable opensReleased_;
};

} // namespace platform::store::testing
