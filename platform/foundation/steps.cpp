#include "platform/foundation/steps.h"

#include <utility>

namespace platform::foundation {

namespace {

using Handle = std::coroutine_handle<Steps::promise_type>;

/// One step of `work`: of the part it awaits, while that has steps left; a part done goes on with
/// the work that awaited it in the same step.
bool stepOf(Handle work) {
  Steps::promise_type& promise = work.promise();
  for (;;) {
    if (promise.part) {
      if (!stepOf(promise.part)) return false;
      promise.part = {};
    }
    if (work.done()) return true;
    work.resume();
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
    if (work.done()) return true;
    if (!promise.part) return false; // a step ended; else a part begins, with its first step now
  }
}

} // namespace

Steps::Steps(Steps&& other) noexcept : work_(std::exchange(other.work_, {})) {}

Steps& Steps::operator=(Steps&& other) noexcept {
  if (this != &other) {
    if (work_) work_.destroy();
    work_ = std::exchange(other.work_, {});
  }
  return *this;
}

Steps::~Steps() {
  if (work_) work_.destroy();
}

bool Steps::step() {
  return !work_ || stepOf(work_);
}

void Steps::finish() {
  while (!step())
    continue;
}

} // namespace platform::foundation
