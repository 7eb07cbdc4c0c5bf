#pragma once

// The one shared list of every feature container, kept while it is in use. Each use stamps the
// time and queues an expiry check `cacheDelay` seconds later on the main queue; a check empties the
// cache unless the last use lay in the same clock hour and fewer than 4 clock minutes back. A list
// counts as full when it holds at least as many containers as there are built-in features; shorter
// lists are rebuilt before use. The list built with feats and the one built without are kept apart,
// so a caller always gets the kind of list it asked for. The lists hold the shared store's objects:
// a replaced store (a test's, a relaunch's) empties them before their next use. Main thread only.

#include "app/universal/features/cached_feature_list.h"
#include "app/universal/forward.h"
#include "platform/foundation/date.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

class DnDCache {
public:
  using Completion = std::function<void(const UVLFeatureContainerList& containers)>;

  /// The one instance, made on first use.
  static DnDCache& shared();

  /// Seconds between a use and its expiry check.
  double cacheDelay = 360;
  /// The time of the latest use.
  std::optional<platform::foundation::Date> cachedTime;
  /// Where uses and checks read the time; tests set it to follow the main queue's virtual clock.
  std::function<platform::foundation::Date()> clock;

  /// The cached list of features with feats or without them.
  const UVLFeatureContainerList& currentFeatureContainers(bool includeFeats);
  /// Keeps `containers` as the list with feats or without them.
  void keepFeatureContainers(bool includeFeats, UVLFeatureContainerList containers);
  /// True when the list holds at least one container per built-in feature.
  static bool isFull(const UVLFeatureContainerList& containers);

  /// Empties both lists; `cachedTime` stays.
  void clearFeatureCache(const std::string& reason);
  /// The same, what the lists held let go of on later turns of the main queue, a share of a turn at
  /// a time: after a large import they hold a container per imported feature, which take longer
  /// than a frame to free.
  void clearFeatureCacheInParts(const std::string& reason);
  /// After a stored feature was saved: its container is refreshed in place when the list holds one
  /// of the same stored feature (its effects are read again), else added unless a container of
  /// the same name is there already.
  void update(CustomPFeature* feature);
  /// Makes room in both lists for `more` features about to be saved one by one (`update`).
  void reserveForUpdates(std::size_t more);
  /// The full list, built now (and kept) when the cache has none.
  UVLFeatureContainerList quickFeatureContainers(bool includeFeats);
  /// Stamps the time of use and queues its expiry check.
  void scheduleExpiryCheck();
  /// Keeps a freshly built list, then hands it to `completion`, on a later turn of the main queue.
  void deliverFeatureContainers(const UVLFeatureContainerList& containers, bool includeFeats,
                                Completion completion);

private:
  DnDCache();
  void checkExpiry();
  void empty();
  void emptyAfterAStoreChange();
  std::size_t count() const;
  CachedFeatureList& list(bool includeFeats);

  CachedFeatureList withFeats_;
  CachedFeatureList withoutFeats_;
  std::uint64_t storeGeneration_ = 0; ///< of the store the lists' objects belong to
};

} // namespace velmora
