#include "app/store/core_data_stack.h"

#include "app/store/background_open.h"
#include "app/store/save_observer.h"
#include "app/store/store_edit.h"
#include "app/store/store_save.h"

#include "app/store/velmora_model.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/log.h"
#include "platform/services/launch_failure.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_off_thread.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

namespace velmora {

namespace {

constexpr const char* kStoreFileName = "VelmoraDM.sqlite";

/// A prepared save's commit, in one step on the thread beside.
platform::foundation::Steps committing(std::function<void()>& commit) {
  commit();
  co_return;
}

struct SharedState {
  std::mutex opening; // held while the container is opened, so that one open goes on at a time
  std::mutex mutex;   // of what follows
  std::unique_ptr<platform::store::PersistentContainer> container;
  std::optional<std::string> openFailure; // of an open in the background, for its first use
  CoreDataStack::FailureReporter reporter;
  SaveObserver saveObserver;
  bool holdsWholeFileCheck = false;
  bool heldSave = false; // a save was held for the import running as separate work
  /// The generation, plus one, whose damage was told; told once.
  std::uint64_t damageTold = 0;
  std::atomic<std::uint64_t> generation{0};
  std::future<void> background; // last: the open in the background ends before the rest goes
};

SharedState& shared() {
  static SharedState state;
  return state;
}

// The shared container while it is the one of `generation`; null once replaced.
platform::store::PersistentContainer* sharedOfGeneration(std::uint64_t generation) {
  std::lock_guard lock(shared().mutex);
  return shared().generation == generation ? shared().container.get() : nullptr;
}

// Found on whichever thread first opens the file again or saves after it, or by the watch; told on
// the main thread, where the store's own connection first takes its log back into its file.
void tellWhenFileMoved(platform::store::PersistentContainer& container, std::uint64_t generation) {
  container.whenFileMoved([path = container.path(), generation] {
    platform::services::MainQueue::main().async([path, generation] {
      if (platform::store::PersistentContainer* moved = sharedOfGeneration(generation)) moved->fileInPlace();
      CoreDataStack::reportFailure(CoreDataStack::Failure::fileMoved, path);
    });
  });
}

/// Tells once the damage the check of the whole file found in the shared container of `generation`.
void tellDamageOnce(platform::store::PersistentContainer& container, std::uint64_t generation) {
  const std::optional<platform::foundation::Error> damage = container.damageFound();
  if (!damage) return;
  if (std::exchange(shared().damageTold, generation + 1) != generation + 1)
    CoreDataStack::reportFailure(CoreDataStack::Failure::fileDamaged, damage->message);
}

void watchFileOf(std::uint64_t generation) {
  platform::services::MainQueue::main().asyncAfter(CoreDataStack::kFileWatchSeconds, [generation] {
    platform::store::PersistentContainer* container = sharedOfGeneration(generation);
    if (container == nullptr) return;
    // Once moved, each tick empties the log that a write of the store's own still held.
    container->fileInPlace();
    tellDamageOnce(*container, generation);
    watchFileOf(generation);
  });
}

[[noreturn]] void exitAfterOpenFailure(const std::string& error) {
  platform::foundation::log("Unresolved error " + error);
  // Told once, by the message window alone: the program's own window goes as the program ends.
  platform::services::LaunchFailure::show(error);
  std::exit(platform::services::LaunchFailure::kExitStatus);
}

// The shared container, opened unless it is open; null and the error when it cannot be. The caller
// holds `opening`.
platform::store::PersistentContainer* openShared(std::string& failure) {
  platform::store::PersistentContainer::Options options;
  {
    std::lock_guard lock(shared().mutex);
    if (shared().container) return shared().container.get();
    if (shared().openFailure) {
      failure = *std::exchange(shared().openFailure, std::nullopt);
      return nullptr;
    }
    options.checkWholeFileLater = shared().holdsWholeFileCheck;
  }
  auto opened = openVelmoraStore(CoreDataStack::storePath().string(), options);
  std::lock_guard lock(shared().mutex);
  if (!opened) {
    failure = opened.error().message;
    return nullptr;
  }
  shared().container = std::move(*opened);
  tellWhenFileMoved(*shared().container, shared().generation);
  return shared().container.get();
}

} // namespace

platform::store::PersistentContainer& CoreDataStack::persistentContainer() {
  std::string failure;
  {
    std::lock_guard opening(shared().opening);
    if (auto* container = openShared(failure)) return *container;
  }
  exitAfterOpenFailure(failure);
}

void openStoreInBackground() {
  std::lock_guard lock(shared().mutex);
  if (shared().container || shared().background.valid()) return;
  shared().background = std::async(std::launch::async, [] {
    std::error_code unknown;
    const bool makesTheFile = !std::filesystem::exists(CoreDataStack::storePath(), unknown) && !unknown;
    {
      std::lock_guard opening(shared().opening);
      std::string failure;
      if (!openShared(failure)) {
        std::lock_guard lock(shared().mutex);
        shared().openFailure = std::move(failure);
        return;
      }
    }
    // What making a new store freed (the tables and their pages) stays in this thread's own heap,
    // which the main thread never draws from, unless given back. Opening a store that exists frees
    // little, and the trim walks every heap, the main thread's too: a launch's first reads would
    // wait for it behind the heap's lock.
    if (makesTheFile) platform::foundation::giveFreedPagesBack();
  });
}

bool CoreDataStack::saveContext() {
  // Inside an action's edit the save is the edit's one save at its commit, which tells the outcome
  // once (a creator's refused save is told by the creator alone).
  if (StoreEdit::isOpen()) return true;
  return saveSharedStore().ok();
}

namespace {

/// What follows the shared store's save: a failure told as the teller tells it, a save that stored
/// something told to the save observer.
platform::foundation::Status savedSharedStore(platform::foundation::Status saved, bool stores,
                                              FailedSaveTeller teller) {
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  if (!saved) {
    using platform::store::ObjectContext;
    // A moved file was told once, as it was found; damage once, as found or now.
    if (context.lastSaveFault() == ObjectContext::SaveFault::damaged) {
      tellDamageOnce(CoreDataStack::persistentContainer(), CoreDataStack::containerGeneration());
      return saved;
    }
    if (teller == FailedSaveTeller::store && context.lastSaveFault() != ObjectContext::SaveFault::moved)
      CoreDataStack::reportFailure(CoreDataStack::Failure::saveFailed, saved.error().message);
    return saved;
  }
  if (stores) {
    SaveObserver observer;
    {
      std::lock_guard lock(shared().mutex);
      observer = shared().saveObserver;
    }
    if (observer) observer();
  }
  return {};
}

} // namespace

platform::foundation::Status saveSharedStore(FailedSaveTeller teller,
                                             platform::store::ObjectContext::Checkpoint checkpoint) {
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  if (context.inOtherWork()) {
    if (!std::exchange(shared().heldSave, true))
      CoreDataStack::reportFailure(CoreDataStack::Failure::heldForImport, "");
    return {};
  }
  const bool stores = context.hasChanges();
  // The context logs "Unresolved error ..." itself and keeps the changes when the save fails.
  return savedSharedStore(context.save(checkpoint), stores, teller);
}

void saveSharedStoreBeside(FailedSaveTeller teller, platform::store::ObjectContext::Checkpoint checkpoint,
                           std::function<void(platform::foundation::Status)> ended) {
  platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
  if (context.inOtherWork()) return ended(saveSharedStore(teller, checkpoint));
  const bool stores = context.hasChanges();
  auto commit = context.prepareSave(checkpoint);
  if (!commit || !*commit)
    return ended(savedSharedStore(commit ? platform::foundation::Status{} : commit.error(), stores, teller));
  const std::uint64_t generation = CoreDataStack::containerGeneration();
  // A commit begun is never stopped (a quit waits for it), so its work's handle is not kept.
  (void)platform::services::WorkOffThread::start<std::function<void()>>(
      std::move(*commit), committing,
      [stores, teller, generation, ended = std::move(ended)](const std::function<void()>&) {
        // A store closed meanwhile dropped or ended the save itself, and tells nothing of it now.
        if (generation != CoreDataStack::containerGeneration())
          return ended(platform::foundation::Error{"The store was closed before its save ended"});
        platform::store::ObjectContext& context = CoreDataStack::persistentContainer().viewContext();
        ended(savedSharedStore(context.endSave(), stores, teller));
      });
}

bool takeHeldSave() {
  return std::exchange(shared().heldSave, false);
}

bool CoreDataStack::tellIfFileMoved() {
  platform::store::PersistentContainer& container = persistentContainer();
  if (!container.fileInPlace()) {
    reportFailure(Failure::fileMoved, container.path());
    return true;
  }
  const std::optional<platform::foundation::Error> damage = container.damageFound();
  if (damage) reportFailure(Failure::fileDamaged, damage->message);
  return damage.has_value();
}

void CoreDataStack::setFailureReporter(FailureReporter reporter) {
  std::lock_guard lock(shared().mutex);
  shared().reporter = std::move(reporter);
}

void CoreDataStack::reportFailure(Failure failure, const std::string& error) {
  FailureReporter reporter;
  {
    std::lock_guard lock(shared().mutex);
    reporter = shared().reporter;
  }
  if (reporter) reporter(failure, error);
}

std::filesystem::path CoreDataStack::storePath() {
  return platform::foundation::dataDirectory() / kStoreFileName;
}

std::unique_ptr<platform::store::PersistentContainer>
CoreDataStack::replacePersistentContainer(std::unique_ptr<platform::store::PersistentContainer> container) {
  std::future<void> background;
  {
    std::lock_guard lock(shared().mutex);
    background = std::move(shared().background);
  }
  if (background.valid()) background.wait(); // it needs `opening`
  std::lock_guard opening(shared().opening);
  std::lock_guard lock(shared().mutex);
  shared().holdsWholeFileCheck = false;
  shared().openFailure.reset();
  std::swap(shared().container, container);
  ++shared().generation;
  if (shared().container) tellWhenFileMoved(*shared().container, shared().generation);
  return container;
}

std::uint64_t CoreDataStack::containerGeneration() {
  return shared().generation.load();
}

void CoreDataStack::holdWholeFileCheck() {
  std::lock_guard lock(shared().mutex);
  shared().holdsWholeFileCheck = true;
}

void CoreDataStack::startWholeFileCheck() {
  std::lock_guard opening(shared().opening);
  std::lock_guard lock(shared().mutex);
  shared().holdsWholeFileCheck = false;
  if (shared().container) shared().container->startWholeFileCheck();
}

void CoreDataStack::watchStoreFile() {
  watchFileOf(containerGeneration());
}

void setSaveObserver(SaveObserver observer) {
  std::lock_guard lock(shared().mutex);
  shared().saveObserver = std::move(observer);
}

} // namespace velmora
