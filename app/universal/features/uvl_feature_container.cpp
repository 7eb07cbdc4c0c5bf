/*
 * Answers what a feature or feat is called, says and costs to use, whichever of three payloads
 * holds it. Each reader branches on `isCustom` first: home-made content is read live from the
 * store record through `liveFeature`, built-in content from `feature` or `feat`. A missing payload
 * leads to a fallback value, not a failure. Equality rests on `normalizedName`, and `convert`
 * builds the built-in shape with its kind from `builtInFeatureType`.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/velmora_model.h"
#include "app/universal/stored/stored_source.h"
#include "framework/models/vl_feat.h"
#include "framework/models/vl_source.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/text.h"

namespace velmora {

using quorin::DnDDuration;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using quorin::DnDSourceType;
using quorin::DnDTags;

namespace {

// These texts stand in as names, so they take part in equality too: two home-made containers whose
// records are gone compare equal.
const char* const kCustomNameError = "UVLFeatureContainer().name() error true";
const char* const kBuiltInNameError = "UVLFeatureContainer().name() error false";

/// The stored feature while it is there to read.
CustomPFeature* liveFeature(CustomPFeature* feature) {
  // A record can be deleted while a container still points to it, so the pointer alone does not
  // show that it can be read.
  return feature && !feature->isDeleted() ? feature : nullptr;
}

/// The tag every container of the kind carries.
DnDTags kindTag(DnDFeatureType type) {
  // Leveled and no-level features share one tag. There is no default branch, so a new kind needs
  // its own case here or it reaches `unreachable`.
  switch (type.value()) {
  case DnDFeatureType::leveledFeature:
  case DnDFeatureType::noLevelFeature:
    return DnDTags::typeFeature;
  case DnDFeatureType::feat:
    return DnDTags::typeFeat;
  case DnDFeatureType::fightingStyle:
    return DnDTags::typeFightingStyle;
  case DnDFeatureType::metamagicAugment:
    return DnDTags::typeMetamagicAugment;
  case DnDFeatureType::pactBoon:
    return DnDTags::typePactBoon;
  }
  platform::foundation::unreachable("unknown feature kind");
}

UVLTag builtInTag(DnDTags tag) {
  return UVLTag{false, tag, nullptr};
}

} // namespace

UVLFeatureContainer::UVLFeatureContainer(DnDFeatureType type, bool isCustom, CustomPFeature* customFeature,
                                         std::optional<DnDFeatures> feature,
                                         std::optional<quorin::DnDFeats> feat)
    : type(type), isCustom(isCustom), customFeature(customFeature), feature(feature), feat(feat) {}

std::string UVLFeatureContainer::name() const {
  if (isCustom) {
    CustomPFeature* stored = liveFeature(customFeature);
    if (!stored) return kCustomNameError;
    // A record without a name gives the same error text as a missing record.
    return stored->name().value_or(kCustomNameError);
  }
  if (type == DnDFeatureType::feat) return feat ? feat->object().name() : kBuiltInNameError;
  return feature ? feature->proper() : kBuiltInNameError;
}

std::string UVLFeatureContainer::normalizedName() const {
  // NFC comes last so that an accented letter typed as one character or as a letter plus a
  // combining mark gives the same text. The hash uses this result too, which keeps equal
  // containers in the same bucket.
  return platform::foundation::nfc(quorin::preparedForMatch(name(), quorin::MatchRule::trimmed));
}

std::optional<std::int64_t> UVLFeatureContainer::level() const {
  // The kind decides before the payload: a stored level on a feat or fighting style is ignored.
  if (type != DnDFeatureType::leveledFeature) return std::nullopt;
  if (isCustom) {
    CustomPFeature* stored = liveFeature(customFeature);
    if (!stored) return std::nullopt;
    return stored->level();
  }
  return feature ? feature->level() : std::nullopt;
}

std::string UVLFeatureContainer::featureDescription() const {
  if (isCustom) {
    CustomPFeature* stored = liveFeature(customFeature);
    return stored ? stored->featureDescription().value_or("") : "";
  }
  if (type == DnDFeatureType::feat) return feat ? feat->object().benefits() : "";
  return feature ? feature->description() : "";
}

std::optional<DnDDuration> UVLFeatureContainer::duration() const {
  if (isCustom) {
    CustomPFeature* stored = liveFeature(customFeature);
    if (stored && stored->effects())
      return DnDDuration::actions{}.getDurationFromSave(stored->effects()->duration());
  }
  // A home-made feature without stored effects also arrives here; it carries no built-in feature,
  // so the answer is none.
  return feature ? feature->duration() : std::nullopt;
}

std::vector<UVLTag> UVLFeatureContainer::tags() const {
  std::vector<UVLTag> tags;
  if (isCustom) {
    CustomPFeature* stored = liveFeature(customFeature);
    if (!stored) return tags;
    tags = tagsFrom(stored->tags());
  } else {
    // Built-in feats hold `feat` and not `feature`, so they leave here with an empty list, without
    // even the kind tag.
    if (!feature) return tags;
    tags = makeTags(feature->tags());
    tags.push_back(builtInTag(DnDTags::hardcodedContent));
  }
  tags.push_back(builtInTag(kindTag(type)));
  return tags;
}

std::shared_ptr<quorin::VLSource> UVLFeatureContainer::source() const {
  if (!isCustom)
    return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                              DnDSourceType::canon);
  // Null here means the record itself is gone, and `sourceType` passes that on as nullopt.
  CustomPFeature* stored = liveFeature(customFeature);
  return stored ? getSourceFrom(stored->source()) : nullptr;
}

std::optional<DnDSourceType> UVLFeatureContainer::sourceType() const {
  const std::shared_ptr<quorin::VLSource> found = source();
  return found ? found->sourceType : std::nullopt;
}

bool UVLFeatureContainer::isGrantedByFreeFeatureEffect() const {
  CustomPFeature* stored = isCustom ? liveFeature(customFeature) : nullptr;
  return stored && !stored->freeFeatureEffects().empty();
}

bool UVLFeatureContainer::isSelectionGroupItem() const {
  CustomPFeature* stored = isCustom ? liveFeature(customFeature) : nullptr;
  return stored && !stored->selectionItems().empty();
}

bool operator==(const UVLFeatureContainer& lhs, const UVLFeatureContainer& rhs) {
  return lhs.normalizedName() == rhs.normalizedName();
}

std::shared_ptr<UVLFeatureContainer> convert(std::optional<DnDFeatures> feature) {
  if (!feature) return nullptr;
  return std::make_shared<UVLFeatureContainer>(builtInFeatureType(*feature), false, nullptr, feature,
                                               std::nullopt);
}

DnDFeatureType builtInFeatureType(DnDFeatures feature) {
  // A special type wins over any level. Otherwise level 3 gives leveledFeature, while level 0 or
  // no level gives noLevelFeature.
  if (const std::optional<DnDFeatureType> option = feature.specialType()) return *option;
  const std::optional<std::int64_t> level = feature.level();
  return level && *level >= 1 ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature;
}

} // namespace velmora
