#include "app/content-file/save/record_children.h"

#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/save/home_made_kinds.h"
#include "app/content-file/save/record_save.h"
#include "app/writers/feature_writer.h"

#include <utility>

namespace velmora {

std::vector<std::string> builtInFeatureNames() {
  std::vector<std::string> names;
  for (const auto& container : UVLFeatureContainer::collectAllFeatures(true))
    if (container && !container->isCustom) names.push_back(container->name());
  return names;
}

namespace {

/// One home-made feature of a feature list, written by the feature rules; the built-in feature of
/// its name when one has it, none when the store refused it.
std::shared_ptr<UVLFeatureContainer>
importedFeature(const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>& kind,
                const DnDImportCustomFeature& feature) {
  std::optional<std::string> builtIn;
  if (CustomPFeature* written = writeCarried(kind, feature, &builtIn)) return convert(written);
  return builtIn ? builtInFeature(DnDImportFeat{false, feature.name, nullptr}) : nullptr;
}

} // namespace

platform::foundation::Expected<CustomPFeature*> writeFeatureWithVariants(const DnDImportCustomFeature& record,
                                                                         CustomPFeature* previous) {
  auto written = writeFeature(record, previous);
  if (!written || !record.variants) return written;
  return replaceVariants(**written, importedFeatures(record.variants));
}

UVLFeatureContainerList importedFeatures(const std::optional<std::vector<DnDImportFeat>>& entries) {
  UVLFeatureContainerList features;
  if (!entries || entries->empty()) return features;
  const auto kind = kindForOneList(featureKind());
  for (const DnDImportFeat& entry : *entries) {
    const DnDImportCustomFeature* homeMade = entry.homeMadeFeature();
    if (auto feature = homeMade ? importedFeature(*kind, *homeMade) : builtInFeature(entry))
      features.push_back(std::move(feature));
  }
  return features;
}

std::vector<UVLSpell> importedSpells(const std::vector<DnDImportSpell>& spells) {
  const auto kind = kindForOneList(spellKind());
  std::vector<UVLSpell> granted;
  for (const DnDImportSpell& spell : spells) {
    std::optional<std::string> builtIn;
    if (!spell.carriesCustomSpell()) {
      if (auto found = spell.builtInSpell()) granted.push_back(*found);
    } else if (CustomPSpell* written = writeCarried(*kind, *spell.customSpell, &builtIn)) {
      granted.push_back(UVLSpell{true, std::nullopt, written});
    } else if (builtIn) {
      if (auto found = DnDImportSpell{false, *builtIn, nullptr, {}, {}}.builtInSpell())
        granted.push_back(*found);
    }
  }
  return granted;
}

} // namespace velmora
