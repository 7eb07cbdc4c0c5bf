#include "app/store/core_data_stack.h"

#include "app/store/save_observer.h"

#include "app/store/velmora_model.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace velmora {

namespace {

constexpr const char* kStoreFileName = "VelmoraDM.sqlite";

struct SharedState {
  std::mutex mutex;
  std::unique_ptr<platform::store::PersistentContainer> container;
  CoreDataStack::FailureReporter reporter;
  SaveObserver saveObserver;
  bool holdsWholeFileCheck = false;
};

SharedState& shared() {
  static SharedState state;
  return state;
}

void report(CoreDataStack::Failure failure, const std::string& error) {
  CoreDataStack::FailureReporter reporter;
  {
    std::lock_guard lock(shared().mutex);
    reporter = shared().reporter;
  }
  if (reporter) reporter(failure, error);
}

[[noreturn]] void exitAfterOpenFailure(const std::string& error) {
  platform::foundation::log("Unresolved error " + error);
  report(CoreDataStack::Failure::openFailed, error);
  std::exit(EXIT_FAILURE);
}

} // namespace

platform::store::PersistentContainer& CoreDataStack::persistentContainer() {
  std::string failure;
  {
    std::lock_guard lock(shared().mutex);
    if (shared().container) return *shared().container;
    platform::store::PersistentContainer::Options options;
    options.checkWholeFileLater = shared().holdsWholeFileCheck;
    auto opened = openVelmoraStore(storePath().string(), options);
    if (opened) {
      shared().container = std::move(*opened);
      return *shared().container;
    }
    failure = opened.error().message;
  }
  exitAfterOpenFailure(failure);
}

bool CoreDataStack::saveContext() {
  platform::store::ObjectContext& context = persistentContainer().viewContext();
  const bool stores = context.hasChanges();
  // The context logs "Unresolved error ..." itself and keeps the changes when the save fails.
  platform::foundation::Status saved = context.save();
  if (!saved) {
    report(Failure::saveFailed, saved.error().message);
    return false;
  }
  if (stores) {
    SaveObserver observer;
    {
      std::lock_guard lock(shared().mutex);
      observer = shared().saveObserver;
    }
    if (observer) observer();
  }
  return true;
}

void CoreDataStack::setFailureReporter(FailureReporter reporter) {
  std::lock_guard lock(shared().mutex);
  shared().reporter = std::move(reporter);
}

std::filesystem::path CoreDataStack::storePath() {
  return platform::foundation::dataDirectory() / kStoreFileName;
}

std::unique_ptr<platform::store::PersistentContainer>
CoreDataStack::replacePersistentContainer(std::unique_ptr<platform::store::PersistentContainer> container) {
  std::lock_guard lock(shared().mutex);
  shared().holdsWholeFileCheck = false;
  std::swap(shared().container, container);
  return container;
}

void CoreDataStack::holdWholeFileCheck() {
  std::lock_guard lock(shared().mutex);
  shared().holdsWholeFileCheck = true;
}

void CoreDataStack::startWholeFileCheck() {
  std::lock_guard lock(shared().mutex);
  shared().holdsWholeFileCheck = false;
  if (shared().container) shared().container->startWholeFileCheck();
}

void setSaveObserver(SaveObserver observer) {
  std::lock_guard lock(shared().mutex);
  shared().saveObserver = std::move(observer);
}

} // namespace velmora
