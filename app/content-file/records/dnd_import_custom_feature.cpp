/*
 * Builds file records from stored and built-in features, and writes records back through the
 * feature writer. On export, homeMadeRecord, entryOf, customFeatureEntriesOf and variantRecords
 * call each other recursively and share one set of lower-cased names, the path from the outermost
 * feature down, which ends cycles. On import, writeFeature checks the type, gathers the record
 * into FeatureValues and hands that to mastermind; a refused type or effect block returns before
 * that call.
 */
#include "app/content-file/records/dnd_import_custom_feature.h"

#include "app/content-file/records/carried_effect_content.h"
#include "app/content-file/records/exported_effects.h"
#include "app/content-file/records/imported_effects.h"
#include "app/content-file/records/record_fields.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/tags/uvl_tag.h"
#include "app/writers/feature_writer.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <functional>
#include <set>

namespace velmora {

namespace {

// A container without a built-in feature gives no labels and so an empty text.
std::string builtInTagText(const UVLFeatureContainer& feature) {
  std::vector<std::string> labels;
  if (feature.feature)
    for (const quorin::DnDTags& tag : feature.feature->tags())
      labels.push_back(tag.proper());
  return quorin::joinedText(labels, tagSeparator);
}

// Declared early because homeMadeRecord needs it while it leads back to homeMadeRecord through
// entryOf.
std::vector<DnDImportFeat> variantRecords(UVLFeatureContainer& feature, std::set<std::string>& visited);

std::optional<DnDImportCustomFeature> homeMadeRecord(UVLFeatureContainer& feature,
                                                     std::set<std::string>& visited) {
  const CustomPFeature* stored = feature.customFeature;
  if (!stored) return std::nullopt;
  const auto type = presentText(stored->type());
  const auto name = presentText(stored->name());
  // The insert stands last so that a feature without a type or name never enters the path, where
  // nothing would erase it again. When A has variant B and B has variant A, the inner A fails the
  // insert and the result is A with B alone. That early return also skips the erase below, so the
  // outer A keeps its place.
  if (!type || !name || !visited.insert(platform::foundation::lowercased(*name)).second) return std::nullopt;
  DnDImportCustomFeature record;
  record.type = *type;
  record.name = *name;
  record.level = stored->level();
  record.featureDescription = stored->featureDescription().value_or("");
  record.source = DnDImportSource::fromStored(stored->source());
  // Without variants the key stays unset rather than becoming an empty list.
  if (auto variants = variantRecords(feature, visited); !variants.empty())
    record.variants = std::move(variants);
  // Granted features are cut by the same path as variants, so this has to run while the feature's
  // own name is still in it.
  record.newEffects = effectsRecord(stored->effects(), visited);
  // Only the features above this one cut a cycle; a variant may still appear again elsewhere.
  visited.erase(platform::foundation::lowercased(*name));
  record.isStandard = false;
  record.tags = presentText(stored->tags());
  return record;
}

// A built-in entry skips the path, since its description holds no variants or effects to descend
// into. A home-made one that yields no record yields no entry either.
std::optional<DnDImportFeat> entryOf(UVLFeatureContainer& feature, std::set<std::string>& visited) {
  if (!feature.isCustom)
    return DnDImportFeat{false, feature.name(),
                         std::make_shared<DnDImportCustomFeature>(builtInFeatureRecord(feature))};
  auto record = homeMadeRecord(feature, visited);
  if (!record) return std::nullopt;
  // Copied out before the record is moved from, after which its name could not be relied on.
  const std::string name = record->name;
  return DnDImportFeat{true, name, std::make_shared<DnDImportCustomFeature>(std::move(*record))};
}

// Keeps the order of the list but skips null containers and refused features, so the result may be
// shorter than the input.
std::vector<DnDImportFeat> customFeatureEntriesOf(const UVLFeatureContainerList& features,
                                                  std::set<std::string>& visited) {
  std::vector<DnDImportFeat> entries;
  for (const auto& feature : features)
    if (feature)
      if (auto entry = entryOf(*feature, visited)) entries.push_back(std::move(*entry));
  return entries;
}

std::vector<DnDImportFeat> variantRecords(UVLFeatureContainer& feature, std::set<std::string>& visited) {
  return customFeatureEntriesOf(feature.variants(), visited);
}

/// A file has no place for feat selections, so an update keeps the stored feature's: the feats
/// they name are stored already, found by name as the feature's card finds them.
void keepStoredFeatSelections(CustomPFeature* previous, FeatureEffectBlock& block) {
  const auto stored = convert(previous);
  if (!stored) return;
  block.featSelections = stored->getFeatSelectionEffects();
  // The page is added together with the selections, so that the block lists it only when there is
  // something on it.
  if (!block.featSelections.empty()) block.pages.push_back(CFPages::featSelection);
}

} // namespace

// Records with different levels, types or effects still compare equal; to compare content, compare
// the encoded forms.
bool operator==(const DnDImportCustomFeature& lhs, const DnDImportCustomFeature& rhs) {
  return platform::foundation::lowercased(lhs.name) == platform::foundation::lowercased(rhs.name);
}

std::optional<DnDImportCustomFeature> customFeatureRecord(UVLFeatureContainer& feature) {
  std::set<std::string> visited;
  return homeMadeRecord(feature, visited);
}

std::optional<DnDImportCustomFeature> customFeatureRecord(UVLFeatureContainer& feature,
                                                          std::set<std::string>& path) {
  return homeMadeRecord(feature, path);
}

DnDImportCustomFeature builtInFeatureRecord(const UVLFeatureContainer& feature) {
  DnDImportCustomFeature record;
  record.type = feature.type.rawValue();
  record.name = feature.name();
  record.level = feature.feature ? feature.feature->level().value_or(0) : 0;
  record.featureDescription = feature.featureDescription();
  record.isStandard = true;
  record.tags = builtInTagText(feature);
  return record;
}

// One set serves the whole list, yet neighbours do not block each other: each feature erases its
// name when done, so two entries of the same name are both written.
std::vector<DnDImportFeat> featRecords(const UVLFeatureContainerList& features) {
  std::set<std::string> visited;
  return customFeatureEntriesOf(features, visited);
}

platform::foundation::Expected<CustomPFeature*> writeFeature(const DnDImportCustomFeature& record,
                                                             CustomPFeature* previous) {
  return writeFeature(record, previous,
                      record.newEffects ? resolveCarriedEffects(*record.newEffects) : CarriedEffects{});
}

std::optional<std::string> unknownFeatureTypeReason(const DnDImportCustomFeature& record) {
  if (quorin::DnDFeatureType::actions().getFeatureTypeFrom(record.type)) return std::nullopt;
  return "\"type\" is refused (\"" + quorin::nameInMessage(record.type) + "\" names no kind of feature)";
}

platform::foundation::Expected<CustomPFeature*>
writeFeature(const DnDImportCustomFeature& record, CustomPFeature* previous, const CarriedEffects& decided) {
  if (auto unknown = unknownFeatureTypeReason(record)) return platform::foundation::Error{*unknown};
  // Owns the source that `values` refers to by raw pointer, so it must live until mastermind
  // returns.
  const auto source = record.source ? record.source->toSource() : nullptr;
  FeatureValues values;
  values.name = record.name;
  values.description = record.featureDescription;
  values.featureType = record.type;
  values.level = record.level;
  values.source = source.get();
  values.tagNames = tagNamesOf(record.tags);
  if (record.newEffects) {
    auto block = importedEffectBlock(*record.newEffects);
    if (!block) return std::move(block).error();
    // Selection groups and granted features come from `decided`, replacing whatever the block held
    // for them.
    block->selectionGroups = decided.selections;
    block->freeFeatures = decided.freeFeatures;
    keepStoredFeatSelections(previous, *block);
    values.effects = std::move(*block);
  }
  return mastermind(previous, values);
}

} // namespace velmora

// Hashes the same lower-cased name that operator== compares. The two must change together, or
// equal records could land in different buckets of an unordered container.
std::size_t
std::hash<velmora::DnDImportCustomFeature>::operator()(const velmora::DnDImportCustomFeature& feature) const {
  return std::hash<std::string>()(platform::foundation::lowercased(feature.name));
}
