#include "platform/graphics/vector_thread.h"

#include <future>
#include <memory>
#include <mutex>

#include <QCoreApplication>

#include "platform/foundation/worker_threads.h"

namespace platform::graphics {
namespace {

thread_local bool drawsVectorPictures = false;

std::mutex& threadGuard() {
  static std::mutex guard;
  return guard;
}

// Started by the first picture drawn while the application object exists. Under `threadGuard()`.
foundation::WorkerThreads*& vectorThread() {
  static foundation::WorkerThreads* thread = nullptr;
  return thread;
}

// The pictures handed over before run first: whoever waits for one is let go.
void endVectorThread() {
  foundation::WorkerThreads* ending = nullptr;
  {
    const std::lock_guard lock(threadGuard());
    ending = std::exchange(vectorThread(), nullptr);
  }
  delete ending;
}

} // namespace

void runOnVectorThread(const std::function<void()>& draw) {
  std::future<void> drawn;
  if (!drawsVectorPictures) {
    const std::lock_guard lock(threadGuard());
    foundation::WorkerThreads*& thread = vectorThread();
    if (thread == nullptr && QCoreApplication::instance() != nullptr) {
      thread = new foundation::WorkerThreads(1);
      qAddPostRoutine(endVectorThread);
    }
    if (thread != nullptr) {
      auto task = std::make_shared<std::packaged_task<void()>>([&draw] { draw(); });
      drawn = task->get_future();
      thread->run([task] {
        drawsVectorPictures = true;
        (*task)();
      });
    }
  }
  if (drawn.valid())
    drawn.get();
  else
    draw();
}

} // namespace platform::graphics
