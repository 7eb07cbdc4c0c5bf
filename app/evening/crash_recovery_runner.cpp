// The program the crash-recovery test kills, not the product: runs a scenario on a data folder and
// kills itself with SIGKILL right after a given save of the store, once the journal says which
// steps were done and how many saves had completed. With 0 for the save it runs to the end.
//
//   velmora_crash_recovery_runner <scenario> <data folder> <journal folder> <save to be killed after>

#include "app/evening/recovery_scenarios.h"
#include "app/evening/save_journal.h"
#include "app/store/core_data_stack.h"
#include "app/store/save_observer.h"
#include "platform/store/testing/store_walk.h"

#include <QApplication>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

using velmora::evening::SaveJournal;

// Counts the saves in `saves`; after the one to be killed after, keeps the store's rows and dies.
void killAfterSave(SaveJournal& journal, std::size_t& saves, std::size_t killAfter) {
  velmora::setSaveObserver([&journal, &saves, killAfter] {
    ++saves;
    if (saves == killAfter)
      journal.keepStoreRows(
          platform::store::testing::dumpStore(velmora::CoreDataStack::persistentContainer().path()));
    journal.saveDone(saves);
    if (saves == killAfter) ::kill(::getpid(), SIGKILL);
  });
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: velmora_crash_recovery_runner <scenario> <data folder> <journal folder> <save>\n";
    return 2;
  }
  const velmora::evening::RecoveryScenario* scenario = velmora::evening::findRecoveryScenario(argv[1]);
  if (scenario == nullptr) {
    std::cerr << "no scenario \"" << argv[1] << "\"\n";
    return 2;
  }
  const std::filesystem::path dataFolder = argv[2];
  setenv("VELMORA_DATA_DIR", dataFolder.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  int status = 0;
  try {
    SaveJournal journal(argv[3]);
    std::size_t saves = 0;
    killAfterSave(journal, saves, std::stoul(argv[4]));
    {
      velmora::evening::LaunchedScenario launched = scenario->launch(dataFolder);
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
