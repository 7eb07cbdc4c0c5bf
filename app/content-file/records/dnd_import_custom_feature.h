#pragma once

// One feature or feat in a content file: a home-made one with its effects, source, variants and
// tags, or the description of a built-in one (`isStandard` true). Variants nest to any depth.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/universal/forward.h"
#include "platform/foundation/expected.h"

#include "app/content-file/records/dnd_import_effects.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomFeature {
  /// A `DnDFeatureType` raw value; another text names no kind.
  std::string type;
  std::string name;
  std::int64_t level = 0;
  std::string featureDescription;
  /// The feature's special effects.
  std::optional<DnDImportEffects> newEffects;
  std::optional<DnDImportSource> source;
  std::optional<std::vector<DnDImportFeat>> variants;
  std::optional<bool> isStandard;
  /// Tag names joined with "#####"; display labels in a built-in description.
  std::optional<std::string> tags;

  /// The same feature when the names are equal once lower-cased; nothing else counts.
  friend bool operator==(const DnDImportCustomFeature& lhs, const DnDImportCustomFeature& rhs);
};

/// The record of a home-made feature with its variants and effects (each feature once on a path, so
/// variants and granted features that name each other end); none without a stored type or name.
std::optional<DnDImportCustomFeature> customFeatureRecord(UVLFeatureContainer& feature);
/// The same below features already on `path` (lower-cased names); the path is as it was after.
std::optional<DnDImportCustomFeature> customFeatureRecord(UVLFeatureContainer& feature,
                                                          std::set<std::string>& path);
/// The description of a built-in feature or feat: `isStandard` true, level 0 without one, the
/// built-in tags by display label ("" without tags).
DnDImportCustomFeature builtInFeatureRecord(const UVLFeatureContainer& feature);
/// Why the record cannot be stored where a screen shows it: its type names no kind of feature
/// (every list and every owner shows a feature by its kind). None when it can. The import preview
/// marks such a record failed and its writer refuses it, with this reason.
std::optional<std::string> unknownFeatureTypeReason(const DnDImportCustomFeature& record);

/// Hands the record to the feature writer: a new feature, or `previous` updated, with the effects
/// its "newEffects" carries (`importedEffectBlock`); a record without them keeps the stored effects.
/// Selection and granted-feature effects are those `resolveCarriedEffects` builds without a
/// decision (the import flow's form with the decided ones is in carried_effect_content.h). A level
/// or effect number that does not fit its stored field refuses the write, as does a type that
/// names no kind of feature.
platform::foundation::Expected<CustomPFeature*> writeFeature(const DnDImportCustomFeature& record,
                                                             CustomPFeature* previous);

} // namespace velmora

template <>
struct std::hash<velmora::DnDImportCustomFeature> {
  std::size_t operator()(const velmora::DnDImportCustomFeature& feature) const;
};

template <>
struct velmora::record::Schema<velmora::DnDImportCustomFeature> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomFeature;
    return record::Keys{record::key("type", &R::type),
                        record::key("name", &R::name),
                        record::key("level", &R::level),
                        record::key("featureDescription", &R::featureDescription),
                        record::key("newEffects", &R::newEffects),
                        record::key("source", &R::source),
                        record::key("variants", &R::variants),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomFeature>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomFeature&,
                                            const velmora::DnDImportCustomFeature&);

// A feature's effects may carry a selection group whose options carry features, so the group record
// comes once the feature is complete.
#include "app/content-file/records/dnd_import_selection_group.h"
