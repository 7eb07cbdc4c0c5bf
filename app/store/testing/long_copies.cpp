#include "app/store/testing/long_copies.h"

#include "platform/services/testing/turn_watch.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace velmora::testing {
namespace {

/// The allocations of the main thread of at least `size` bytes while `longCopiesFrom` is set: with
/// the address sanitizer, which calls the hook for each allocation, the copies of a long text.
std::atomic<std::size_t> longCopiesFrom{0};
std::atomic<std::size_t> longCopiesMade{0};
std::thread::id longCopiesThread;

} // namespace
} // namespace velmora::testing

extern "C" void __sanitizer_malloc_hook(const volatile void* /*allocated*/, std::size_t size) {
  using namespace velmora::testing;
  const std::size_t least = longCopiesFrom.load(std::memory_order_relaxed);
  if (least != 0 && size >= least && std::this_thread::get_id() == longCopiesThread)
    longCopiesMade.fetch_add(1, std::memory_order_relaxed);
}

namespace velmora::testing {

LongCopies::LongCopies(std::size_t length) {
  longCopiesThread = std::this_thread::get_id();
  longCopiesMade = 0;
  longCopiesFrom = length;
  platform::services::testing::setTurnWatch([this] { endTurn(); });
}

LongCopies::~LongCopies() {
  longCopiesFrom = 0;
  platform::services::testing::setTurnWatch({});
}

bool LongCopies::watched(std::size_t length) {
  const LongCopies probe(length);
  const auto copy = std::make_unique<char[]>(length);
  return longCopiesMade > 0;
}

std::size_t LongCopies::all() {
  endTurn();
  return all_;
}

std::size_t LongCopies::mostInATurn() {
  endTurn();
  return most_;
}

void LongCopies::endTurn() {
  const std::size_t made = longCopiesMade.exchange(0);
  all_ += made;
  most_ = std::max(most_, made);
}

} // namespace velmora::testing
