#include "app/content-file/import/batch/batch_cleaning.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {

// Named rather than anonymous: the frames of the steps below hold it, and GCC warns of a frame
// that holds a type of an anonymous namespace when the unity build compiles this file.
namespace cleaning_steps {

/// The names of the home-made features the batch's records carry, as the pass compares them, and
/// how many carry them: the features themselves stay where they are, as a copy of thousands (and its
/// list's growth, which moves them all in one step) would not.
struct AttachedFeatureNames {
  std::unordered_set<std::string> keys;
  std::size_t count = 0;

  void add(const DnDImportCustomFeature& feature) {
    keys.insert(importNameKey(feature.name));
    ++count;
  }
};

} // namespace cleaning_steps

namespace {

using cleaning_steps::AttachedFeatureNames;

using platform::foundation::log;
using platform::foundation::smallStepEnd;
using platform::foundation::stepEnd;
using platform::foundation::Steps;

void logCounts(std::string_view pass, std::size_t attached, std::size_t original, std::size_t uniques) {
  log("=====batch " + std::string(pass) + " cleaning : attached " + std::to_string(attached) + ", original " +
      std::to_string(original) + ", uniques " + std::to_string(uniques) + "=====");
}

/// Replaces the own list with its records once each, joined by the attached records that no own
/// record and no other parent names, and logs the pass's counts. A name that a parent carries
/// leaves the list: the record goes with its parent. A name repeated in the own list alone keeps
/// its first record and reports the others. The records are moved out of both lists.
template <class Record>
Steps keepUniques(std::vector<Record>& list, std::vector<Record>& attached, UVLType kind,
                  std::string_view pass, std::vector<LeftOutRecord>& leftOut) {
  std::vector<Record> own = std::exchange(list, {});
  std::unordered_set<std::string> ownNames;
  for (const Record& record : own) {
    ownNames.insert(importNameKey(record.name));
    co_yield smallStepEnd;
  }
  // How many parents carry each name.
  std::unordered_map<std::string, int> carriers;
  for (const Record& record : attached) {
    ++carriers[importNameKey(record.name)];
    co_yield smallStepEnd;
  }
  const std::size_t original = own.size();
  std::unordered_set<std::string> kept;
  Steps keeping = platform::foundation::keepingIf(own, [&](const Record& record) {
    const std::string key = importNameKey(record.name);
    if (carriers.contains(key)) return false;
    if (kept.insert(key).second) return true;
    leftOut.push_back({kind, record.name});
    return false;
  });
  co_await keeping;
  for (Record& record : attached) {
    const std::string key = importNameKey(record.name);
    if (!ownNames.contains(key) && carriers[key] == 1) own.push_back(std::move(record));
    co_yield smallStepEnd;
  }
  logCounts(pass, attached.size(), original, own.size());
  list = std::move(own);
}

/// A record's feature list, empty for none.
std::span<const DnDImportFeat> featuresIn(const std::optional<std::vector<DnDImportFeat>>& list) {
  return list ? std::span<const DnDImportFeat>(*list) : std::span<const DnDImportFeat>{};
}

/// The home-made features of a record's feature list, a feature a small step: a file's record may
/// list thousands.
Steps addFeatures(std::span<const DnDImportFeat> entries, AttachedFeatureNames& features) {
  for (const DnDImportFeat& entry : entries) {
    if (entry.customFeat) features.add(*entry.customFeat);
    co_yield smallStepEnd;
  }
}

constexpr std::array featureGroupKinds{
    quorin::DnDFeatureGroupType::custom, quorin::DnDFeatureGroupType::fightingStyle,
    quorin::DnDFeatureGroupType::metamagicAugment, quorin::DnDFeatureGroupType::pactBoon,
    quorin::DnDFeatureGroupType::feat};

void addSelectionGroupFeatures(const DnDImportSelectionGroup& group, AttachedFeatureNames& features) {
  const std::size_t before = features.count;
  for (const DnDImportSelectionItem& item : group.items)
    if (item.customFeatures) features.add(*item.customFeatures);
  if (features.count != before) return;
  const auto kind = quorin::DnDFeatureGroupType::actions().getFeatureGroupTypeFrom(group.type);
  if (kind && std::ranges::find(featureGroupKinds, *kind) != featureGroupKinds.end())
    log("error finding features for selection group : " + quorin::nameInMessage(group.name) + " / " +
        kind->proper());
}

/// The home-made features nested anywhere in the batch, in the order the pass reads them, a
/// carrying record a step.
Steps attachedFeatures(const DnDImportBatch& batch, AttachedFeatureNames& features) {
  for (const DnDImportCustomClass& customClass : batch.classes) {
    for (const DnDImportSubclass& subclass : customClass.subclasses)
      if (subclass.customSubclass) {
        Steps adding = addFeatures(featuresIn(subclass.customSubclass->newFeatures), features);
        co_await adding;
      }
    Steps adding = addFeatures(featuresIn(customClass.newFeatures), features);
    co_await adding;
    co_yield stepEnd;
  }
  for (const DnDImportCustomSubclass& subclass : batch.subclasses) {
    Steps adding = addFeatures(featuresIn(subclass.newFeatures), features);
    co_await adding;
    co_yield stepEnd;
  }
  for (const DnDImportCustomSubrace& subrace : batch.subraces) {
    Steps adding = addFeatures(featuresIn(subrace.newFeatures), features);
    co_await adding;
    co_yield stepEnd;
  }
  for (const DnDImportCustomRace& race : batch.races) {
    for (const DnDImportSubrace& subrace : race.subraces)
      if (subrace.customSubrace) {
        Steps adding = addFeatures(featuresIn(subrace.customSubrace->newFeatures), features);
        co_await adding;
      }
    Steps adding = addFeatures(featuresIn(race.newFeatures), features);
    co_await adding;
    co_yield stepEnd;
  }
  for (const DnDImportCustomBackground& background : batch.backgrounds) {
    Steps adding = addFeatures(featuresIn(background.features), features);
    co_await adding;
    co_yield stepEnd;
  }
  if (batch.magicItems)
    for (const DnDImportCustomMagicItem& magicItem : *batch.magicItems) {
      Steps adding = addFeatures(magicItem.properties, features);
      co_await adding;
      co_yield stepEnd;
    }
  for (const DnDImportSelectionGroup& group : batch.selectionGroup) {
    addSelectionGroupFeatures(group, features);
    co_yield stepEnd;
  }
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

Steps cleanSubclasses(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  std::vector<DnDImportCustomSubclass> attached;
  for (const DnDImportCustomClass& customClass : batch.classes) {
    for (const DnDImportSubclass& subclass : customClass.subclasses)
      if (subclass.customSubclass) attached.push_back(*subclass.customSubclass);
    co_yield stepEnd;
  }
  Steps cleaning = keepUniques(batch.subclasses, attached, UVLType::subclass, "subclass", leftOut);
  co_await cleaning;
}

Steps cleanSubraces(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  std::vector<DnDImportCustomSubrace> attached;
  for (const DnDImportCustomRace& race : batch.races) {
    for (const DnDImportSubrace& subrace : race.subraces)
      if (subrace.customSubrace) attached.push_back(*subrace.customSubrace);
    co_yield stepEnd;
  }
  Steps cleaning = keepUniques(batch.subraces, attached, UVLType::subrace, "subraces", leftOut);
  co_await cleaning;
}

Steps cleanFeatures(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  AttachedFeatureNames attached;
  Steps gathering = attachedFeatures(batch, attached);
  co_await gathering;
  const std::unordered_set<std::string>& attachedNames = attached.keys;

  const std::size_t original = batch.feats.size();
  std::vector<DnDImportCustomFeature> feats = std::exchange(batch.feats, {});
  std::unordered_set<std::string> seen;
  Steps firsts = platform::foundation::keepingIf(feats, [&](const DnDImportCustomFeature& feat) {
    const std::string key = importNameKey(feat.name);
    if (seen.insert(key).second) return true;
    log("❌ DUPLICATE FEATURE: " + quorin::nameInMessage(feat.name) +
        ", type : " + quorin::nameInMessage(feat.type));
    if (!attachedNames.contains(key)) leftOut.push_back({UVLType::feature, feat.name});
    return false;
  });
  co_await firsts;
  log("=====batch feature cleaning : UNIQUES =====");
  Steps staying = platform::foundation::keepingIf(feats, [&](const DnDImportCustomFeature& feat) {
    if (attachedNames.contains(importNameKey(feat.name))) return false;
    log("feature: " + quorin::nameInMessage(feat.name) + ", type : " + quorin::nameInMessage(feat.type));
    return true;
  });
  co_await staying;
  logCounts("feature", attached.count, original, feats.size());
  // Plain code-point order: UTF-8 bytes sort as their code points do.
  Steps sorting = platform::foundation::stableSortSteps(feats, &DnDImportCustomFeature::name);
  co_await sorting;
  batch.feats = std::move(feats);
}

Steps cleanLanguages(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  std::vector<DnDImportCustomLanguage> attached;
  for (const DnDImportCustomClass& customClass : batch.classes) {
    addLanguages(customClass.newLanguages, attached);
    co_yield stepEnd;
  }
  for (const DnDImportCustomRace& race : batch.races) {
    addLanguages(race.newLanguages, attached);
    co_yield stepEnd;
  }
  if (!batch.languages) batch.languages.emplace();
  Steps cleaning = keepUniques(*batch.languages, attached, UVLType::language, "language", leftOut);
  co_await cleaning;
}

namespace {

/// The list's first record of each name, the others reported.
template <class List>
Steps keepFirsts(List list, DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  using Record = typename List::Record;
  std::vector<Record> records = list.take(batch);
  std::unordered_set<std::string> seen;
  Steps keeping = platform::foundation::keepingIf(records, [&](const Record& record) {
    if (seen.insert(importNameKey(record.name)).second) return true;
    leftOut.push_back({List::kind(), record.name});
    return false;
  });
  co_await keeping;
  list.assign(batch, std::move(records));
}

} // namespace

Steps cleanRepeats(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  std::vector<Steps> lists;
  forEachBatchList([&](auto list) {
    constexpr UVLType kind = decltype(list)::kind();
    if (kind == UVLType::subclass || kind == UVLType::subrace || kind == UVLType::feature ||
        kind == UVLType::language || !list.isPresent(batch))
      return;
    lists.push_back(keepFirsts(list, batch, leftOut));
  });
  for (Steps& list : lists)
    co_await list;
}

Steps cleanBatch(DnDImportBatch& batch, std::vector<LeftOutRecord>& leftOut) {
  Steps subclasses = cleanSubclasses(batch, leftOut);
  co_await subclasses;
  Steps subraces = cleanSubraces(batch, leftOut);
  co_await subraces;
  Steps features = cleanFeatures(batch, leftOut);
  co_await features;
  Steps languages = cleanLanguages(batch, leftOut);
  co_await languages;
  Steps repeats = cleanRepeats(batch, leftOut);
  co_await repeats;
}

} // namespace velmora
