#pragma once

// The program's one object store: the shared container over the file "VelmoraDM.sqlite" in the
// data folder, its one view context, and the one save operation. Every reader and writer of stored
// data takes the context from `persistentContainer().viewContext()` on the main thread.
//
// Failures never end the program silently or lose work: a save that fails is logged as
// "Unresolved error ...", reported to the user through the failure reporter and keeps every unsaved
// change for the next save; a store that cannot be opened is reported, left untouched, and the
// program exits with a non-zero status.

#include "platform/store/persistent_container.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace velmora {

class CoreDataStack {
public:
  /// A change refused (a store edit saves nothing after one) is told like a failed save. The
  /// store's file moved from its path or replaced there while open is told once, as it is found
  /// (its error is the path); the saves it refuses afterwards are not told again, but for a save the
  /// user asked for (see `tellIfFileMoved`). The same failure told while its alert shows adds none. A
  /// save held while an import runs (`saveSharedStore`) is told once an import, though it is no
  /// failure: the change is not stored yet. Damage the check of the whole file found after the open
  /// is told once, as it is found or by the first save it refuses (its error is the damage); the
  /// saves refused afterwards are not told again, but for a save the user asked for.
  enum class Failure { saveFailed, changeRefused, fileMoved, heldForImport, fileDamaged };
  /// Tells the user about a store failure; receives the error text. The shell installs one that
  /// shows a message; without one, failures are only logged.
  using FailureReporter = std::function<void(Failure failure, const std::string& error)>;

  /// The shared container, opened on first use (safe when several threads race for it). A store
  /// that cannot be opened is reported and ends the program with EXIT_FAILURE.
  static platform::store::PersistentContainer& persistentContainer();

  /// Saves the view context when it has changes. A failed save keeps the changes, is logged and
  /// reported, and gives false; true means everything is stored (or nothing had changed). Inside an
  /// open StoreEdit it saves nothing and gives true: the edit's commit saves and tells.
  static bool saveContext();

  /// When the shared store's file was found moved or replaced, or damaged, tells it again and gives
  /// true: every save is refused from then on, so a save the user asked for and was refused says
  /// that alone, however often it is asked, rather than to try again.
  static bool tellIfFileMoved();

  static void setFailureReporter(FailureReporter reporter);
  /// Hands a failure to the installed reporter, if any.
  static void reportFailure(Failure failure, const std::string& error);

  /// Where the shared container keeps its file.
  static std::filesystem::path storePath();

  /// The launch's first frame comes before the check of the whole store file: the shared container
  /// opened from now on holds its check until `startWholeFileCheck`.
  static void holdWholeFileCheck();
  /// Begins the held check of the open shared container, and holds no check of one opened later.
  static void startWholeFileCheck();

  /// From now on, and while the shared container stays the one open now, checks every
  /// `kFileWatchSeconds` that its path still names its file, so that a file moved or replaced while
  /// the program is idle is told, and its log taken back into the store's own file, without waiting
  /// for the next save (see PersistentContainer::fileInPlace). Main thread.
  static void watchStoreFile();
  static constexpr double kFileWatchSeconds = 1.0;

  /// Replaces the shared container (tests) and gives back the previous one, holding no check any
  /// more; null makes the next use open the program's own store again.
  static std::unique_ptr<platform::store::PersistentContainer>
  replacePersistentContainer(std::unique_ptr<platform::store::PersistentContainer> container);
  /// Moves on each replacement of the shared container, so that what keeps the container's objects
  /// beyond one use can tell that they belong to a store that is gone.
  static std::uint64_t containerGeneration();
};

} // namespace velmora
