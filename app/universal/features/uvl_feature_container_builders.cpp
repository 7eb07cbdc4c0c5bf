// Containers made from stored and built-in features, and the lists that join both for one kind.

#include "app/universal/features/uvl_feature_container.h"

#include "app/store/fetches/stored_features_by_type.h"
#include "app/store/name_order.h"
#include "app/store/velmora_model.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/feats/uvl_feat.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

namespace velmora {

using quorin::DnDFeatures;
using quorin::DnDFeatureType;

namespace {

using ContainerPtr = std::shared_ptr<UVLFeatureContainer>;

/// The kind-specific list parts: the built-in features of the kind and the stored fetch.
struct OptionKindList {
  // Returns a reference, and postMerged keeps that reference until a later turn, so the function
  // must return a list that outlives the call.
  const std::vector<DnDFeatures>& (*builtIn)();
  // Run by the all… methods only. The merge… methods use the stored features their caller passes
  // and leave this one alone.
  std::vector<CustomPFeature*> (*fetch)();
};

// The tables hold functions, not lists, so the store is read when a list is asked for and not
// during static initialisation.
const OptionKindList kFightingStyles{&DnDFeatures::constants::fightingStyles, &getCustomFightingStyles};
const OptionKindList kMetamagicAugments{&DnDFeatures::constants::metamagicAugments,
                                        &getCustomMetamagicAugments};
const OptionKindList kPactBoons{&DnDFeatures::constants::pactBoons, &getCustomPactBoons};

// The sort is stable, so containers with equal names keep the order in which they were added.
// Upper case sorts before lower case: "Pact of Stars" comes before "a quiet pact".
void containerBuildersSortByName(UVLFeatureContainerList& containers) {
  stableSortByName(containers, [](const ContainerPtr& container) { return container->name(); });
}

// Sorts by name first and by level second. The second sort is stable, so it keeps the name order
// within a level; swapping the two would leave the list in name order. A container without a level
// counts as 0 and sorts among those of level 0. For example, "Late Bloom" 5, "Aura" 5, "Zero" 0
// become Zero, Aura, Late Bloom.
void sortByLevelThenName(UVLFeatureContainerList& containers) {
  containerBuildersSortByName(containers);
  std::ranges::stable_sort(containers, {},
                           [](const ContainerPtr& container) { return container->level().value_or(0); });
}

// Skips the features convert turns down (null, or with a type text it can't read), so no null
// container reaches the sorts, which dereference each entry.
void appendConverted(UVLFeatureContainerList& containers,
                     const std::vector<CustomPFeature*>& customFeatures) {
  for (CustomPFeature* customFeature : customFeatures)
    if (ContainerPtr container = convert(customFeature)) containers.push_back(std::move(container));
}

// Built-in containers go in first. With the stable sort this puts a built-in feature ahead of a
// stored one of the same name, and pactBoon depends on that order when it returns its first match.
UVLFeatureContainerList mergedOptionKind(const std::vector<DnDFeatures>& builtIn,
                                         const std::vector<CustomPFeature*>& customFeatures) {
  UVLFeatureContainerList containers;
  for (DnDFeatures feature : builtIn)
    containers.push_back(convert(feature));
  appendConverted(containers, customFeatures);
  containerBuildersSortByName(containers);
  return containers;
}

// Queues the merge, so the completion runs on a later turn of the main queue and not within the
// call. The built-in list is captured by reference. The vector of stored features is copied, but
// it holds plain pointers, so the features themselves must still exist when the block runs.
void postMerged(const std::vector<DnDFeatures>& builtIn, const std::vector<CustomPFeature*>& customFeatures,
                UVLFeatureContainer::Completion completion) {
  platform::services::MainQueue::main().async([&builtIn, customFeatures, completion = std::move(completion)] {
    completion(mergedOptionKind(builtIn, customFeatures));
  });
}

} // namespace

// Returns null in two cases: silently for a null feature, and with a log line for a type text that
// names no kind. Callers must check the result before using it.
std::shared_ptr<UVLFeatureContainer> convert(CustomPFeature* customFeature) {
  if (!customFeature) return nullptr;
  const std::optional<std::string> typeText = customFeature->type();
  const std::optional<DnDFeatureType> type = DnDFeatureType::actions{}.getFeatureTypeFrom(typeText);
  // The log line shows a missing type as empty text and a missing name as "ERR", so it can be
  // written whatever the feature lacks.
  if (!type) {
    platform::foundation::log("FAILED convert(customFeature:) type : " + typeText.value_or("") + " for " +
                              customFeature->name().value_or("ERR"));
    return nullptr;
  }
  // The last two arguments are the built-in feature and the built-in feat. Both stay empty for a
  // stored feature, which is reached through customFeature.
  return std::make_shared<UVLFeatureContainer>(*type, true, customFeature, std::nullopt, std::nullopt);
}

// Sets the kind to feat without reading the stored type text, unlike the overload for stored
// features. It never returns null, so callers can add the result without a check.
std::shared_ptr<UVLFeatureContainer> convert(const UVLFeat& feat) {
  if (feat.isCustom)
    return std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, true, feat.customFeat, std::nullopt,
                                                 std::nullopt);
  return std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, false, nullptr, std::nullopt, feat.feat);
}

// Fetches and merges within the call, so the result reflects the store at this moment;
// mergeFightingStyles is the deferred counterpart.
UVLFeatureContainerList UVLFeatureContainer::allFightingStyles() {
  return mergedOptionKind(kFightingStyles.builtIn(), kFightingStyles.fetch());
}

UVLFeatureContainerList UVLFeatureContainer::allMetamagicAugments() {
  return mergedOptionKind(kMetamagicAugments.builtIn(), kMetamagicAugments.fetch());
}

UVLFeatureContainerList UVLFeatureContainer::allPactBoons() {
  return mergedOptionKind(kPactBoons.builtIn(), kPactBoons.fetch());
}

// Keeps the order UVLFeat::allFeats gives, with no sort of its own.
UVLFeatureContainerList UVLFeatureContainer::allFeatContainers() {
  UVLFeatureContainerList containers;
  for (const UVLFeat& feat : UVLFeat::allFeats())
    containers.push_back(convert(feat));
  return containers;
}

// The passed features are not filtered by kind. One of another kind is merged in too and keeps the
// type its own text names.
void UVLFeatureContainer::mergeFightingStyles(const std::vector<CustomPFeature*>& customFeatures,
                                              Completion completion) {
  postMerged(kFightingStyles.builtIn(), customFeatures, std::move(completion));
}

void UVLFeatureContainer::mergeMetamagicAugments(const std::vector<CustomPFeature*>& customFeatures,
                                                 Completion completion) {
  postMerged(kMetamagicAugments.builtIn(), customFeatures, std::move(completion));
}

void UVLFeatureContainer::mergePactBoons(const std::vector<CustomPFeature*>& customFeatures,
                                         Completion completion) {
  postMerged(kPactBoons.builtIn(), customFeatures, std::move(completion));
}

// Stored entries go through the overload that reads their type text, so one marked
// "leveledFeature" stays a leveled feature here, while allFeatContainers makes each entry a feat.
// The order differs as well: level first, then name.
void UVLFeatureContainer::mergeFeats(const std::vector<CustomPFeature*>& customFeatures,
                                     Completion completion) {
  platform::services::MainQueue::main().async([customFeatures, completion = std::move(completion)] {
    UVLFeatureContainerList containers;
    // Wraps the built-in feat as a UVLFeat that isn't custom, so convert takes its built-in branch
    // and sets the feat field.
    for (quorin::DnDFeats feat : quorin::DnDFeats::constants::all())
      containers.push_back(convert(UVLFeat{false, feat, nullptr}));
    appendConverted(containers, customFeatures);
    sortByLevelThenName(containers);
    completion(containers);
  });
}

// Duplicates are removed before the filter, so the entry that removeDuplicates keeps for a name
// decides whether and at which level the name appears. With "Late Bloom" at 5 followed by "late
// bloom " at 1, the result holds the one at 5. The test on level() asks whether a level is
// present, not whether it is positive, so level 0 stays in.
void UVLFeatureContainer::leveledFeatures(const UVLFeatureContainerList& containers, Completion completion) {
  platform::services::MainQueue::main().async([containers, completion = std::move(completion)] {
    UVLFeatureContainerList leveled;
    for (const ContainerPtr& container : removeDuplicates(containers))
      if (container->type == DnDFeatureType::leveledFeature && container->level())
        leveled.push_back(container);
    sortByLevelThenName(leveled);
    completion(leveled);
  });
}

// The result follows the order of the names, not of the containers. A name given twice yields its
// container twice, and a name without a match is left out, so the result can be shorter than the
// list of names and positions need not line up.
void UVLFeatureContainer::features(const std::vector<std::string>& names,
                                   const UVLFeatureContainerList& containers, Completion completion) {
  platform::services::MainQueue::main().async([names, containers, completion = std::move(completion)] {
    UVLFeatureContainerList named;
    for (const std::string& name : names) {
      // Compares exactly, including case, and takes the first container of that name.
      const auto found = std::ranges::find_if(
          containers, [&name](const ContainerPtr& container) { return container->name() == name; });
      if (found != containers.end()) named.push_back(*found);
    }
    completion(named);
  });
}

// Finds a pact boon by typed or stored text, ignoring case and surrounding white space. Missing or
// blank text returns null without logging; text that matches nothing is logged in its trimmed form
// with its case kept.
std::shared_ptr<UVLFeatureContainer> UVLFeatureContainer::pactBoon(const std::optional<std::string>& named) {
  namespace text = platform::foundation;
  if (!named) return nullptr;
  const std::string trimmed = text::trimmingWhitespaceAndNewlines(*named);
  if (trimmed.empty()) return nullptr;
  // Both sides are lowercased and then brought to NFC, so an accented letter matches whether it is
  // stored as one code point or as a letter plus a combining mark. Changing one side alone would
  // break the match.
  const std::string wanted = text::nfc(text::lowercased(trimmed));
  for (ContainerPtr& container : allPactBoons())
    if (text::nfc(text::lowercased(container->name())) == wanted) return container;
  text::log("no pact boon match for " + trimmed);
  return nullptr;
}

} // namespace velmora
