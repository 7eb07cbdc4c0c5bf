#include "app/content-file/import/batch/batch_flattening.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/import/batch/batch_lookup.h"
#include "platform/foundation/log.h"

#include <array>
#include <unordered_set>

namespace velmora {

namespace {

constexpr std::size_t kindCount = UVLType::compendiumGroup + 1;

} // namespace

// Named rather than anonymous: the frames of the steps below hold it, and GCC warns of a frame
// that holds a type of an anonymous namespace when the unity build compiles this file.
namespace flattening_steps {

/// The batch being built, with the names it holds by kind (its own lists, and the references its
/// records carry) so that each presence test costs one look-up.
class Flattening {
public:
  /// `deep`: a reference an earlier record carries counts as presence too.
  template <class Record>
  void add(UVLType kind, const Record& record, bool deep) {
    const std::string key = importNameKey(record.name);
    if (!deep && kind == UVLType::language && output_.of<Record>().empty())
      platform::foundation::log("error with languages : languages array is nil");
    if (listed_[kind.value()].contains(key) || (deep && referenced_[kind.value()].contains(key))) return;
    withBatchList(kind, [&](auto list) {
      if constexpr (std::is_same_v<typename decltype(list)::Record, Record>) output_.append(record);
    });
    listed_[kind.value()].insert(key);
    forEachNamedReference(record, [&](UVLType referenced, const std::string& name) {
      referenced_[referenced.value()].insert(importNameKey(name));
    });
    if constexpr (std::is_same_v<Record, DnDImportCustomFeature>) addCarriedByEffects(record);
  }

  template <class Record>
  void addAll(UVLType kind, std::span<const Record> records) {
    for (const Record& record : records)
      add(kind, record, true);
  }

  void addFeature(const DnDImportFeat& entry) {
    if (entry.customFeat) add(UVLType::feature, *entry.customFeat, false);
  }

  void addLanguages(const std::optional<std::vector<DnDImportLanguage>>& entries) {
    if (!entries) return;
    for (const DnDImportLanguage& entry : *entries)
      if (entry.customLanguage) add(UVLType::language, *entry.customLanguage, false);
  }

  void addSelectionItem(const DnDImportSelectionItem& item) {
    static const std::unordered_set<std::string> featureTypes{"feat", "custom", "fightingStyle",
                                                              "metamagicAugment", "pactBoon"};
    const std::string type = item.type.value_or("");
    if (featureTypes.contains(type) && item.customFeatures)
      add(UVLType::feature, *item.customFeatures, true);
    else if (type == "eldritchInvocation" && item.customEldritchInvocations)
      add(UVLType::eldritchInvocation, *item.customEldritchInvocations, true);
    else if (type == "language" && item.customLanguage)
      add(UVLType::language, *item.customLanguage, true);
    else if (type == "monster" && item.customMonster)
      add(UVLType::monster, *item.customMonster, true);
  }

  /// The selection groups and free features a feature's effects carry, and what those carry.
  void addCarriedByEffects(const DnDImportCustomFeature& feature) {
    // The records are taken where they stand, never from a copy of their list.
    if (!feature.newEffects) return;
    if (const auto& selections = feature.newEffects->selections)
      for (const DnDImportEffectsObject& effect : *selections)
        if (effect.selectionGroup) addSelectionGroup(*effect.selectionGroup);
    if (const auto& freeFeatures = feature.newEffects->freeFeatures)
      for (const DnDImportEffectsObject& effect : *freeFeatures)
        if (effect.freeCustomFeature) add(UVLType::feature, *effect.freeCustomFeature, true);
  }

  /// The group's options first, then the group.
  void addSelectionGroup(const DnDImportSelectionGroup& group) {
    for (const DnDImportSelectionItem& item : group.items)
      addSelectionItem(item);
    add(UVLType::selectionGroup, group, true);
  }

  /// Room for `count` features, made before the first is added: the list growing as they come
  /// would move thousands of them at once.
  void reserveFeatures(std::size_t count) { output_.reserve<DnDImportCustomFeature>(count); }

  /// Room for the names and records of each kind's own list, made at once: a set grown name by name
  /// moves all it holds each time it grows.
  void reserveLists(const DnDImportBatch& batch) {
    forEachBatchList([&](auto list) {
      const std::size_t count = list.records(batch).size();
      listed_[list.kind().value()].reserve(count);
      output_.reserve<typename decltype(list)::Record>(count);
    });
  }

  FlatRecords take() { return std::move(output_); }

private:
  FlatRecords output_;
  std::array<std::unordered_set<std::string>, kindCount> listed_;
  std::array<std::unordered_set<std::string>, kindCount> referenced_;
};

} // namespace flattening_steps

namespace {

using flattening_steps::Flattening;
using platform::foundation::smallStepEnd;
using platform::foundation::stepEnd;
using platform::foundation::Steps;

template <class Record>
Steps addEach(Flattening& flat, UVLType kind, std::span<const Record> records) {
  for (const Record& record : records) {
    flat.add(kind, record, true);
    co_yield smallStepEnd;
  }
}

/// The features a record lists, a feature a small step: a file's record may list thousands.
Steps addFeatures(Flattening& flat, const std::optional<std::vector<DnDImportFeat>>& entries) {
  if (!entries) co_return;
  for (const DnDImportFeat& entry : *entries) {
    flat.addFeature(entry);
    co_yield smallStepEnd;
  }
}

std::size_t listed(const std::optional<std::vector<DnDImportFeat>>& features) {
  return features ? features->size() : 0;
}

/// How many features the batch's records list, and its own list holds.
std::size_t featuresListed(const DnDImportBatch& batch) {
  std::size_t count = batch.feats.size();
  for (const DnDImportCustomClass& customClass : batch.classes) {
    count += listed(customClass.newFeatures);
    for (const DnDImportSubclass& subclass : customClass.subclasses)
      if (subclass.customSubclass) count += listed(subclass.customSubclass->newFeatures);
  }
  for (const DnDImportCustomSubclass& subclass : batch.subclasses)
    count += listed(subclass.newFeatures);
  for (const DnDImportCustomRace& race : batch.races) {
    count += listed(race.newFeatures);
    for (const DnDImportSubrace& subrace : race.subraces)
      if (subrace.customSubrace) count += listed(subrace.customSubrace->newFeatures);
  }
  for (const DnDImportCustomSubrace& subrace : batch.subraces)
    count += listed(subrace.newFeatures);
  for (const DnDImportCustomBackground& background : batch.backgrounds)
    count += listed(background.features);
  return count;
}

/// A subclass or subrace, then the features it lists.
template <class Record>
Steps addWithFeatures(Flattening& flat, UVLType kind, const Record& record) {
  flat.add(kind, record, false);
  Steps features = addFeatures(flat, record.newFeatures);
  co_await features;
}

} // namespace

Steps flatten(const DnDImportBatch& cleaned, FlatRecords& result) {
  if (cleaned.totalCount() < 1) co_return;
  Flattening flat;
  flat.reserveLists(cleaned);
  flat.reserveFeatures(featuresListed(cleaned));
  for (const DnDImportCustomClass& customClass : cleaned.classes) {
    flat.add(UVLType::classObject, customClass, true);
    for (const DnDImportSubclass& subclass : customClass.subclasses)
      if (subclass.customSubclass) {
        Steps nested = addWithFeatures(flat, UVLType::subclass, *subclass.customSubclass);
        co_await nested;
      }
    Steps features = addFeatures(flat, customClass.newFeatures);
    co_await features;
    flat.addLanguages(customClass.newLanguages);
    co_yield stepEnd;
  }
  for (const DnDImportCustomSubclass& subclass : cleaned.subclasses) {
    Steps adding = addWithFeatures(flat, UVLType::subclass, subclass);
    co_await adding;
    co_yield stepEnd;
  }
  for (const DnDImportCustomRace& race : cleaned.races) {
    flat.add(UVLType::race, race, true);
    for (const DnDImportSubrace& subrace : race.subraces)
      if (subrace.customSubrace) {
        Steps nested = addWithFeatures(flat, UVLType::subrace, *subrace.customSubrace);
        co_await nested;
      }
    Steps features = addFeatures(flat, race.newFeatures);
    co_await features;
    flat.addLanguages(race.newLanguages);
    co_yield stepEnd;
  }
  for (const DnDImportCustomSubrace& subrace : cleaned.subraces) {
    Steps adding = addWithFeatures(flat, UVLType::subrace, subrace);
    co_await adding;
    co_yield stepEnd;
  }
  for (const DnDImportCustomBackground& background : cleaned.backgrounds) {
    flat.add(UVLType::background, background, true);
    co_yield stepEnd;
    Steps features = addFeatures(flat, background.features);
    co_await features;
  }
  using D = DnDImportBatch;
  std::array lists{
      addEach<DnDImportCustomSpell>(flat, UVLType::spell, cleaned.spells),
      addEach<DnDImportWeapon>(flat, UVLType::weapon, cleaned.weapons),
      addEach<DnDImportArmor>(flat, UVLType::armor, cleaned.armor),
      addEach<DnDImportItem>(flat, UVLType::item, cleaned.items),
      addEach(flat, UVLType::magicItem, BatchList<UVLType::magicItem, &D::magicItems>::records(cleaned)),
      addEach(flat, UVLType::eldritchInvocation,
              BatchList<UVLType::eldritchInvocation, &D::invocations>::records(cleaned)),
  };
  for (Steps& list : lists)
    co_await list;
  for (const DnDImportSelectionGroup& group : cleaned.selectionGroup) {
    flat.addSelectionGroup(group);
    co_yield stepEnd;
  }
  std::array laterLists{
      addEach<DnDImportCustomFeature>(flat, UVLType::feature, cleaned.feats),
      addEach(flat, UVLType::language, BatchList<UVLType::language, &D::languages>::records(cleaned)),
      addEach(flat, UVLType::informationTable,
              BatchList<UVLType::informationTable, &D::informationTables>::records(cleaned)),
      addEach(flat, UVLType::rollTable, BatchList<UVLType::rollTable, &D::rollTables>::records(cleaned)),
      addEach(flat, UVLType::simpleText, BatchList<UVLType::simpleText, &D::simpleTexts>::records(cleaned)),
      addEach(flat, UVLType::dropdownGlossary,
              BatchList<UVLType::dropdownGlossary, &D::glossaryDropdowns>::records(cleaned)),
      addEach(flat, UVLType::compendiumGroup,
              BatchList<UVLType::compendiumGroup, &D::compendiumGroups>::records(cleaned)),
      addEach(flat, UVLType::scrollableImage,
              BatchList<UVLType::scrollableImage, &D::scrollableImages>::records(cleaned)),
      addEach(flat, UVLType::monster, BatchList<UVLType::monster, &D::monsters>::records(cleaned)),
      addEach(flat, UVLType::deity, BatchList<UVLType::deity, &D::deities>::records(cleaned)),
  };
  for (Steps& list : laterLists)
    co_await list;
  result = flat.take();
}

DnDImportBatch concatenate(const DnDImportBatch& first, const DnDImportBatch& second) {
  DnDImportBatch joined;
  forEachBatchList([&](auto list) {
    for (const DnDImportBatch* batch : {&first, &second})
      for (const auto& record : list.records(*batch))
        list.append(joined, record);
  });
  return joined;
}

} // namespace velmora
