// The compendium list's own memory: a program of its own that writes a store of home-made objects
// (10,000 unless given another count), lets go of what writing it took, then opens the compendium
// list over the store in a tablet-sized window and loads it, without a launch; then types a
// five-letter search one letter at a time and opens the card of the first row found. It prints its
// resident memory before the list opens, with the list loaded, after the search and after the card
// (VmRSS, MiB; goal: 95.4 MiB, i.e. 100 MB, after the search and the card at 10,000), and after the
// card its anonymous and file-backed parts (RssAnon, RssFile) and the allocator's blocks in use and
// kept free. What a game master meets, the list opened after a launch with the launch's work done
// ahead, is first_list_bench's BM_MemoryAfterASearchAndACardAfterLaunch (goal: 90 MiB). Compare
// with the plain window's peak:
//   farm-bench -n 5 -- build/bench/bench/launch_plain_window

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "bench/home_made_objects.h"
#include "bench/resident_memory.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/log.h"
#include "platform/foundation/temporary_data_folder.h"
#include "platform/services/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <string>

#include <QApplication>
#include <QPixmap>

namespace {

using namespace velmora;
using bench::residentMiB;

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
  platform::foundation::setUpHeap(); // as the program does at start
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
    if (!platform::services::MainQueue::main().runUntilIdle()) return EXIT_FAILURE;
    window.layoutIfNeeded();
    const double loaded = residentMiB();
    const std::string term = "drago";
    for (std::size_t length = 1; length <= term.size(); ++length) {
      list->searchBar->setText(term.substr(0, length));
      list->textDidChange(*list->searchBar, term.substr(0, length));
      window.layoutIfNeeded();
      if (window.nativeWindow().grab().isNull()) return EXIT_FAILURE;
    }
    const double searched = residentMiB();
    if (list->filteredObjects.empty()) return EXIT_FAILURE;
    showContentCard(list->filteredObjects.front(), list->navigationController()->weak_from_this());
    if (!platform::services::MainQueue::main().runUntilIdle()) return EXIT_FAILURE;
    window.layoutIfNeeded();
    if (window.nativeWindow().grab().isNull()) return EXIT_FAILURE;
    // The program file's own pages, counted in the resident memory, swing with the page cache.
    const bench::HeapMiB heap = bench::heapMiB();
    std::printf("home-made objects %d: resident before the list %.1f MiB, with the list loaded %.1f MiB "
                "(%zu objects listed), after \"%s\" %.1f MiB, after a card %.1f MiB (anonymous %.1f, "
                "file %.1f; heap in use %.1f, kept free %.1f) [bar <=95.4 after the card]\n",
                count, before, loaded, list->allObjects.size(), term.c_str(), searched, residentMiB(),
                residentMiB("RssAnon:"), residentMiB("RssFile:"), heap.inUse, heap.keptFree);
  }
  CoreDataStack::replacePersistentContainer(std::move(previous));
  return EXIT_SUCCESS;
}
