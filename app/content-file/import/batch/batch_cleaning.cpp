#include "app/content-file/import/batch/batch_cleaning.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace velmora {

namespace {

using platform::foundation::log;

struct NameCounts {
  int own = 0;
  int attached = 0;
};

/// The own list's records once each, joined by the attached records that no own record and no
/// other parent names. A name that a parent carries leaves the list: the record goes with its
/// parent. A name repeated in the own list alone keeps its first record and reports the others.
template <class Record>
std::vector<Record> uniques(const std::vector<Record>& own, const std::vector<Record>& attached, UVLType kind,
                            std::vector<LeftOutRecord>& leftOut) {
  std::unordered_map<std::string, NameCounts> counts;
  for (const Record& record : own)
    ++counts[importNameKey(record.name)].own;
  for (const Record& record : attached)
    ++counts[importNameKey(record.name)].attached;
  std::vector<Record> result;
  std::unordered_set<std::string> kept;
  for (const Record& record : own) {
    const std::string key = importNameKey(record.name);
    if (counts[key].attached > 0) continue;
    if (kept.insert(key).second)
      result.push_back(record);
    else
      leftOut.push_back({kind, record.name});
  }
  for (const Record& record : attached) {
    const NameCounts& count = counts[importNameKey(record.name)];
    if (count.own == 0 && count.attached == 1) result.push_back(record);
  }
  return result;
}

void logCounts(std::string_view pass, std::size_t attached, std::size_t original, std::size_t uniques) {
  log("=====batch " + std::string(pass) + " cleaning : attached " + std::to_string(attached) + ", original " +
      std::to_string(original) + ", uniques " + std::to_string(uniques) + "=====");
}

void addFeatures(const std::optional<std::vector<DnDImportFeat>>& entries,
                 std::vector<DnDImportCustomFeature>& features) {
  if (!entries) return;
  for (const DnDImportFeat& entry : *entries)
    if (entry.customFeat) features.push_back(*entry.customFeat);
}

constexpr std::array featureGroupKinds{
    quorin::DnDFeatureGroupType::custom, quorin::DnDFeatureGroupType::fightingStyle,
    quorin::DnDFeatureGroupType::metamagicAugment, quorin::DnDFeatureGroupType::pactBoon,
    quorin::DnDFeatureGroupType::feat};

void addSelectionGroupFeatures(const DnDImportSelectionGroup& group,
                               std::vector<DnDImportCustomFeature>& features) {
  const std::size_t before = features.size();
  for (const DnDImportSelectionItem& item : group.items)
    if (item.customFeatures) features.push_back(*item.customFeatures);
  if (features.size() != before) return;
  const auto kind = quorin::DnDFeatureGroupType::actions().getFeatureGroupTypeFrom(group.type);
  if (kind && std::ranges::find(featureGroupKinds, *kind) != featureGroupKinds.end())
    log("error finding features for selection group : " + quorin::nameInMessage(group.name) + " / " +
        kind->proper());
}

/// The home-made features nested anywhere in the batch, in the order the pass reads them.
std::vector<DnDImportCustomFeature> attachedFeatures(const DnDImportBatch& batch) {
  std::vector<DnDImportCustomFeature> features;
  for (const DnDImportCustomClass& customClass : batch.classes) {
    for (const DnDImportSubclass& subclass : customClass.subclasses)
      if (subclass.customSubclass) addFeatures(subclass.customSubclass->newFeatures, features);
    addFeatures(customClass.newFeatures, features);
  }
  for (const DnDImportCustomSubclass& subclass : batch.subclasses)
    addFeatures(subclass.newFeatures, features);
  for (const DnDImportCustomSubrace& subrace : batch.subraces)
    addFeatures(subrace.newFeatures, features);
  for (const DnDImportCustomRace& race : batch.races) {
    for (const DnDImportSubrace& subrace : race.subraces)
      if (subrace.customSubrace) addFeatures(subrace.customSubrace->newFeatures, features);
    addFeatures(race.newFeatures, features);
  }
  for (const DnDImportCustomBackground& background : batch.backgrounds)
    addFeatures(background.features, features);
  for (const DnDImportCustomMagicItem& magicItem :
       batch.magicItems.value_or(std::vector<DnDImportCustomMagicItem>{}))
    addFeatures(magicItem.properties, features);
  for (const DnDImportSelectionGroup& group : batch.selectionGroup)
    addSelectionGroupFeatures(group, features);
  return features;
}

void addLanguages(const std::optional<std::vector<DnDImportLanguage>>& entries,
                  std::vector<DnDImportCustomLanguage>& languages) {
  if (!entries) return;
  for (const DnDImportLanguage& entry : *entries)
    if (entry.customLanguage) languages.push_back(*entry.customLanguage);
}

} // namespace

std::string leftOutText(const LeftOutRecord& record) {
  return quorin::nameInMessage(record.name) + " (" + record.kind.proper() + "): left out, an earlier " +
         record.kind.proper() + " of this name is in the file";
}

void cleanSubclasses(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  std::vector<DnDImportCustomSubclass> attached;
  for (const DnDImportCustomClass& customClass : batch.classes)
    for (const DnDImportSubclass& subclass : customClass.subclasses)
      if (subclass.customSubclass) attached.push_back(*subclass.customSubclass);
  auto result = uniques(batch.subclasses, attached, UVLType::subclass, leftOut);
  logCounts("subclass", attached.size(), batch.subclasses.size(), result.size());
  batch.subclasses = std::move(result);
}

void cleanSubraces(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  std::vector<DnDImportCustomSubrace> attached;
  for (const DnDImportCustomRace& race : batch.races)
    for (const DnDImportSubrace& subrace : race.subraces)
      if (subrace.customSubrace) attached.push_back(*subrace.customSubrace);
  auto result = uniques(batch.subraces, attached, UVLType::subrace, leftOut);
  logCounts("subraces", attached.size(), batch.subraces.size(), result.size());
  batch.subraces = std::move(result);
}

void cleanFeatures(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  const std::vector<DnDImportCustomFeature> attached = attachedFeatures(batch);
  std::unordered_set<std::string> attachedNames;
  for (const DnDImportCustomFeature& feature : attached)
    attachedNames.insert(importNameKey(feature.name));

  std::unordered_set<std::string> seen;
  std::vector<DnDImportCustomFeature> firsts;
  for (const DnDImportCustomFeature& feat : batch.feats) {
    const std::string key = importNameKey(feat.name);
    if (seen.insert(key).second) {
      firsts.push_back(feat);
      continue;
    }
    log("❌ DUPLICATE FEATURE: " + quorin::nameInMessage(feat.name) +
        ", type : " + quorin::nameInMessage(feat.type));
    if (!attachedNames.contains(key)) leftOut.push_back({UVLType::feature, feat.name});
  }
  log("=====batch feature cleaning : UNIQUES =====");
  std::vector<DnDImportCustomFeature> stay;
  for (const DnDImportCustomFeature& feat : firsts) {
    if (attachedNames.contains(importNameKey(feat.name))) continue;
    log("feature: " + quorin::nameInMessage(feat.name) + ", type : " + quorin::nameInMessage(feat.type));
    stay.push_back(feat);
  }
  logCounts("feature", attached.size(), batch.feats.size(), stay.size());
  // Plain code-point order: UTF-8 bytes sort as their code points do.
  std::ranges::stable_sort(stay, {}, &DnDImportCustomFeature::name);
  batch.feats = std::move(stay);
}

void cleanLanguages(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  std::vector<DnDImportCustomLanguage> attached;
  for (const DnDImportCustomClass& customClass : batch.classes)
    addLanguages(customClass.newLanguages, attached);
  for (const DnDImportCustomRace& race : batch.races)
    addLanguages(race.newLanguages, attached);
  const auto own = batch.languages.value_or(std::vector<DnDImportCustomLanguage>{});
  auto result = uniques(own, attached, UVLType::language, leftOut);
  logCounts("language", attached.size(), own.size(), result.size());
  batch.languages = std::move(result);
}

void cleanRepeats(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  forEachBatchList([&](auto list) {
    constexpr UVLType kind = decltype(list)::kind();
    if (kind == UVLType::subclass || kind == UVLType::subrace || kind == UVLType::feature ||
        kind == UVLType::language || !list.isPresent(batch))
      return;
    using Record = typename decltype(list)::Record;
    std::unordered_set<std::string> seen;
    std::vector<Record> firsts;
    for (const Record& record : list.records(batch)) {
      if (seen.insert(importNameKey(record.name)).second)
        firsts.push_back(record);
      else
        leftOut.push_back({kind, record.name});
    }
    list.assign(batch, std::move(firsts));
  });
}

std::vector<LeftOutRecord> cleanBatch(DnDImportBatch& batch) {
  std::vector<LeftOutRecord> leftOut;
  cleanSubclasses(batch, leftOut);
  cleanSubraces(batch, leftOut);
  cleanFeatures(batch, leftOut);
  cleanLanguages(batch, leftOut);
  cleanRepeats(batch, leftOut);
  return leftOut;
}

} // namespace velmora
