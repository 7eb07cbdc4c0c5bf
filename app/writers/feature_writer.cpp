/*
 * Writes home-made features and the variant groups attached to them. The type text selects a
 * `FeatureKind`, which decides the kind tag and whether the level matters. Numbers and source are
 * checked before the record is changed; later store failures gather in one `WriteCheck`, which
 * `finishWrite` turns into the result. The shared `DnDCache` is updated only once a write has
 * succeeded.
 */
#include "app/writers/feature_writer.h"

#include "app/universal/features/dnd_cache.h"
#include "app/writers/content_writer.h"
#include "app/writers/renamed_references.h"
#include "framework/data/classes/dnd_feature_type.h"

#include <algorithm>

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDFeatureType;
using quorin::DnDTags;

namespace {

struct FeatureKind {
  DnDFeatureType::Case type;
  DnDTags::Case kindTag;
  // When false, the level is neither checked nor written: a feat given level 40000 is not refused
  // for it.
  bool storesLevel;
};

constexpr FeatureKind featureKinds[] = {
    {DnDFeatureType::leveledFeature, DnDTags::typeFeature, true},
    {DnDFeatureType::noLevelFeature, DnDTags::typeFeature, false},
    {DnDFeatureType::feat, DnDTags::typeFeat, false},
    {DnDFeatureType::fightingStyle, DnDTags::typeFightingStyle, false},
    {DnDFeatureType::metamagicAugment, DnDTags::typeMetamagicAugment, false},
    {DnDFeatureType::pactBoon, DnDTags::typePactBoon, false},
};

// An unrecognised type is kept as text and treated like a feature without a level.
constexpr FeatureKind unknownKind{DnDFeatureType::noLevelFeature, DnDTags::typeFeature, false};

// Falls back to `unknownKind` in two cases: the text names no known type, or it names one that has
// no row in the table.
FeatureKind featureWriterKindOf(const std::string& typeText) {
  const auto type = DnDFeatureType::actions{}.getFeatureTypeFrom(typeText);
  if (!type) return unknownKind;
  const auto* kind = std::ranges::find(featureKinds, type->value(), &FeatureKind::type);
  return kind == std::end(featureKinds) ? unknownKind : *kind;
}

} // namespace

Expected<CustomPFeature*> mastermind(CustomPFeature* previous, const FeatureValues& values) {
  const std::string typeText = trimmedText(values.featureType);
  const FeatureKind kind = featureWriterKindOf(typeText);
  WriteCheck check;
  if (kind.storesLevel) check.int16("level", values.level);
  // Has to stay ahead of `entityToWrite` and the setters, so that a refusal returns with the
  // previous record untouched.
  if (auto refused = check.source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, kind.kindTag);

  CustomPFeature* feature = entityToWrite(previous);
  setNameKeepingReferences(*feature, NamedKind::feature, trimmedText(values.name), check);
  check.stored(feature->setIsEditing(false));
  check.stored(feature->setFeatureDescription(trimmedText(values.description)));
  check.stored(feature->setType(typeText));
  if (kind.storesLevel) check.stored(feature->setLevel(values.level));
  check.stored(feature->setTags(tags));
  // Without effects in the values, the stored ones are left alone.
  if (values.effects) check.stored(replaceSpecialEffects(*feature, *values.effects));
  replaceSource(*feature, values.source, check);
  auto written = finishWrite(feature, check);
  if (written) DnDCache::shared().update(feature);
  return written;
}

// Replaces the whole group and never merges: the old one is deleted first, so an empty list leaves
// the feature without variants. Each variant is stored as a connector with its name and home-made
// flag.
Expected<CustomPFeature*> replaceVariants(CustomPFeature& feature, const UVLFeatureContainerList& variants) {
  WriteCheck check;
  deleteRecord(feature.variantGroup(), check);
  if (!variants.empty()) {
    auto* group = writerContext().insert<CustomPVariantFeatureGroup>();
    for (const auto& variant : variants) {
      // Empty entries are skipped, so three entries with one empty give two connectors. A list of
      // nothing but empty entries still creates a group, without children.
      if (!variant) continue;
      auto* connector = writerContext().insert<VLCDConnector>();
      check.stored(connector->setIsCustom(variant->isCustom));
      check.stored(connector->setName(variant->name()));
      check.stored(connector->setType("feature"));
      check.stored(group->addToChildren(connector));
    }
    check.stored(feature.setVariantGroup(group));
  }
  auto written = finishWrite(&feature, check);
  if (written) DnDCache::shared().update(&feature);
  return written;
}

} // namespace velmora
