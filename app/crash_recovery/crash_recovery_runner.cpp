// The program the crash-recovery test restarts from, not the product: runs a scenario on a data
// folder and, right after each save of the store, stands still while the data folder is copied as
// a kill at that moment would leave it, with the journal so far and the store's rows beside it,
// into "<kept folder>/save-<n>/". One run yields every kill point, instead of one run per point.
//
//   velmora_crash_recovery_runner <scenario> <data folder> <journal folder> <kept folder>

#include "app/crash_recovery/recovery_scenarios.h"
#include "app/crash_recovery/save_journal.h"
#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "platform/store/testing/store_walk.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using velmora::evening::SaveJournal;

struct Folders {
  std::filesystem::path data;
  std::filesystem::path journal;
  std::filesystem::path kept;
};

// Counts the saves in `saves`; after each, journals it and keeps the folders as they are then.
// Nothing else runs meanwhile: the store is written on this thread only.
void keepEverySave(SaveJournal& journal, std::size_t& saves, const Folders& folders) {
  velmora::setSaveObserver([&journal, &saves, &folders] {
    ++saves;
    journal.keepStoreRows(
        platform::store::testing::dumpStore(velmora::CoreDataStack::persistentContainer().path()));
    journal.saveDone(saves);
    const std::filesystem::path kept = folders.kept / ("save-" + std::to_string(saves));
    std::filesystem::create_directories(kept);
    std::filesystem::copy(folders.data, kept / "data", std::filesystem::copy_options::recursive);
    std::filesystem::copy(folders.journal, kept / "journal", std::filesystem::copy_options::recursive);
  });
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr
        << "usage: velmora_crash_recovery_runner <scenario> <data folder> <journal folder> <kept folder>\n";
    return 2;
  }
  const velmora::evening::RecoveryScenario* scenario = velmora::evening::findRecoveryScenario(argv[1]);
  if (scenario == nullptr) {
    std::cerr << "no scenario \"" << argv[1] << "\"\n";
    return 2;
  }
  const Folders folders{.data = argv[2], .journal = argv[3], .kept = argv[4]};
  setenv("VELMORA_DATA_DIR", folders.data.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  int status = 0;
  try {
    SaveJournal journal(folders.journal);
    std::size_t saves = 0;
    keepEverySave(journal, saves, folders);
    {
      velmora::evening::LaunchedScenario launched = scenario->launch(folders.data);
      for (const velmora::evening::RecoveryStep& step : launched.steps) {
        step.run();
        journal.stepDone(step.name);
      }
      journal.finished();
    } // quitting may save once more
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << "\n";
    status = 1;
  }
  velmora::setSaveObserver(nullptr);
  return status;
}
