#include "platform/foundation/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace platform::foundation {

namespace {

/// The weakest of the system's niceness levels.
constexpr int kLowestShare = 19;

} // namespace

void yieldProcessorToOtherThreads() {
  // On Linux a thread id names one thread, so the process's other threads keep their priority. A
  // refusal leaves the thread as it was.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestShare);
}

} // namespace platform::foundation
