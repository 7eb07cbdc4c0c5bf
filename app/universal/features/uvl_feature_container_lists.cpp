// The list of every feature and feat, once per name. A stored feature that repeats a built-in
// name hides the built-in one in the list; nothing is deleted while listing.

#include "app/universal/features/uvl_feature_container.h"

#include "app/store/fetches/stored_features_by_type.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/custom_feature_fetches.h"
#include "app/universal/features/dnd_cache.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <array>

namespace velmora {

using platform::foundation::log;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;

namespace {

using ContainerPtr = std::shared_ptr<UVLFeatureContainer>;

/// One fetched list of stored features and the line that reports a feature it could not convert.
struct FeatureContainerStoredKind {
  // Borrowed, not copied: the vector has to live until rawFeatureList returns, which is why
  // collectAllFeatures keeps each fetched list in a named local.
  const std::vector<CustomPFeature*>& features;
  const char* failureLine;
};

// Keeps the order of the fetched list. A feature that convert turns into null is left out, so the
// raw list can be shorter than the lists it was built from.
void featureContainerAppendStored(UVLFeatureContainerList& raw, const FeatureContainerStoredKind& kind,
                                  bool reportFailures) {
  for (CustomPFeature* stored : kind.features) {
    if (ContainerPtr container = convert(stored)) {
      raw.push_back(std::move(container));
    } else if (reportFailures) {
      // A feature without a stored name is reported as ERR.
      log(kind.failureLine + stored->name().value_or("ERR"));
    }
  }
}

// The order here decides who wins a name clash, because removeDuplicates keeps the first of each
// name: stored kinds in the given order, then built-in features, then feats. So a stored "Archery"
// hides the built-in one, while a stored feat "Rage" loses to the built-in feature.
UVLFeatureContainerList rawFeatureList(const std::array<FeatureContainerStoredKind, 5>& storedKinds,
                                       bool includeFeats, const std::function<std::vector<UVLFeat>()>& feats,
                                       bool reportFailures) {
  UVLFeatureContainerList raw;
  // Room for the built-in features; stored features and feats may still make the vector grow.
  raw.reserve(DnDFeatures::allCases().size());
  for (const FeatureContainerStoredKind& kind : storedKinds)
    featureContainerAppendStored(raw, kind, reportFailures);
  for (DnDFeatures feature : DnDFeatures::allCases())
    raw.push_back(convert(feature));
  if (!includeFeats) return raw;
  // feats is a callable so that a list without feats never has to fetch them.
  for (const UVLFeat& feat : feats()) {
    // A feat fills one of two slots: a stored one has no built-in value in the last argument, a
    // built-in one passes feat.feat there.
    raw.push_back(std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, feat.isCustom, feat.customFeat,
                                                        std::nullopt,
                                                        feat.isCustom ? std::nullopt : feat.feat));
  }
  return raw;
}

/// The raw list once per name, sorted by name, with the developer line that counts the repeats.
UVLFeatureContainerList deduplicated(const UVLFeatureContainerList& raw, const std::string& lineStart) {
  // Has to come before the sort, since raw order decides which repeat stays. Sorted first, a
  // built-in "Archery" could move ahead of a stored "archery " with the same normalized name.
  UVLFeatureContainerList unique = removeDuplicates(raw);
  stableSortByName(unique, [](const ContainerPtr& container) { return container->name(); });
  std::vector<std::string> duplicateNames;
  // Taken from the raw list, because the unique one has no repeats left to report.
  for (const ContainerPtr& duplicate : duplicateFeatures(raw))
    duplicateNames.push_back(duplicate->name());
  log(lineStart + std::to_string(raw.size()) + " vs " + std::to_string(unique.size()) +
      ", dup : " + quorin::nonBlank(quorin::joinedText(duplicateNames, ", "), "None") + " =====");
  return unique;
}

} // namespace

// Reads the store within the call and returns the list with its repeats and unsorted. Stored feats
// are not among the five fetches; they come with UVLFeat::allFeats.
UVLFeatureContainerList UVLFeatureContainer::collectAllFeatures(bool includeFeats) {
  const std::vector<CustomPFeature*> leveled = getCustomLeveledFeatures();
  const std::vector<CustomPFeature*> noLevel = getCustomNoLevelFeatures();
  const std::vector<CustomPFeature*> fightingStyles = getCustomFightingStyles();
  const std::vector<CustomPFeature*> metamagicAugments = getCustomMetamagicAugments();
  const std::vector<CustomPFeature*> pactBoons = getCustomPactBoons();
  return rawFeatureList(
      {FeatureContainerStoredKind{leveled, "error allLeveled : "},
       FeatureContainerStoredKind{noLevel, "error noLevel : "},
       FeatureContainerStoredKind{fightingStyles, "error fightingStyle : "},
       FeatureContainerStoredKind{metamagicAugments, "error metamagic : "},
       FeatureContainerStoredKind{pactBoons, "error pactBoon : "}},
      includeFeats, [] { return UVLFeat::allFeats(); }, true);
}

// Builds the same list from features and feats fetched earlier, and runs the completion before it
// returns. Features that cannot be converted are dropped without a log line.
void UVLFeatureContainer::assembleAllFeatures(const std::vector<CustomPFeature*>& leveled,
                                              const std::vector<CustomPFeature*>& noLevel,
                                              const std::vector<CustomPFeature*>& fightingStyles,
                                              const std::vector<CustomPFeature*>& metamagicAugments,
                                              const std::vector<CustomPFeature*>& pactBoons,
                                              bool includeFeats, const std::vector<UVLFeat>& feats,
                                              const Completion& completion) {
  completion(rawFeatureList(
      {FeatureContainerStoredKind{leveled, ""}, FeatureContainerStoredKind{noLevel, ""},
       FeatureContainerStoredKind{fightingStyles, ""}, FeatureContainerStoredKind{metamagicAugments, ""},
       FeatureContainerStoredKind{pactBoons, ""}},
      includeFeats, [&feats] { return feats; }, false));
}

// Builds anew on each call and does not look at the cache, unlike getAllFeatures.
UVLFeatureContainerList UVLFeatureContainer::allFeatures(bool includeFeats) {
  return deduplicated(collectAllFeatures(includeFeats), "=====featureContainer1 quick ");
}

// The completion runs before this returns; getAllFeatures relies on that.
void UVLFeatureContainer::cleanFeatureList(const UVLFeatureContainerList& rawList,
                                           const Completion& completion) {
  completion(deduplicated(rawList, "=====featureContainer1 "));
}

// The completion never runs within this call when the cache answers: it is queued for a later
// turn, so callers see the same order of events as after a build.
void UVLFeatureContainer::getAllFeatures(bool includeFeats, Completion completion) {
  DnDCache& cache = DnDCache::shared();
  cache.scheduleExpiryCheck();
  const UVLFeatureContainerList& cached = cache.currentFeatureContainers(includeFeats);
  if (DnDCache::isFull(cached)) {
    // cached is captured by value, so the queued completion gets the list as it was at this moment
    // even if the cache changes before it runs.
    platform::services::MainQueue::main().async(
        [cached, completion = std::move(completion)] { completion(cached); });
    return;
  }
  // Nothing records that a build is under way, so a second call made before the first has filled
  // the cache logs this line and builds again.
  log(std::string("DnDCache.current: caching feature containers (") + (includeFeats ? "true" : "false") +
      ")");
  getAllCustomFeatures(
      includeFeats, [includeFeats, completion = std::move(completion)](const UVLFeatureContainerList& raw) {
        // Capturing by reference works because cleanFeatureList calls back before it returns,
        // while the outer lambda's copies still exist.
        cleanFeatureList(raw, [&](const UVLFeatureContainerList& unique) {
          // The flag goes along so that lists with and without feats stay apart in the cache.
          DnDCache::shared().deliverFeatureContainers(unique, includeFeats, completion);
        });
      });
}

// Keeps the first container of each normalized name; "archery " and "Archery" count as one name.
UVLFeatureContainerList removeDuplicates(const UVLFeatureContainerList& featureContainers) {
  return partitionByKey(
      featureContainers, [](const auto& container) { return container->normalizedName(); }, true);
}

// The other half of the same split: the later repeats that removeDuplicates leaves out, and
// nothing for a list that is already unique.
UVLFeatureContainerList duplicateFeatures(const UVLFeatureContainerList& featureContainers) {
  return partitionByKey(
      featureContainers, [](const auto& container) { return container->normalizedName(); }, false);
}

} // namespace velmora
