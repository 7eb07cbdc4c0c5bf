#pragma once

// The store: one SQLite file in WAL mode, its model and its one view context. Opening applies the
// model's schema growth (new entities, attributes and relationships) without touching existing rows.
// The whole file is checked for damage in the background after it opens (or once asked, when opened
// so); once damage is found, saves are refused, so that nothing more is written into a damaged file.
// The other connections to the file (the check, the reads ahead, the copies of the log) are opened
// by its path only while the path still names the file the store has open (see StoreFileWatch);
// once it names another, or none, nothing opens it any more and saves are refused, keeping their
// changes, so that nothing is written into the file now at the path.

#include "platform/foundation/expected.h"
#include "platform/store/background_checkpoint.h"
#include "platform/store/integrity_check.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/object_context.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/store_file_watch.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::store {

class PersistentContainer {
public:
  struct Options {
    /// A registered SQLite VFS to open the file through (tests inject faults with one); empty for
    /// the default.
    std::string vfs;
    /// How long a write waits for another connection (another program) to release the file's
    /// write lock before it fails. Short: the main thread waits it, and a save that fails keeps its
    /// changes for the next one, where a long wait would freeze the window at every save.
    std::chrono::milliseconds busyTimeout{100};
    /// The check of the whole file waits for `startWholeFileCheck` (or `checkWholeFile`) instead of
    /// beginning at the opening: a launch draws its first frame before the check competes with it.
    bool checkWholeFileLater = false;
  };

  /// Opens or creates the store at `path` (":memory:" for a private in-memory store). A file that
  /// cannot be read or written, is damaged, or is another program's database gives an error naming
  /// the path and the cause, and is left as it was.
  static foundation::Expected<std::unique_ptr<PersistentContainer>>
  open(const std::string& path, ManagedObjectModel model, Options options);
  static foundation::Expected<std::unique_ptr<PersistentContainer>> open(const std::string& path,
                                                                         ManagedObjectModel model) {
    return open(path, std::move(model), Options{});
  }
  ~PersistentContainer();

  const std::string& path() const { return path_; }
  const ManagedObjectModel& model() const { return *model_; }
  ObjectContext& viewContext() { return *context_; }
  /// Begins the background check of the whole file when it waits; otherwise does nothing. Main
  /// thread, as the view context.
  void startWholeFileCheck();
  /// Has the view context read ahead, on a thread of its own through a read-only connection of its
  /// own, the rows that `requests` will ask for (see ObjectContext::readAhead). Main thread, as the
  /// view context; a store in memory reads nothing ahead.
  void readAhead(const std::vector<FetchRequest>& requests);
  /// Waits for the background check of the whole file (begun now when it waited): success, or the
  /// damage it found.
  foundation::Status checkWholeFile();
  /// Copies what the saves left in the write-ahead log (see ObjectContext::save) into the file, on a
  /// thread of its own through a connection of its own, once the log has grown past the size that
  /// SQLite copies itself: the main thread goes on meanwhile, and its saves with it (see
  /// BackgroundCheckpoint), which leave the log to the copy until it has run (see
  /// SqliteDatabase::leaveLogToCopy). Main thread, as the view context; a store in memory has no log.
  void checkpointInBackground();
  /// Waits for the copies `checkpointInBackground` asked for (tests: the program never needs to).
  void awaitCheckpoints();
  /// Runs `tell` once, on the thread that finds it (at once when found already), when the store's
  /// path is found to name another file than the one the store has open, or none: from then on
  /// nothing opens it again and every save fails with `SaveFault::moved`, keeping its changes.
  void whenFileMoved(std::function<void()> tell);
  /// Whether the store's path still names the file the store has open (see StoreFileWatch). Once
  /// not, the copy of the log, the check of the whole file and the reads ahead end, and the log goes
  /// into the store's own file (at this call, or at a later one while a write of the store's own is
  /// open): a program killed from then on leaves no log at the path for the file now there to take
  /// for its own. Main thread, as the view context; the program asks it now and then, so that the
  /// log goes as soon as the move is found, not at the next save or the store's closing.
  bool fileInPlace();
  /// The damage the check of the whole file has found, without waiting for it: none while it runs,
  /// before it begins, or when it found none.
  std::optional<foundation::Error> damageFound() const;

private:
  PersistentContainer() = default;
  /// Ends what reads or copies the moved file beside the store, then empties its log into it.
  void emptyLogOfMovedFile();

  std::string path_;
  std::string vfs_;
  /// Shared with the threads that open the file again.
  std::shared_ptr<StoreFileWatch> file_;
  std::unique_ptr<ManagedObjectModel> model_;
  std::unique_ptr<SqliteDatabase> database_;
  std::unique_ptr<ObjectContext> context_;
  std::unique_ptr<IntegrityCheck> integrity_;        ///< none for a store in memory, or until it begins
  std::unique_ptr<BackgroundCheckpoint> checkpoint_; ///< made with the first copy asked for
  bool movedFileLogEmptied_ = false;
  bool movedFileLogFailureLogged_ = false;
};

} // namespace platform::store
