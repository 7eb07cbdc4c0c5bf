// The one main of every benchmark program. Each run gets a fresh data folder of its own, removed at
// the end, as the tests do: nothing a benchmark writes reaches the user's real folder (settings
// included), and a run never measures what an earlier one left behind. The folder is also the
// temporary folder, so the stores the benchmarks make beside it go with it. Programs built with
// VELMORA_BENCH_APPLICATION get the application object views need, on the offscreen platform unless
// another is asked for. The heap is set up as the program's is, so that a figure pays the page
// faults and the merges of freed blocks the program pays.

#include "platform/foundation/heap.h"
#include "platform/foundation/temporary_data_folder.h"

#include <cstdlib>
#include <iostream>

#include <benchmark/benchmark.h>

#ifdef VELMORA_BENCH_APPLICATION
#include <QApplication>
#endif

int main(int argc, char** argv) {
  platform::foundation::setUpHeap();
  platform::foundation::TemporaryDataFolder dataFolder;
  if (!dataFolder.isValid()) {
    std::cerr << "Could not make a temporary data folder\n";
    return EXIT_FAILURE;
  }
  setenv("TMPDIR", dataFolder.path().c_str(), 1);
#ifdef VELMORA_BENCH_APPLICATION
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
