// The first card benchmark's started program: the program launched as main.cpp launches it, over
// the data folder the benchmark seeded (VELMORA_DATA_DIR), its home screen drawn; then the first
// card of its run opened as a tap on a compendium row opens it, over the home screen. It prints
// what the card cost on the main thread, in milliseconds: built, filled and presented; its first
// frame drawn; and the frames of its entrance (the card sliding in, the backdrop darkening), the
// animation stepped by its own clock one 60 Hz frame at a time, each frame drawn. A frame is drawn
// as on the screen: Qt paints what changed since the last one into the window's backing store
// ("first_frame_ms" is that frame alone, "first_frame_pixels" how much of the window it painted).
//   first_card_after_launch spell|monster
// A program of its own: each run is a first card after a launch, with nothing measured warm.

#include "app/shell/app_delegate.h"
#include "app/storyboard/main_storyboard.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "bench/painted_frame.h"
#include "bench/thread_clock.h"
#include "platform/foundation/heap.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/application.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace velmora;
using bench::threadCpuMillis;
using bench::wallMillis;

constexpr int kEntranceFrames = 30; // half a second: the entrance and the backdrop's fade are done

UVLObjectPtr builtIn(UVLType type, const std::string& name) {
  for (const UVLObjectPtr& object : allObjects())
    if (object->type == type && object->name() == name) return object;
  return nullptr;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::getenv("VELMORA_DATA_DIR") == nullptr) {
    std::fprintf(stderr, "usage: VELMORA_DATA_DIR=<seeded folder> first_card_after_launch spell|monster\n");
    return EXIT_FAILURE;
  }
  const std::string kind = argv[1];
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::foundation::setUpHeap(); // as the program does at start
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  const platform::foundation::LogCapture quiet;
  AppDelegate delegate(mainStoryboard());
  platform::ui::Application application(delegate);
  if (!application.launch()) return EXIT_FAILURE;
  platform::ui::Window* window = delegate.window();
  if (window == nullptr || window->rootViewController() == nullptr) return EXIT_FAILURE;
  bench::paintNow(window->nativeWindow());
  if (!platform::services::MainQueue::main().runUntilIdle()) return EXIT_FAILURE;
  // What the work after the first frame changed, drawn before the tap.
  bench::paintNow(window->nativeWindow());
  const UVLObjectPtr object = kind == "monster" ? builtIn(UVLType::monster, "Adult Red Dragon")
                                                : builtIn(UVLType::spell, "Prismatic Wall");
  if (object == nullptr) return EXIT_FAILURE;
  platform::ui::TestClock clock;
  const double cpuStart = threadCpuMillis();
  const double wallStart = wallMillis();
  showContentCard(object, window->rootViewController()->weak_from_this());
  const double presentedCpu = threadCpuMillis() - cpuStart;
  bench::PaintedPixels painted;
  QCoreApplication::instance()->installEventFilter(&painted);
  bench::paintNow(window->nativeWindow());
  QCoreApplication::instance()->removeEventFilter(&painted);
  const double drawnCpu = threadCpuMillis() - cpuStart;
  const double drawnWall = wallMillis() - wallStart;
  double slowestFrame = 0;
  const double entranceStart = threadCpuMillis();
  for (int frame = 0; frame < kEntranceFrames; ++frame) {
    const double frameStart = threadCpuMillis();
    clock.advance(1.0 / 60);
    bench::paintNow(window->nativeWindow());
    slowestFrame = std::max(slowestFrame, threadCpuMillis() - frameStart);
  }
  const double entrance = threadCpuMillis() - entranceStart;
  std::printf("presented_ms %.3f drawn_ms %.3f drawn_wall_ms %.3f first_frame_ms %.3f entrance_frame_ms %.3f "
              "slowest_frame_ms %.3f first_frame_pixels %.0f\n",
              presentedCpu, drawnCpu, drawnWall, drawnCpu - presentedCpu, entrance / kEntranceFrames,
              slowestFrame, painted.pixels);
  std::fflush(stdout);
  application.terminate();
  return EXIT_SUCCESS;
}
