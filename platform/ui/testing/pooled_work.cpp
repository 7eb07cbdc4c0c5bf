#include "platform/ui/testing/pooled_work.h"

#include <atomic>
#include <functional>

#include <dlfcn.h>

class QThreadPool;

namespace {

std::atomic<std::size_t> handed{0};

} // namespace

// QThreadPool::start(std::function<void()>, int), by its linker name, in front of Qt's own, which
// it hands each call on to. The function object comes by address, as the C++ ABI passes it.
extern "C" void _ZN11QThreadPool5startESt8functionIFvvEEi(QThreadPool* pool, std::function<void()>* work,
                                                          int priority) {
  using Start = void (*)(QThreadPool*, std::function<void()>*, int);
  static const auto next =
      reinterpret_cast<Start>(dlsym(RTLD_NEXT, "_ZN11QThreadPool5startESt8functionIFvvEEi"));
  handed.fetch_add(1, std::memory_order_relaxed);
  next(pool, work, priority);
}

namespace platform::ui::testing {

std::size_t workHandedToQtsThreadPool() {
  return handed.load(std::memory_order_relaxed);
}

} // namespace platform::ui::testing
