#pragma once

// A fresh store for the tests that import into it, whose features the shared feature cache has
// not seen: the cache would otherwise hand out features of an earlier test's store.

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "platform/services/main_queue.h"

namespace velmora::testing {

struct FreshImportStore {
  platform::services::VirtualClock clock;
  ScopedStore store;
  ScopedFeatureCache featureCache{[this](double seconds) { clock.advance(seconds); }};
};

} // namespace velmora::testing
