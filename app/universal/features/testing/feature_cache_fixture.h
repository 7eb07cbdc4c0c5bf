#pragma once

// A test fixture for code that reads the shared feature cache: a fresh store, the main queue on a
// virtual clock, an empty cache whose clock reads that virtual time from a fixed local start
// (10:01 on 1 March 2027 unless the test sets another), and no expiry check left behind.

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/dnd_cache.h"
#include "platform/ui/main_queue.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velmora::testing {

class FeatureCacheTest : public ::testing::Test {
protected:
  FeatureCacheTest();
  ~FeatureCacheTest() override;

  /// Makes the cache's clock read `hour`:`minute` now.
  void startAt(std::int64_t hour, std::int64_t minute);
  /// Runs the main queue until nothing is due now.
  void drain();
  /// Lets `seconds` of virtual time pass, running what falls due.
  void advance(double seconds) { clock.advance(seconds); }

  ScopedStore store;
  platform::ui::VirtualClock clock;
  DnDCache& cache = DnDCache::shared();

private:
  std::function<platform::foundation::Date()> previousClock_;
  platform::foundation::Date start_;
  double startQueueTime_ = 0;
};

} // namespace velmora::testing
