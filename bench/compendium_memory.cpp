// The compendium's memory: a program of its own that writes a store of home-made objects
// (10,000 unless given another count), lets go of what writing it took, then opens the compendium
// list over the store in a tablet-sized window and loads it, as a game master opens it. It prints
// its resident memory before the list opens and with the list loaded (VmRSS, MiB). Compare with
// the plain window's peak:
//   farm-bench -n 5 -- build/bench/bench/launch_plain_window

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "bench/home_made_objects.h"
#include "platform/foundation/log.h"
#include "platform/foundation/temporary_data_folder.h"
#include "platform/ui/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <string>

#include <QApplication>

namespace {

using namespace velmora;

/// The process's resident memory in MiB, from the kernel's status line.
double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024;
    }
  }
  return 0;
}

/// Writes the store with `count` home-made objects in a context of its own, closed again.
void writeStore(const std::string& path, int count) {
  auto container = openVelmoraStore(path);
  if (!container) std::abort();
  auto& context = (*container)->viewContext();
  bench::insertHomeMadeObjects(context, count);
  if (!context.save().ok()) std::abort();
}

} // namespace

int main(int argc, char** argv) {
  platform::foundation::TemporaryDataFolder dataFolder;
  if (!dataFolder.isValid()) return EXIT_FAILURE;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const platform::foundation::LogCapture quiet;
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  const std::string path = (dataFolder.path() / "compendium-memory.sqlite").string();
  writeStore(path, count);
  malloc_trim(0);
  auto opened = openVelmoraStore(path);
  if (!opened) return EXIT_FAILURE;
  auto previous = CoreDataStack::replacePersistentContainer(std::move(*opened));
  const double before = residentMiB();
  {
    platform::ui::Window window{platform::graphics::Size{1024, 1366}};
    auto list = std::make_shared<CustomCreatorTableVC>();
    window.setRootViewController(std::make_shared<platform::ui::NavigationController>(list));
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    list->getData();
    if (!platform::ui::MainQueue::main().runUntilIdle()) return EXIT_FAILURE;
    window.layoutIfNeeded();
    std::printf("home-made objects %d: resident before the list %.1f MiB, with the list loaded %.1f MiB "
                "(%zu objects listed)\n",
                count, before, residentMiB(), list->allObjects.size());
  }
  CoreDataStack::replacePersistentContainer(std::move(previous));
  return EXIT_SUCCESS;
}
