/*
 * Keeps two feature lists, one with feats and one without, and decides when they are filled,
 * refreshed and emptied. Access to a list first compares the store's generation with the
 * remembered one, so objects of a replaced store are dropped before they are handed out.
 * `quickFeatureContainers` stamps the use, then serves or rebuilds a list, and the queued check
 * later judges the latest stamp. `update` changes both lists after one feature was saved.
 */
#include "app/universal/features/dnd_cache.h"

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_in_parts.h"

#include <array>
#include <chrono>
#include <memory>
#include <utility>

namespace velmora {

using platform::foundation::log;

namespace {

/// A use at most this many clock minutes before the check, in the same hour, keeps the list.
constexpr std::int64_t kKeepMinutes = 4;

// The coroutine keeps only a reference to `lists`, so its starter must keep the array alive until
// the last step has run.
platform::foundation::Steps lettingGoOf(std::array<CachedFeatureList, 2>& lists) {
  for (CachedFeatureList& list : lists) {
    platform::foundation::Steps letting = list.lettingGo();
    co_await letting;
  }
}

platform::foundation::Date systemNow() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

} // namespace

// Starting from the current generation keeps the first access from being taken for a store change.
DnDCache::DnDCache() : clock(systemNow), storeGeneration_(CoreDataStack::containerGeneration()) {}

DnDCache& DnDCache::shared() {
  static DnDCache cache;
  return cache;
}

CachedFeatureList& DnDCache::list(bool includeFeats) {
  emptyAfterAStoreChange();
  return includeFeats ? withFeats_ : withoutFeats_;
}

const UVLFeatureContainerList& DnDCache::currentFeatureContainers(bool includeFeats) {
  return list(includeFeats).containers();
}

void DnDCache::keepFeatureContainers(bool includeFeats, UVLFeatureContainerList containers) {
  list(includeFeats).replace(std::move(containers));
}

bool DnDCache::isFull(const UVLFeatureContainerList& containers) {
  // Only the counts are compared, not which features are listed; stored features count towards the
  // total as well.
  return containers.size() >= quorin::DnDFeatures::allCases().size();
}

std::size_t DnDCache::count() const {
  // A feature that is in both lists counts twice.
  return withFeats_.size() + withoutFeats_.size();
}

void DnDCache::empty() {
  withFeats_.clear();
  withoutFeats_.clear();
}

void DnDCache::emptyAfterAStoreChange() {
  const std::uint64_t current = CoreDataStack::containerGeneration();
  if (current == storeGeneration_) return;
  storeGeneration_ = current;
  empty();
}

void DnDCache::clearFeatureCache(const std::string& reason) {
  log("======= clearing feature cache " + reason + " " + std::to_string(count()) + " =======");
  empty();
}

void DnDCache::clearFeatureCacheInParts(const std::string& reason) {
  log("======= clearing feature cache " + reason + " " + std::to_string(count()) + " =======");
  auto leaving = std::make_shared<std::array<CachedFeatureList, 2>>();
  // Swapping with fresh lists leaves the cache empty and usable at once, while the old contents
  // move to `leaving`.
  std::swap((*leaving)[0], withFeats_);
  std::swap((*leaving)[1], withoutFeats_);
  // The finishing callback does nothing; its capture owns the array that the steps refer to after
  // this function has returned.
  platform::services::runInParts(lettingGoOf(*leaving), [leaving] {});
}

void DnDCache::update(CustomPFeature* feature) {
  if (!feature) {
    log("update(with: CustomPFeature) broke");
    return;
  }
  emptyAfterAStoreChange();
  const std::shared_ptr<UVLFeatureContainer> fresh = convert(feature);
  if (!fresh) {
    log("couldn't update cache (" + feature->name().value_or("ERR") + ")");
    return;
  }
  const std::string name = fresh->name();
  // Taken before any change, so the log lines report the size the update started from.
  const std::size_t before = count();
  // Containers of the same stored feature are refreshed in place, so that their holders (variants,
  // screens) see the new name and kind and drop stale effects.
  bool known = false;
  for (CachedFeatureList* kept : {&withFeats_, &withoutFeats_}) {
    // `wrapping` returns a vector of its own, so the look-ups may change while the loop runs.
    for (UVLFeatureContainer* cached : kept->wrapping(feature)) {
      *cached = *fresh;
      known = true;
    }
  }
  // The refreshed containers are in both lists; their names are read again in each.
  for (CachedFeatureList* kept : {&withFeats_, &withoutFeats_})
    for (UVLFeatureContainer* cached : kept->wrapping(feature))
      kept->renamed(cached);
  // A feat belongs only to the list with feats.
  const bool isFeat = fresh->type == quorin::DnDFeatureType::feat;
  // Removal comes after the refresh, so whoever still holds the dropped container sees that it is
  // now a feat.
  if (isFeat) withoutFeats_.removeWrapping(feature);

  const std::string key = fresh->normalizedName();
  for (CachedFeatureList* kept : {&withFeats_, &withoutFeats_}) {
    if (kept == &withoutFeats_ && isFeat) continue;
    // This also finds a container refreshed above, as its new name has been read by now, so it is
    // not added twice. Each list is asked separately: a former feat that became a leveled feature
    // is refreshed in the list with feats and added to the other.
    if (kept->holdsName(key)) {
      known = true;
      continue;
    }
    kept->add(fresh);
  }
  if (known)
    log("updated CustomPFeature DnDCache contains " + name + " already (" + std::to_string(before) + ")");
  else
    log("updated cache (" + name + " " + std::to_string(before) + ")");
}

void DnDCache::reserveForUpdates(std::size_t more) {
  emptyAfterAStoreChange();
  for (CachedFeatureList* kept : {&withFeats_, &withoutFeats_})
    kept->reserve(more);
}

UVLFeatureContainerList DnDCache::quickFeatureContainers(bool includeFeats) {
  // The use is stamped even when the list is already full, so that steady use keeps the cache
  // alive.
  scheduleExpiryCheck();
  CachedFeatureList& current = list(includeFeats);
  if (isFull(current.containers())) return current.containers();
  log("caching quick feature containers");
  current.replace(UVLFeatureContainer::allFeatures(includeFeats));
  return current.containers();
}

void DnDCache::scheduleExpiryCheck() {
  // Earlier checks stay queued, but each one compares with the latest stamp. With uses at 10:20
  // and 10:23, the check at 10:26 sees 3 minutes and keeps the lists; the one at 10:29 sees 6 and
  // empties them.
  cachedTime = clock();
  platform::services::MainQueue::main().asyncAfter(cacheDelay, [this] { checkExpiry(); });
}

void DnDCache::checkExpiry() {
  if (withFeats_.empty() && withoutFeats_.empty()) return;
  if (!cachedTime) {
    log("cache time is nil");
    empty();
    return;
  }
  const quorin::Quorin::actions dates;
  const std::vector<std::int64_t> now = dates.getTimeArrayFrom(clock());
  const std::vector<std::int64_t> used = dates.getTimeArrayFrom(*cachedTime);
  // Element 0 is compared as the hour and element 1 as the minute. A last use at 10:59 therefore
  // expires in a check at 11:01, although only two minutes have passed.
  if (now[0] != used[0]) {
    log("different hour");
    empty();
    return;
  }
  log("same hour");
  if (now[1] - used[1] < kKeepMinutes) {
    log("now is less than 3 minutes since last usage");
    return;
  }
  log("now is more than 3 minutes since last usage, clear");
  empty();
}

void DnDCache::deliverFeatureContainers(const UVLFeatureContainerList& containers, bool includeFeats,
                                        Completion completion) {
  // Read at the time of the call, so that the queued turn can tell whether the store was replaced
  // in between.
  const std::uint64_t builtFrom = CoreDataStack::containerGeneration();
  platform::services::MainQueue::main().async(
      [this, containers, includeFeats, builtFrom, completion = std::move(completion)] {
        // A list built from a store replaced since is handed on but not kept.
        if (builtFrom == CoreDataStack::containerGeneration())
          keepFeatureContainers(includeFeats, containers);
        completion(containers);
      });
}

} // namespace velmora
