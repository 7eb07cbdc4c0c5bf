/*
 * Swaps the shared cache's clock for one that adds the main queue's elapsed time to a chosen
 * start, and puts the previous clock back on destruction.
 */
#include "app/universal/features/testing/feature_cache_fixture.h"

#include "framework/utility/quorin.h"

#include <chrono>

namespace velmora::testing {

ScopedFeatureCache::ScopedFeatureCache(std::function<void(double)> letTimePass)
    : letTimePass_(std::move(letTimePass)), previousClock_(cache_.clock) {
  cache_.clearFeatureCache("test");
  cache_.cachedTime.reset();
  startAt(10, 1);
  // The lambda keeps `this`, so it must not outlive the fixture; the destructor replaces it last,
  // after the queued checks have used it.
  cache_.clock = [this] {
    const auto elapsed =
        std::chrono::duration<double>(platform::services::MainQueue::main().now() - startQueueTime_);
    return start_ + std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
  };
}

ScopedFeatureCache::~ScopedFeatureCache() {
  // Let every queued expiry check run now, under this test's clock, then leave the cache as found.
  letTimePass_(cache_.cacheDelay + 1);
  cache_.clearFeatureCache("test");
  cache_.cachedTime.reset();
  cache_.clock = previousClock_;
}

// Both values are taken together: after startAt(10, 1), 90 queue seconds later the clock reads
// 10:02:30.
void ScopedFeatureCache::startAt(std::int64_t hour, std::int64_t minute) {
  start_ = quorin::Quorin::actions().createDateFrom(2027, 3, 1, hour, minute);
  startQueueTime_ = platform::services::MainQueue::main().now();
}

void FeatureCacheTest::drain() {
  platform::services::MainQueue::main().runUntilIdle();
}

} // namespace velmora::testing
