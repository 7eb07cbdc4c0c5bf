#pragma once

// Test fixtures for code that reads the shared feature cache. `ScopedFeatureCache` empties the
// cache and makes its clock read the main queue's virtual time from a fixed local start (10:01 on
// 1 March 2027 unless the test sets another); at the end it lets the queued expiry checks run and
// leaves the cache as it found it. `FeatureCacheTest` adds a fresh store and the virtual clock; a
// screen test, whose fixture has its own virtual time, holds a `ScopedFeatureCache` itself.

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/dnd_cache.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace velmora::testing {

class ScopedFeatureCache {
public:
  /// `letTimePass` moves the test's virtual time on by the seconds it is given.
  explicit ScopedFeatureCache(std::function<void(double)> letTimePass);
  ~ScopedFeatureCache();
  ScopedFeatureCache(const ScopedFeatureCache&) = delete;
  ScopedFeatureCache& operator=(const ScopedFeatureCache&) = delete;

  /// Makes the cache's clock read `hour`:`minute` now.
  void startAt(std::int64_t hour, std::int64_t minute);

private:
  DnDCache& cache_ = DnDCache::shared();
  std::function<void(double)> letTimePass_;
  std::function<platform::foundation::Date()> previousClock_;
  platform::foundation::Date start_;
  double startQueueTime_ = 0;
};

class FeatureCacheTest : public ::testing::Test {
protected:
  /// Makes the cache's clock read `hour`:`minute` now.
  void startAt(std::int64_t hour, std::int64_t minute) { featureCache_.startAt(hour, minute); }
  /// Runs the main queue until nothing is due now.
  void drain();
  /// Lets `seconds` of virtual time pass, running what falls due.
  void advance(double seconds) { clock.advance(seconds); }

  ScopedStore store;
  platform::services::VirtualClock clock;
  DnDCache& cache = DnDCache::shared();

private:
  ScopedFeatureCache featureCache_{[this](double seconds) { clock.advance(seconds); }};
};

} // namespace velmora::testing
