#include "app/content-file/save/record_children.h"

#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/stored_named.h"
#include "app/content-file/save/home_made_kinds.h"
#include "app/content-file/save/record_save.h"
#include "app/writers/feature_writer.h"
#include "platform/foundation/log.h"

#include <utility>

namespace velmora {

std::vector<std::string> builtInFeatureNames() {
  std::vector<std::string> names;
  for (const auto& container : UVLFeatureContainer::collectAllFeatures(true))
    if (container && !container->isCustom) names.push_back(container->name());
  return names;
}

namespace {

std::vector<UVLSpell> grantedSpells(const std::vector<DnDImportSpell>& spells) {
  std::vector<UVLSpell> granted;
  const auto stored = storedByName<CustomPSpell>();
  for (const DnDImportSpell& spell : spells) {
    if (!spell.carriesCustomSpell()) {
      if (auto builtIn = spell.builtInSpell()) granted.push_back(*builtIn);
      continue;
    }
    const std::string& name = spell.customSpell->name;
    if (CustomPSpell* written = stored ? storedNamed(*stored, name) : nullptr)
      granted.push_back(UVLSpell{true, std::nullopt, written});
    else if (auto builtIn = DnDImportSpell{false, name, nullptr, {}, {}}.builtInSpell())
      granted.push_back(*builtIn);
    else
      noteLeftOutChild("the spell " + name + " could not be saved and was left out");
  }
  return granted;
}

/// One home-made feature of a feature list, saved by the feature rules: none when it is refused
/// by the store.
std::shared_ptr<UVLFeatureContainer> importedFeature(const DnDImportCustomFeature& feature) {
  if (builtInNamed(builtInFeatureNames(), feature.name)) {
    platform::foundation::log("Feature : duplicate/no update " + feature.name);
    return builtInFeature(DnDImportFeat{false, feature.name, nullptr});
  }
  const auto twin = storedEntityNamed<CustomPFeature>(feature.name);
  if (!twin) {
    noteLeftOutChild("the feature " + feature.name + " could not be saved and was left out (" +
                     twin.error().message + ")");
    return nullptr;
  }
  CustomPFeature* previous = *twin;
  const auto written = writeFeatureWithVariants(keepingStoredFields(feature, previous), previous);
  platform::foundation::log("Feature : " +
                            std::string(!written   ? "failed "
                                        : previous ? "updated "
                                                   : "new saved ") +
                            feature.name);
  if (!written)
    noteLeftOutChild("the feature " + feature.name + " could not be saved and was left out (" +
                     written.error().message + ")");
  return written ? convert(*written) : nullptr;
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
  for (const DnDImportFeat& entry : entries.value_or(std::vector<DnDImportFeat>{})) {
    const DnDImportCustomFeature* homeMade = entry.homeMadeFeature();
    if (auto feature = homeMade ? importedFeature(*homeMade) : builtInFeature(entry))
      features.push_back(std::move(feature));
  }
  return features;
}

void importSpellList(const std::vector<DnDImportSpell>& spells,
                     std::function<void(std::vector<UVLSpell>)> completion) {
  std::vector<DnDImportCustomSpell> carried;
  for (const DnDImportSpell& spell : spells)
    if (spell.carriesCustomSpell()) carried.push_back(*spell.customSpell);
  saveSpells(std::move(carried), nullptr, [spells, completion = std::move(completion)](const ImportResult&) {
    completion(grantedSpells(spells));
  });
}

} // namespace velmora
