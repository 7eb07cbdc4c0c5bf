// The library of 200 documents: the list opened to its first frame (goal: 50 ms).

#include "app/library/library_scenes.h"
#include "app/library/library_storyboard.h"
#include "app/library/library_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/library_documents.h"
#include "platform/foundation/log.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/window.h"

#include <QColor>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace velmora;

// Times opening the library screen on a seeded store. The store is built once and put in place as
// the program's current container, then each pass builds a window, a navigation controller and a
// library scene from one shared storyboard, and lays them out. Setup failures abort the run, so no
// figure comes from a half-filled library.
constexpr int kDocuments = 200;

// A store of its own with 200 one-page documents in the library.
class LibraryBenchStore {
public:
  LibraryBenchStore() {
    // The process id keeps two runs at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("library_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    // Swapped in before the documents are added, since addDocumentToLibrary is given no store; the
    // old container is kept for the destructor.
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    QImage page(300, 400, QImage::Format_RGB32);
    page.fill(QColor::fromRgb(230, 220, 200));
    const auto bytes = platform::graphics::pdfFromImages({platform::graphics::Image(page)});
    if (!bytes) std::abort();
    const std::string pdf(bytes->begin(), bytes->end());
    platform::foundation::LogCapture quiet;
    for (int index = 0; index < kDocuments; ++index)
      if (!addDocumentToLibrary(pdf, "Handbook " + std::to_string(index), index % 12)) std::abort();
  }
  ~LibraryBenchStore() {
    // The bench container this call returns is dropped at once, so it is gone before its folder is
    // deleted.
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

platform::ui::Storyboard& libraryStoryboard() {
  // The bundle owns the storyboard; the static reference makes registration and scene setup happen
  // once, however often the benchmark is entered.
  static platform::ui::Storyboard& storyboard = []() -> platform::ui::Storyboard& {
    auto& made = platform::ui::Bundle::registerBundle("bench.library")
                     .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"));
    addLibraryScenes(made);
    return made;
  }();
  return storyboard;
}

void BM_LibraryOpenWith200Documents(benchmark::State& state) {
  // Static because the benchmark library may call this function several times while settling the
  // iteration count.
  static LibraryBenchStore store;
  platform::ui::Storyboard& storyboard = libraryStoryboard();
  for (auto _ : state) {
    platform::ui::Window window{platform::graphics::Size{1024, 1366}};
    auto navigation = std::make_shared<platform::ui::NavigationController>();
    auto library = storyboard.instantiate(scene::library);
    navigation->setViewControllers({library}, false);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    // Stops the run if the list didn't load all 200 documents, as a shorter list would give a
    // flattering time.
    if (library->files.size() != kDocuments) std::abort();
    benchmark::DoNotOptimize(library->tableView());
  }
}
BENCHMARK(BM_LibraryOpenWith200Documents)->Unit(benchmark::kMillisecond);

} // namespace
