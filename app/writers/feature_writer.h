#pragma once

// The writer of home-made features, feats, fighting styles, metamagic augments and pact boons: the
// feature's own fields, tags (without the tag of its kind), special effects and source, saved once;
// then the shared feature cache takes the new version. The type text decides the kind: only a
// leveled feature stores its level. A level that does not fit its stored field refuses the whole
// write, naming the field, and nothing changes.

#include "app/store/velmora_model.h"
#include "app/universal/stored_effects/feature_special_effects.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct FeatureValues {
  std::string name;
  std::string description;
  /// Stored trimmed; read as a `DnDFeatureType` (an unknown text is kept and tagged as a feature).
  std::string featureType;
  /// Written for leveled features only.
  std::int64_t level = 1;
  /// None attaches no source.
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
  /// Replaces the stored effects; an empty block leaves an empty effects record. None keeps what
  /// is stored, for writers that carry no effects (a content-file import).
  std::optional<FeatureEffectBlock> effects;
};

platform::foundation::Expected<CustomPFeature*> mastermind(CustomPFeature* previous,
                                                           const FeatureValues& values);
/// The feature's variant group made anew, naming the variants (none: no group); saved.
platform::foundation::Expected<CustomPFeature*> replaceVariants(CustomPFeature& feature,
                                                                const UVLFeatureContainerList& variants);

} // namespace velmora
