#include "app/universal/features/testing/feature_cache_fixture.h"

#include "framework/utility/quorin.h"

#include <chrono>

namespace velmora::testing {

FeatureCacheTest::FeatureCacheTest() : previousClock_(cache.clock) {
  cache.clearFeatureCache("test");
  cache.cachedTime.reset();
  startAt(10, 1);
  cache.clock = [this] {
    const auto elapsed =
        std::chrono::duration<double>(platform::ui::MainQueue::main().now() - startQueueTime_);
    return start_ + std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
  };
}

FeatureCacheTest::~FeatureCacheTest() {
  // Let every queued expiry check run now, under this test's clock, then leave the cache as found.
  clock.advance(cache.cacheDelay + 1);
  cache.clearFeatureCache("test");
  cache.cachedTime.reset();
  cache.clock = previousClock_;
}

void FeatureCacheTest::startAt(std::int64_t hour, std::int64_t minute) {
  start_ = quorin::Quorin::actions().createDateFrom(2027, 3, 1, hour, minute);
  startQueueTime_ = platform::ui::MainQueue::main().now();
}

void FeatureCacheTest::drain() {
  platform::ui::MainQueue::main().runUntilIdle();
}

} // namespace velmora::testing
