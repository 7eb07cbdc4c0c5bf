// The main of the view layer's benchmarks: views need the application object, on the offscreen
// platform unless another is asked for.

#include <cstdlib>

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
